#pragma once
// Hand lines for tests of reading the record, written out as a file holds them.
#include <random>
#include <string>
#include <vector>

#include "learner/record_format.hpp"
#include "learner/record_reading.hpp"

namespace dw::test {

// A hand line as the record holds it: the verdict follows from the holds, the chart line
// from the row. cards and holds as written in the file: "6d 5c Jh 5d 2s", "DDDDD".
inline std::string handText(const std::string& time, const std::string& session, const std::string& kind,
                            const std::string& cards, const std::string& hold, const std::string& chart, int row,
                            const std::string& best, const std::string& cost) {
    RecordedHand forLine;
    forLine.chartRow = row;
    const std::string verdict = hold == chart ? "right" : "wrong";
    return time + "\t" + session + "\t" + kind + "\t" + cards + "\t" + hold + "\t" + verdict + "\t" + chart + "\t" +
           std::to_string(row) + "\t" + std::to_string(forLine.chartLine()) + "\t" + best + "\t" + cost;
}

// A file as it comes off the disk: its whole lines, and last bytes without a line end if any.
struct FileLines {
    std::string name;
    std::vector<std::string> lines;
    std::string torn;
};

struct ReadFiles {
    std::vector<RecordedHand> hands;  // in the order read
    RecordReport report;
};

// The files read one after the other, as the record's reader reads them.
inline ReadFiles readFiles(const std::vector<FileLines>& files) {
    ReadFiles read;
    RecordReader reader([&read](const RecordedHand& hand) { read.hands.push_back(hand); });
    for (const FileLines& file : files) {
        reader.beginFile(file.name);
        for (const std::string& line : file.lines) reader.line(line, StoredLineKind::Whole);
        if (!file.torn.empty()) reader.line(file.torn, StoredLineKind::Torn);
        reader.endFile();
    }
    read.report = reader.report();
    return read;
}

// Hands of a few sessions over some weeks, many of them at one time (two games at once, a
// clock that stood still), on a few lines with many hands each, and of every kind: ties
// wherever the order of play could matter.
inline std::vector<RecordedHand> randomHands(std::mt19937_64& random, int count) {
    const std::int64_t monday = 1740960000;  // 2025-03-03T00:00:00Z
    std::vector<RecordedHand> hands;
    for (int i = 0; i < count; ++i) {
        RecordedHand hand;
        hand.time = monday + static_cast<std::int64_t>(random() % 40) * 43200 + static_cast<std::int64_t>(random() % 3);
        hand.session = "s" + std::to_string(random() % 6);
        hand.kind = static_cast<HandKind>(random() % 5);
        hand.chartRow = 1 + static_cast<int>(random() % 7) * 12;
        hand.chartMistake = random() % 3 == 0;
        hand.costMicros = hand.chartMistake ? static_cast<std::int64_t>(random() % 4) * 250000 : 0;
        hand.cards = {static_cast<Card>(1 + i % 48), 49, 50, 51, 52};
        hands.push_back(hand);
    }
    return hands;
}

}  // namespace dw::test
