#include "tools/hand_parser.hpp"

#include "cards/card_text.hpp"
#include "text/terminal_text.hpp"

namespace dw::tools {

namespace {

// Starts a comment, which runs to the end of the text: a file of hands may say what they are.
constexpr char commentMark = '#';

constexpr bool blankRule(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The rule above for every byte, looked up: each byte of millions of piped lines passes
// through it.
struct BlankTable {
    bool blank[256] = {};
};
constexpr BlankTable makeBlankTable() {
    BlankTable table;
    for (int byte = 0; byte < 256; ++byte) table.blank[byte] = blankRule(static_cast<char>(byte));
    return table;
}
constexpr BlankTable blankTable = makeBlankTable();

bool isBlank(char c) { return blankTable.blank[static_cast<unsigned char>(c)]; }

// One card's text into a card, or the reason it is not one.
HandError parseCard(std::string_view token, Card& card, JokerCard joker = JokerCard::Refused) {
    const TypedCard typed = readTypedCard(token, joker);
    switch (typed.error) {
        case TypedCardError::None: break;
        case TypedCardError::UnknownValue: return HandError::UnknownValue;
        case TypedCardError::UnknownSuit: return HandError::UnknownSuit;
        case TypedCardError::Joker: return HandError::Joker;
    }
    card = typed.card;
    return HandError::None;
}

// How many cards a text holds that were written without the blanks between them
// ("TcTsJdQsKh", or with commas, "Tc,Ts,Jd"): 0 unless it reads as cards and nothing else.
int cardsWrittenTogether(std::string_view token) {
    constexpr std::string_view joiners = ",;:/|+-.";
    int cards = 0;
    std::size_t pos = 0;
    while (pos < token.size()) {
        if (joiners.find(token[pos]) != std::string_view::npos) {
            ++pos;
            continue;
        }
        const std::size_t length = typedCardLength(token.substr(pos));
        Card card = 0;
        if (pos + length > token.size() || parseCard(token.substr(pos, length), card) != HandError::None) return 0;
        ++cards;
        pos += length;
    }
    return cards;
}

// A card's text for an error line: whatever was typed goes to a terminal, so control
// characters are shown as escapes and a runaway token is cut short, after a whole character.
std::string quoted(std::string_view token) {
    constexpr std::size_t longest = 16;
    const CutText shown = escapeControls(token, longest);
    return '"' + shown.text + (shown.cut ? "..." : "") + '"';
}

// The hint for a card's text that is several cards; "" for any other.
std::string writtenTogetherHint(std::string_view token) {
    const int cards = cardsWrittenTogether(token);
    if (cards < 2) return "";
    return ": cards are separated by blanks, and " + quoted(token) + " looks like " + std::to_string(cards) +
           " cards written together";
}

}  // namespace

HandParse parseHand(std::string_view text, JokerCard joker) {
    HandParse parse;
    ParsedHand& hand = parse.hand;
    text = text.substr(0, text.find(commentMark));
    std::size_t pos = 0;
    while (true) {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        if (pos == text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && !isBlank(text[end])) ++end;
        if (parse.cardCount < 5) hand.tokens[parse.cardCount] = text.substr(pos, end - pos);
        ++parse.cardCount;
        pos = end;
    }
    if (parse.cardCount != 5) {
        parse.error = parse.cardCount < 5 ? HandError::TooFewCards : HandError::TooManyCards;
        return parse;
    }
    for (int i = 0; i < 5; ++i) {
        const std::string_view token = hand.tokens[i];
        Card card = 0;
        parse.error = parseCard(token, card, joker);
        if (parse.error != HandError::None) {
            parse.token = token;
            return parse;
        }
        for (int j = 0; j < i; ++j) {
            if (hand.cards[j] == card) {
                parse.error = HandError::RepeatedCard;
                parse.token = token;
                parse.firstSeen = hand.tokens[j];
                return parse;
            }
        }
        hand.cards[i] = card;
        hand.values[i] = isJoker(card) ? 0 : cardValue(card);
        hand.suits[i] = isJoker(card) ? 0 : cardSuit(card);
    }
    return parse;
}

std::string describeHandError(const HandParse& parse) {
    const int n = parse.cardCount;
    switch (parse.error) {
        case HandError::None:
            return "";
        case HandError::UnknownValue:
            return "unknown value in " + quoted(parse.token) + " (values are A 2-9 T J Q K, or 10)" +
                   writtenTogetherHint(parse.token);
        case HandError::UnknownSuit:
            return "unknown suit in " + quoted(parse.token) + " (suits are c s d h)" +
                   writtenTogetherHint(parse.token);
        case HandError::TooFewCards: {
            if (n == 0) return "no cards, a hand has five";
            std::string hint;
            for (int i = 0; i < n && hint.empty(); ++i) hint = writtenTogetherHint(parse.hand.tokens[i]);
            return "only " + std::to_string(n) + (n == 1 ? " card" : " cards") + ", a hand has five" + hint;
        }
        case HandError::TooManyCards:
            return std::to_string(n) + " cards, a hand has five";
        case HandError::RepeatedCard:
            return "the same card twice: " + quoted(parse.firstSeen) + " and " + quoted(parse.token);
        case HandError::Joker:
            return "the joker " + quoted(parse.token) + " is in no deck but joker poker's (--machine jp)";
    }
    return "";
}

}  // namespace dw::tools
