#include "charts/chart_search.hpp"

#include <algorithm>
#include <limits>

#include "advisor/kind_words.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// A chart being improved. Each class keeps the entry of the first listed line it holds (the
// decider) and of the next (the runner-up): moving one line changes the decider only of the
// classes that hold that line, and for each of them the runner-up says what decides in its
// absence.
class Search {
public:
    explicit Search(const DealTable& table) : table_(table) {
        const std::size_t conditions = table.vocabulary.conditions.size();
        pos_.assign(conditions, -1);
        occurrences_.resize(conditions);
        for (std::uint32_t c = 0; c < table.classCount(); ++c) {
            for (std::uint32_t e = table.start[c]; e < table.start[c + 1]; ++e) occurrences_[table.line[e]].push_back({c, e});
        }
        decider_.assign(table.classCount(), none);
        runnerUp_.assign(table.classCount(), none);
        setOrder({table.vocabulary.drawFive});
    }

    const std::vector<int>& order() const { return order_; }
    std::int64_t paid() const { return paid_; }

    void setOrder(const std::vector<int>& order) {
        order_ = order;
        std::fill(pos_.begin(), pos_.end(), -1);
        for (std::size_t i = 0; i < order_.size(); ++i) pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        paid_ = 0;
        for (std::uint32_t c = 0; c < table_.classCount(); ++c) {
            refresh(c);
            paid_ += table_.weight[c] * table_.value[decider_[c]];
        }
    }

    struct Move {
        std::int64_t gain = 0;  // in pay, before the price of a line
        int to = -1;            // the place in the chart without the line; -1 takes it out
        int linesAdded = 0;
    };

    // The best place for the line, or its removal, at a price per line.
    Move bestMove(int condition, std::int64_t linePrice) const {
        const int at = pos_[static_cast<std::size_t>(condition)];
        const bool listed = at >= 0;
        const int places = static_cast<int>(order_.size()) - (listed ? 1 : 0);
        std::vector<std::int64_t> gainFrom(static_cast<std::size_t>(places) + 1, 0);
        for (const auto& [c, e] : occurrences_[static_cast<std::size_t>(condition)]) {
            const std::uint32_t other = decider_[c] == e ? runnerUp_[c] : decider_[c];
            int place = pos_[table_.line[other]];
            if (listed && at < place) --place;
            gainFrom[static_cast<std::size_t>(place)] += table_.weight[c] * (table_.value[e] - table_.value[other]);
        }
        // The line at place p decides every class whose other decider sits at p or later.
        for (int p = places - 1; p > 0; --p) gainFrom[static_cast<std::size_t>(p - 1)] += gainFrom[static_cast<std::size_t>(p)];
        const std::int64_t current = listed ? gainFrom[static_cast<std::size_t>(at)] : 0;
        Move best;
        best.gain = 0;
        std::int64_t bestScore = 0;
        for (int p = 0; p < places; ++p) {
            const std::int64_t gain = gainFrom[static_cast<std::size_t>(p)] - current;
            const std::int64_t score = gain - (listed ? 0 : linePrice);
            if (score > bestScore && (listed ? p != at : true)) {
                bestScore = score;
                best = {gain, p, listed ? 0 : 1};
            }
        }
        if (listed && linePrice - current > bestScore) best = {-current, -1, -1};
        return best;
    }

    void apply(int condition, const Move& move) {
        std::vector<int> order;
        order.reserve(order_.size() + 1);
        for (const int line : order_) {
            if (line != condition) order.push_back(line);
        }
        if (move.to >= 0) order.insert(order.begin() + move.to, condition);
        order_ = std::move(order);
        std::fill(pos_.begin(), pos_.end(), -1);
        for (std::size_t i = 0; i < order_.size(); ++i) pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        for (const auto& [c, e] : occurrences_[static_cast<std::size_t>(condition)]) refresh(c);
        paid_ += move.gain;
    }

    std::size_t conditionCount() const { return pos_.size(); }

private:
    void refresh(std::uint32_t c) {
        std::uint32_t first = none, second = none;
        int firstPos = std::numeric_limits<int>::max(), secondPos = firstPos;
        for (std::uint32_t e = table_.start[c]; e < table_.start[c + 1]; ++e) {
            const int p = pos_[table_.line[e]];
            if (p < 0) continue;
            if (p < firstPos) {
                second = first;
                secondPos = firstPos;
                first = e;
                firstPos = p;
            } else if (p < secondPos) {
                second = e;
                secondPos = p;
            }
        }
        decider_[c] = first;
        runnerUp_[c] = second;
    }

