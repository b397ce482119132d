// A hand typed in the analyzer's notation, as the game reads it for the player's own cards.
#include "cards/typed_hand.hpp"

#include <gtest/gtest.h>

#include "cards/card_text.hpp"

namespace dw::test {
namespace {

TEST(TypedHand, FiveCardsABlankApartInEitherCase) {
    struct Case {
        const char* text;
        const char* cards;  // as the record writes them; "" when refused
        const char* error;
    };
    const Case cases[] = {
        {"As Kd 5s 5h 2c", "As Kd 5s 5h 2c", ""},
        {"10h jd QS kc 5H", "Th Jd Qs Kc 5h", ""},
        {"  As   Kd 5s 5h 2c  ", "As Kd 5s 5h 2c", ""},
        {"", "", "no cards: a hand has five, a blank apart"},
        {"As Kd 5s 5h", "", "4 cards: a hand has five, a blank apart"},
        {"AsKd5s5h2c", "", "1 card: a hand has five, a blank apart"},
        {"As Kd 5s 5h 2c 3c", "", "6 cards: a hand has five, a blank apart"},
        {"As Kd 5s 5h 1c", "", "no card \"1c\": the values are A 2-9 T J Q K, or 10"},
        {"As Kd 5s 5h 2x", "", "no card \"2x\": the suits are c s d h"},
        {"As Kd 5s 5h 2", "", "no card \"2\": the suits are c s d h"},
        {"As Kd 5s 5h Jk", "", "no joker in this deck: \"Jk\""},
        {"As Kd 5s 5h as", "", "\"as\" is there twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedHand typed = readTypedHand(c.text);
        std::string cards;
        if (typed.cards) {
            for (const Card card : *typed.cards) cards += (cards.empty() ? "" : " ") + cardText(card);
        }
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(typed.error, c.error);
    }
}

}  // namespace
}  // namespace dw::test
