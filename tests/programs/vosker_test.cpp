/*
 * Runs VOSKER headless on a TestStore and checks how it rebuilds FILEKEYS.DAT from INVENTRY.DAT
 * and CUSTFILE.DAT. The index is a file of 254-byte records. Each test writes its input files,
 * runs runScenario with the keys typed, and then checks three things: the program the run hands on
 * to, rows of the last screen, and the rewritten index. The index is read back one record at a
 * time through block(). The cases cover every answer other than Create, letter blocks and the
 * category records, the on-screen block display, an overflow block, and a full disk.
 */
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/key_index.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vantro {
namespace {

using testsupport::runScenario;

// Sets only the item number and the description; every other field of the record keeps its
// default.
records::InventoryRecord item(std::string number, std::string description) {
    records::InventoryRecord r;
    r.itemNumber = std::move(number);
    r.description = std::move(description);
    return r;
}

// Decodes record n, counted from 1, of the index. For n = 28 it takes bytes 6858 up to 7112. The
// caller must pass n of at least 1 and an index of at least n * 254 bytes.
records::KeyBlock block(const std::string& index, std::int64_t n) {
    std::vector<std::uint8_t> bytes(index.begin() + (n - 1) * 254, index.begin() + n * 254);
    return records::decodeKeyBlock(bytes);
}

TEST(Vosker, AnyAnswerButCreateAbortsAndLeavesTheIndexAlone) {
    // "A", "X" and a bare Enter must all abort, so the prompt takes only C as Create.
    for (const char* key : {"A", "X", "{Enter}"}) {
        testsupport::TestStore store;
        // The filler byte 7 is not a plausible rebuilt index, so any rewrite of the three records
        // would show in the last check.
        const std::string oldIndex(254 * 3, '\x07');
        store.write("FILEKEYS.DAT", oldIndex);
        auto run = runScenario(store.machine(), "VOSKER", key);
        EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN") << key;
        EXPECT_EQ(run.last().row(1), "          F I L E  I N D E X  R E C R E A T I O N");
        EXPECT_EQ(run.last().row(16), "(C)reate or (A)bort Aborting...");
        EXPECT_EQ(store.read("FILEKEYS.DAT"), oldIndex) << key;
    }
}

TEST(Vosker, FilesItemsAndCustomersAndKeepsTheDaysCategoryTotals) {
    testsupport::TestStore store;
    // DELETED-7 and the item with an empty number are the two records expected to stay out of the
    // index.
    std::vector<records::InventoryRecord> items = {
        item("B100", "widget"), item("DELETED-7", "gone"), item("c200", "Zebra lamp"),
        item("1234", "bolt"), item("", "no number")};
    store.write("INVENTRY.DAT", testsupport::recordFile(items, records::encodeInventoryRecord));
    std::vector<records::CustomerRecord> customers = {
        testsupport::customerRecord(1, "SMITH, JOHN"),
        testsupport::customerRecord(0, "SMYTHE, GONE"),
        testsupport::customerRecord(3, "smart, ann")};
    store.write("CUSTFILE.DAT", testsupport::recordFile(customers, records::encodeCustomerRecord));
    // Records 79 to 82 get 252 digits ('0' for 79 up to '3' for 82) and then the bytes 5 and 1.
    // After the run the digits must survive and the last two bytes must be zero.
    std::string oldIndex(254 * 82, '\0');
    for (int r = 79; r <= 82; ++r) {
        oldIndex.replace(static_cast<std::size_t>(r - 1) * 254, 254,
                         std::string(252, char('0' + r - 79)) + "\x05\x01");
    }
    store.write("FILEKEYS.DAT", oldIndex);

    // A lower-case c is taken as Create as well.
    auto run = runScenario(store.machine(), "VOSKER", "c");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    EXPECT_EQ(run.last().row(16), "Job Done...");

    std::string index = store.read("FILEKEYS.DAT");
    // The size stays at 82 records because no letter overflows its block here.
    ASSERT_EQ(index.size(), 254u * 82);
    EXPECT_EQ(block(index, 28).slots[0], 1); // item numbers, B
    EXPECT_EQ(block(index, 75).slots[0], 1); // descriptions, w
    EXPECT_EQ(block(index, 29).slots[0], 3); // item numbers, c
    EXPECT_EQ(block(index, 78).slots[0], 3); // descriptions, Z
    EXPECT_EQ(block(index, 30).slots[0], 0); // DELETED-7 is not filed
    EXPECT_EQ(block(index, 19).slots[0], 1); // customers, S
    // Customer 3 is filed as "smart, ann", so lower-case s shares block 19 with upper-case S.
    EXPECT_EQ(block(index, 19).slots[1], 3); // and s; the deleted customer 2 is not
    EXPECT_EQ(block(index, 19).slots[2], 0);
    for (int r = 79; r <= 82; ++r) {
        std::string record = index.substr(static_cast<std::size_t>(r - 1) * 254, 254);
        EXPECT_EQ(record, std::string(252, char('0' + r - 79)) + std::string(2, '\0')) << r;
    }
    // The rebuild must leave no FILEKEYS.NEW behind once it has finished.
    EXPECT_FALSE(std::filesystem::exists(store.file("FILEKEYS.NEW")));
}

TEST(Vosker, ShowsTheBlockAsItIsWritten) {
    testsupport::TestStore store;
    // Four blank items put A100 at record 5, which is the record number the display must show.
    std::vector<records::InventoryRecord> items(4, item("", ""));
    items.push_back(item("A100", "1 inch bolt"));
    store.write("INVENTRY.DAT", testsupport::recordFile(items, records::encodeInventoryRecord));
    // With no index present, the run has to create all 82 records itself.
    std::filesystem::remove(store.file("FILEKEYS.DAT"));

    auto run = runScenario(store.machine(), "VOSKER", "C");
    EXPECT_EQ(run.last().row(2), "Writing Index Section 27  C:INVENTRY.DAT # 5  Block 1  Key A");
    // Builds 16 slots of 5 characters each (80 columns): "   5 " followed by fifteen "   0 ".
    // Trailing blanks are trimmed because the screen row drops them.
    std::string slots = "   5 ";
    for (int i = 1; i < 16; ++i)
        slots += "   0 ";
    EXPECT_EQ(run.last().row(4), slots.substr(0, slots.find_last_not_of(' ') + 1));
    // The 14 slots take 14 * 5 = 70 characters, less the trailing blank, which gives 69.
    EXPECT_EQ(run.last().row(11).size(), 69u); // the last 14 slots, trailing blank dropped

    // A missing index is created with 82 records, the category records blank.
    std::string index = store.read("FILEKEYS.DAT");
    ASSERT_EQ(index.size(), 254u * 82);
    // Offset 78 * 254 is record 79, the first category record. On a new index it holds 252 spaces
    // and two zero bytes.
    EXPECT_EQ(index.substr(78 * 254, 254), std::string(252, ' ') + std::string(2, '\0'));
}

TEST(Vosker, The127thCustomerOfALetterOpensBlock83) {
    testsupport::TestStore store;
    std::vector<records::CustomerRecord> customers;
    // All 127 names start with S, so they all fall in block 19.
    for (int n = 1; n <= 127; ++n)
        customers.push_back(testsupport::customerRecord(n, "SMITH " + std::to_string(n)));
    store.write("CUSTFILE.DAT", testsupport::recordFile(customers, records::encodeCustomerRecord));

    auto run = runScenario(store.machine(), "VOSKER", "C");
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN");
    std::string index = store.read("FILEKEYS.DAT");
    ASSERT_EQ(index.size(), 254u * 83);
    // Block 19 is full once it holds 126 customers. The 127th goes to a new record 83, which block
    // 19 points to through nextBlock.
    EXPECT_EQ(block(index, 19).slots[125], 126);
    EXPECT_EQ(block(index, 19).nextBlock, 83);
    EXPECT_EQ(block(index, 83).slots[0], 127);
    EXPECT_EQ(block(index, 83).nextBlock, 0);
    // The display names section 83 and Block 0 for the overflow record.
    EXPECT_EQ(run.last().row(2), "Writing Index Section 83  C:CUSTFILE.DAT # 127  Block 0  Key S");
}

TEST(Vosker, AFullDiskLeavesTheOldIndexInPlace) {
    testsupport::TestStore store;
    std::vector<records::CustomerRecord> customers = {testsupport::customerRecord(1, "ADAMS")};
    store.write("CUSTFILE.DAT", testsupport::recordFile(customers, records::encodeCustomerRecord));
    const std::string oldIndex(254 * 82, '\x01');
    store.write("FILEKEYS.DAT", oldIndex);
    // 10000 bytes of free space is less than the 20828 bytes (82 * 254) of the index.
    store.addMachineSettings("drive-C-free = 10000");

    auto run = runScenario(store.machine(), "VOSKER", "C");
    // A full disk hands on to NEVRIK, not OBRIN, and the old index stays as it was.
    EXPECT_EQ(run.result.lastErrorLine(), "ended: start NEVRIK");
    EXPECT_EQ(run.last().row(16), "DISK FULL !!!");
    EXPECT_EQ(store.read("FILEKEYS.DAT"), oldIndex);
}

} // namespace
} // namespace vantro
