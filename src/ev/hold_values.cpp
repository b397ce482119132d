#include "ev/hold_values.hpp"

#include "ev/fast_line.hpp"
#include "ev/hand_subsets.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

using namespace fastline;

// As excludeDiscards in hand_subsets.hpp, line by line.
void excludeDiscards(HoldCounts& counts) {
    // Plain pointers into the flat block: an unoptimised build would otherwise spend its time
    // in std::array's operator[].
    static_assert(sizeof(HoldCounts) == sizeof(std::int32_t) * holdCount * maxPayLines);
    std::int32_t* const flat = counts[0].data();
    for (int bit = holdCount / 2; bit >= 1; bit /= 2) {
        for (int run = 0; run < holdCount; run += 2 * bit) {
            // The sets run .. run + bit - 1 lie side by side: one block of lines.
            std::int32_t* const to = flat + run * maxPayLines;
            const std::int32_t* const from = flat + (run + bit) * maxPayLines;
            for (int i = 0; i < bit * maxPayLines; ++i) to[i] -= from[i];
        }
    }
}

// Hands whose highest card is e, each added to the hold of the dealt cards it contains.
void passHandsUpTo(int e, const std::array<int, deckSize>& dealtBit, HoldCounts& counts) {
    const std::uint64_t countE = countUnit(valueOfIndex(e));
    const std::uint32_t valueE = valueBit(valueOfIndex(e));
    const int suitE = suitOfIndex(e);
    for (int d = 3; d < e; ++d) {
        const std::uint64_t countD = countE + countUnit(valueOfIndex(d));
        const std::uint32_t valueD = valueE | valueBit(valueOfIndex(d));
        const int heldD = dealtBit[e] | dealtBit[d];
        for (int c = 2; c < d; ++c) {
            const std::uint64_t countC = countD + countUnit(valueOfIndex(c));
            const std::uint32_t valueC = valueD | valueBit(valueOfIndex(c));
            const int heldC = heldD | dealtBit[c];
            for (int b = 1; b < c; ++b) {
                const std::uint64_t countB = countC + countUnit(valueOfIndex(b));
                const std::uint32_t valueB = valueC | valueBit(valueOfIndex(b));
                const int heldB = heldC | dealtBit[b];
                for (int a = 0; a < b; ++a) {
                    const PayLine line = fastPayLine(countB + countUnit(valueOfIndex(a)),
                                                     valueB | valueBit(valueOfIndex(a)), suitOfIndex(a) == suitE);
                    ++counts[heldB | dealtBit[a]][static_cast<int>(line)];
                }
            }
        }
    }
}

}  // namespace

HeldSet heldSetOf(const HoldMask& mask) {
    HeldSet held = 0;
    for (int i = 0; i < 5; ++i) {
        if (mask[i] == 0) held |= 1 << i;
    }
    return held;
}

HoldMask holdMaskOf(HeldSet held) {
    HoldMask mask{};
    for (int i = 0; i < 5; ++i) mask[i] = (held >> i & 1) != 0 ? 0 : 1;
    return mask;
}

int heldCount(HeldSet held) { return setShapes.size[held & heldAll]; }

HoldCounts countHolds(const DrawTables& tables, const DealtCards& cards) {
    const HandSubsets subsets(tables, cards);
    HoldCounts counts;
    for (PlaceSet set = 0; set < heldAll; ++set) counts[set] = tables.counts(subsets.entry[set]);
    counts[heldAll] = LineCounts{};
    counts[heldAll][static_cast<std::size_t>(subsets.wholeHand)] = 1;
    excludeDiscards(counts);

    HoldCounts byShown;
    for (PlaceSet set = 0; set < holdCount; ++set) byShown[subsets.heldOf[set]] = counts[set];
    return byShown;
}

HoldCounts countHoldsByDeckPass(const DealtCards& cards, int threads) {
    std::array<int, deckSize> dealtBit{};
    for (int i = 0; i < 5; ++i) dealtBit[cards[i] - 1] = 1 << i;
    const int tasks = deckSize - 4;
    std::vector<HoldCounts> partial(tasks, HoldCounts{});
    parallelFor(threads, tasks, [&](int task) { passHandsUpTo(deckSize - 1 - task, dealtBit, partial[task]); });
    HoldCounts counts{};
    for (const auto& part : partial) {
        for (int held = 0; held < holdCount; ++held) {
            for (int line = 0; line < maxPayLines; ++line) counts[held][line] += part[held][line];
        }
    }
    return counts;
}

HoldValue holdValue(const LineCounts& counts, HeldSet held, const PaySchedule& schedule, int cardsInDeck) {
    HoldValue value;
    value.discards = 5 - heldCount(held);
    value.unseen = cardsInDeck - 5;
    const int* const pays = schedule.perCoin.data();
    const std::int32_t* const finals = counts.data();
    for (int line = 0; line < schedule.payingLines; ++line) {
        const std::int64_t pay = pays[line];
        value.paid += pay * finals[line];
        value.paidSquares += pay * pay * finals[line];
    }
    return value;
}

std::array<HoldValue, holdCount> holdValues(const HoldCounts& counts, const PaySchedule& schedule, int cardsInDeck) {
    std::array<HoldValue, holdCount> values;
    for (int held = 0; held < holdCount; ++held) values[held] = holdValue(counts[held], held, schedule, cardsInDeck);
    return values;
}

bool betterHold(const HoldValue& x, HeldSet xHeld, const HoldValue& y, HeldSet yHeld) {
    if (x.scaled() != y.scaled()) return x.scaled() > y.scaled();
    if (x.scaledSquares() != y.scaledSquares()) return x.scaledSquares() > y.scaledSquares();
    return xHeld < yHeld;
}

HeldSet bestHold(const std::array<HoldValue, holdCount>& values) {
    HeldSet best = 0;
    for (int held = 1; held < holdCount; ++held) {
        if (betterHold(values[held], held, values[best], best)) best = held;
    }
    return best;
}

}  // namespace dw
