// "3. Review instructions": the instructions are two text files beside the program, one laid
// out in screen pages, one for the printer. Any failure of a file or the printer ends on one
// message screen and then the title and main menu; nothing is retried by itself. The message
// is the same for every failure, so the real reason is shown on a row of its own below it and
// written to the error log.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"
#include "presentation/placed_text.hpp"
#include "presentation/resting.hpp"
#include "presentation/styles.hpp"
#include "help/help_screens.hpp"

namespace dw {

namespace {

constexpr std::array selectionTexts{
    PlacedText{7, 29, "*  SELECT BY NUMBER  *"},
    PlacedText{10, 24, "1. Display instructions on screen"},
    PlacedText{12, 24, "2. Print instructions to printer "},
};

constexpr std::array errorTexts{
    PlacedText{10, 20, "An error has been detected. Check that"},
    PlacedText{12, 20, "the program disk is in the default drive."},
    PlacedText{14, 20, "Also check that the printer is properly"},
    PlacedText{16, 20, "connected if you are trying to use it."},
    PlacedText{23, 40, "Press Enter to try again"},
};

// The reason, on the free row between the message and the prompt: from the message's column,
// or further left when it is longer, and cut short when even the whole row cannot hold it.
constexpr int reasonRow = 19;
constexpr int reasonColumn = 20;

constexpr const char* screenFileName = "dwsinstr.txt";
constexpr const char* printerFileName = "dwsinstr.doc";
constexpr int printerLineWidth = 80;

// Ends a page and is shown as its last line, where it serves as the prompt. Only this exact
// text counts: the same words with other spacing are an ordinary line.
constexpr std::string_view pageMarker = "       Press any key to continue";

// How long one empty poll waits; a key ends it at once.
constexpr double pollSeconds = 0.05;

// Everything this screen may have open. Letting go of a device closes it; the printer is
// only asked for its verdict on the normal way out, so a failed job is dropped, not printed.
struct OpenDevices {
    std::unique_ptr<TextFile> text;
    std::unique_ptr<Printer> printer;

    void closeAll() {
        text.reset();
        printer.reset();
    }
};

Key nextKey(Platform& pc) {
    for (;;) {
        if (const auto key = pc.readKey()) return *key;
        restUntilKey(pc);
        pc.waitForKey(pollSeconds);
    }
}

Key waitForSelection(Platform& pc) {
    for (;;) {
        const Key key = nextKey(pc);
        if (key == '1' || key == '2' || key == keyEsc) return key;
    }
}

Entry pageScreenFile(Platform& pc, OpenDevices& devices) {
    devices.text = pc.openTextFile(screenFileName);
    TextScreen& screen = pc.screen();
    for (;;) {
        if (devices.text->atEnd()) {
            devices.closeAll();
            return Entry::TitleAndMenu;
        }
        screen.clear();
        // A last page without its marker reads past the end of the file: its lines are on
        // the screen when the read fails, and the error screen takes over from there.
        std::string line;
        do {
            line = devices.text->readLine();
            screen.printLine(line);
        } while (line != pageMarker);
        if (nextKey(pc) == keyEsc) {
            devices.closeAll();
            return Entry::ConfirmQuit;
        }
    }
}

Entry printPrinterFile(Platform& pc, OpenDevices& devices) {
    devices.text = pc.openTextFile(printerFileName);
    devices.printer = pc.openPrinter(printerLineWidth);
    while (!devices.text->atEnd()) devices.printer->writeLine(devices.text->readLine());
    devices.printer->close();
    devices.closeAll();
    return Entry::TitleAndMenu;
}

// The reason as the screen can show it, on one row.
std::string reasonText(std::string_view reason) {
    std::string text = cp437FromUtf8(reason);
    const std::size_t room = TextScreen::columns;
    if (text.size() > room) text = text.substr(0, room - 3) + "...";
    return text;
}

Entry showErrorScreen(Platform& pc, OpenDevices& devices, Key choice, const std::string& reason) {
    TextScreen& screen = pc.screen();
    screen.clear();
    printTexts(screen, errorTexts);
    const std::string shown = reasonText(reason);
    const int column = std::min(reasonColumn, TextScreen::columns + 1 - static_cast<int>(shown.size()));
    screen.printAt(reasonRow, column, shown);
    pc.logError(std::string(choice == '2' ? "the instructions could not be printed: "
                                           : "the instructions could not be shown: ") + reason);
    nextKey(pc);
    devices.closeAll();
    return Entry::TitleAndMenu;
}

}  // namespace

Entry showInstructions(Game&, Platform& pc) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    screen.clear();

    // From here on every failure of a file or the printer ends on the error screen. The
    // devices live outside the guarded part so that they are still open while it is shown
    // and are closed after its key, as on every other way out.
    OpenDevices devices;
    Key choice = 0;
    try {
        printTexts(screen, selectionTexts);
        choice = waitForSelection(pc);
        switch (choice) {
            case '1': return pageScreenFile(pc, devices);
            case '2': return printPrinterFile(pc, devices);
            default: return Entry::ConfirmQuit;
        }
    } catch (const DeviceError& error) {
        return showErrorScreen(pc, devices, choice, error.what());
    }
}

}  // namespace dw
