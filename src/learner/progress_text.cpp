#include "learner/progress_text.hpp"

#include <algorithm>
#include <string_view>

#include "coach/chart_lines.hpp"
#include "coach/panel.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"
#include "text/utc_time.hpp"
#include "text/json.hpp"
#include "text/terminal_text.hpp"

namespace dw {

namespace {

constexpr std::int64_t micro = 1000000;
constexpr std::size_t barWidth = 16;
constexpr std::size_t labelWidth = 18;
constexpr std::size_t width = 80;

std::string accuracyText(const ProgressTotals& totals) {
    return decimalText(totals.right * 100LL, totals.hands, 1) + " %";
}

std::string lostPer100Text(const ProgressTotals& totals) {
    return scaledDecimalText(totals.lostMicros, 100, totals.hands * micro, 4);
}

// `filled` of barWidth cells, rounded; the rest dotted, so every bar shows its scale.
std::string bar(std::int64_t part, std::int64_t whole) {
    const std::size_t filled =
        whole <= 0 ? 0 : static_cast<std::size_t>((part * static_cast<std::int64_t>(barWidth) * 2 + whole) / (whole * 2));
    return std::string(std::min(filled, barWidth), '#') + std::string(barWidth - std::min(filled, barWidth), '.');
}

std::string tableRow(const std::string& label, const ProgressTotals& totals, std::int64_t mostLostPer100Micros) {
    const std::int64_t lostPer100 = totals.lostPer100Micros();
    return "  " + padded(label, labelWidth - 2) + rightAligned(std::to_string(totals.hands), 6) +
           rightAligned(accuracyText(totals), 9) + "  " + bar(totals.right, totals.hands) +
           rightAligned(lostPer100Text(totals), 9) + "  " + bar(lostPer100, mostLostPer100Micros);
}

template <typename Rows, typename Label>
void addTable(std::vector<std::string>& lines, const std::string& title, const Rows& rows, Label label) {
    const std::size_t shown = std::min(rows.size(), static_cast<std::size_t>(progressRowsShown));
    const auto from = rows.end() - static_cast<std::ptrdiff_t>(shown);
    std::int64_t most = 0;
    for (auto row = from; row != rows.end(); ++row) {
        most = std::max(most, row->totals.lostPer100Micros());
    }
    lines.push_back(padded(title, labelWidth) + " hands accuracy" + std::string(barWidth + 2, ' ') +
                    "coins lost per 100 hands");
    if (shown < rows.size()) {
        lines.push_back("  (the latest " + std::to_string(shown) + " of " + std::to_string(rows.size()) +
                        "; --format=json gives them all)");
    }
    for (auto row = from; row != rows.end(); ++row) lines.push_back(tableRow(label(*row), row->totals, most));
}

// Each value as one of eight steps between the lowest and the highest of the series.
std::string sparkline(const std::vector<double>& values, bool unicode) {
    static constexpr std::string_view blocks[] = {"\u2581", "\u2582", "\u2583", "\u2584",
                                                  "\u2585", "\u2586", "\u2587", "\u2588"};
    static constexpr std::string_view ascii = "_.-~=+*#";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::string line;
    for (const double value : values) {
        const int step = *high > *low ? static_cast<int>((value - *low) / (*high - *low) * 7 + 0.5) : 3;
        if (unicode) {
            line += blocks[step];
        } else {
            line += ascii[static_cast<std::size_t>(step)];
        }
    }
    return line;
}

void addSparklines(std::vector<std::string>& lines, const Progress& progress, bool unicode) {
    if (progress.sessions.size() < 2) return;
    const std::size_t shown = std::min(progress.sessions.size(), static_cast<std::size_t>(sparklineSessions));
    std::vector<double> accuracy, lost;
    std::int64_t lowAccuracy = 1000, highAccuracy = 0, lowLost = -1, highLost = 0;
    for (auto s = progress.sessions.end() - static_cast<std::ptrdiff_t>(shown); s != progress.sessions.end(); ++s) {
        const ProgressTotals& t = s->totals;
        const std::int64_t permille = t.right * 1000LL / t.hands;
        const std::int64_t lostPer100 = t.lostPer100Micros();
        accuracy.push_back(static_cast<double>(t.right) / t.hands);
        lost.push_back(static_cast<double>(lostPer100));
        lowAccuracy = std::min(lowAccuracy, permille);
        highAccuracy = std::max(highAccuracy, permille);
        lowLost = lowLost < 0 ? lostPer100 : std::min(lowLost, lostPer100);
        highLost = std::max(highLost, lostPer100);
    }
    lines.push_back("");
    lines.push_back("Over the last " + std::to_string(shown) + " sessions, oldest first:");
    lines.push_back("  accuracy    " + sparkline(accuracy, unicode) + "  " + decimalText(lowAccuracy, 10, 1) + " % to " +
                    decimalText(highAccuracy, 10, 1) + " %");
    lines.push_back("  coins lost  " + sparkline(lost, unicode) + "  " + decimalText(lowLost, micro, 4) + " to " +
                    decimalText(highLost, micro, 4) + " per 100 hands");
}

void addMissedLines(std::vector<std::string>& lines, const Progress& progress) {
    lines.push_back("");
    if (progress.linesMissedMost.empty()) {
        lines.push_back("No chart line missed: every hand counted was played as the chart plays it.");
        return;
    }
    lines.push_back("Chart lines missed most:");
    int rank = 0;
    for (const MissedLine& line : progress.linesMissedMost) {
        const std::string head = "  " + std::to_string(++rank) + ". Line " + std::to_string(line.line) + ": ";
        lines.push_back(head + cutToWidth(std::string(chartLineText(line.line)), width - 1 - head.size()));
        lines.push_back("     missed " + std::to_string(line.misses) + " of " + std::to_string(line.hands) +
                        (line.hands == 1 ? " hand" : " hands") + ", at a cost of " + microCoinsText(line.lostMicros) +
                        " coins");
        const RecordedHand& hand = line.example;
        lines.push_back("     for example " + cardsText(hand.cards) + " (" + utcMinuteText(hand.time) + "): you held " +
                        heldCardsText(hand.cards, hand.held) + ",");
        std::string right = "       the chart holds " + heldCardsText(hand.cards, hand.chartHeld);
        if (hand.bestHeld != hand.chartHeld && hand.costMicros > 0) {
            right += "; the best hold is " + heldCardsText(hand.cards, hand.bestHeld);
        }
        lines.push_back(right);
    }
}

// ---- JSON ------------------------------------------------------------------------------

JsonFields totalsJson(const ProgressTotals& totals) {
    JsonFields fields;
    fields.number("hands", totals.hands).number("withoutChartMistake", totals.right);
    if (totals.hands > 0) {
        fields.written("accuracyPercent", decimalText(totals.right * 100LL, totals.hands, 2));
        fields.written("coinsLostPer100Hands", lostPer100Text(totals));
    }
    return fields.written("coinsLost", microCoinsText(totals.lostMicros));
}

std::string handJson(const RecordedHand& hand) {
    return JsonFields()
        .text("time", utcTimeText(hand.time))
        .text("session", hand.session)
        .text("kind", handKindText(hand.kind))
        .text("cards", cardsText(hand.cards))
        .text("hold", holdPattern(hand.held))
        .text("chart", holdPattern(hand.chartHeld))
        .number("row", hand.chartRow)
        .text("best", holdPattern(hand.bestHeld))
        .written("cost", microCoinsText(hand.costMicros))
        .object();
}

// A list of the top level: an item a line, indented under its name.
template <typename Items, typename Each>
std::string jsonList(const Items& items, Each each) {
    if (items.empty()) return "[]";
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) out += "    " + each(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
    return out + "  ]";
}

}  // namespace

std::vector<std::string> progressLines(const Progress& progress, const std::string& place, bool unicode) {
    std::vector<std::string> lines;
    // The place is a path of the system's: escaped, it cannot drive the terminal.
    lines.push_back("DEALWISE progress, from the record in " + escapeControls(place));
    if (progress.all.hands == 0) {
        lines.push_back(progress.secondLooks > 0
                            ? "No hand to count yet: only try-agains and replays are recorded."
                            : "No hand recorded yet. Play with --coach or --drill, and every hand you play is recorded.");
        return lines;
    }
    const std::size_t sessions = progress.sessions.size();
    lines.push_back(std::to_string(progress.all.hands) + (progress.all.hands == 1 ? " hand" : " hands") + " from " +
                    utcMinuteText(progress.first) + " to " + utcMinuteText(progress.last) + " (UTC), in " +
                    std::to_string(sessions) + (sessions == 1 ? " session" : " sessions"));
    lines.push_back("Fresh, drilled and own-cards hands count; try-agains and replays (" +
                    std::to_string(progress.secondLooks) + ") do not.");
    lines.push_back("");
    lines.push_back("  Hands played                        " + std::to_string(progress.all.hands));
    lines.push_back("  Without a chart mistake             " + std::to_string(progress.all.right) + "  (" +
                    accuracyText(progress.all) + ")");
    lines.push_back("  Coins lost against the best play    " + lostPer100Text(progress.all) + " per 100 hands");
    lines.push_back("");
    addTable(lines, "By week", progress.weeks, [](const WeekProgress& week) { return week.week; });
    lines.push_back("");
    addTable(lines, "By session", progress.sessions,
             [](const SessionProgress& session) { return utcMinuteText(session.start); });
    addSparklines(lines, progress, unicode);
    addMissedLines(lines, progress);
    return lines;
}

std::string progressJson(const Progress& progress, const std::string& place, const std::vector<std::string>& warnings) {
    std::string out = "{\n";
    out += "  \"format\": \"dealwise-progress 1\",\n";
    out += "  \"record\": " + jsonString(place) + ",\n";
    out += "  " + totalsJson(progress.all).list() + ",\n";
    out += "  \"secondLooks\": " + std::to_string(progress.secondLooks) + ",\n";
    if (progress.all.hands > 0) {
        out += "  \"first\": " + jsonString(utcTimeText(progress.first)) + ",\n";
        out += "  \"last\": " + jsonString(utcTimeText(progress.last)) + ",\n";
    }
    out += "  \"weeks\": " + jsonList(progress.weeks, [](const WeekProgress& week) {
        return JsonFields().text("week", week.week).fields(totalsJson(week.totals)).object();
    }) + ",\n";
    out += "  \"sessions\": " + jsonList(progress.sessions, [](const SessionProgress& session) {
        return JsonFields()
            .text("session", session.session)
            .text("start", utcTimeText(session.start))
            .fields(totalsJson(session.totals))
            .object();
    }) + ",\n";
    out += "  \"linesMissedMost\": " + jsonList(progress.linesMissedMost, [](const MissedLine& line) {
        return JsonFields()
            .number("line", line.line)
            .text("rule", chartLineText(line.line))
            .number("hands", line.hands)
            .number("misses", line.misses)
            .written("coinsLost", microCoinsText(line.lostMicros))
            .written("example", handJson(line.example))
            .object();
    }) + ",\n";
    out += "  \"warnings\": " + jsonList(warnings, [](const std::string& warning) { return jsonString(warning); }) + "\n";
    return out + "}\n";
}

}  // namespace dw
