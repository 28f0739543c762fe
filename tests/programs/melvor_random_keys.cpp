// MELVOR's stores and file checks for the random key scripts.
#include "programs/melvor_random_keys.h"

#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/sales_item_record.h"
#include "support/test_store.h"

#include <string>
#include <vector>

namespace vantro::testsupport {
namespace {

constexpr std::size_t kSalesLength = records::kSalesItemRecordLength;

} // namespace

std::vector<StoreShape> melvorStoreShapes() {
    auto onDisk = [](const char* settings) {
        return [=](const TestStore& s) { s.addMachineSettings(settings); };
    };
    return {
        {"demo on a full disk", {"--demo"}, onDisk("drive-C-free = 0"), {"start NEVRIK"}},
        {"demo on a nearly full disk", {"--demo"}, onDisk("drive-C-free = 60"), {"start NEVRIK"}},
    };
}

// MELVOR writes only the sales file and its count: the count never goes down, the
// customer and inventory files stay as they were, and every sale written names an item
// and a customer in use (or none), unless it is a purge, which keeps the customer and
// the number of items. A corrected sale may keep what it named before.
std::vector<std::string> melvorFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };

    const std::string oldControl = before.read("CONTROL.DAT");
    const std::string newControl = after.read("CONTROL.DAT");
    if (newControl.size() != oldControl.size()) return {"CONTROL.DAT changed its length"};
    if (withoutField(newControl, records::controlRecordFields, "salesRecordCount") !=
        withoutField(oldControl, records::controlRecordFields, "salesRecordCount"))
        fault("CONTROL.DAT changed beyond the sales record count");
    const int oldCount = before.control().salesRecordCount;
    const int newCount = after.control().salesRecordCount;
    if (newCount < oldCount) fault("the sales record count went down");

    const std::string customers = after.read("CUSTFILE.DAT");
    const std::string inventory = after.read("INVENTRY.DAT");
    if (customers != before.read("CUSTFILE.DAT")) fault("CUSTFILE.DAT changed");
    if (inventory != before.read("INVENTRY.DAT")) fault("INVENTRY.DAT changed");

    const std::string oldSales = before.read("SUBINV.DAT");
    const std::string sales = after.read("SUBINV.DAT");
    for (int n = 1; n <= newCount; ++n) {
        const std::string now = recordBytes(sales, kSalesLength, n);
        const std::string was = n <= oldCount ? recordBytes(oldSales, kSalesLength, n) : "";
        if (now == was) continue;
        const std::string name = "sale " + std::to_string(n);
        const records::SalesItemRecord s = records::decodeSalesItemRecord(asBytes(now));
        // Correct keeps what the record named before, even an item or customer gone since.
        records::SalesItemRecord old;
        if (!was.empty()) {
            old = records::decodeSalesItemRecord(asBytes(was));
            records::SalesItemRecord purged = old;
            records::purgeSalesItem(purged);
            if (records::encodeSalesItemRecord(purged) == records::encodeSalesItemRecord(s))
                continue;
        }
        const auto itemAt = static_cast<std::int64_t>(s.itemRecordNumber);
        if (s.itemRecordNumber != 0 && s.itemRecordNumber != old.itemRecordNumber &&
            (itemAt > records::inventoryCount(static_cast<std::int64_t>(inventory.size())) ||
             itemAt < 0 ||
             records::isDeleted(records::decodeInventoryRecord(
                 asBytes(recordBytes(inventory, records::kInventoryRecordLength, itemAt))))))
            fault(name + " names item " + std::to_string(s.itemRecordNumber));
        if (s.customerNumber != 0 && s.customerNumber != old.customerNumber &&
            !records::isInUse(records::decodeCustomerRecord(asBytes(recordBytes(
                                  customers, records::kCustomerRecordLength, s.customerNumber))),
                              s.customerNumber))
            fault(name + " names customer " + std::to_string(s.customerNumber));
    }
    return faults;
}

} // namespace vantro::testsupport
