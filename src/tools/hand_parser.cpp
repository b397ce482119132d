#include "tools/hand_parser.hpp"

#include "text/terminal_text.hpp"

namespace dw::tools {

namespace {

// Starts a comment, which runs to the end of the text: a file of hands may say what they are.
constexpr char commentMark = '#';

constexpr bool blankRule(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

constexpr int valueRule(char c) {
    switch (c) {
        case 'A': case 'a': return 1;
        case 'T': case 't': return 10;
        case 'J': case 'j': return 11;
        case 'Q': case 'q': return 12;
        case 'K': case 'k': return 13;
        default: return c >= '2' && c <= '9' ? c - '0' : 0;
    }
}

constexpr int suitRule(char c) {
    switch (c) {
        case 'C': case 'c': return 1;
        case 'S': case 's': return 2;
        case 'D': case 'd': return 3;
        case 'H': case 'h': return 4;
        default: return 0;
    }
}

// The rules above for every byte, looked up: each byte of millions of piped lines passes
// through them, and the chains of tests cost more than the chart.
struct ByteTable {
    bool blank[256] = {};
    unsigned char value[256] = {};
    unsigned char suit[256] = {};
};
constexpr ByteTable makeByteTable() {
    ByteTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        table.blank[byte] = blankRule(c);
        table.value[byte] = static_cast<unsigned char>(valueRule(c));
        table.suit[byte] = static_cast<unsigned char>(suitRule(c));
    }
    return table;
}
constexpr ByteTable byteTable = makeByteTable();

bool isBlank(char c) { return byteTable.blank[static_cast<unsigned char>(c)]; }
int valueOf(char c) { return byteTable.value[static_cast<unsigned char>(c)]; }
int suitOf(char c) { return byteTable.suit[static_cast<unsigned char>(c)]; }

// One card's text into a card, or the reason it is not one.
HandError parseCard(std::string_view token, Card& card) {
    int value = 0;
    std::string_view suit;
    if (token.starts_with("10")) {
        value = 10;
        suit = token.substr(2);
    } else {
        value = valueOf(token[0]);
        suit = token.substr(1);
    }
    if (value == 0) return HandError::UnknownValue;
    const int suitNumber = suit.size() == 1 ? suitOf(suit[0]) : 0;
    if (suitNumber == 0) return HandError::UnknownSuit;
    card = makeCard(suitNumber, value);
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
        const std::size_t length = token.substr(pos).starts_with("10") ? 3 : 2;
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

HandParse parseHand(std::string_view text) {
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
        parse.error = parseCard(token, card);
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
        hand.values[i] = cardValue(card);
        hand.suits[i] = cardSuit(card);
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
    }
    return "";
}

}  // namespace dw::tools
