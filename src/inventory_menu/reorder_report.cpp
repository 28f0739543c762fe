/*
 * Lists every item in use whose stock is at or below its re-order point, on the screen ten lines
 * to a page or on the printer fifty lines to a page. The items are read in one pass first. Then a
 * heading is shown or printed, and each item goes through listItem, which turns the page when the
 * current one is full. The screen run ends with a key and the menu; the printer run ends with a
 * count line, a form feed and a message.
 */
#include "inventory_menu/menu_functions.h"

#include "common/number_text.h"
#include "common/print_line.h"
#include "common/printer_output.h"
#include "common/screen_text.h"

#include <string>
#include <vector>

namespace vantro::inventory_menu {
namespace {

constexpr const char* kLineMask =
    "\\             \\ \\                       \\ ###### ###### ###### ###### ######";
constexpr const char* kColumnHeading =
    "ITEM NUMBER     DESCRIPTION                 STOCK  POINT ON ORD RE-ORD VENDOR";
constexpr std::size_t kLineWidth = 76;

constexpr int kHeadingRow = 3;
constexpr int kFirstLineRow = 5;
constexpr int kLinesPerScreen = 10;
constexpr int kLinesPerPage = 50;
constexpr int kTitleColumn = 31;
// Position codes count 64 per row here: the one-letter answer sits 33 places into the message row,
// after its prompt.
constexpr int kChoiceCode = 64 * (kMessageRow - 1) + 33;

// Page state of one report; device is the printer or the display, chosen once, and every item line
// goes to it.
struct Report {
    common::OutputDevice* device = nullptr;
    bool toPrinter = false;
    int pageNumber = 1;
    int linesOnPage = 0;
    int itemsListed = 0;
};

bool askForPrinter(InventoryMenuRun& run) {
    run.entry = common::FieldEntry{
        .fieldLength = 1,
        .promptText = common::promptLine("Print to (S)creen or (P)rinter ?"),
        .promptPosition = 64 * (kMessageRow - 1),
        .fieldPosition = kChoiceCode,
        .lowestCharacter = 'P',
        .highestCharacter = 'S',
        .leadCharacter = 'S',
    };
    run.entry.enterField(run.frame);
    if (run.entry.escaped()) backToMenu(run);
    // Letters P to S are accepted and S is offered; only P chooses the printer, any other letter
    // the screen.
    return run.entry.entryText == "P";
}

// The items in use to re-order: stock at or below the re-order point.
std::vector<records::InventoryRecord> itemsToReorder(InventoryMenuRun& run) {
    std::vector<records::InventoryRecord> items;
    if (run.itemCount == 0) return items;
    // One read of the whole file: far quicker than a read per item.
    const std::vector<std::uint8_t> file =
        run.frame.readRecords(kInventorySlot, 1, run.itemCount);
    // Record n + 1 of the file starts n record lengths into the bytes read.
    for (std::int64_t n = 0; n < run.itemCount; ++n) {
        records::InventoryRecord item = records::decodeInventoryRecord(
            std::span(file).subspan(static_cast<std::size_t>(n) * records::kInventoryRecordLength,
                                    records::kInventoryRecordLength));
        if (records::isDeleted(item) || records::isEmpty(item)) continue;
        // Stock equal to the point is listed too: stock 5 with point 5 is to be re-ordered.
        if (item.quantityInStock <= item.reorderPoint) items.push_back(std::move(item));
    }
    return items;
}

void printPageHeading(InventoryMenuRun& run, const Report& report) {
    common::OutputDevice& printer = run.frame.printer();
    common::PrintLine(printer).tab(kTitleColumn).text("RE-ORDER  REPORT").end();
    common::PrintLine(printer).text("Page").number(report.pageNumber).end();
    common::PrintLine(printer).end();
    common::PrintLine(printer).text(kColumnHeading).end();
    common::PrintLine(printer).text(std::string(kLineWidth, '-')).end();
}

void showScreenHeading(InventoryMenuRun& run) {
    common::writeAt(run.frame, kHeadingRow, 1, kColumnHeading);
    common::writeAt(run.frame, kHeadingRow + 1, 1, std::string(kLineWidth, '-'));
}

void waitForKey(InventoryMenuRun& run, const std::string& message) {
    common::writeAt(run.frame, kMessageRow, 1, common::promptLine(message));
    run.frame.machine().keyboard.waitKey();
}

// A full page: on the printer a form feed and the next page's heading, on the screen
// a key before the next page.
void startNextPage(InventoryMenuRun& run, Report& report) {
    report.linesOnPage = 0;
    ++report.pageNumber;
    if (report.toPrinter) {
        // When the form feed cannot be sent the new page gets no heading, though its line count
        // starts again.
        if (!common::sendFormFeed(run.frame)) return;
        printPageHeading(run, report);
        return;
    }
    waitForKey(run, "HIT ANY KEY FOR NEXT PAGE");
    clearFromRow(run, kFirstLineRow);
}

void listItem(InventoryMenuRun& run, Report& report, const records::InventoryRecord& item) {
    // The page turns before a line, not after, so a list that fills a page exactly ends without a
    // further heading or key wait.
    if (report.linesOnPage == (report.toPrinter ? kLinesPerPage : kLinesPerScreen))
        startNextPage(run, report);
    if (!report.toPrinter)
        run.frame.screen().locate(kFirstLineRow + report.linesOnPage, 1);
    common::PrintLine(*report.device)
        .mask(kLineMask)
        .text(item.itemNumber)
        .text(item.description)
        .number(static_cast<int>(item.quantityInStock))
        .number(static_cast<int>(item.reorderPoint))
        .number(static_cast<int>(item.quantityOnOrder))
        .number(static_cast<int>(item.reorderQuantity))
        .number(item.vendorNumber)
        .end();
    ++report.linesOnPage;
    ++report.itemsListed;
}

std::string countLine(const Report& report) {
    return common::plainNumber(static_cast<double>(report.itemsListed)) + "ITEMS TO RE-ORDER";
}

} // namespace

void reorderReport(InventoryMenuRun& run) {
    startFunction(run, "R E - O R D E R");
    Report report;
    report.toPrinter = askForPrinter(run);
    report.device = report.toPrinter ? &run.frame.printer() : &run.frame.display();
    clearFromRow(run, kHeadingRow);
    const std::vector<records::InventoryRecord> items = itemsToReorder(run);
    if (report.toPrinter) {
        showMessage(run, "PRINTING ...");
        common::printLetterhead(run.frame);
        printPageHeading(run, report);
    } else {
        showScreenHeading(run);
    }
    for (const records::InventoryRecord& item : items)
        listItem(run, report, item);
    if (!report.toPrinter) {
        waitForKey(run, countLine(report) + "  HIT ANY KEY");
        backToMenu(run);
    }
    // The screen run has left through backToMenu above; the blank line and count go to the printer
    // after the last item.
    common::PrintLine(run.frame.printer()).end();
    common::PrintLine(run.frame.printer()).text(countLine(report)).end();
    common::sendFormFeed(run.frame);
    endWithMessage(run, countLine(report));
}

} // namespace vantro::inventory_menu
