// Placeholders until these screens are written; each is removed as its screen lands.
#include "session/screens.hpp"

namespace dw {

Entry replayPreviousHand(Game&, Platform&) { return Entry::Exit; }
Entry selectHolds(Game&, Platform&) { return Entry::Exit; }
Entry computerPlayHand(Game&, Platform&) { return Entry::Exit; }
Entry drawCards(Game&, Platform&) { return Entry::Exit; }
Entry settleHand(Game&, Platform&) { return Entry::Exit; }
Entry showGameHistory(Game&, Platform&) { return Entry::Exit; }

}  // namespace dw
