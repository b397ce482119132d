#include "tools/answer_formats.hpp"

#include "ev/chart_hold.hpp"
#include "ev/chart_rows.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"

namespace dw::tools {

namespace {

// The held cards blank-separated, "" for none.
std::string heldText(const DealtCards& cards, HeldSet held) {
    return held == heldNone ? std::string() : heldCardsText(cards, held);
}

// A JSON string. The texts written are the program's own, but quoted all the same so that a
// change of wording can never break the object.
std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[(c >> 4) & 0xF];
            quoted += hex[c & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// ["Tc", "Jd"]: the held cards of the hand, in shown order.
std::string jsonCards(const DealtCards& cards, HeldSet held) {
    std::string list = "[";
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) == 0) continue;
        if (list.size() > 1) list += ", ";
        list += jsonString(cardText(cards[static_cast<std::size_t>(i)]));
    }
    return list + ']';
}

struct ValuedHand {
    std::array<HoldValue, holdCount> values;
    std::array<HeldSet, holdCount> order;  // best first
    ChartHold chart;
    HeldSet best() const { return order[0]; }
    std::string costText(HeldSet held) const { return fiveCoinText(values[best()].scaled() - values[held].scaled()); }
};

ValuedHand valued(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    ValuedHand hand;
    hand.values = holdValues(counts, settings.schedule);
    hand.order = holdsBestFirst(hand.values);
    hand.chart = chartHold(cards);
    return hand;
}

}  // namespace

std::optional<AnswerFormat> parseAnswerFormat(std::string_view name) {
    if (name == "text") return AnswerFormat::Text;
    if (name == "tsv") return AnswerFormat::Tsv;
    if (name == "json") return AnswerFormat::Json;
    return std::nullopt;
}

void appendTsvAnswer(const DealtCards& cards, const Advice& advice, HandCategory category, std::string& line) {
    const HeldSet held = heldSetOf(advice.correctPlay);
    line += cardsText(cards);
    line += '\t';
    line += holdPattern(held);
    line += '\t';
    line += heldText(cards, held);
    line += '\t';
    line += std::to_string(advice.row);
    line += '\t';
    line += categoryName(category);
}

void appendJsonAnswer(const DealtCards& cards, const Advice& advice, HandCategory category, std::string& line) {
    const HeldSet held = heldSetOf(advice.correctPlay);
    line += "{\"cards\": " + jsonCards(cards, heldAll) + ", \"hold\": " + jsonString(holdPattern(held)) +
            ", \"held\": " + jsonCards(cards, held) + ", \"row\": " + std::to_string(advice.row) +
            ", \"category\": " + jsonString(categoryName(category)) + "}";
}

std::string handValuesTsv(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    const ValuedHand hand = valued(cards, counts, settings);
    const std::string cardsField = cardsText(cards);
    const std::string rowField = std::to_string(hand.chart.row);
    std::string text;
    for (const HeldSet held : hand.order) {
        const HoldValue& value = hand.values[held];
        std::string marks;
        const auto mark = [&marks](std::string_view name) {
            if (!marks.empty()) marks += ',';
            marks += name;
        };
        if (held == hand.best()) mark("best");
        if (held == hand.chart.held) mark("chart");
        if (settings.playerHold && held == *settings.playerHold) mark("yours");
        text += cardsField + '\t' + holdPattern(held) + '\t' + heldText(cards, held) + '\t' +
                fiveCoinText(value.scaled()) + '\t' + decimalText(value.scaled(), drawDenominator, 6) + '\t' +
                fractionText(value.paid, value.draws()) + '\t' + hand.costText(held) + '\t' + marks + '\t' +
                rowField + '\n';
    }
    return text;
}

std::string handValuesJson(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    const ValuedHand hand = valued(cards, counts, settings);
    std::string text = "{\"cards\": " + jsonCards(cards, heldAll) + ", \"pays\": [" +
                       payScheduleText(settings.schedule) + "], \"holds\": [";
    for (std::size_t i = 0; i < hand.order.size(); ++i) {
        const HeldSet held = hand.order[i];
        const HoldValue& value = hand.values[held];
        if (i > 0) text += ", ";
        text += "{\"hold\": " + jsonString(holdPattern(held)) + ", \"held\": " + jsonCards(cards, held) +
                ", \"coins\": " + fiveCoinText(value.scaled()) +
                ", \"perCoin\": " + decimalText(value.scaled(), drawDenominator, 6) +
                ", \"exact\": " + jsonString(fractionText(value.paid, value.draws())) +
                ", \"cost\": " + hand.costText(held) + "}";
    }
    text += "], \"best\": " + jsonString(holdPattern(hand.best())) +
            ", \"chart\": {\"hold\": " + jsonString(holdPattern(hand.chart.held)) +
            ", \"row\": " + std::to_string(hand.chart.row) + ", \"rule\": " + jsonString(chartRowName(hand.chart.row)) +
            ", \"cost\": " + hand.costText(hand.chart.held) + "}";
    if (settings.playerHold) {
        text += ", \"yours\": {\"hold\": " + jsonString(holdPattern(*settings.playerHold)) +
                ", \"cost\": " + hand.costText(*settings.playerHold) + "}";
    }
    return text + "}\n";
}

}  // namespace dw::tools
