#pragma once
// A hand of five cards as a person types it, in the analyzer's notation: "As Kd 5s 5h 2c",
// "10h jd qs kc 5h", the cards a blank apart. The game reads it when the player types a hand
// to play; what is wrong with a text is said in a few words, for the row it is typed on.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card.hpp"

namespace dw {

struct TypedHand {
    std::optional<std::array<Card, 5>> cards;  // in the order typed
    std::string error;                         // when there are none: what is wrong
};

TypedHand readTypedHand(std::string_view text);

}  // namespace dw
