#pragma once
// Text files as a store hands them back, whole lines apart from a last line that lacks its
// end: the learner's record as its store on the disk (or in memory) reads it, and as the
// learner layer reads the hands out of it. Plain values, so that neither needs the other.
#include <string>
#include <vector>

namespace dw {

// One file of the learner's record, as read back.
struct StoredFile {
    std::string name;
    std::vector<std::string> lines;  // its complete lines, without their line ends
    bool tornTail = false;           // it ended in a line without its line end: left out of lines
    bool operator==(const StoredFile&) const = default;
};

// A file's bytes as a record store hands them back: whole lines, and a last line without its
// end set apart.
StoredFile storedFileOf(const std::string& name, const std::string& bytes);

struct StoredRecord {
    std::string place;                  // where the record is kept, for messages
    std::vector<StoredFile> files;      // in the order of their names, which is the order begun
    std::vector<std::string> problems;  // what could not be read, in plain words
    bool operator==(const StoredRecord&) const = default;
};

}  // namespace dw
