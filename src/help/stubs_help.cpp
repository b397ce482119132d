// Placeholders until these screens are written; each is removed as its screen lands.
#include "session/screens.hpp"

namespace dw {

Entry showJoystickInstructions(Game&, Platform&) { return Entry::Exit; }
Entry showInstructions(Game&, Platform&) { return Entry::Exit; }

}  // namespace dw
