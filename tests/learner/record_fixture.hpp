#pragma once
// Hand lines for tests of reading the record, written out as a file holds them.
#include <string>

#include "learner/record_format.hpp"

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

}  // namespace dw::test
