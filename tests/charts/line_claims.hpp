#pragma once
// The words of every line of a chart say what its holds are: on every deal the line decides,
// each claim the words make is checked on the cards held and thrown away. The claims are read
// from the words themselves, with the test's own counting of ranks, suits, runs and gaps, and
// words the test cannot read fail it, so a new kind of words needs its reading here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "charts/chart_generator.hpp"
#include "charts/shared_machine.hpp"
#include "ev/report_text.hpp"

namespace dw::test {
namespace lineclaims {

inline int rankOfCard(Card card) {
    const int value = cardValue(card);
    return value == 1 ? 14 : value;
}

inline const std::map<std::string, int> rankByName{
    {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6}, {"seven", 7}, {"eight", 8},
    {"nine", 9}, {"ten", 10}, {"jack", 11}, {"queen", 12}, {"king", 13}, {"ace", 14},
};
inline const std::map<std::string, int> rankBySymbol{
    {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"A", 14},
};
inline const std::map<std::string, int> countByWord{{"no", 0}, {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}};

struct Hold {
    std::vector<Card> held, thrown;
    std::multiset<int> ranks() const {
        std::multiset<int> r;
        for (const Card c : held) r.insert(rankOfCard(c));
        return r;
    }
    bool oneSuit() const {
        for (const Card c : held) {
            if (cardSuit(c) != cardSuit(held.front())) return false;
        }
        return !held.empty();
    }
    int highs(int lowestHigh) const {
        int n = 0;
        for (const Card c : held) n += rankOfCard(c) >= lowestHigh ? 1 : 0;
        return n;
    }
};

// The runs of five (ace to five up to ten to ace) that hold every one of these ranks.
inline int runsHolding(const std::set<int>& ranks) {
    int runs = 0;
    for (int low = 1; low <= 10; ++low) {
        bool all = true;
        for (const int rank : ranks) all = all && ((rank >= low && rank <= low + 4) || (rank == 14 && low == 1));
        runs += all ? 1 : 0;
    }
    return runs;
}

inline std::set<int> distinct(const std::multiset<int>& ranks) { return {ranks.begin(), ranks.end()}; }

// The claims of a line's words, read once: each a test on the cards held and thrown away.
struct Claim {
    std::string what;
    std::function<bool(const Hold&)> holds;
};

// What a hold is counted as by the claims.
struct Counted {
    std::multiset<int> ranks;
    std::set<int> unique;
    int n = 0;
    int gaps = 0;
    int highs = 0;
    bool oneSuit = false;
    Counted(const Hold& hold, int lowestHigh)
        : ranks(hold.ranks()), unique(distinct(ranks)), n(static_cast<int>(hold.held.size())),
          gaps(6 - n - runsHolding(unique)), highs(hold.highs(lowestHigh)), oneSuit(hold.oneSuit()) {}
    bool sameRank(int count) const {
        for (const int r : unique) {
            if (static_cast<int>(ranks.count(r)) == count) return true;
        }
        return false;
    }
    bool allAtLeast(int rank) const {
        return std::all_of(unique.begin(), unique.end(), [rank](int r) { return r >= rank; });
    }
};

// Reads the words of a line into claims; read() is false for words it cannot read.
class ClaimReader {
public:
    explicit ClaimReader(int lowestHigh) : lowestHigh_(lowestHigh) {}

    bool read(std::string words) {
        claims_.clear();
        return penalties(words) && mainPart(words);
    }

    // What the hold fails of the claims, "" when it meets them all.
    std::string unmet(const Hold& hold) const {
        for (const Claim& claim : claims_) {
            if (!claim.holds(hold)) return claim.what;
        }
        return "";
    }

private:
    using Test = std::function<bool(const Counted&)>;

    void claim(const std::string& what, Test test) {
        const int lowestHigh = lowestHigh_;
        claims_.push_back({what, [test, lowestHigh](const Hold& hold) { return test(Counted(hold, lowestHigh)); }});
    }
    void heldCount(int n) {
        claim("holds " + std::to_string(n) + " cards", [n](const Counted& c) { return c.n == n; });
    }

