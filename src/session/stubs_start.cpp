// Placeholders until these screens are written; each is removed as its screen lands.
#include "session/screens.hpp"

namespace dw {

Entry fullStart(Game&, Platform&) { return Entry::Exit; }
Entry titleAndMenu(Game&, Platform&) { return Entry::Exit; }
Entry restartGame(Game&, Platform&) { return Entry::Exit; }
Entry newHand(Game&, Platform&) { return Entry::Exit; }
Entry completeOwnCards(Game&, Platform&) { return Entry::Exit; }
Entry showHand(Game&, Platform&) { return Entry::Exit; }
Entry confirmQuit(Game&, Platform&) { return Entry::Exit; }

}  // namespace dw
