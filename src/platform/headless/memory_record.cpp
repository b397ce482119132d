#include "platform/headless/headless_pc.hpp"

namespace dw {

StoredRecord MemoryRecord::readAll() {
    StoredRecord record;
    record.place = place;
    if (unreadable) {
        record.problems.push_back("cannot read " + place + ": permission denied");
        return record;
    }
    for (const auto& [name, bytes] : files) record.files.push_back(storedFileOf(name, bytes));
    return record;
}

void MemoryRecord::begin(std::string_view firstLine) {
    if (readOnly) throw DeviceError("cannot create a file in " + place + ": read-only file system");
    if (full) throw DeviceError("cannot write to " + place + ": no space left on device");
    int n = 1;
    while (files.contains("game-" + std::to_string(n) + ".hands")) ++n;
    current = "game-" + std::to_string(n) + ".hands";
    files[current] = std::string(firstLine) + "\n";
}

void MemoryRecord::append(std::string_view line) {
    if (current.empty()) throw DeviceError("no file of this game's in " + place);
    if (full) throw DeviceError("cannot write to " + place + ": no space left on device");
    files[current] += std::string(line) + "\n";
}

}  // namespace dw
