#pragma once
// The record read back: every file's hands merged into the order they were played, what is
// harmless to skip (a last line cut short by a game that ended while writing it), and what
// makes the record not ours to write to (a file of another kind, a line that is no hand).
#include <string>
#include <string_view>
#include <vector>

#include "learner/record_format.hpp"
#include "text/stored_files.hpp"

namespace dw {

struct LearnerRecord {
    std::vector<RecordedHand> hands;    // by time; hands of one time in the order read
    std::vector<std::string> warnings;  // left out, and harmless
    std::vector<std::string> damage;    // not ours: the record is kept as it is and not written to

    bool damaged() const { return !damage.empty(); }
};

// One file: its first line must be recordHeader, every later line a hand. A torn last line
// is left out with a warning; anything else that is not ours is damage, and then none of
// that file's hands are taken.
void readRecordFile(LearnerRecord& record, std::string_view name, const std::vector<std::string>& lines,
                    bool tornTail);

// Once every file is read: the hands of all of them in the order they were played.
void mergeByTime(LearnerRecord& record);

// Every stored file read as one record, its hands in the order they were played: as the game
// reads it for the drill's tally, and --progress to print it.
LearnerRecord readStoredRecord(const StoredRecord& stored);

}  // namespace dw
