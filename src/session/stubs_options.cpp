// Placeholders until these screens are written; each is removed as its screen lands.
#include "session/screens.hpp"

namespace dw {

Entry showOptionsMenu(Game&, Platform&) { return Entry::Exit; }
Entry confirmRestart(Game&, Platform&) { return Entry::Exit; }
Entry confirmMainMenu(Game&, Platform&) { return Entry::Exit; }
Entry editOwnCards(Game&, Platform&) { return Entry::Exit; }

}  // namespace dw
