// SOLVIK's stores and file checks for the random key scripts.
#include "programs/solvik_random_keys.h"

#include "records/inventory_record.h"
#include "support/test_store.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace vantro::testsupport {
namespace {

constexpr std::size_t kItemLength = records::kInventoryRecordLength;

// How many items in use share their item number with another one, capitals or not.
std::size_t sharedItemNumbers(const std::string& file) {
    std::multiset<std::string> numbers;
    for (const records::InventoryRecord& item :
         decodeRecords(file, kItemLength, records::decodeInventoryRecord)) {
        if (records::isDeleted(item) || records::isEmpty(item)) continue;
        std::string number = item.itemNumber;
        std::ranges::transform(number, number.begin(), [](unsigned char c) {
            return static_cast<char>(std::toupper(c));
        });
        numbers.insert(number);
    }
    std::size_t shared = 0;
    for (const std::string& number : numbers)
        if (numbers.count(number) > 1) ++shared;
    return shared;
}

// What the appended record n must be: a new item with no sales yet.
void checkNewItem(const records::InventoryRecord& item, std::size_t n,
                  std::vector<std::string>& faults) {
    const std::string name = "new item " + std::to_string(n);
    if (item.itemNumber.empty() || item.itemNumber.front() < 'A' || item.itemNumber.front() > 'Z' ||
        records::isDeleted(item))
        faults.push_back(name + " has the item number \"" + item.itemNumber + "\"");
    if (records::isEmpty(item)) faults.push_back(name + " has no description");
    if (item.mtdUnitsSold != 0 || item.ytdUnitsSold != 0 || item.mtdSalesAmount != 0 ||
        item.ytdSalesAmount != 0)
        faults.push_back(name + " has sales figures");
}

} // namespace

std::vector<StoreShape> solvikStoreShapes() {
    auto printer = [](const char* state) {
        return [=](const TestStore& s) { s.addMachineSettings(std::string("printer = ") + state); };
    };
    return {
        {"printer absent", {"--demo"}, printer("absent"), {}},
        {"printer not ready", {"--demo"}, printer("not-ready"), {}},
    };
}

// Items are appended whole and never removed; item numbers in use stay unique; the
// other data files are SOLVIK's to read only; and the index stays exactly what a
// rebuild makes of the files, so the store check stays clean.
std::vector<std::string> solvikFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    const std::string was = before.readInventory();
    const std::string now = after.readInventory();
    if (now.size() < was.size())
        faults.push_back("INVENTRY.DAT went from " + std::to_string(was.size()) + " to " +
                         std::to_string(now.size()) + " bytes");
    for (std::size_t at = was.size(); at + kItemLength <= now.size(); at += kItemLength)
        checkNewItem(records::decodeInventoryRecord(asBytes(now).subspan(at, kItemLength)),
                     at / kItemLength + 1, faults);
    if (sharedItemNumbers(now) > sharedItemNumbers(was))
        faults.push_back("an item number in use is given to a second item");
    for (const char* name : {"CONTROL.DAT", "CUSTFILE.DAT", "JOURNAL.DAT", "SUBINV.DAT"})
        for (char drive : {'A', 'B', 'C'})
            if (readFile(before.onDrive(drive, name)) != readFile(after.onDrive(drive, name)))
                faults.push_back(std::string(1, drive) + ":" + name + " changed");
    if (const std::string findings = after.checkFindings();
        !findings.empty() && before.checkFindings().empty())
        faults.push_back("the store check finds:\n" + findings);
    return faults;
}

} // namespace vantro::testsupport
