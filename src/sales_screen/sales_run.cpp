/*
 * Holds the helpers the sales-screen functions share: opening the files, text and money
 * formatting, date work on two-digit years through std::chrono, screen rows and questions through
 * the frame's FieldEntry, reading the sales file whole, and writing a change through a
 * DiskChangeTarget. SalesRun carries the frame and the record counts set by openFiles.
 * readSalesFile and recordChange read the control record again, so later counts come from the
 * files as they now stand.
 */
#include "sales_screen/sales_run.h"

#include "common/disk_change_target.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/screen_text.h"
#include "records/key_index.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>

namespace vantro::sales_screen {
namespace {

// The entry field's position code for column 1 of the question row, at 64 per row: row 15 gives
// 896. The field itself starts right after the prompt's characters.
constexpr int kQuestionCode = 64 * (kQuestionRow - 1);
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

int fullYear(int twoDigitYear) {
    // Years 80 to 99 become 19xx and all others 20xx: 26 gives 2026, 85 gives 1985, and -1 folds
    // to 99 and gives 1999.
    const int lastTwo = (twoDigitYear % 100 + 100) % 100;
    return lastTwo >= 80 ? 1900 + lastTwo : 2000 + lastTwo;
}

// Not ok() for a date that does not exist (02/31, month 0): test before counting days.
std::chrono::year_month_day calendarDate(const records::SaleDate& date) {
    using namespace std::chrono;
    // Month and day are clamped to 0..255 before the unsigned casts, so a negative value becomes 0
    // and fails ok() instead of wrapping.
    return year_month_day{year{fullYear(date.year)},
                          month{static_cast<unsigned>(std::clamp(date.month, 0, 255))},
                          day{static_cast<unsigned>(std::clamp(date.day, 0, 255))}};
}

std::chrono::sys_days daysOf(const records::SaleDate& date) {
    return std::chrono::sys_days{calendarDate(date)};
}

} // namespace

SalesRun::SalesRun(platform::Machine& machine) : frame(machine, common::salesScreenVariant()) {}

void openFiles(SalesRun& run) {
    common::Frame& frame = run.frame;
    // The control record must be read first, because the file names come from it.
    frame.readControlRecord();
    run.files = records::saleFiles(frame.control());
    frame.openRandom(kControlFileSlot, run.files.control,
                     static_cast<int>(records::kControlRecordLength));
    frame.openRandom(kJournalSlot, run.files.journal,
                     static_cast<int>(records::kJournalRecordLength));
    frame.openRandom(kCustomerSlot, run.files.customers,
                     static_cast<int>(records::kCustomerRecordLength));
    frame.openRandom(kKeyIndexSlot, run.files.keys, static_cast<int>(records::kKeyBlockLength));
    frame.openRandom(kSalesSlot, run.files.salesItems,
                     static_cast<int>(records::kSalesItemRecordLength));
    frame.openRandom(kInventorySlot, run.files.inventory,
                     static_cast<int>(records::kInventoryRecordLength));
    // The customer and inventory counts come from the length of each file.
    run.customerCount = records::customerCount(frame.fileLength(kCustomerSlot));
    run.inventoryCount = records::inventoryCount(frame.fileLength(kInventorySlot));
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // An all-blank or empty text gives an empty string.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string padded(std::string_view text, std::size_t width) {
    // Text longer than the width is cut and shorter text is blank-filled on the right: ("AB", 4)
    // gives "AB  ".
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

std::string rightAligned(std::string_view text, std::size_t width) {
    // Text as wide as the width or wider is returned whole, not cut.
    if (text.size() >= width) return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string money(std::int64_t cents) {
    // The sign is handled apart from the digits: -5 gives "0.05" and then "-0.05"; 1234 gives
    // "12.34".
    const std::int64_t whole = std::llabs(cents);
    std::string text = std::to_string(whole / 100) + "." + (whole % 100 < 10 ? "0" : "") +
                       std::to_string(whole % 100);
    return cents < 0 ? "-" + text : text;
}

std::int64_t centsOf(double dollars) {
    // The amount is rounded to the nearest cent, so a dollar value like 0.1, whose product is
    // slightly off, still gives 10.
    return std::llround(dollars * 100.0);
}

std::string dateText(int month, int day, int year) {
    auto two = [](int n) {
        // Only the last two digits are kept, and negatives fold into 0 to 99: 2026 gives "26", and
        // -3 gives "97".
        const int v = (n % 100 + 100) % 100;
        return std::string(v < 10 ? "0" : "") + std::to_string(v);
    };
    return two(month) + "/" + two(day) + "/" + two(year);
}

std::int64_t dateOrder(int month, int day, int year) {
    // 03/15/26 gives 20260315. Through fullYear, 12/31/99 orders before 01/01/00. Month and day
    // are not checked.
    return std::int64_t{fullYear(year)} * 10000 + month * 100 + day;
}

std::int64_t dateOrder(const records::SaleDate& date) {
    return dateOrder(date.month, date.day, date.year);
}

std::int64_t daysBetween(const records::SaleDate& from, const records::SaleDate& to) {
    // If either date does not exist on the calendar, the result is 0 days instead of a count.
    if (!calendarDate(from).ok() || !calendarDate(to).ok()) return 0;
    return (daysOf(to) - daysOf(from)).count();
}

records::SaleDate dayAfter(const records::SaleDate& date) {
    // 12/31/99 gives 01/01/00, because the full year 1999 becomes 2000 and is then cut to two
    // digits.
    const std::chrono::year_month_day next{daysOf(date) + std::chrono::days{1}};
    records::SaleDate result;
    result.month = static_cast<int>(static_cast<unsigned>(next.month()));
    result.day = static_cast<int>(static_cast<unsigned>(next.day()));
    result.year = static_cast<int>(next.year()) % 100;
    return result;
}

std::string weekdayName(const records::SaleDate& date) {
    // c_encoding counts Sunday as 0, which matches the order of kWeekdays.
    return kWeekdays[std::chrono::weekday{daysOf(date)}.c_encoding()];
}

void writeAt(SalesRun& run, int row, int column, std::string_view text) {
    common::writeAt(run.frame, row, column, text);
}

void showMessage(SalesRun& run, std::string_view text) {
    clearRows(run, kMessageRow, kMessageRow);
    writeAt(run, kMessageRow, 1, text);
}

void briefPause(SalesRun& run) {
    common::briefPause(run.frame);
}

void clearRows(SalesRun& run, int from, int to) {
    for (int row = from; row <= to; ++row)
        writeAt(run, row, 1, std::string(kScreenWidth - (row == 25 ? 1 : 0), ' '));
}

void backToMenu(SalesRun& run) {
    run.frame.closeAll();
    run.frame.startProgram(common::program::kGastol);
}

std::optional<std::string> ask(SalesRun& run, const Question& question) {
    common::FieldEntry& entry = run.entry;
    // A one-character lead on a one-character field goes into the field itself. Any other lead is
    // shown in brackets after the prompt, for example "Amount [12.50] ".
    const bool leadInField = question.lead.size() == 1 && question.length == 1;
    std::string prompt = question.prompt;
    if (!question.lead.empty() && !leadInField) prompt += " [" + question.lead + "]";
    prompt += ' ';
    clearRows(run, kQuestionRow, kQuestionRow);
    entry = common::FieldEntry{
        .fieldLength = question.length,
        .promptText = prompt,
        .promptPosition = kQuestionCode,
        .fieldPosition = kQuestionCode + static_cast<int>(prompt.size()),
        .lowestCharacter = static_cast<double>(static_cast<unsigned char>(question.lowest)),
        .highestCharacter = static_cast<double>(static_cast<unsigned char>(question.highest)),
        .leadCharacter = leadInField ? static_cast<unsigned char>(question.lead[0]) : 0,
    };
    entry.enterField(run.frame);
    clearRows(run, kMessageRow, kMessageRow);
    if (entry.escaped()) return std::nullopt;
    // An empty entry returns the lead, so Enter alone on a Y/N question with lead Y gives "Y".
    if (entry.entryText.empty()) return question.lead;
    return entry.entryText;
}

std::optional<bool> askYesNo(SalesRun& run, std::string_view prompt, bool lead) {
    for (;;) {
        // Letters A to z can be typed, but only an exact Y or N ends the loop; any other answer
        // asks again.
        const auto answer =
            ask(run, {std::string(prompt), 1, 'A', 'z', std::string(1, lead ? 'Y' : 'N')});
        if (!answer) return std::nullopt;
        if (*answer == "Y") return true;
        if (*answer == "N") return false;
    }
}

std::optional<std::int64_t> askAmount(SalesRun& run, std::string_view prompt, std::int64_t lead) {
    constexpr int kAmountLength = 9;
    for (;;) {
        // The field accepts the characters from '.' to '9', that is the point, '/' and the digits.
        // The current amount is shown as the lead.
        const auto typed = ask(run, {std::string(prompt), kAmountLength, '.', '9', money(lead)});
        if (!typed) return std::nullopt;
        const double value = common::readNumber(*typed);
        // "12.5" gives 1250 cents. An amount over the largest allowed shows a message and asks
        // again.
        if (value >= 0 && value * 100 <= static_cast<double>(records::kLargestAmountCents))
            return centsOf(value);
        showMessage(run, "AMOUNT TOO LARGE !!!");
        briefPause(run);
    }
}

std::optional<records::SaleDate> askDate(SalesRun& run, std::string_view prompt,
                                         const records::SaleDate& lead) {
    constexpr int kDateLength = 8;
    for (;;) {
        // The field accepts slash and digits, and the loop repeats without a message until the
        // date exists: 02/30/26 is asked again.
        const auto typed = ask(run, {std::string(prompt), kDateLength, '/', '9',
                                     dateText(lead.month, lead.day, lead.year)});
        if (!typed) return std::nullopt;
        const common::DateParts parts = common::readDateText(*typed);
        records::SaleDate date{parts.month, parts.day, parts.year, 0};
        if (calendarDate(date).ok()) return date;
    }
}

std::vector<records::SalesItemRecord> readSalesFile(SalesRun& run) {
    run.frame.readControlRecord();
    // The count comes from the control record just read, so records added since the last read are
    // included.
    const std::int64_t count = std::max<std::int64_t>(run.frame.control().salesRecordCount, 0);
    std::vector<records::SalesItemRecord> records;
    if (count == 0) return records;
    // All records are read in one call, and index n is decoded as record n+1 from its fixed-length
    // slice.
    const auto bytes = run.frame.readRecords(kSalesSlot, 1, count);
    records.reserve(static_cast<std::size_t>(count));
    const std::span<const std::uint8_t> all(bytes);
    for (std::int64_t n = 0; n < count; ++n)
        records.push_back(records::decodeSalesItemRecord(
            all.subspan(static_cast<std::size_t>(n) * records::kSalesItemRecordLength,
                        records::kSalesItemRecordLength)));
    return records;
}

records::SaleDate dueDateOf(const records::SalesItemRecord& record) {
    return {record.expiryMonth, record.expiryDay, record.expiryYear, 0};
}

std::optional<records::InventoryRecord> itemInUse(SalesRun& run, std::int64_t recordNumber) {
    // An out-of-range number returns nothing without reading the file.
    if (recordNumber < 1 || recordNumber > run.inventoryCount) return std::nullopt;
    records::InventoryRecord item =
        records::readInventoryRecord(run.frame, kInventorySlot, recordNumber);
    if (records::isDeleted(item) || records::isEmpty(item)) return std::nullopt;
    return item;
}

common::DiskChangeTarget changeTarget(SalesRun& run) {
    // The map is keyed by file name. If two names were equal, the map would keep only the first of
    // them.
    std::map<std::string, int> slots{
        {run.files.control, kControlFileSlot}, {run.files.journal, kJournalSlot},
        {run.files.customers, kCustomerSlot},  {run.files.keys, kKeyIndexSlot},
        {run.files.salesItems, kSalesSlot},    {run.files.inventory, kInventorySlot},
    };
    common::Frame& frame = run.frame;
    return common::DiskChangeTarget(
        frame.machine().disk,
        [&frame](const std::function<platform::Status()>& operation) {
            return frame.attempt(operation);
        },
        std::move(slots), kNoteSlot);
}

bool recordChange(SalesRun& run, const records::ChangeNote& note) {
    common::DiskChangeTarget target = changeTarget(run);
    const records::ChangeOutcome outcome = records::makeChange(target, note);
    // The control record is read again whatever the outcome, so the counts match what was actually
    // written.
    run.frame.readControlRecord();
    switch (outcome) {
    case records::ChangeOutcome::done:
        return true;
    case records::ChangeOutcome::conflict:
        showMessage(run, "FILES CHANGED MEANWHILE - NOTHING RECORDED !!!");
        break;
    case records::ChangeOutcome::stopped:
        showMessage(run, "NOT FINISHED - COMPLETED AT THE NEXT START !!!");
        break;
    }
    // On a conflict or a stop, the message is shown, the screen pauses and false is returned.
    briefPause(run);
    return false;
}

} // namespace vantro::sales_screen