    const DealTable& table_;
    std::vector<int> order_;
    std::vector<int> pos_;
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> occurrences_;
    std::vector<std::uint32_t> decider_, runnerUp_;
    std::int64_t paid_ = 0;
};

// Improves the chart one line at a time until no line can be moved, added or taken out for a
// gain above its price.
void improve(Search& search, std::int64_t linePrice, int threads, int drawFive) {
    const int conditions = static_cast<int>(search.conditionCount());
    for (int round = 0; round < 200; ++round) {
        std::vector<Search::Move> moves(static_cast<std::size_t>(conditions));
        parallelFor(threads, conditions, [&](int c) {
            if (c != drawFive) moves[static_cast<std::size_t>(c)] = search.bestMove(c, linePrice);
        });
        std::vector<int> promising;
        for (int c = 0; c < conditions; ++c) {
            const Search::Move& m = moves[static_cast<std::size_t>(c)];
            if (m.gain - m.linesAdded * linePrice > 0) promising.push_back(c);
        }
        if (promising.empty()) return;
        std::sort(promising.begin(), promising.end(), [&](int a, int b) {
            const auto score = [&](int c) {
                const Search::Move& m = moves[static_cast<std::size_t>(c)];
                return m.gain - m.linesAdded * linePrice;
            };
            return score(a) > score(b);
        });
        bool moved = false;
        for (const int c : promising) {
            const Search::Move m = search.bestMove(c, linePrice);
            if (m.gain - m.linesAdded * linePrice > 0) {
                search.apply(c, m);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

}  // namespace

int conditionComplexity(const KindCondition& c, const KindRules& rules) {
    if (c.family == KindFamily::Pair) {
        // The high and the low pairs are the words a player knows best; then any pair.
        std::uint8_t paying = 0;
        for (int g = 0; g < rules.groupCount; ++g) {
            if ((rules.groupRanks[g] >> rules.lowestHighRank) != 0) paying |= static_cast<std::uint8_t>(1u << g);
        }
        const auto every = static_cast<std::uint8_t>((1u << rules.groupCount) - 1);
        const std::uint8_t groups = c.groups & every;
        return groups == paying || groups == (every & ~paying) ? 0 : groups == every ? 1 : 2;
    }
    // The fewer words, the sooner a player reads the line.
    return static_cast<int>(conditionWords(c, rules).size());
}

namespace {

// What a chart keeps in each class, for trying a change of words or of order against it.
class Decisions {
public:
    Decisions(const DealTable& table, const std::vector<int>& lines)
        : table_(table), classesOf_(table.vocabulary.conditions.size()), pos_(table.vocabulary.conditions.size(), -1) {
        for (std::uint32_t c = 0; c < table.classCount(); ++c) {
            for (std::uint32_t e = table.start[c]; e < table.start[c + 1]; ++e) classesOf_[table.line[e]].push_back(c);
        }
        setLines(lines);
    }

    void setLines(const std::vector<int>& lines) {
        lines_ = lines;
        std::fill(pos_.begin(), pos_.end(), -1);
        for (std::size_t i = 0; i < lines_.size(); ++i) pos_[static_cast<std::size_t>(lines_[i])] = static_cast<int>(i);
    }
    const std::vector<int>& lines() const { return lines_; }
    const std::vector<int>& places() const { return pos_; }

    // The entry that decides class c with the lines at these places.
    std::uint32_t decider(std::uint32_t c, const std::vector<int>& places) const {
        std::uint32_t decider = table_.start[c];
        int first = std::numeric_limits<int>::max();
        for (std::uint32_t e = table_.start[c]; e < table_.start[c + 1]; ++e) {
            const int p = places[table_.line[e]];
            if (p >= 0 && p < first) {
                first = p;
                decider = e;
            }
        }
        return decider;
    }

    // Whether the lines at these places keep the same cards as the chart in every class that
    // holds one of the conditions named.
    bool sameHolds(const std::vector<int>& places, std::initializer_list<int> conditions) const {
        for (const int condition : conditions) {
            for (const std::uint32_t c : classesOf_[static_cast<std::size_t>(condition)]) {
                if ((table_.held[decider(c, pos_)] & 0x7F) != (table_.held[decider(c, places)] & 0x7F)) return false;
            }
        }
        return true;
    }

    // By line: the deals it decides and what its holds pay on them.
    std::vector<std::pair<std::int64_t, std::int64_t>> decided() const {
        std::vector<std::pair<std::int64_t, std::int64_t>> byLine(lines_.size());
        for (std::uint32_t c = 0; c < table_.classCount(); ++c) {
            const std::uint32_t e = decider(c, pos_);
            auto& line = byLine[static_cast<std::size_t>(pos_[table_.line[e]])];
            line.first += table_.weight[c];
            line.second += table_.weight[c] * table_.value[e];
        }
        return byLine;
    }

private:
    const DealTable& table_;
    std::vector<std::vector<std::uint32_t>> classesOf_;
    std::vector<int> lines_;
    std::vector<int> pos_;
};

}  // namespace

std::vector<int> simplestEquivalents(const DealTable& table, std::vector<int> lines) {
    const ChartVocabulary& vocabulary = table.vocabulary;
    Decisions decisions(table, lines);
    std::vector<int> complexity;
    for (const KindCondition& c : vocabulary.conditions) complexity.push_back(conditionComplexity(c, vocabulary.rules));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const int current = lines[i];
        const KindCondition& now = vocabulary.conditions[static_cast<std::size_t>(current)];
        int simplest = current;
        int simplestScore = complexity[static_cast<std::size_t>(current)];
        for (std::size_t q = 0; q < vocabulary.conditions.size(); ++q) {
            const KindCondition& other = vocabulary.conditions[q];
            if (decisions.places()[q] >= 0 || other.family != now.family || other.held != now.held) continue;
            const int score = complexity[q];
            if (score >= simplestScore) continue;
            std::vector<int> trial = decisions.places();
            trial[static_cast<std::size_t>(current)] = -1;
            trial[q] = static_cast<int>(i);
            if (decisions.sameHolds(trial, {current, static_cast<int>(q)})) {
                simplest = static_cast<int>(q);
                simplestScore = score;
            }
        }
        if (simplest != current) {
            lines[i] = simplest;
            decisions.setLines(lines);
        }
    }
    // A line no deal reaches is no line.
    const auto decided = decisions.decided();
    std::vector<int> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (decided[i].first > 0 || lines[i] == vocabulary.drawFive) kept.push_back(lines[i]);
    }
    // Lines that never decide a deal differently in either order read best by what their holds
    // are worth, the dearest first: a royal flush above four of a kind.
    decisions.setLines(kept);
    const auto worth = decisions.decided();
    std::vector<double> mean(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        mean[i] = worth[i].first > 0 ? static_cast<double>(worth[i].second) / static_cast<double>(worth[i].first) : 0;
    }
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 2 < kept.size(); ++i) {
            if (mean[i + 1] <= mean[i]) continue;
            std::vector<int> trial = decisions.places();
            std::swap(trial[static_cast<std::size_t>(kept[i])], trial[static_cast<std::size_t>(kept[i + 1])]);
            if (!decisions.sameHolds(trial, {kept[i], kept[i + 1]})) continue;
            std::swap(kept[i], kept[i + 1]);
            std::swap(mean[i], mean[i + 1]);
            decisions.setLines(kept);
            swapped = true;
        }
    }
    return kept;
}

