#include "advisor/chart_runner.hpp"

#include <bit>

namespace dw {

ChartRunner::ChartRunner(GeneratedChart chart) : chart_(std::move(chart)) {
    using enum KindFamily;
    for (std::size_t line = 1; line <= chart_.lines.size(); ++line) words_.push_back(chartLineWords(chart_, static_cast<int>(line)));
    for (auto& byHeld : firstLine_) byHeld.fill(noLine);
    for (std::size_t line = 0; line < chart_.lines.size() && line < maxChartLines; ++line) {
        const KindCondition& c = chart_.lines[line];
        linesOf_[static_cast<std::size_t>(c.family)][c.held].push_back(static_cast<std::uint8_t>(line));
        // The rough family of a hold stands for these.
        KindFamily rough = c.family;
        if (c.family == TripsKicker) rough = TwoPair;
        if (c.family == QuadsKicker) rough = FullHouse;
        std::uint8_t& first = firstLine_[static_cast<std::size_t>(rough)][c.held];
        if (first == noLine) first = static_cast<std::uint8_t>(line);
    }
}

const std::string& ChartRunner::lineWords(int line) const {
    static const std::string none;
    return line >= 1 && line <= static_cast<int>(words_.size()) ? words_[static_cast<std::size_t>(line - 1)] : none;
}

ChartPick ChartRunner::pick(const std::array<Card, 5>& cards) const {
    const HandHolds holds(chart_.rules, cards);
    // The first line each hold could meet, from its family alone; the holds by that line.
    std::array<std::uint32_t, maxChartLines> holdsAt;
    std::uint64_t linesPresent = 0;
    for (int held = 0; held < 32; ++held) {
        const KindFamily family = holds.roughFamily(held);
        const auto n = static_cast<std::size_t>(holds.heldCount(held));
        const std::uint8_t first = firstLine_[static_cast<std::size_t>(family)][n];
        if (first == noLine) continue;
        const std::uint64_t bit = std::uint64_t{1} << first;
        if ((linesPresent & bit) == 0) holdsAt[first] = 0;
        holdsAt[first] |= 1u << held;
        linesPresent |= bit;
    }
    ChartPick best{0, static_cast<int>(chart_.lines.size())};
    std::uint32_t bestHeight = 0;
    int bestLine = noLine;
    {
        for (std::uint64_t present = linesPresent; present != 0; present &= present - 1) {
            const int bound = std::countr_zero(present);
            if (bound > bestLine) return best;
            for (std::uint32_t candidates = holdsAt[static_cast<std::size_t>(bound)]; candidates != 0;
                 candidates &= candidates - 1) {
                const int held = std::countr_zero(candidates);
                const HoldKind kind = holds.kindOf(held);
                for (const std::uint8_t line : linesOf_[static_cast<std::size_t>(kind.family)][kind.held]) {
                    if (line > bestLine) break;
                    if (!conditionHolds(chart_.lines[line], kind)) continue;
                    const std::uint32_t height = holds.height(held);
                    // As pickHold: a line above, or the same line with higher cards, or with
                    // cards as high in an earlier hold.
                    if (line < bestLine || height > bestHeight || (height == bestHeight && held < best.held)) {
                        best = {held, line + 1};
                        bestLine = line;
                        bestHeight = height;
                    }
                    break;
                }
            }
        }
    }
    return best;
}

}  // namespace dw
