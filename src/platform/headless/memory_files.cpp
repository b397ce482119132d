#include "platform/headless/headless_pc.hpp"

#include <sstream>

namespace dw {

namespace {

class MemoryTextFile : public TextFile {
public:
    MemoryTextFile(const std::string& contents, int& openFiles) : openFiles_(openFiles) {
        std::istringstream stream(contents);
        for (std::string line; std::getline(stream, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
        ++openFiles_;
    }
    ~MemoryTextFile() override { --openFiles_; }
    bool atEnd() override { return next_ >= lines_.size(); }
    std::string readLine() override {
        if (atEnd()) throw DeviceError("input past end of file");
        return lines_[next_++];
    }

private:
    int& openFiles_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

class MemoryPrinter : public Printer {
public:
    MemoryPrinter(MemoryFiles& files, int lineWidth) : files_(files), lineWidth_(lineWidth) { ++files_.openFiles; }
    ~MemoryPrinter() override { --files_.openFiles; }
    void writeLine(std::string_view line) override {
        do {
            files_.printed.emplace_back(line.substr(0, static_cast<std::size_t>(lineWidth_)));
            line.remove_prefix(std::min(line.size(), static_cast<std::size_t>(lineWidth_)));
        } while (!line.empty());
    }
    void close() override {
        if (files_.printerFailsOnClose) throw DeviceError("printer not ready");
    }

private:
    MemoryFiles& files_;
    int lineWidth_;
};

}  // namespace

std::unique_ptr<TextFile> MemoryFiles::openTextFile(const std::string& name) {
    auto found = files.find(name);
    if (found == files.end()) throw DeviceError("file not found: " + name);
    return std::make_unique<MemoryTextFile>(found->second, openFiles);
}

std::unique_ptr<Printer> MemoryFiles::openPrinter(int lineWidth) {
    if (!printerReady) throw DeviceError("printer not ready");
    return std::make_unique<MemoryPrinter>(*this, lineWidth);
}

}  // namespace dw
