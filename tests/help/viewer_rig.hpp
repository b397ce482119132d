#pragma once
// The instructions viewer on the headless PC, with files that can be made to fail where the
// in-memory ones cannot: a printer that fails on a given line, a file that cannot be read
// past a given line. When a read fails, the screen as it stood then is kept, so a test can
// tell what had been shown before the error screen took over.
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "help/help_screens.hpp"
#include "session/entry_points.hpp"

namespace dw::test {

inline constexpr const char* pageMarker = "       Press any key to continue";

// Lines joined with line ends, as a text file holds them.
inline std::string fileOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class FaultyFiles : public FileSystem {
public:
    explicit FaultyFiles(MemoryFiles& inner) : inner_(inner) {}
    // The screen to keep when a read fails.
    void watch(const TextScreen* screen) { screen_ = screen; }

    std::unique_ptr<TextFile> openTextFile(const std::string& name) override {
        opened.push_back(name);
        return std::make_unique<WatchedFile>(inner_.openTextFile(name), *this);
    }
    std::unique_ptr<Printer> openPrinter(int lineWidth) override {
        opened.push_back("printer");
        lineWidths.push_back(lineWidth);
        return std::make_unique<FailingPrinter>(inner_.openPrinter(lineWidth), *this);
    }

    int failingWrite = 0;  // the printer line that fails, counting from 1; 0: none fails
    int unreadableFrom = 0;  // reads of this line (counting from 1) and later fail; 0: none
    std::optional<TextScreen> screenAtFailedRead;
    std::vector<int> lineWidths;  // of every printer asked for
    std::vector<std::string> opened;  // every file and printer asked for, in order

private:
    class WatchedFile : public TextFile {
    public:
        WatchedFile(std::unique_ptr<TextFile> inner, FaultyFiles& files) : inner_(std::move(inner)), files_(files) {}
        bool atEnd() override { return inner_->atEnd(); }
        std::string readLine() override {
            ++reads_;
            try {
                if (files_.unreadableFrom > 0 && reads_ >= files_.unreadableFrom) throw DeviceError("bad sector");
                return inner_->readLine();
            } catch (const DeviceError&) {
                if (files_.screen_ != nullptr) files_.screenAtFailedRead = *files_.screen_;
                throw;
            }
        }

    private:
        std::unique_ptr<TextFile> inner_;
        FaultyFiles& files_;
        int reads_ = 0;
    };

    class FailingPrinter : public Printer {
    public:
        FailingPrinter(std::unique_ptr<Printer> inner, FaultyFiles& files) : inner_(std::move(inner)), files_(files) {}
        void writeLine(std::string_view line) override {
            if (++writes_ == files_.failingWrite) throw DeviceError("out of paper");
            inner_->writeLine(line);
        }
        void close() override { inner_->close(); }

    private:
        std::unique_ptr<Printer> inner_;
        FaultyFiles& files_;
        int writes_ = 0;
    };

    MemoryFiles& inner_;
    const TextScreen* screen_ = nullptr;
};

struct ViewerRig {
    HeadlessPc pc;
    FaultyFiles files{pc.files};
    Platform platform{Devices{pc.display, pc.keys, pc.clock, pc.random, pc.speaker, pc.stick, files, nullptr,
                              &pc.errors}};
    Game game;

    ViewerRig() {
        pc.keys.watchScreen(&platform.screen());
        files.watch(&platform.screen());
        // The colours the main menu leaves.
        platform.screen().setColor(color::blue, color::lightGrey);
    }

    // The entry the viewer went on to, or nothing when it was still waiting for a key once
    // the typed keys had run out.
    std::optional<Entry> run(const std::string& keys) {
        for (char key : keys) pc.keys.typeNow(static_cast<unsigned char>(key));
        try {
            return showInstructions(game, platform);
        } catch (const StopRun&) {
            return std::nullopt;
        }
    }

    std::string text(int row, int column, int length) const {
        return platform.screen().textAt(row, column, length);
    }
    std::string row(int row) const { return trimmed(platform.screen().rowText(row)); }

    static std::string trimmed(std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};

}  // namespace dw::test
