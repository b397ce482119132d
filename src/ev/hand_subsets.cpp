#include "ev/hand_subsets.hpp"

#include "cards/sort_five.hpp"

namespace dw {

HandSubsets::HandSubsets(const DrawTables& tables, const DealtCards& cards) {
    const Machine& machine = tables.machine();
    // Value and shown position in one number, sorted; a wild card sorts after every value.
    constexpr int wildPlaceValue = 13;
    const bool anyWild = machine.wild != WildCards::None;
    std::array<int, 5> byValue;
    int naturals = 5;
    for (int i = 0; i < 5; ++i) {
        const bool wild = anyWild && machine.isWild(cards[i]);
        naturals -= wild;
        byValue[i] = (wild ? wildPlaceValue : cardValue(cards[i]) - 1) * 8 + i;
    }
    sortFive(byValue);

    // The subsets of the first `place` places, each grown by the card at that place: SetKey
    // in plain arrays of words, one addition per subset.
    // The suits present (above bit 8) and the shown positions held (below it) in one word.
    std::array<std::uint32_t, holdCount> words;
    std::array<int, holdCount> marks;
    words[0] = SetKey::emptyWord;
    marks[0] = 0;
    entry[0] = static_cast<std::uint16_t>(SetKey::entryOf(words[0], true));
    for (int place = 0; place < 5; ++place) {
        const int position = byValue[place] & 7;
        placeOfPosition_[position] = place;
        const int first = 1 << place;
        if (place < naturals) {
            // Every place below is a natural card too, so a subset's size is its natural cards.
            const int value = byValue[place] >> 3;
            const int mark = 1 << (cardSuit(cards[position]) - 1 + 8) | 1 << position;
            for (PlaceSet set = 0; set < first; ++set) {
                const std::uint32_t word = words[set] + SetKey::growth(value, setShapes.size[set] + 1);
                const int grownMarks = marks[set] | mark;
                const int suits = grownMarks >> 8;
                words[first + set] = word;
                marks[first + set] = grownMarks;
                entry[first + set] = static_cast<std::uint16_t>(SetKey::entryOf(word, (suits & (suits - 1)) == 0));
            }
        } else {
            // A wild card brings no suit; the wild cards a subset already has are its places
            // from `naturals` on.
            const int mark = 1 << position;
            for (PlaceSet set = 0; set < first; ++set) {
                const std::uint32_t word = words[set] + SetKey::wildGrowth(setShapes.size[set >> naturals] + 1);
                const int grownMarks = marks[set] | mark;
                const int suits = grownMarks >> 8;
                words[first + set] = word;
                marks[first + set] = grownMarks;
                entry[first + set] = static_cast<std::uint16_t>(SetKey::entryOf(word, (suits & (suits - 1)) == 0));
            }
        }
    }
    entry[heldAll] = 0;
    for (PlaceSet set = 0; set < holdCount; ++set) heldOf[set] = marks[set] & heldAll;

    // The five cards as dealt, from the values and suits already sorted out.
    HandSummary five;
    for (int place = 0; place < naturals; ++place) {
        five.counts += handsummary::countUnit((byValue[place] >> 3) + 1);
        five.values |= handsummary::valueBit((byValue[place] >> 3) + 1);
    }
    five.wilds = 5 - naturals;
    const int suits = marks[heldAll] >> 8;
    five.oneSuit = (suits & (suits - 1)) == 0;
    wholeHand = machine.lineOf(five);
}

PlaceSet HandSubsets::placesOf(HeldSet held) const {
    PlaceSet places = 0;
    for (int position = 0; position < 5; ++position) {
        if ((held >> position & 1) != 0) places |= 1 << placeOfPosition_[position];
    }
    return places;
}

LineCounts countHold(const DrawTables& tables, const HandSubsets& subsets, PlaceSet held) {
    LineCounts counts{};
    // Most machines have at most twelve lines; the sums over the rest are left out for them.
    const bool wide = tables.machine().lineCount > 12;
    // Every set from the hold up to the whole hand adds its hands when it adds an even number
    // of discarded cards to the hold, and takes them away when it adds an odd number.
    const int discarded = heldAll ^ held;
    for (int added = discarded;; added = (added - 1) & discarded) {
        const PlaceSet set = held | added;
        const bool odd = (setShapes.size[added] & 1) != 0;
        if (set == heldAll) {
            counts[static_cast<std::size_t>(subsets.wholeHand)] += odd ? -1 : 1;
        } else {
            // Loops of known length, which the compiler does in vector registers.
            const LineCounts& hands = tables.counts(subsets.entry[set]);
            const std::int32_t sign = odd ? -1 : 1;
            for (int line = 0; line < 12; ++line) counts[line] += sign * hands[line];
            if (wide) {
                for (int line = 12; line < maxPayLines; ++line) counts[line] += sign * hands[line];
            }
        }
        if (added == 0) break;
    }
    return counts;
}

}  // namespace dw
