#include "learner/record_reading.hpp"

#include <algorithm>

namespace dw {

namespace {

// A line quoted in a message: short, and with no byte that would upset a terminal.
std::string quoted(std::string_view line) {
    constexpr std::size_t longest = 40;
    std::string text;
    for (const char c : line.substr(0, longest)) text += c >= ' ' && c <= '~' ? c : '?';
    if (line.size() > longest) text += "...";
    return "\"" + text + "\"";
}

// "dealwise-record 2": the format's name and a version number.
bool isAnotherVersion(std::string_view line) {
    const std::string prefix = std::string(recordFormatName) + " ";
    if (!line.starts_with(prefix) || line.size() == prefix.size()) return false;
    return line.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void readRecordFile(LearnerRecord& record, std::string_view name, const std::vector<std::string>& lines,
                    bool tornTail) {
    const std::string file(name);
    if (tornTail) {
        record.warnings.push_back(file + " ends in a line cut short (the game ended while writing it): that hand "
                                         "is left out");
    }
    if (lines.empty()) return;
    if (lines.front() != recordHeader) {
        if (isAnotherVersion(lines.front())) {
            record.damage.push_back(file + " is a record of another version (" + quoted(lines.front()) +
                                    "), which this game does not read");
        } else {
            record.damage.push_back(file + " is not a DEALWISE record: its first line is " + quoted(lines.front()));
        }
        return;
    }
    std::vector<RecordedHand> hands;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ParsedHand parsed = parseHandLine(lines[i]);
        if (!parsed.hand) {
            record.damage.push_back(file + " line " + std::to_string(i + 1) + " is not a hand: " + parsed.error);
            return;
        }
        hands.push_back(std::move(*parsed.hand));
    }
    record.hands.insert(record.hands.end(), hands.begin(), hands.end());
}

void mergeByTime(LearnerRecord& record) {
    std::stable_sort(record.hands.begin(), record.hands.end(),
                     [](const RecordedHand& a, const RecordedHand& b) { return a.time < b.time; });
}

LearnerRecord readStoredRecord(const StoredRecord& stored) {
    LearnerRecord read;
    for (const StoredFile& file : stored.files) readRecordFile(read, file.name, file.lines, file.tornTail);
    mergeByTime(read);
    return read;
}

}  // namespace dw
