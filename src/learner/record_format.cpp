#include "learner/record_format.hpp"

#include <array>
#include <charconv>
#include <vector>

#include "advisor/chart.hpp"
#include "cards/pay_table.hpp"
#include "cards/card_text.hpp"
#include "coach/chart_lines.hpp"
#include "ev/card_sets.hpp"
#include "ev/report_text.hpp"
#include "text/utc_time.hpp"

namespace dw {

namespace {

constexpr char separator = '\t';
constexpr std::size_t fieldCount = 11;
constexpr std::size_t longestSession = 64;
constexpr std::int64_t coinsBet = 5;
constexpr std::int64_t micro = 1000000;

constexpr std::array<std::pair<HandKind, std::string_view>, 6> kindNames{{
    {HandKind::Fresh, "fresh"},
    {HandKind::Drill, "drill"},
    {HandKind::TryAgain, "try-again"},
    {HandKind::Replay, "replay"},
    {HandKind::OwnCards, "own-cards"},
    {HandKind::Review, "review"},
}};

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(by, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<DealtCards> parseCards(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, ' ');
    if (parts.size() != 5) return std::nullopt;
    DealtCards cards{};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::optional<Card> card = parseCardText(parts[i]);
        if (!card) return std::nullopt;
        for (std::size_t j = 0; j < i; ++j) {
            if (cards[j] == *card) return std::nullopt;
        }
        cards[i] = *card;
    }
    return cards;
}

// Only the capitals the record writes: a tool that lower-cases a line has changed it.
std::optional<HeldSet> parseHold(std::string_view text) {
    if (text.size() != 5 || text.find_first_not_of("HD") != std::string_view::npos) return std::nullopt;
    std::string error;
    return parseHoldPattern(text, error);
}

std::optional<int> parseSmallNumber(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// "0.012345": digits, a point, six digits.
std::optional<std::int64_t> parseMicroCoins(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point > 9 || text.size() != point + 7) return std::nullopt;
    constexpr std::string_view digits = "0123456789";
    if (text.find_first_not_of(digits) != point || text.find_first_not_of(digits, point + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    if (point > 1 && text[0] == '0') return std::nullopt;
    std::int64_t whole = 0, fraction = 0;
    std::from_chars(text.data(), text.data() + point, whole);
    std::from_chars(text.data() + point + 1, text.data() + text.size(), fraction);
    return whole * micro + fraction;
}

bool isSessionText(std::string_view text) {
    if (text.empty() || text.size() > longestSession) return false;
    for (const char c : text) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

ParsedHand failure(std::string error) { return {std::nullopt, std::move(error)}; }

// A hold is worth no less than nothing and no more than the jackpot for the five coins bet,
// so no hold can cost more than that against another.
std::int64_t mostAHandCanCost() { return coinsBet * payRow(HandCategory::RoyalFlush).payPerCoin * micro; }

}  // namespace

std::string_view handKindText(HandKind kind) {
    for (const auto& [k, name] : kindNames) {
        if (k == kind) return name;
    }
    return "";
}

int RecordedHand::chartLine() const { return chartLineOfRow(chartRow); }

std::string handLine(const RecordedHand& hand) {
    std::string line = utcTimeText(hand.time);
    const auto add = [&line](std::string_view field) {
        line += separator;
        line += field;
    };
    add(hand.session);
    add(handKindText(hand.kind));
    add(cardsText(hand.cards));
    add(holdPattern(hand.held));
    add(hand.chartMistake ? "wrong" : "right");
    add(holdPattern(hand.chartHeld));
    add(std::to_string(hand.chartRow));
    add(std::to_string(hand.chartLine()));
    add(holdPattern(hand.bestHeld));
    add(microCoinsText(hand.costMicros));
    return line;
}

ParsedHand parseHandLine(std::string_view line) {
    const std::vector<std::string_view> fields = split(line, separator);
    if (fields.size() != fieldCount) {
        return failure(std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                       " where a hand has " + std::to_string(fieldCount));
    }
    RecordedHand hand;
    const std::optional<std::int64_t> time = parseUtcTime(fields[0]);
    if (!time) return failure("the time is not of the form 2025-03-01T14:22:33Z");
    hand.time = *time;
    if (!isSessionText(fields[1])) return failure("the session is not a word of printable characters");
    hand.session = std::string(fields[1]);
    bool kindKnown = false;
    for (const auto& [kind, name] : kindNames) {
        if (fields[2] == name) {
            hand.kind = kind;
            kindKnown = true;
        }
    }
    if (!kindKnown) return failure("unknown kind of hand");
    const std::optional<DealtCards> cards = parseCards(fields[3]);
    if (!cards) return failure("the cards are not five different cards");
    hand.cards = *cards;
    const std::optional<HeldSet> held = parseHold(fields[4]);
    const std::optional<HeldSet> chartHeld = parseHold(fields[6]);
    const std::optional<HeldSet> bestHeld = parseHold(fields[9]);
    if (!held || !chartHeld || !bestHeld) return failure("a hold is not five letters H or D");
    hand.held = *held;
    hand.chartHeld = *chartHeld;
    hand.bestHeld = *bestHeld;
    if (fields[5] != "right" && fields[5] != "wrong") return failure("the verdict is neither right nor wrong");
    hand.chartMistake = fields[5] == "wrong";
    const std::optional<int> row = parseSmallNumber(fields[7], 1, chartRowCount);
    if (!row) return failure("the chart row is not a number from 1 to 73");
    hand.chartRow = *row;
    const std::optional<int> chartLine = parseSmallNumber(fields[8], 1, chartLineCount);
    if (!chartLine || *chartLine != hand.chartLine()) return failure("the chart line is not the line of its row");
    const std::optional<std::int64_t> cost = parseMicroCoins(fields[10]);
    if (!cost) return failure("the cost is not coins with six places");
    // Sums of costs stay exact, and far inside 64 bits, for any number of hands a record
    // could hold, because no cost is more than a hand can cost.
    if (*cost > mostAHandCanCost()) {
        return failure("the cost is more than a hand can cost (" + microCoinsText(mostAHandCanCost()) + " coins)");
    }
    hand.costMicros = *cost;
    return {hand, ""};
}

std::int64_t microCoinsOf(std::int64_t perCoin) {
    // The whole coins and the part of a coin scaled apart, so that nothing leaves 64 bits: the
    // whole ones need no rounding, and the part scaled stays below drawDenominator x 10^7.
    constexpr std::int64_t scale = coinsBet * micro;
    const std::int64_t whole = perCoin / drawDenominator;
    const std::int64_t part = perCoin % drawDenominator;
    return whole * scale + (part * scale * 2 + drawDenominator) / (drawDenominator * 2);
}

std::string microCoinsText(std::int64_t micros) {
    std::string fraction = std::to_string(micros % micro);
    return std::to_string(micros / micro) + "." + std::string(6 - fraction.size(), '0') + fraction;
}

RecordedHand recordedHand(const PlayAppraisal& play, std::int64_t time, std::string session, HandKind kind) {
    RecordedHand hand;
    hand.time = time;
    hand.session = std::move(session);
    hand.kind = kind;
    hand.cards = play.deal.cards;
    hand.held = play.yours.held;
    hand.chartMistake = play.chartMistake;
    hand.chartHeld = play.deal.chart.held;
    hand.chartRow = play.deal.chartRow;
    hand.bestHeld = play.deal.best.held;
    hand.costMicros = microCoinsOf(play.costAgainstBest());
    return hand;
}

std::string sessionIdOf(std::int64_t epochSeconds, long processId) {
    return compactUtcText(epochSeconds) + "-" + std::to_string(processId);
}

}  // namespace dw
