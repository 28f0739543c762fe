#include "manual_viewer/heldan.h"

#include "common/colours.h"
#include "common/transfer.h"
#include "manual_viewer/manual_printer.h"

#include <optional>
#include <string>

namespace vantro::manual_viewer {
namespace {

constexpr int kNoticeSlot = 1;
constexpr int kManualSlot = 2;
constexpr const char* kNoticeFile = "MOKSEN";
constexpr const char* kManualFile = "rovena.pcl";
// The screen stops after 21 lines; a printed page holds 53 lines and 12 empty ones.
constexpr int kScreenPageEnd = 22;
constexpr int kPrintedPageEnd = 54;
constexpr int kPageGap = 12;
constexpr int kPrintColumn = 10;

// The viewer stands alone: no frame, no control record, no printer check.
struct Heldan {
    platform::Machine& machine;
    platform::Screen& screen;
    ManualPrinter printer;
    bool toPrinter = false;
    int pageLines = 1;

    explicit Heldan(platform::Machine& m) : machine(m), screen(m.screen), printer(m.printer) {}

    void run() {
        screen.clear();
        screen.setForeground(common::colour::kAnswer);
        screen.write("Print to (S)creen or (P)rinter?");
        const std::string key = machine.keyboard.waitKey();
        screen.write(key);
        screen.endLine();
        toPrinter = key == "P" || key == "p";

        showNotice();
        waitForKey();
        showManual();
        waitForKey();
        end();
    }

    // The notice is optional and never printed or paged.
    void showNotice() {
        if (!machine.disk.openInput(kNoticeSlot, kNoticeFile).ok()) return;
        while (std::optional<std::string> line = readLine(kNoticeSlot)) {
            screen.write(*line);
            screen.endLine();
        }
        // Read only: a failing close loses nothing.
        (void)machine.disk.close(kNoticeSlot);
    }

    void showManual() {
        if (!machine.disk.openInput(kManualSlot, kManualFile).ok()) {
            writeLine("rovena.pcl not found");
            end();
        }
        while (std::optional<std::string> line = readLine(kManualSlot)) {
            screen.write(*line);
            screen.endLine();
            ++pageLines;
            if (pageLines == kScreenPageEnd && !toPrinter) waitForKey();
            if (toPrinter) printLine(*line);
        }
        (void)machine.disk.close(kManualSlot); // read only, as the notice
    }

    void printLine(const std::string& line) {
        common::PrintLine(printer).tab(kPrintColumn).text(line).end();
        if (pageLines == kPrintedPageEnd) {
            for (int i = 0; i < kPageGap; ++i)
                common::PrintLine(printer).end();
            pageLines = 1;
        }
        if (printer.failed()) fail();
    }

    std::optional<std::string> readLine(int slot) {
        platform::Result<std::optional<std::string>> line = machine.disk.readLine(slot);
        if (!line.ok()) fail();
        return line.value;
    }

    void waitForKey() {
        screen.locate(24, 1);
        screen.setForeground(common::colour::kPrompt);
        screen.write("HIT ANY KEY TO CONTINUE OR ESC TO QUIT");
        if (machine.keyboard.waitKey() == "\x1b") {
            screen.setForeground(common::colour::kText);
            screen.clear();
            end();
        }
        pageLines = 1;
        screen.locate(24, 1);
        screen.setForeground(common::colour::kAnswer);
        // The row of blanks moves the page up one row, as the PC's screen did when
        // its last row filled: the next line starts on an empty row 23 and the line
        // read last stays in view above it.
        screen.write(std::string(80, ' '));
        screen.endLine();
        screen.locate(23, 1);
    }

    void writeLine(std::string_view text) {
        screen.write(text);
        screen.endLine();
    }

    [[noreturn]] void fail() {
        writeLine("Error");
        end();
    }

    [[noreturn]] void end() { throw common::ProgramEnd{}; }
};

} // namespace

void runHeldan(platform::Machine& machine) {
    Heldan viewer(machine);
    viewer.run();
}

} // namespace vantro::manual_viewer
