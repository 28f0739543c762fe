#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/key_index.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vantro {
namespace {

using testsupport::readFile;
using testsupport::runScenario;
using testsupport::runVantro;
using testsupport::TempDir;

struct Store {
    TempDir dir;
    std::filesystem::path drive() const { return dir.path() / "store" / "C"; }
    std::filesystem::path machine() const { return dir.path() / "store"; }
};

std::unique_ptr<Store> makeStore() {
    auto store = std::make_unique<Store>();
    auto setup = runVantro({"setup", store->machine().string()});
    EXPECT_EQ(setup.exitStatus, 0) << setup.err;
    return store;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

template <class Record, class Encode>
std::string fileOf(const std::vector<Record>& records, Encode encode) {
    std::string bytes;
    for (const auto& r : records) {
        auto e = encode(r);
        bytes.append(reinterpret_cast<const char*>(e.data()), e.size());
    }
    return bytes;
}

records::InventoryRecord item(std::string number, std::string description) {
    records::InventoryRecord r;
    r.itemNumber = std::move(number);
    r.description = std::move(description);
    return r;
}

records::CustomerRecord customer(int number, std::string name) {
    records::CustomerRecord r;
    r.customerNumber = static_cast<std::int16_t>(number);
    r.name = std::move(name);
    return r;
}

records::KeyBlock block(const std::string& index, std::int64_t n) {
    std::vector<std::uint8_t> bytes(index.begin() + (n - 1) * 254, index.begin() + n * 254);
    return records::decodeKeyBlock(bytes);
}

TEST(Vosker, AnyAnswerButCreateAbortsAndLeavesTheIndexAlone) {
    for (const char* key : {"A", "X", "{Enter}"}) {
        auto store = makeStore();
        const std::string oldIndex(254 * 3, '\x07');
        writeFile(store->drive() / "FILEKEYS.DAT", oldIndex);
        auto run = runScenario(store->machine(), "VOSKER", key);
        EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN") << key;
        EXPECT_EQ(run.last().row(1), "          F I L E  I N D E X  R E C R E A T I O N");
        EXPECT_EQ(run.last().row(16), "(C)reate or (A)bort Aborting...");
        EXPECT_EQ(readFile(store->drive() / "FILEKEYS.DAT"), oldIndex) << key;
    }
}

TEST(Vosker, FilesItemsAndCustomersAndKeepsTheDaysCategoryTotals) {
    auto store = makeStore();
    std::vector<records::InventoryRecord> items = {
        item("B100", "widget"), item("DELETED-7", "gone"), item("c200", "Zebra lamp"),
        item("1234", "bolt"), item("", "no number")};
    writeFile(store->drive() / "INVENTRY.DAT", fileOf(items, records::encodeInventoryRecord));
    std::vector<records::CustomerRecord> customers = {
        customer(1, "SMITH, JOHN"), customer(0, "SMYTHE, GONE"), customer(3, "smart, ann")};
    writeFile(store->drive() / "CUSTFILE.DAT", fileOf(customers, records::encodeCustomerRecord));
    std::string oldIndex(254 * 82, '\0');
    for (int r = 79; r <= 82; ++r) {
        oldIndex.replace(static_cast<std::size_t>(r - 1) * 254, 254,
                         std::string(252, char('0' + r - 79)) + "\x05\x01");
    }
    writeFile(store->drive() / "FILEKEYS.DAT", oldIndex);

    auto run = runScenario(store->machine(), "VOSKER", "c");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    EXPECT_EQ(run.last().row(16), "Job Done...");

    std::string index = readFile(store->drive() / "FILEKEYS.DAT");
    ASSERT_EQ(index.size(), 254u * 82);
    EXPECT_EQ(block(index, 28).slots[0], 1); // item numbers, B
    EXPECT_EQ(block(index, 75).slots[0], 1); // descriptions, w
    EXPECT_EQ(block(index, 29).slots[0], 3); // item numbers, c
    EXPECT_EQ(block(index, 78).slots[0], 3); // descriptions, Z
    EXPECT_EQ(block(index, 30).slots[0], 0); // DELETED-7 is not filed
    EXPECT_EQ(block(index, 19).slots[0], 1); // customers, S
    EXPECT_EQ(block(index, 19).slots[1], 3); // and s; the deleted customer 2 is not
    EXPECT_EQ(block(index, 19).slots[2], 0);
    for (int r = 79; r <= 82; ++r) {
        std::string record = index.substr(static_cast<std::size_t>(r - 1) * 254, 254);
        EXPECT_EQ(record, std::string(252, char('0' + r - 79)) + std::string(2, '\0')) << r;
    }
    EXPECT_FALSE(std::filesystem::exists(store->drive() / "FILEKEYS.NEW"));
}

TEST(Vosker, ShowsTheBlockAsItIsWritten) {
    auto store = makeStore();
    std::vector<records::InventoryRecord> items(4, item("", ""));
    items.push_back(item("A100", "1 inch bolt"));
    writeFile(store->drive() / "INVENTRY.DAT", fileOf(items, records::encodeInventoryRecord));
    std::filesystem::remove(store->drive() / "FILEKEYS.DAT");

    auto run = runScenario(store->machine(), "VOSKER", "C");
    EXPECT_EQ(run.last().row(2), "Writing Index Section 27  C:INVENTRY.DAT # 5  Block 1  Key A");
    std::string slots = "   5 ";
    for (int i = 1; i < 16; ++i)
        slots += "   0 ";
    EXPECT_EQ(run.last().row(4), slots.substr(0, slots.find_last_not_of(' ') + 1));
    EXPECT_EQ(run.last().row(11).size(), 69u); // the last 14 slots, trailing blank dropped

    // A missing index is created with 82 records, the category records blank.
    std::string index = readFile(store->drive() / "FILEKEYS.DAT");
    ASSERT_EQ(index.size(), 254u * 82);
    EXPECT_EQ(index.substr(78 * 254, 254), std::string(252, ' ') + std::string(2, '\0'));
}

TEST(Vosker, The127thCustomerOfALetterOpensBlock83) {
    auto store = makeStore();
    std::vector<records::CustomerRecord> customers;
    for (int n = 1; n <= 127; ++n)
        customers.push_back(customer(n, "SMITH " + std::to_string(n)));
    writeFile(store->drive() / "CUSTFILE.DAT", fileOf(customers, records::encodeCustomerRecord));

    auto run = runScenario(store->machine(), "VOSKER", "C");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    std::string index = readFile(store->drive() / "FILEKEYS.DAT");
    ASSERT_EQ(index.size(), 254u * 83);
    EXPECT_EQ(block(index, 19).slots[125], 126);
    EXPECT_EQ(block(index, 19).nextBlock, 83);
    EXPECT_EQ(block(index, 83).slots[0], 127);
    EXPECT_EQ(block(index, 83).nextBlock, 0);
    EXPECT_EQ(run.last().row(2), "Writing Index Section 83  C:CUSTFILE.DAT # 127  Block 0  Key S");
}

TEST(Vosker, AFullDiskLeavesTheOldIndexInPlace) {
    auto store = makeStore();
    std::vector<records::CustomerRecord> customers = {customer(1, "ADAMS")};
    writeFile(store->drive() / "CUSTFILE.DAT", fileOf(customers, records::encodeCustomerRecord));
    const std::string oldIndex(254 * 82, '\x01');
    writeFile(store->drive() / "FILEKEYS.DAT", oldIndex);
    std::ofstream(store->machine() / "machine.conf", std::ios::app) << "drive-C-free = 10000\n";

    auto run = runScenario(store->machine(), "VOSKER", "C");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start NEVRIK");
    EXPECT_EQ(run.last().row(16), "DISK FULL !!!");
    EXPECT_EQ(readFile(store->drive() / "FILEKEYS.DAT"), oldIndex);
}

} // namespace
} // namespace vantro
