#include "ev/pay_schedule.hpp"

#include <vector>

#include "cards/pay_table.hpp"

namespace dw {

namespace {

constexpr std::array<std::string_view, payLineCount> lineNames{
    "royal flush", "straight flush", "four of a kind", "full house", "flush",
    "straight",    "three of a kind", "two pair",      "high pair",  "nothing (low pair included)",
};

constexpr std::array<HandCategory, payingLineCount> payingCategories{
    HandCategory::RoyalFlush,   HandCategory::StraightFlush, HandCategory::FourOfAKind,
    HandCategory::FullHouse,    HandCategory::Flush,         HandCategory::Straight,
    HandCategory::ThreeOfAKind, HandCategory::TwoPair,       HandCategory::HighPair,
};

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

PaySchedule defaultPaySchedule() {
    PaySchedule schedule;
    for (std::size_t i = 0; i < payingCategories.size(); ++i) {
        schedule.perCoin[i] = payRow(payingCategories[i]).payPerCoin;
    }
    return schedule;
}

std::optional<PaySchedule> parsePaySchedule(std::string_view text, std::string& error) {
    const std::vector<std::string_view> fields = splitCommas(text);
    if (fields.size() != payingCategories.size()) {
        error = "the pay list needs 9 numbers separated by commas (royal flush down to high pair), got " +
                std::to_string(fields.size()) + ": \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    PaySchedule schedule;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const std::string where = "pay " + std::to_string(i + 1) + " (" + std::string(lineNames[i]) + ")";
        if (field.empty()) {
            error = where + " is empty";
            return std::nullopt;
        }
        long long value = 0;
        for (const char c : field) {
            if (c < '0' || c > '9') {
                error = where + " is not a whole number of coins: \"" + std::string(field) + "\"";
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
            if (value > maxPayPerCoin) {
                error = where + " is above " + std::to_string(maxPayPerCoin) + " coins: \"" +
                        std::string(field) + "\"";
                return std::nullopt;
            }
        }
        schedule.perCoin[i] = static_cast<int>(value);
    }
    return schedule;
}

std::string payScheduleText(const PaySchedule& schedule) {
    std::string text;
    for (std::size_t i = 0; i < schedule.perCoin.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(schedule.perCoin[i]);
    }
    return text;
}

PayLine payLineOf(HandCategory category) {
    switch (category) {
        case HandCategory::RoyalFlush:
            return PayLine::RoyalFlush;
        case HandCategory::StraightFlush:
            return PayLine::StraightFlush;
        case HandCategory::FullHouse:
            return PayLine::FullHouse;
        case HandCategory::FourOfAKind:
            return PayLine::FourOfAKind;
        case HandCategory::Flush:
            return PayLine::Flush;
        case HandCategory::Straight:
            return PayLine::Straight;
        case HandCategory::ThreeOfAKind:
            return PayLine::ThreeOfAKind;
        case HandCategory::TwoPair:
            return PayLine::TwoPair;
        case HandCategory::HighPair:
            return PayLine::HighPair;
        case HandCategory::LowPair:
        case HandCategory::Nothing:
            return PayLine::Loser;
    }
    return PayLine::Loser;
}

std::string_view payLineName(PayLine line) { return lineNames[static_cast<std::size_t>(line)]; }

}  // namespace dw
