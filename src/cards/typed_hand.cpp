#include "cards/typed_hand.hpp"

#include <vector>

#include "cards/card_text.hpp"

namespace dw {

namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

TypedHand refused(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

TypedHand readTypedHand(std::string_view text) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.size() != 5) {
        const std::string count = words.empty() ? "no cards" : std::to_string(words.size()) +
                                                                   (words.size() == 1 ? " card" : " cards");
        return refused(count + ": a hand has five, a blank apart");
    }
    std::array<Card, 5> cards{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const TypedCard typed = readTypedCard(words[i]);
        switch (typed.error) {
            case TypedCardError::None: break;
            case TypedCardError::UnknownValue:
                return refused("no card " + quoted(words[i]) + ": the values are A 2-9 T J Q K, or 10");
            case TypedCardError::UnknownSuit:
                return refused("no card " + quoted(words[i]) + ": the suits are c s d h");
            case TypedCardError::Joker: return refused("no joker in this deck: " + quoted(words[i]));
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (cards[j] == typed.card) return refused(quoted(words[i]) + " is there twice");
        }
        cards[i] = typed.card;
    }
    return {cards, ""};
}

}  // namespace dw