    // ", when no other card of their suit is thrown away and ...": cut from the words.
    bool penalties(std::string& words) {
        const std::size_t when = words.find(", when ");
        if (when == std::string::npos) return true;
        std::string clauses = words.substr(when + 7);
        words = words.substr(0, when);
        for (std::size_t at; !clauses.empty();) {
            at = clauses.find(" and ");
            const std::string clause = at == std::string::npos ? clauses : clauses.substr(0, at);
            clauses = at == std::string::npos ? "" : clauses.substr(at + 5);
            // Thrown-away cards of the held suit, and of a rank that would run with the held ones.
            const auto ofSuit = [](const Hold& hold) {
                int count = 0;
                for (const Card c : hold.thrown) count += cardSuit(c) == cardSuit(hold.held.front()) ? 1 : 0;
                return count;
            };
            const auto running = [](const Hold& hold) {
                int count = 0;
                for (const Card c : hold.thrown) {
                    std::set<int> with = distinct(hold.ranks());
                    if (with.insert(rankOfCard(c)).second) count += runsHolding(with) > 0 ? 1 : 0;
                }
                return count;
            };
            std::function<bool(const Hold&)> test;
            if (std::regex_match(clause, std::regex("no other card of (its|their) suit is thrown away"))) {
                test = [ofSuit](const Hold& h) { return ofSuit(h) == 0; };
            } else if (std::regex_match(clause, std::regex("another card of (its|their) suit is thrown away"))) {
                test = [ofSuit](const Hold& h) { return ofSuit(h) > 0; };
            } else if (std::regex_match(clause, std::regex("no card thrown away could make a straight with (it|them)"))) {
                test = [running](const Hold& h) { return running(h) == 0; };
            } else if (std::regex_match(clause, std::regex("a card thrown away could make a straight with (it|them)"))) {
                test = [running](const Hold& h) { return running(h) > 0; };
            } else {
                return false;
            }
            claims_.push_back({clause, test});
        }
        return true;
    }

    // "king, queen and jack" or "A K Q 10, A K J 10 or K Q J 10": the sets of ranks named.
    static std::vector<std::set<int>> namedSets(const std::string& text) {
        std::vector<std::set<int>> sets;
        std::string list = std::regex_replace(text, std::regex(" or "), ", ");
        if (std::regex_search(list, std::regex("[a-z]"))) {
            // Rank names name one set.
            std::set<int> set;
            std::istringstream words(std::regex_replace(list, std::regex(",| and "), " "));
            for (std::string word; words >> word;) {
                std::string lower = word;
                lower[0] = static_cast<char>(std::tolower(lower[0]));
                if (rankByName.count(lower) == 0) return {};
                set.insert(rankByName.at(lower));
            }
            return {set};
        }
        std::istringstream parts(list);
        for (std::string part; std::getline(parts, part, ',');) {
            std::set<int> set;
            std::istringstream symbols(part);
            for (std::string symbol; symbols >> symbol;) {
                if (rankBySymbol.count(symbol) == 0) return {};
                set.insert(rankBySymbol.at(symbol));
            }
            sets.push_back(set);
        }
        return sets;
    }

    bool ranksAreOneOf(const std::string& text) {
        const std::vector<std::set<int>> sets = namedSets(text);
        if (sets.empty()) return false;
        claim("the ranks are " + text, [sets](const Counted& c) {
            return std::find(sets.begin(), sets.end(), c.unique) != sets.end() && static_cast<int>(c.unique.size()) == c.n;
        });
        return true;
    }

    // "with the ace and without the ten"
    bool aceAndTen(const std::string& text) {
        std::istringstream parts(std::regex_replace(text, std::regex(" and "), "|"));
        for (std::string part; std::getline(parts, part, '|');) {
            std::smatch m;
            if (!std::regex_match(part, m, std::regex("(with|without) the (ace|ten)"))) return false;
            const int rank = rankByName.at(m[2]);
            const bool with = m[1] == "with";
            claim(part, [rank, with](const Counted& c) { return (c.unique.count(rank) != 0) == with; });
        }
        return true;
    }

