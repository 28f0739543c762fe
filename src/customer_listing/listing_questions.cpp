#include "customer_listing/listing_steps.h"

#include "records/key_index.h"

#include <string>

namespace vantro::customer_listing {
namespace {

constexpr int kPromptRow16 = 960;       // row 16, column 1
constexpr int kSecondPromptRow16 = 989; // row 16, column 30
constexpr std::size_t kFilledPrompt = 64;

// A prompt followed by 64 blanks, wiping what an earlier question left on the row.
std::string blankFollowed(std::string_view text) {
    return std::string(text) + common::Frame::kBlankLine;
}

// A prompt filled with blanks to 64 characters.
std::string filled(std::string_view text) {
    std::string line(text);
    if (line.size() < kFilledPrompt) line.resize(kFilledPrompt, ' ');
    return line;
}

void askCharacter(ListingRun& run, std::string prompt, int promptPosition, int fieldPosition,
                  char lowest, char highest, char lead) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 1;
    entry.promptText = std::move(prompt);
    entry.promptPosition = promptPosition;
    entry.fieldPosition = fieldPosition;
    entry.lowestCharacter = lowest;
    entry.highestCharacter = highest;
    entry.leadCharacter = lead;
    entry.enterField(run.frame);
}

void askDigits(ListingRun& run, std::string prompt, int promptPosition, int fieldPosition) {
    common::FieldEntry& entry = run.entry;
    entry.fieldLength = 4;
    entry.promptText = std::move(prompt);
    entry.promptPosition = promptPosition;
    entry.fieldPosition = fieldPosition;
    entry.lowestCharacter = '0';
    entry.highestCharacter = '9';
    entry.leadCharacter = 0;
    entry.enterField(run.frame);
}

// The answer's first character; the lead character for Enter alone.
char answer(const ListingRun& run, char onEnter) {
    return run.entry.entryText.empty() ? onEnter : run.entry.entryText[0];
}

void askFilter(ListingRun& run) {
    askCharacter(run, blankFollowed("(T)axable, (N)on taxable or (A)ll"), kPromptRow16, 994, 'A',
                 'T', 'A');
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    switch (answer(run, 'A')) {
    case 'T':
        run.taxFilter = TaxFilter::TaxableOnly;
        break;
    case 'N':
        run.taxFilter = TaxFilter::NotTaxableOnly;
        break;
    default:
        run.taxFilter = TaxFilter::All;
    }
}

// False on Escape. Any answer but "S" is number order.
bool askOrder(ListingRun& run) {
    askCharacter(run, blankFollowed("(S)urname or (N)umerical Sort ?"), kPromptRow16, 992, 'A', 'S',
                 'N');
    if (run.entry.escaped()) return false;
    run.listOrder = answer(run, 'N') == 'S' ? ListOrder::Name : ListOrder::Number;
    return true;
}

// False on Escape at the last number, which asks the first again.
bool askNumberRange(ListingRun& run) {
    askDigits(run, filled("Customer Range #"), kPromptRow16, 976);
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    run.rangeStart =
        run.entry.entryValue == 0 ? 1 : static_cast<std::int64_t>(run.entry.entryValue);
    askDigits(run, "To #", kSecondPromptRow16, 994);
    if (run.entry.escaped()) return false;
    run.rangeEnd = run.entry.entryValue == 0 ? run.customerCount
                                             : static_cast<std::int64_t>(run.entry.entryValue);
    return true;
}

// False on Escape at the last letter, which asks the first again.
bool askLetterRange(ListingRun& run) {
    askCharacter(run, filled("Customer Range (A-Z)"), kPromptRow16, 980, 'A', 'Z', 'A');
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    run.rangeStart = answer(run, 'A');
    askCharacter(run, "To Range (A-Z)", kSecondPromptRow16, 1003, 'A', 'Z', 'Z');
    if (run.entry.escaped()) return false;
    run.rangeEnd = answer(run, 'Z');
    return true;
}

} // namespace

void askOutput(ListingRun& run) {
    askCharacter(run, blankFollowed("Print to (S)creen or (P)rinter ?"), kPromptRow16, 993, 32, 122,
                 'S');
    if (run.entry.escaped()) backToCustomerMaintenance(run);
    if (answer(run, 'S') != 'P') return;
    // Ignore at the check lists on the screen; Abort leaves the program.
    run.frame.checkPrinter();
    if (run.frame.printerOff()) return;
    run.frame.machine().printer.setWidth(133);
    run.printToPrinter = true;
}

void openCustomerFiles(ListingRun& run) {
    common::Frame& frame = run.frame;
    const std::string customerFile =
        std::string(1, frame.control().customerDrive) + ":CUSTFILE.DAT";
    frame.openRandom(kCustomerSlot, customerFile, static_cast<int>(records::kCustomerRecordLength));
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    if (run.customerCount == 0) backToCustomerMaintenance(run);
    frame.openRandom(kKeyIndexSlot, "FILEKEYS.DAT", static_cast<int>(records::kKeyBlockLength));
}

void askSelection(ListingRun& run) {
    do {
        askFilter(run);
    } while (!askOrder(run));
    if (run.listOrder == ListOrder::Number) {
        while (!askNumberRange(run)) {
        }
    } else {
        while (!askLetterRange(run)) {
        }
    }
}

} // namespace vantro::customer_listing
