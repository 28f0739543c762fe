// TRISKA's stores and file checks for the random key scripts.
#include "programs/triska_random_keys.h"

#include "records/control_record.h"
#include "records/inventory_record.h"
#include "support/test_store.h"

#include <string>
#include <vector>

namespace vantro::testsupport {
namespace {

using records::InventoryRecord;

constexpr std::size_t kItemLength = records::kInventoryRecordLength;

// The record with every field this program may change cleared.
InventoryRecord untouchable(const std::string& bytes) {
    InventoryRecord item = records::decodeInventoryRecord(asBytes(bytes));
    item.unitCost = item.priceA = item.priceB = item.priceC = 0;
    item.taxRate = item.mtdUnitsSold = item.ytdUnitsSold = 0;
    item.mtdSalesAmount = item.ytdSalesAmount = 0;
    return item;
}

} // namespace

std::vector<StoreShape> triskaStoreShapes() {
    auto printer = [](const char* state) {
        return [=](const TestStore& s) { s.addMachineSettings(std::string("printer = ") + state); };
    };
    return {
        {"printer not ready", {"--demo"}, printer("not-ready"), {}},
        {"printer timeout", {"--demo"}, printer("timeout"), {"exit"}},
    };
}

// The file keeps its records; in each only cost, prices, tax rate and the sales
// counters may change.
std::vector<std::string> triskaFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    const std::string was = before.readInventory();
    const std::string now = after.readInventory();
    if (now.size() != was.size()) {
        faults.push_back("INVENTRY.DAT went from " + std::to_string(was.size()) + " to " +
                         std::to_string(now.size()) + " bytes");
        return faults;
    }
    for (std::size_t n = 1; n <= was.size() / kItemLength; ++n) {
        const auto record = static_cast<std::int64_t>(n);
        const auto a =
            records::encodeInventoryRecord(untouchable(recordBytes(was, kItemLength, record)));
        const auto b =
            records::encodeInventoryRecord(untouchable(recordBytes(now, kItemLength, record)));
        if (a != b)
            faults.push_back("INVENTRY.DAT record " + std::to_string(n) +
                             " changed beyond the fields the program writes");
    }
    return faults;
}

} // namespace vantro::testsupport
