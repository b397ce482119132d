#pragma once
// The lines of text files a store reads back (the learner's record, from the disk or from
// memory), handed over one at a time as they are read, so that reading takes the same memory
// however large the files are. The store and the reader of the record's hands both see this,
// and neither needs the other.
#include <string_view>

namespace dw {

// How a line came off its file.
enum class StoredLineKind {
    Whole,     // a line with its line end
    Overlong,  // longer than any line of the file can be: read to its end, only its start kept
    Torn,      // the file's last bytes, without a line end (a game ended while writing them)
};

class StoredLines {
public:
    virtual ~StoredLines() = default;
    // The files come in the order of their names, which is the order they were begun.
    virtual void beginFile(std::string_view name) = 0;
    // The text without its line end; valid for the call only.
    virtual void line(std::string_view text, StoredLineKind kind) = 0;
    virtual void endFile() = 0;
    // What could not be read, in plain words: the folder, a file, a link that is not followed.
    virtual void problem(std::string_view what) = 0;
};

}  // namespace dw
