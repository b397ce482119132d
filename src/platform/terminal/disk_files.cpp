#include "platform/terminal/disk_files.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace dw {

namespace {

class DiskTextFile : public TextFile {
public:
    DiskTextFile(const std::filesystem::path& path, const std::string& name)
        : name_(name), stream_(path, std::ios::binary) {
        if (!stream_.is_open()) throw DeviceError("cannot open " + name_ + ": " + std::strerror(errno));
    }

    bool atEnd() override {
        const bool end = stream_.peek() == std::ifstream::traits_type::eof();
        // A read error is not the end of the file: the player must hear about it.
        if (stream_.bad()) throw DeviceError("cannot read " + name_);
        return end;
    }

    std::string readLine() override {
        if (atEnd()) throw DeviceError("read past the end of " + name_);
        std::string line;
        std::getline(stream_, line);
        if (stream_.bad()) throw DeviceError("cannot read " + name_);
        // Files written on DOS end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

private:
    std::string name_;
    std::ifstream stream_;
};

bool isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::vector<std::filesystem::path> defaultSearchPath() {
    std::vector<std::filesystem::path> path{"."};
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) path.push_back(executable.parent_path());
#ifdef DEALWISE_DATA_DIR
    path.emplace_back(DEALWISE_DATA_DIR);
#endif
    return path;
}

std::unique_ptr<TextFile> DiskFiles::openTextFile(const std::string& name) {
    if (!isBareName(name)) throw DeviceError("not a file name: " + name);
    for (const auto& dir : settings_.searchPath) {
        const auto candidate = dir / name;
        std::error_code error;
        const auto status = std::filesystem::status(candidate, error);
        if (!std::filesystem::exists(status)) continue;
        if (!std::filesystem::is_regular_file(status)) throw DeviceError(candidate.string() + " is not a file");
        return std::make_unique<DiskTextFile>(candidate, name);
    }
    throw DeviceError("file not found: " + name);
}

std::unique_ptr<Printer> DiskFiles::openPrinter(int lineWidth) {
    return std::make_unique<LpPrinter>(lineWidth, settings_.printer);
}

}  // namespace dw
