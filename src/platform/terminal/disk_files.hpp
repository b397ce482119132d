#pragma once
// The instruction files on disk and the printer. A file is asked for by its bare name and
// looked for in the current directory first, then beside the program, then in the data
// folder of an installation as seen from the program (../share/dealwise from its bin), so
// that the game finds it wherever it is started from and wherever it was installed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "platform/terminal/lp_printer.hpp"

namespace dw {

// The current directory, the executable's directory, the installed data directory beside
// it; where the executable cannot be found, the data directory the build was configured with.
std::vector<std::filesystem::path> defaultSearchPath();

struct DiskFilesSettings {
    std::vector<std::filesystem::path> searchPath = defaultSearchPath();
    PrinterSettings printer;
};

class DiskFiles : public FileSystem {
public:
    DiskFiles() = default;
    explicit DiskFiles(DiskFilesSettings settings) : settings_(std::move(settings)) {}

    // The first place that has the file decides: if it cannot be read there, that is the
    // error, rather than quietly showing another copy. Names with a directory in them are
    // refused. In a relative place (the current directory, which may be a folder shared with
    // others) a symbolic link is not followed and a file must belong to the player or to
    // root. A line longer than a few kilobytes, which no instruction page has, is an error.
    std::unique_ptr<TextFile> openTextFile(const std::string& name) override;
    std::unique_ptr<Printer> openPrinter(int lineWidth) override;

private:
    DiskFilesSettings settings_;
};

}  // namespace dw
