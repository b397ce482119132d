#include "platform/headless/headless_pc.hpp"

namespace dw {

void MemoryRecord::readAll(StoredLines& lines) {
    if (noPlace) {
        lines.problem("there is no folder to keep the record in");
        return;
    }
    if (unreadable) {
        lines.problem("cannot read " + folder + ": permission denied");
        return;
    }
    for (const auto& [name, bytes] : files) {
        lines.beginFile(name);
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.line(std::string_view(bytes).substr(start, end - start), StoredLineKind::Whole);
        }
        if (start < bytes.size()) lines.line(std::string_view(bytes).substr(start), StoredLineKind::Torn);
        lines.endFile();
    }
}

void MemoryRecord::begin(std::string_view firstLine) {
    if (readOnly) throw DeviceError("cannot create a file in " + folder + ": read-only file system");
    if (full) throw DeviceError("cannot write to " + folder + ": no space left on device");
    int n = 1;
    while (files.contains("game-" + std::to_string(n) + ".hands")) ++n;
    current = "game-" + std::to_string(n) + ".hands";
    files[current] = std::string(firstLine) + "\n";
}

void MemoryRecord::append(std::string_view line) {
    if (current.empty()) throw DeviceError("no file of this game's in " + folder);
    if (full) throw DeviceError("cannot write to " + folder + ": no space left on device");
    files[current] += std::string(line) + "\n";
}

}  // namespace dw
