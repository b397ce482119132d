#include "tools/best_answers.hpp"

#include "ev/report_text.hpp"
#include "text/json.hpp"

namespace dw::tools {

BestAnswer bestAnswer(const Machine& machine, const PaySchedule& schedule, const ParsedHand& hand,
                      const HoldCounts& counts) {
    return {bestHold(holdValues(counts, schedule, machine.deckSize())), machine.lineOfCards(hand.cards.data())};
}

void appendBestAnswer(const Machine& machine, const ParsedHand& hand, const BestAnswer& answer, AnswerFormat format,
                      std::string& line) {
    const std::string_view category = machine.lines[static_cast<std::size_t>(answer.dealtLine)].key;
    switch (format) {
        case AnswerFormat::Text:
            for (std::size_t i = 0; i < 5; ++i) {
                if (i > 0) line += ' ';
                line += hand.tokens[i];
            }
            line += "  " + holdPattern(answer.held) + "  best  ";
            line += category;
            return;
        case AnswerFormat::Tsv:
            line += cardsText(hand.cards) + '\t' + holdPattern(answer.held) + '\t' +
                    (answer.held == heldNone ? std::string() : heldCardsText(hand.cards, answer.held)) + "\t\t";
            line += category;
            line += "\t\t\t";  // no chart line
            return;
        case AnswerFormat::Json:
            line += JsonFields()
                        .written("cards", jsonCardList(hand.cards, heldAll))
                        .text("hold", holdPattern(answer.held))
                        .written("held", jsonCardList(hand.cards, answer.held))
                        .written("row", "null")
                        .text("category", category)
                        .number("version", jsonFormatVersion)
                        .object();
            return;
    }
}

}  // namespace dw::tools
