// LORMAT's stores and file checks for the random key scripts.
#include "programs/lormat_random_keys.h"

#include "programs/lormat_stores.h"
#include "records/customer_record.h"
#include "support/record_files.h"
#include "support/test_store.h"

#include <string>
#include <vector>

namespace vantro::testsupport {
namespace {

// Length of one customer record; the checks below cut CUSTFILE.DAT into records of this size,
// numbered from 1.
constexpr std::size_t kCustomerLength = records::kCustomerRecordLength;

// The balance's bytes as stored: a balance the program never wrote shows here.
std::string balanceBytes(const std::string& record) {
    // The field's offset and width come from the customer record's field table, so the bytes are
    // cut straight from the record instead of being decoded.
    const auto& balance = fieldNamed(records::customerRecordFields, "balance");
    return record.substr(balance.offset, balance.width);
}

} // namespace

std::vector<StoreShape> lormatStoreShapes() {
    // Each setup built by small writes the LORMAT store, then adds machine settings only when the
    // string is non-empty, as its first character tells.
    auto small = [](const char* settings) {
        return [=](const TestStore& s) {
            writeLormatStore(s);
            if (*settings) s.addMachineSettings(settings);
        };
    };
    return {
        {"small", {}, small(""), {}},
        {"full chain of K", {}, [](const TestStore& s) { writeFullChainStore(s, 126); }, {}},
        {"small on a full disk", {}, small("drive-C-free = 0"), {"start NEVRIK"}},
        {"small on a nearly full disk", {}, small("drive-C-free = 200"), {"start NEVRIK"}},
    };
}

// Customers are only added at the end, changed but for their number and balance, or
// marked deleted; the store check finds nothing it did not find before.
std::vector<std::string> lormatFileFaults(const TestStore& before, const TestStore& after) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };

    const std::string was = before.read("CUSTFILE.DAT");
    const std::string now = after.read("CUSTFILE.DAT");
    // Integer division leaves out a trailing piece shorter than a record; that piece is reported
    // as a fault of its own.
    const auto oldCount = static_cast<std::int64_t>(was.size() / kCustomerLength);
    const auto newCount = static_cast<std::int64_t>(now.size() / kCustomerLength);
    if (newCount < oldCount) fault("the customer count fell");
    if (now.size() % kCustomerLength != 0) fault("CUSTFILE.DAT ends in a part of a record");
    for (std::int64_t n = 1; n <= newCount; ++n) {
        const auto c = records::decodeCustomerRecord(asBytes(recordBytes(now, kCustomerLength, n)));
        const std::string where = "customer " + std::to_string(n);
        // Records beyond the old count are new ones: each must carry its own record number and an
        // all-zero balance.
        if (n > oldCount) {
            if (c.customerNumber != n)
                fault(where + " was added with number " + std::to_string(c.customerNumber));
            if (balanceBytes(recordBytes(now, kCustomerLength, n)) != std::string(4, '\0'))
                fault(where + " was added with a balance");
            continue;
        }
        const std::string old = recordBytes(was, kCustomerLength, n);
        const auto o = records::decodeCustomerRecord(asBytes(old));
        // An existing record may keep its number or drop it to 0, as deletion does; any other
        // number is a fault.
        if (c.customerNumber != o.customerNumber && c.customerNumber != 0)
            fault(where + " was renumbered");
        if (!records::isInUse(o, n) && recordBytes(now, kCustomerLength, n) != old)
            fault(where + ", not in use, changed");
        if (balanceBytes(recordBytes(now, kCustomerLength, n)) != balanceBytes(old))
            fault(where + " changed its balance");
    }
    // The store check counts only when it found nothing before the run, so a shape that starts
    // with findings does not fail every run.
    if (before.checkFindings().empty()) {
        if (const std::string found = after.checkFindings(); !found.empty())
            fault("the store check finds: " + found);
    }
    return faults;
}

} // namespace vantro::testsupport
