// The drill's tally of a record read file by file: the same as the hands added one by one in
// the order they were played, whatever order the files gave them in.
#include "learner/line_tally.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "learner/record_fixture.hpp"

namespace dw::test {
namespace {

TEST(RecordTally, HandsInAnyOrderTallyAsInTheOrderPlayed) {
    std::mt19937_64 random(11);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const std::vector<RecordedHand> hands = randomHands(random, static_cast<int>(random() % 150));
        RecordTally read;
        for (const RecordedHand& hand : hands) read.add(hand);

        std::vector<RecordedHand> played = hands;
        std::stable_sort(played.begin(), played.end(),
                         [](const RecordedHand& a, const RecordedHand& b) { return a.time < b.time; });
        LearnerTally inOrder;
        for (const RecordedHand& hand : played) inOrder.add(hand);
        ASSERT_EQ(read.result(), inOrder);
    }
}

}  // namespace
}  // namespace dw::test
