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

// The sessions read oldest first, so the ends are labelled by when they came: the figures
// at either end rounded as the tables round them.
void addSparklines(std::vector<std::string>& lines, const Progress& progress, bool unicode) {
    if (progress.sessions.size() < 2) return;
    const std::size_t shown = std::min(progress.sessions.size(), static_cast<std::size_t>(sparklineSessions));
    const auto from = progress.sessions.end() - static_cast<std::ptrdiff_t>(shown);
    std::vector<double> accuracy, lost;
    for (auto s = from; s != progress.sessions.end(); ++s) {
        const ProgressTotals& t = s->totals;
        accuracy.push_back(static_cast<double>(t.right) / t.hands);
        lost.push_back(static_cast<double>(t.lostPer100Micros()));
    }
    const ProgressTotals& first = from->totals;
    const ProgressTotals& last = progress.sessions.back().totals;
    lines.push_back("");
    lines.push_back("Over the last " + std::to_string(shown) + " sessions, oldest first:");
    lines.push_back("  accuracy    " + sparkline(accuracy, unicode) + "  first " + accuracyText(first) + " ... last " +
                    accuracyText(last));
    lines.push_back("  coins lost  " + sparkline(lost, unicode) + "  first " + lostPer100Text(first) + " ... last " +
                    lostPer100Text(last) + " per 100 hands");
}

// The head and then the words, on lines of at most `room` columns, every line after the
// first indented.
std::vector<std::string> wrapped(const std::string& head, const std::string& words, std::size_t room,
                                 std::size_t indent) {
    std::vector<std::string> out;
    std::string line = head;
    bool fresh = false;  // nothing on the line but its indent
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const std::string word = words.substr(start, end - start);
        start = end + 1;
        if (!fresh && line.size() + 1 + word.size() > room) {
            out.push_back(line);
            line = std::string(indent, ' ');
            fresh = true;
        }
        if (!fresh) line += ' ';
        line += word;
        fresh = false;
    }
    out.push_back(line);
    return out;
}

void addMissedLines(std::vector<std::string>& lines, const Progress& progress) {
    lines.push_back("");
    if (progress.linesMissedMost.empty()) {
        lines.push_back(progress.teaching == Teaching::Exact
                            ? "No chart line missed: every hand counted was played as well as the best play."
                            : "No chart line missed: every hand counted was played as the chart plays it.");
        return;
    }
    lines.push_back("Chart lines missed most:");
    int rank = 0;
    for (const MissedLine& line : progress.linesMissedMost) {
        const RecordedHand& hand = line.example;
        // The words of the line that decided the latest miss, whole.
        const std::string head = "  " + std::to_string(++rank) + ". Line " + std::to_string(line.line) + ":";
        for (std::string& each : wrapped(head, chartRowClause(hand.chartRow), width - 1, 5)) {
            lines.push_back(std::move(each));
        }
        lines.push_back("     missed " + std::to_string(line.misses) + " of " + std::to_string(line.hands) +
                        (line.hands == 1 ? " hand" : " hands") + ", at a cost of " + microCoinsText(line.lostMicros) +
                        " coins");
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

// The fields of the first version keep what they meant: the chart's verdict and the cost
// against the best play. What was taught is counted in fields of its own after them.
JsonFields totalsJson(const ProgressTotals& totals) {
    JsonFields fields;
    fields.number("hands", totals.hands).number("withoutChartMistake", totals.withoutChartMistake);
    if (totals.hands > 0) {
        fields.written("accuracyPercent", decimalText(totals.withoutChartMistake * 100LL, totals.hands, 2));
        fields.written("coinsLostPer100Hands", scaledDecimalText(totals.againstBestMicros, 100, totals.hands * micro, 4));
    }
    fields.written("coinsLost", microCoinsText(totals.againstBestMicros));
    fields.number("withoutMistake", totals.right);
    if (totals.hands > 0) fields.written("lostAgainstTaughtPer100Hands", lostPer100Text(totals));
    return fields.written("lostAgainstTaught", microCoinsText(totals.lostMicros));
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
    const bool chart = progress.teaching == Teaching::Chart;
    lines.push_back(chart ? "Counted against the chart's play (--teach chart)."
                          : "Counted against the best play (--teach exact).");
    lines.push_back("Fresh, drilled and own-cards hands count; try-agains and replays (" +
                    std::to_string(progress.secondLooks) + ") do not,");
    lines.push_back("and reviews of past mistakes (" + std::to_string(progress.reviews) + ") are counted apart.");
    lines.push_back("");
    lines.push_back("  Hands played                        " + std::to_string(progress.all.hands));
    lines.push_back("  Without a mistake                   " + std::to_string(progress.all.right) + "  (" +
                    accuracyText(progress.all) + ")");
    lines.push_back(std::string(chart ? "  Coins lost against the chart's hold " : "  Coins lost against the best play    ") +
                    lostPer100Text(progress.all) + " per 100 hands");
    if (progress.reviews > 0) {
        lines.push_back("  Reviews of past mistakes            " + std::to_string(progress.reviews) + ", " +
                        std::to_string(progress.reviewsRight) + " right");
    }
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
    out += "  \"taught\": " + jsonString(teachingName(progress.teaching)) + ",\n";
    out += "  \"reviews\": " + std::to_string(progress.reviews) + ",\n";
    out += "  \"reviewsRight\": " + std::to_string(progress.reviewsRight) + ",\n";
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
            .written("coinsLost", microCoinsText(line.againstBestMicros))
            .written("lostAgainstTaught", microCoinsText(line.lostMicros))
            .written("example", handJson(line.example))
            .object();
    }) + ",\n";
    out += "  \"warnings\": " + jsonList(warnings, [](const std::string& warning) { return jsonString(warning); }) + "\n";
    return out + "}\n";
}

}  // namespace dw
