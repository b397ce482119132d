#include "ev/pay_schedule.hpp"

#include <vector>

#include "cards/named_machines.hpp"
#include "cards/pay_table.hpp"

namespace dw {

namespace {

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

PaySchedule paysOf(const Machine& machine) {
    PaySchedule schedule;
    schedule.payingLines = machine.payingLineCount();
    for (int line = 0; line < machine.payingLineCount(); ++line) {
        schedule.perCoin[static_cast<std::size_t>(line)] = machine.lines[static_cast<std::size_t>(line)].perCoin;
    }
    return schedule;
}

std::string payLinesSpan(const Machine& machine) {
    return std::string(machine.lines[0].name) + " down to " +
           std::string(machine.lines[static_cast<std::size_t>(machine.payingLineCount() - 1)].name);
}

std::optional<PaySchedule> parsePaySchedule(std::string_view text, const Machine& machine, std::string& error) {
    const std::vector<std::string_view> fields = splitCommas(text);
    const int paying = machine.payingLineCount();
    if (static_cast<int>(fields.size()) != paying) {
        error = "the pay list needs " + std::to_string(paying) + " numbers separated by commas (" +
                payLinesSpan(machine) + "), got " + std::to_string(fields.size()) + ": \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    PaySchedule schedule;
    schedule.payingLines = paying;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const std::string where = "pay " + std::to_string(i + 1) + " (" + std::string(machine.lines[i].name) + ")";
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

std::optional<PaySchedule> parsePaySchedule(std::string_view text, std::string& error) {
    return parsePaySchedule(text, jacksOrBetter96(), error);
}

std::string payScheduleText(const PaySchedule& schedule) {
    std::string text;
    for (int i = 0; i < schedule.payingLines; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(schedule.pay(i));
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

std::string_view payLineName(PayLine line) {
    return jacksOrBetter96().lines[static_cast<std::size_t>(line)].name;
}

}  // namespace dw
