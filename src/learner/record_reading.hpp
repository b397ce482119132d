#pragma once
// The record read back, line by line as its files are read: each hand handed on as it comes
// (in the order read, which is not always the order played: two games at once write two
// files), what is harmless to skip (a last line cut short by a game that ended while writing
// it), and what makes the record not ours to write to (a file of another kind, a line that
// is no hand). Nothing of a file is kept but where the reading is in it, so memory stays
// flat however large the record is.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "learner/record_format.hpp"
#include "text/stored_lines.hpp"

namespace dw {

struct RecordReport {
    int files = 0;                      // files read, whole or in part
    std::vector<std::string> problems;  // what could not be read (a folder, a file, a link)
    std::vector<std::string> warnings;  // left out, and harmless
    std::vector<std::string> damage;    // not ours: the record is kept as it is and not written to

    bool damaged() const { return !damage.empty(); }
    bool wholeAndOurs() const { return problems.empty() && damage.empty(); }
    // Everything that was left out, in plain words: the problems, the damage, the warnings.
    std::vector<std::string> leftOut() const;
};

// One file after another: its first line must be recordHeader, every later line a hand. A
// torn last line is left out with a warning. A file of another kind gives no hands; in a file
// of ours, a line that is no hand is left out and the file's other hands are read, and the
// damage says how many lines were left out and why the first of them was.
class RecordReader : public StoredLines {
public:
    explicit RecordReader(std::function<void(const RecordedHand&)> eachHand);

    void beginFile(std::string_view name) override;
    void line(std::string_view text, StoredLineKind kind) override;
    void endFile() override;
    void problem(std::string_view what) override;

    const RecordReport& report() const { return report_; }

private:
    void wholeLine(std::string_view text);
    // A line longer than any line of the record can be: its start, the rest not kept.
    void overlongLine(std::string_view start);
    // The file's last bytes, without their line end.
    void tornTail(std::string_view text);
    void headerLine(std::string_view text, bool overlong);
    void badLine(std::string reason);

    std::function<void(const RecordedHand&)> eachHand_;
    RecordReport report_;

    // The file being read.
    std::string name_;
    std::int64_t lineNumber_ = 0;
    enum class Kind { Empty, Ours, Foreign } kind_ = Kind::Empty;
    std::int64_t linesLeftOut_ = 0;
    std::string firstLeftOut_;  // "line 4 is not a hand: ..."
    bool torn_ = false;
};

}  // namespace dw
