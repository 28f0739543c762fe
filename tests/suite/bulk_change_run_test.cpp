// A change of many records that a signal or the time limit reaches part way, in the
// vantro binary: the inventory update's depreciation over a large inventory.
#include "records/inventory_record.h"
#include "support/run_vantro.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace vantro {
namespace {

using records::InventoryRecord;
using testsupport::TestStore;

// Enough for the depreciation to take several seconds in a sanitizer build, well past
// the one-second time limit below even on a faster machine (the most items a file holds).
constexpr int kItems = 32767;
constexpr float kCost = 10, kLoweredCost = 9; // by 10 %

std::string inventoryOfCost(float cost) {
    std::vector<InventoryRecord> items(kItems);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].itemNumber = "M" + std::to_string(i + 1);
        items[i].description = "ITEM";
        items[i].unitCost = cost;
    }
    return testsupport::recordFile(items, records::encodeInventoryRecord);
}

float firstCost(const std::filesystem::path& inventory) {
    std::ifstream in(inventory, std::ios::binary);
    std::string record(records::kInventoryRecordLength, '\0');
    in.read(record.data(), static_cast<std::streamsize>(record.size()));
    return in ? records::decodeInventoryRecord(testsupport::asBytes(record)).unitCost : kCost;
}

struct Stop {
    const char* name;
    std::vector<std::string> runOptions;
    int signal; // sent once the first item is lowered; 0 for none
    int exitStatus;
};

// Once the first item is lowered, the run is told to stop (or its time limit, shorter
// than the depreciation, ends it): it ends only after the last item, so every item is
// lowered exactly once, and a second run cannot lower the first ones twice.
TEST(BulkChangeRun, ADepreciationStoppedPartWayIsMadeWhole) {
    const Stop stops[] = {
        {"SIGTERM", {}, SIGTERM, 128 + SIGTERM},
        {"time limit", {"--timeout", "1"}, 0, 4},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        TestStore store;
        store.write("INVENTRY.DAT", inventoryOfCost(kCost));
        const auto keys = store.machine() / "keys.txt";
        testsupport::writeFile(keys, "810{Enter}"); // the depreciation, by 10 %
        std::vector<std::string> args{"run", "--machine", store.machine().string(), "--keys",
                                      keys.string()};
        args.insert(args.end(), stop.runOptions.begin(), stop.runOptions.end());
        args.push_back("TRISKA");
        testsupport::StartedVantro run(args, {});
        if (stop.signal != 0) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (firstCost(store.file("INVENTRY.DAT")) == kCost &&
                   std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run.signal(stop.signal);
        }
        const testsupport::CommandResult result = run.wait();
        EXPECT_EQ(result.exitStatus, stop.exitStatus) << result.err;
        // A time limit may also come before the first item.
        const std::string after = store.read("INVENTRY.DAT");
        EXPECT_TRUE(after == inventoryOfCost(kLoweredCost) ||
                    (stop.signal == 0 && after == inventoryOfCost(kCost)));
    }
}

} // namespace
} // namespace vantro
