/*
 * Scans the sales file for a rental of one customer not yet returned, which deleteCustomer uses to
 * refuse the delete.
 */
#include "customer_maintenance/maintenance_functions.h"

#include "records/sales_item_record.h"

#include <algorithm>
#include <vector>

namespace vantro::customer_maintenance {
bool hasRentalsOut(MaintenanceRun& run, std::int64_t customerNumber) {
    // Rereads the control record so the sales record count is current; a negative count is treated
    // as none.
    run.frame.readControlRecord();
    const std::int64_t count = std::max<std::int64_t>(run.frame.control().salesRecordCount, 0);
    if (count == 0) return false;
    const std::vector<std::uint8_t> sales = run.frame.readRecords(kSalesSlot, 1, count);
    const std::span<const std::uint8_t> all(sales);
    // Stops before any partial record at the end of what was read.
    for (std::size_t at = 0; at + records::kSalesItemRecordLength <= all.size();
         at += records::kSalesItemRecordLength) {
        const records::SalesItemRecord sale =
            records::decodeSalesItemRecord(all.subspan(at, records::kSalesItemRecordLength));
        if (sale.customerNumber == customerNumber && records::isOpenRental(sale)) return true;
    }
    return false;
}

} // namespace vantro::customer_maintenance
