// "3. Review instructions": the instructions are two text files beside the program, one laid
// out in screen pages, one for the printer. Any failure of a file or the printer ends on one
// message screen and then the title and main menu; nothing is retried by itself.
#include <array>
#include <memory>
#include <string>
#include <string_view>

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

Entry showErrorScreen(Platform& pc, OpenDevices& devices) {
    TextScreen& screen = pc.screen();
    screen.clear();
    printTexts(screen, errorTexts);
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
    try {
        printTexts(screen, selectionTexts);
        switch (waitForSelection(pc)) {
            case '1': return pageScreenFile(pc, devices);
            case '2': return printPrinterFile(pc, devices);
            default: return Entry::ConfirmQuit;
        }
    } catch (const DeviceError&) {
        return showErrorScreen(pc, devices);
    }
}

}  // namespace dw
