#include "startup_date_time/startup_run.h"

#include <numeric>

namespace vantro::startup_date_time {
namespace {

constexpr const char* kSalesFile = ":SUBINV.DAT";

// A drive that is not ready while the sales file is opened moves all three data
// files to drive C, once; the control record keeps the change for later programs.
void openSalesFile(StartupRun& run) {
    common::Frame& frame = run.frame;
    bool movedToC = false;
    for (;;) {
        const std::string name = std::string(1, frame.control().salesItemDrive) + kSalesFile;
        platform::Status opened = frame.machine().disk.openRandom(
            kSalesSlot, name, static_cast<int>(records::kSalesItemRecordLength));
        if (opened.ok()) return;
        if (opened.error == platform::kDiskNotReady && !movedToC) {
            records::ControlRecord control = frame.control();
            control.salesItemDrive = 'C';
            control.customerDrive = 'C';
            control.inventoryDrive = 'C';
            frame.writeControlRecord(control);
            movedToC = true;
            continue;
        }
        // The frame repeats the opening or ends the program.
        if (frame.handleError(opened.error) == common::Frame::Decision::Continue) return;
    }
}

} // namespace

int fullYear(int twoDigitYear) {
    const int lastTwo = (twoDigitYear % 100 + 100) % 100;
    return lastTwo >= 80 ? 1900 + lastTwo : 2000 + lastTwo;
}

bool isUsableSale(const records::SalesItemRecord& record) {
    return record.status == 'B' && record.soldMonth >= 1 && record.soldMonth <= 12 &&
           record.soldDay >= 0 && record.soldDay <= 31;
}

common::DateParts dayAfterSale(const records::SalesItemRecord& sale,
                               const common::DaysInMonth& daysInMonth) {
    const int next = common::dayOfYearFromDate(daysInMonth, sale.soldMonth, sale.soldDay) + 1;
    // The year's own length, so 30 December is followed by 31 December in a leap year.
    const int yearLength = std::accumulate(daysInMonth.begin(), daysInMonth.end(), 0);
    if (next > yearLength) return {1, 1, sale.soldYear + 1};
    common::DateParts date{0, 0, sale.soldYear};
    common::dateFromDayOfYear(daysInMonth, next, date.month, date.day);
    return date;
}

void proposeNextDate(StartupRun& run) {
    common::Frame& frame = run.frame;
    platform::Clock& clock = frame.machine().clock;
    openSalesFile(run);
    std::int64_t n =
        records::numberedRecords(frame.fileLength(kSalesSlot), records::kSalesItemRecordLength);
    const common::DaysInMonth daysInMonth =
        common::buildCalendar(common::readToday(clock.dateText()).year);
    std::optional<records::SalesItemRecord> lastSale;
    for (; n >= 1 && !lastSale; --n) {
        records::SalesItemRecord record = records::readSalesItemRecord(frame, kSalesSlot, n);
        if (isUsableSale(record)) lastSale = record;
    }
    frame.close(kSalesSlot);
    if (!lastSale) return;
    const common::DateParts next = dayAfterSale(*lastSale, daysInMonth);
    // A day that does not exist in that year (29 February after a sale in a common
    // year, when the clock's year is a leap year) leaves the clock as it is.
    frame.attempt<bool>([&] { return clock.setDate(next.month, next.day, fullYear(next.year)); });
}

} // namespace vantro::startup_date_time