std::int64_t chartPaid(const DealTable& table, const std::vector<int>& lines) {
    std::vector<int> pos(table.vocabulary.conditions.size(), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < lines.size(); ++i) pos[static_cast<std::size_t>(lines[i])] = static_cast<int>(i);
    std::int64_t paid = 0;
    for (std::size_t c = 0; c < table.classCount(); ++c) {
        std::uint32_t decider = table.start[c];
        for (std::uint32_t e = table.start[c]; e < table.start[c + 1]; ++e) {
            if (pos[table.line[e]] < pos[table.line[decider]]) decider = e;
        }
        paid += table.weight[c] * table.value[decider];
    }
    return paid;
}

std::int64_t bestPaid(const DealTable& table) {
    std::int64_t paid = 0;
    for (std::size_t c = 0; c < table.classCount(); ++c) paid += table.weight[c] * table.best[c];
    return paid;
}

std::vector<int> searchChart(const DealTable& table, const SearchSettings& settings) {
    Search search(table);
    const int drawFive = table.vocabulary.drawFive;
    // The price of a line, as a share of everything bet, from dear to cheap: the chart grows by
    // the lines that buy the most first, down to the least a line must buy to be worth learning.
    const double bet = static_cast<double>(table.deals) * static_cast<double>(table.denominator);
    std::vector<int> bestOrder = search.order();
    std::int64_t bestSoFar = search.paid();
    for (double share = 1e-3; share >= minimumLineWorth * 0.999; share /= 1.5) {
        improve(search, static_cast<std::int64_t>(share * bet), settings.threads, drawFive);
        const int lines = static_cast<int>(search.order().size());
        if (lines <= settings.maxLines && search.paid() > bestSoFar) {
            bestSoFar = search.paid();
            bestOrder = search.order();
        }
        if (lines > settings.maxLines + 10) break;
    }
    return bestOrder;
}

}  // namespace dw
