#include "tools/answer_formats.hpp"

#include <vector>

#include "ev/chart_hold.hpp"
#include "ev/chart_rows.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"
#include "text/json.hpp"

namespace dw::tools {

namespace {

// The held cards blank-separated, "" for none.
std::string heldText(const DealtCards& cards, HeldSet held) {
    return held == heldNone ? std::string() : heldCardsText(cards, held);
}

// Every object ends with the version of its format.
std::string withVersion(JsonFields& fields) { return fields.number("version", jsonFormatVersion).object(); }

struct ValuedHand {
    std::array<HoldValue, holdCount> values;
    std::array<HeldSet, holdCount> order;  // best first
    bool hasChart = false;                 // the trainer's machine
    ChartHold chart;
    std::optional<ChartPick> line;  // the generated chart's, when the machine has one
    std::int64_t denominator = drawDenominator;
    HeldSet best() const { return order[0]; }
    std::string coinsText(HeldSet held) const { return fiveCoinText(values[held].scaled(), denominator); }
    std::string costText(HeldSet held) const {
        return fiveCoinText(values[best()].scaled() - values[held].scaled(), denominator);
    }
};

ValuedHand valued(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    ValuedHand hand;
    hand.values = holdValues(counts, settings.schedule, settings.machine->deckSize());
    hand.order = holdsBestFirst(hand.values);
    hand.hasChart = settings.machine->hasTrainerChart;
    if (hand.hasChart) hand.chart = chartHold(cards);
    if (settings.generatedChart != nullptr) hand.line = pickHold(*settings.generatedChart, cards);
    hand.denominator = drawScaleOf(settings.machine->deckSize()).denominator;
    return hand;
}

}  // namespace

std::string jsonCardList(const DealtCards& cards, HeldSet held) {
    std::vector<std::string> list;
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) != 0) list.push_back(jsonString(cardText(cards[static_cast<std::size_t>(i)])));
    }
    return jsonArray(list);
}

std::optional<AnswerFormat> parseAnswerFormat(std::string_view name) {
    if (name == "text") return AnswerFormat::Text;
    if (name == "tsv") return AnswerFormat::Tsv;
    if (name == "json") return AnswerFormat::Json;
    return std::nullopt;
}

void appendTsvAnswer(const DealtCards& cards, const Advice& advice, HandCategory category, const DecidingLine& line,
                     std::string& out) {
    const HeldSet held = heldSetOf(advice.chartPlay);
    out += cardsText(cards);
    out += '\t';
    out += holdPattern(held);
    out += '\t';
    out += heldText(cards, held);
    out += '\t';
    out += std::to_string(advice.row);
    out += '\t';
    out += categoryName(category);
    out += '\t';
    out += std::to_string(line.pick.line);
    out += '\t';
    out += holdPattern(line.pick.held);
    out += '\t';
    out += line.words;
}

void appendJsonAnswer(const DealtCards& cards, const Advice& advice, HandCategory category, const DecidingLine& line,
                      std::string& out) {
    const HeldSet held = heldSetOf(advice.chartPlay);
    JsonFields answer;
    answer.written("cards", jsonCardList(cards, heldAll))
        .text("hold", holdPattern(held))
        .written("held", jsonCardList(cards, held))
        .number("row", advice.row)
        .text("category", categoryName(category))
        .written("chartLine", JsonFields()
                                  .number("line", line.pick.line)
                                  .text("words", line.words)
                                  .text("hold", holdPattern(line.pick.held))
                                  .written("held", jsonCardList(cards, line.pick.held))
                                  .object());
    out += withVersion(answer);
}

void appendJsonError(const HandPlace& place, std::string_view problem, std::string& line) {
    JsonFields error;
    error.text("error", problem);
    if (!place.file.empty()) error.text("file", place.file);
    error.number(place.unit, place.number);
    line += withVersion(error);
}

std::string handValuesTsv(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    const ValuedHand hand = valued(cards, counts, settings);
    const std::string cardsField = cardsText(cards);
    const std::string rowField = hand.hasChart ? std::to_string(hand.chart.row) : "";
    // The generated chart's line and hold, on every line of the hand as the row is.
    const std::string lineFields =
        hand.line ? '\t' + std::to_string(hand.line->line) + '\t' + holdPattern(hand.line->held) : "\t\t";
    std::string text;
    for (const HeldSet held : hand.order) {
        const HoldValue& value = hand.values[held];
        std::string marks;
        const auto mark = [&marks](std::string_view name) {
            if (!marks.empty()) marks += ',';
            marks += name;
        };
        if (held == hand.best()) mark("best");
        if (hand.hasChart && held == hand.chart.held) mark("chart");
        if (settings.playerHold && held == *settings.playerHold) mark("yours");
        if (hand.line && held == hand.line->held) mark("line");
        text += cardsField + '\t' + holdPattern(held) + '\t' + heldText(cards, held) + '\t' + hand.coinsText(held) +
                '\t' + decimalText(value.scaled(), hand.denominator, 6) + '\t' +
                fractionText(value.paid, value.draws()) + '\t' + hand.costText(held) + '\t' + marks + '\t' +
                rowField + lineFields + '\n';
    }
    return text;
}

std::string handValuesJson(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    const ValuedHand hand = valued(cards, counts, settings);
    std::vector<std::string> holds;
    for (const HeldSet held : hand.order) {
        const HoldValue& value = hand.values[held];
        holds.push_back(JsonFields()
                            .text("hold", holdPattern(held))
                            .written("held", jsonCardList(cards, held))
                            .written("coins", hand.coinsText(held))
                            .written("perCoin", decimalText(value.scaled(), hand.denominator, 6))
                            .text("exact", fractionText(value.paid, value.draws()))
                            .written("cost", hand.costText(held))
                            .object());
    }
    JsonFields answer;
    answer.written("cards", jsonCardList(cards, heldAll))
        .written("pays", "[" + payScheduleText(settings.schedule) + "]")
        .written("holds", jsonArray(holds))
        .text("best", holdPattern(hand.best()))
        .written("chart", !hand.hasChart ? std::string("null")
                                         : JsonFields()
                                               .text("hold", holdPattern(hand.chart.held))
                                               .number("row", hand.chart.row)
                                               .text("rule", chartRowName(hand.chart.row))
                                               .written("cost", hand.costText(hand.chart.held))
                                               .object());
    if (settings.playerHold) {
        answer.written("yours", JsonFields()
                                    .text("hold", holdPattern(*settings.playerHold))
                                    .written("cost", hand.costText(*settings.playerHold))
                                    .object());
    }
    if (hand.line) {
        answer.written("chartLine", JsonFields()
                                        .number("line", hand.line->line)
                                        .text("words", chartLineWords(*settings.generatedChart, hand.line->line))
                                        .text("hold", holdPattern(hand.line->held))
                                        .written("cost", hand.costText(hand.line->held))
                                        .object());
    }
    return withVersion(answer) + "\n";
}

}  // namespace dw::tools
