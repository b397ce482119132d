#include "ev/hand_subsets.hpp"

#include "cards/sort_five.hpp"
#include "ev/fast_line.hpp"

namespace dw {

HandSubsets::HandSubsets(const DealtCards& cards) {
    // Value and shown position in one number, sorted.
    std::array<int, 5> byValue;
    for (int i = 0; i < 5; ++i) byValue[i] = (cardValue(cards[i]) - 1) * 8 + i;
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
        const int value = byValue[place] >> 3;
        const int position = byValue[place] & 7;
        placeOfPosition_[position] = place;
        const int mark = 1 << (cardSuit(cards[position]) - 1 + 8) | 1 << position;
        const int first = 1 << place;
        for (PlaceSet set = 0; set < first; ++set) {
            const std::uint32_t word = words[set] + SetKey::growth(value, setShapes.size[set] + 1);
            const int grownMarks = marks[set] | mark;
            const int suits = grownMarks >> 8;
            words[first + set] = word;
            marks[first + set] = grownMarks;
            entry[first + set] = static_cast<std::uint16_t>(SetKey::entryOf(word, (suits & (suits - 1)) == 0));
        }
    }
    entry[heldAll] = 0;
    for (PlaceSet set = 0; set < holdCount; ++set) heldOf[set] = marks[set] & heldAll;

    const int five[5] = {cards[0] - 1, cards[1] - 1, cards[2] - 1, cards[3] - 1, cards[4] - 1};
    wholeHand = fastPayLine(five);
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
    // Every set from the hold up to the whole hand adds its hands when it adds an even number
    // of discarded cards to the hold, and takes them away when it adds an odd number.
    const int discarded = heldAll ^ held;
    for (int added = discarded;; added = (added - 1) & discarded) {
        const PlaceSet set = held | added;
        const bool odd = (setShapes.size[added] & 1) != 0;
        if (set == heldAll) {
            counts[static_cast<int>(subsets.wholeHand)] += odd ? -1 : 1;
        } else {
            // Eight lines in a loop of known length, which the compiler does in vector
            // registers, and the last two on their own.
            const LineCounts& hands = tables.counts(subsets.entry[set]);
            const std::int32_t sign = odd ? -1 : 1;
            for (int line = 0; line < 8; ++line) counts[line] += sign * hands[line];
            counts[8] += sign * hands[8];
            counts[9] += sign * hands[9];
        }
        if (added == 0) break;
    }
    return counts;
}

}  // namespace dw
