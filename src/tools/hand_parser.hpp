#pragma once
// Hands as a learner types them: "Tc Ts Jd Qs Kh", "10h jd qs kc 5h".
#include <array>
#include <string>
#include <string_view>

#include "cards/card.hpp"
#include "cards/card_text.hpp"

namespace dw::tools {

// Five cards in shown order, with each card's text as it was typed.
struct ParsedHand {
    std::array<Card, 5> cards{};
    FiveValues values{};  // 0 for the joker
    FiveSuits suits{};    // 0 for the joker
    std::array<std::string_view, 5> tokens{};  // views into the parsed text
};

enum class HandError {
    None,
    UnknownValue,
    UnknownSuit,   // also a card with no suit at all
    TooFewCards,
    TooManyCards,
    RepeatedCard,
    Joker,         // the joker, on a machine whose deck has none
};

struct HandParse {
    HandError error = HandError::None;
    std::string_view token;      // the card at fault (the second one for a repeated card)
    std::string_view firstSeen;  // a repeated card: its first appearance
    int cardCount = 0;           // how many cards the text holds
    ParsedHand hand;             // complete only when error is None
};

// Values A 2-9 T J Q K or 10, suits c s d h, in either case, and the joker Jk or X where the
// machine's deck has it; cards separated by blanks or tabs. A # and whatever follows it is a
// comment, and no part of the hand. The views in the result point into text.
HandParse parseHand(std::string_view text, JokerCard joker = JokerCard::Refused);

// One line naming the problem, e.g. `unknown suit in "Tx" (suits are c s d h)`; where a
// card's text is several cards written together, it says that cards are separated by blanks.
std::string describeHandError(const HandParse& parse);

}  // namespace dw::tools
