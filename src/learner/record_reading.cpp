#include "learner/record_reading.hpp"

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

std::vector<std::string> RecordReport::leftOut() const {
    std::vector<std::string> all = problems;
    all.insert(all.end(), damage.begin(), damage.end());
    all.insert(all.end(), warnings.begin(), warnings.end());
    return all;
}

RecordReader::RecordReader(std::function<void(const RecordedHand&)> eachHand) : eachHand_(std::move(eachHand)) {}

void RecordReader::beginFile(std::string_view name) {
    ++report_.files;
    name_ = name;
    lineNumber_ = 0;
    kind_ = Kind::Empty;
    linesLeftOut_ = 0;
    firstLeftOut_.clear();
    torn_ = false;
}

void RecordReader::headerLine(std::string_view text, bool overlong) {
    if (text == recordHeader && !overlong) {
        kind_ = Kind::Ours;
        return;
    }
    kind_ = Kind::Foreign;
    if (isAnotherVersion(text) && !overlong) {
        report_.damage.push_back(name_ + " is a record of another version (" + quoted(text) +
                                 "), which this game does not read");
    } else {
        report_.damage.push_back(name_ + " is not a DEALWISE record: its first line is " + quoted(text));
    }
}

void RecordReader::badLine(std::string reason) {
    if (linesLeftOut_++ == 0) firstLeftOut_ = "line " + std::to_string(lineNumber_) + " is not a hand: " + reason;
}

void RecordReader::line(std::string_view text, StoredLineKind kind) {
    switch (kind) {
        case StoredLineKind::Whole: return wholeLine(text);
        case StoredLineKind::Overlong: return overlongLine(text);
        case StoredLineKind::Torn: return tornTail(text);
    }
}

void RecordReader::wholeLine(std::string_view text) {
    ++lineNumber_;
    if (kind_ == Kind::Empty) return headerLine(text, false);
    if (kind_ == Kind::Foreign) return;
    ParsedHand parsed = parseHandLine(text);
    if (!parsed.hand) return badLine(std::move(parsed.error));
    eachHand_(*parsed.hand);
}

void RecordReader::overlongLine(std::string_view start) {
    ++lineNumber_;
    if (kind_ == Kind::Empty) return headerLine(start, true);
    if (kind_ == Kind::Foreign) return;
    badLine("it is far longer than a hand");
}

void RecordReader::tornTail(std::string_view text) {
    // A game killed while writing its first line leaves the start of the header: that file
    // is ours. Any other first line cut short is another program's.
    if (kind_ == Kind::Empty && !recordHeader.starts_with(text)) {
        ++lineNumber_;
        return headerLine(text, false);
    }
    torn_ = kind_ != Kind::Foreign;
}

void RecordReader::endFile() {
    if (linesLeftOut_ > 0) {
        const std::string count = std::to_string(linesLeftOut_) + (linesLeftOut_ == 1 ? " line" : " lines");
        report_.damage.push_back(name_ + " " + firstLeftOut_ + " (" + count + " of it left out, its other hands read)");
    }
    if (torn_) {
        report_.warnings.push_back(name_ + " ends in a line cut short (the game ended while writing it): that hand "
                                           "is left out");
    }
}

void RecordReader::problem(std::string_view what) { report_.problems.emplace_back(what); }

}  // namespace dw