    // "one gap and two high cards", "as many high cards as gaps", ...: the draw's details.
    bool drawDetails(const std::string& text) {
        std::string rest = text;
        std::smatch m;
        if (std::regex_search(rest, m, std::regex(", (the ace low|no ace played low)$"))) {
            const bool low = m[1] == "the ace low";
            claim(m[1], [low](const Counted& c) { return (c.unique.count(14) != 0 && *c.unique.begin() <= 5) == low; });
            rest = m.prefix();
        }
        std::istringstream parts(std::regex_replace(rest, std::regex(" and "), "|"));
        for (std::string part; std::getline(parts, part, '|');) {
            if (std::regex_match(part, m, std::regex("(no|one|two|three) gaps?"))) {
                const int gaps = countByWord.at(m[1]);
                claim(part, [gaps](const Counted& c) { return c.gaps == gaps; });
            } else if (std::regex_match(part, m, std::regex("(at least |at most )?(no|one|two|three|four) high cards?"))) {
                const int count = countByWord.at(m[2]);
                const std::string how = m[1];
                claim(part, [count, how](const Counted& c) {
                    return how == "at least " ? c.highs >= count : how == "at most " ? c.highs <= count : c.highs == count;
                });
            } else if (std::regex_match(part, m, std::regex("(at least )?as many high cards as gaps"))) {
                const bool least = m[1].length() > 0;
                claim(part, [least](const Counted& c) { return least ? c.highs >= c.gaps : c.highs == c.gaps; });
            } else if (std::regex_match(part, m, std::regex("(at least )?(one|two|three|four) more high cards? than gaps"))) {
                const int more = countByWord.at(m[2]);
                const bool least = m[1].length() > 0;
                claim(part, [more, least](const Counted& c) {
                    return least ? c.highs - c.gaps >= more : c.highs - c.gaps == more;
                });
            } else if (std::regex_match(part, m, std::regex("(at most )?(one|two|three|four) more gaps? than high cards"))) {
                const int more = countByWord.at(m[2]);
                const bool most = m[1].length() > 0;
                claim(part, [more, most](const Counted& c) {
                    return most ? c.gaps - c.highs <= more : c.gaps - c.highs == more;
                });
            } else {
                return false;
            }
        }
        return true;
    }

    bool mainPart(const std::string& words) {
        const int high = lowestHigh_;
        std::smatch m;
        const auto is = [&](Test test) { claim(words, std::move(test)); };
        if (words == "Nothing above: draw five new cards") {
            heldCount(0);
        } else if (words == "A royal flush") {
            heldCount(5), is([](const Counted& c) { return c.oneSuit && c.allAtLeast(10) && c.unique.size() == 5; });
        } else if (words == "A straight flush") {
            heldCount(5), is([](const Counted& c) { return c.oneSuit && c.unique.size() == 5 && runsHolding(c.unique) > 0; });
        } else if (words == "A flush") {
            heldCount(5), is([](const Counted& c) { return c.oneSuit; });
        } else if (words == "A straight") {
            heldCount(5), is([](const Counted& c) { return c.unique.size() == 5 && runsHolding(c.unique) > 0; });
        } else if (words == "A full house") {
            heldCount(5), is([](const Counted& c) { return c.sameRank(3) && c.sameRank(2); });
        } else if (words == "Four of a kind") {
            heldCount(4), is([](const Counted& c) { return c.sameRank(4); });
        } else if (words == "Three of a kind") {
            heldCount(3), is([](const Counted& c) { return c.sameRank(3); });
        } else if (words == "Two pair") {
            heldCount(4), is([](const Counted& c) { return c.unique.size() == 2 && c.sameRank(2); });
        } else if (std::regex_match(words, m, std::regex("A (high |low )?pair( \\((.*)\\))?"))) {
            const std::string which = m[1];
            heldCount(2);
            is([which, high](const Counted& c) {
                const int rank = *c.unique.begin();
                return c.unique.size() == 1 && (which == "high " ? rank >= high : which == "low " ? rank < high : true);
            });
        } else if (std::regex_match(words, m, std::regex("(Four|Three|Two) to a royal flush(: (.*)| (with.*))?"))) {
            heldCount(m[1] == "Four" ? 4 : m[1] == "Three" ? 3 : 2);
            is([](const Counted& c) { return c.oneSuit && c.allAtLeast(10) && static_cast<int>(c.unique.size()) == c.n; });
            if (m[3].matched && !ranksAreOneOf(m[3])) return false;
            if (m[4].matched && !aceAndTen(m[4])) return false;
        } else if (std::regex_match(words, m, std::regex("(Four|Three) to a straight flush(: (.*)| with (.*))?"))) {
            heldCount(m[1] == "Four" ? 4 : 3);
            is([](const Counted& c) {
                return c.oneSuit && static_cast<int>(c.unique.size()) == c.n && runsHolding(c.unique) > 0 && !c.allAtLeast(10);
            });
            if (m[3].matched && !ranksAreOneOf(m[3])) return false;
            if (m[4].matched && !drawDetails(m[4])) return false;
        } else if (std::regex_match(words, m,
                                    std::regex("Four to an? (outside |inside )?straight of mixed suits(: (.*)| with (.*))?"))) {
            heldCount(4);
            is([](const Counted& c) { return !c.oneSuit && c.unique.size() == 4 && runsHolding(c.unique) > 0; });
            if (m[1].matched) {
                const int gaps = m[1] == "outside " ? 0 : 1;
                claim(m[1], [gaps](const Counted& c) { return c.gaps == gaps; });
            }
            if (m[3].matched && !ranksAreOneOf(m[3])) return false;
            if (m[4].matched && !drawDetails(m[4])) return false;
        } else if (std::regex_match(words, m, std::regex("(Four|Three) to a flush( with (.*))?"))) {
            heldCount(m[1] == "Four" ? 4 : 3);
            is([](const Counted& c) { return c.oneSuit; });
            if (m[3].matched && !drawDetails(m[3])) return false;
        } else if (std::regex_match(words, m, std::regex("Two suited high cards(, (.*))?"))) {
            heldCount(2), is([high](const Counted& c) { return c.oneSuit && c.allAtLeast(high) && c.unique.size() == 2; });
            if (m[2].matched && !ranksAreOneOf(m[2])) return false;
        } else if (std::regex_match(words, m, std::regex("Two suited cards from (\\w+) to (\\w+)( (with.*))?"))) {
            if (rankByName.count(m[1]) == 0 || rankByName.count(m[2]) == 0) return false;
            const int low = rankByName.at(m[1]), top = rankByName.at(m[2]);
            heldCount(2);
            is([low, top](const Counted& c) {
                return c.oneSuit && c.unique.size() == 2 && *c.unique.begin() >= low && *c.unique.rbegin() <= top;
            });
            if (m[4].matched && !aceAndTen(m[4])) return false;
        } else if (std::regex_match(words, m, std::regex("(Two|Three) high cards of mixed suits"))) {
            heldCount(m[1] == "Two" ? 2 : 3);
            is([high](const Counted& c) { return !c.oneSuit && c.allAtLeast(high) && static_cast<int>(c.unique.size()) == c.n; });
        } else if (std::regex_match(words, m, std::regex("(.*) of (one|mixed) suits?"))) {
            const bool one = m[2] == "one";
            is([one](const Counted& c) { return c.oneSuit == one; });
            if (!ranksAreOneOf(m[1])) return false;
        } else if (std::regex_match(words, m, std::regex("(An?|One) (ace|king|queen|jack|ten|high card) alone"))) {
            heldCount(1);
            if (m[2] == "high card") {
                is([high](const Counted& c) { return c.allAtLeast(high); });
            } else {
                const int rank = rankByName.at(m[2]);
                is([rank](const Counted& c) { return *c.unique.begin() == rank; });
            }
        } else {
            return false;
        }
        return true;
    }

    int lowestHigh_;
    std::vector<Claim> claims_;
};

}  // namespace lineclaims

inline void expectWordsHoldOnEveryDeal(const MachineDeals& machine, const GeneratedChart& chart) {
    const ChartRunner runner(chart);
    using namespace lineclaims;
    std::vector<ClaimReader> lines;
    for (std::size_t line = 1; line <= chart.lines.size(); ++line) {
        ClaimReader& reader = lines.emplace_back(chart.rules.lowestHighRank);
        ASSERT_TRUE(reader.read(runner.lineWords(static_cast<int>(line))))
            << "line " << line << ": words the test cannot read: \"" << runner.lineWords(static_cast<int>(line)) << "\"";
    }
    std::vector<std::int64_t> checked(chart.lines.size(), 0);
    ValuedClass deal;
    // Words name no suit, so one deal of each class of suit renamings stands for them all.
    for (std::size_t n = 0; n < machine.classCount; ++n) {
        machine.fill(n, deal);
        const ChartPick pick = runner.pick(deal.cards);
        Hold hold;
        for (int i = 0; i < 5; ++i) ((pick.held >> i & 1) != 0 ? hold.held : hold.thrown).push_back(deal.cards[i]);
        const std::string failure = lines[static_cast<std::size_t>(pick.line - 1)].unmet(hold);
        if (!failure.empty()) {
            ADD_FAILURE() << "line " << pick.line << " \"" << runner.lineWords(pick.line) << "\": " << failure << " on "
                          << cardsText(deal.cards) << ", holding " << heldCardsText(deal.cards, pick.held);
            return;
        }
        ++checked[static_cast<std::size_t>(pick.line - 1)];
    }
    for (std::size_t line = 0; line < checked.size(); ++line) EXPECT_GT(checked[line], 0) << "line " << line + 1;
}

}  // namespace dw::test
