/*
 * Tests the 36-byte journal entry: two two-byte integers followed by eight four-byte reals. The
 * tests cover decode and encode, purging by clearing dayOfYear, entryTotal, the kind and account
 * effect that accountEffect derives from the amounts, and accountAmount. appendJournalRecord
 * stores an entry at a given record number and then raises journalCount in the control record, and
 * the test pins that order through the write log.
 */
#include "records/control_record.h"
#include "records/journal_record.h"
#include "records/memory_record_io.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vantro::records {
namespace {

using testsupport::toBytes;

TEST(JournalRecord, FieldsSitInStorageOrder) {
    // Customer 3, day 60, cash 10, invoice 0.5, charge -25, tax 1; the rest 0.
    const std::vector<std::uint8_t> bytes{
        0x03, 0x00, 0x3C, 0x00,                         // customerNumber, dayOfYear
        0x00, 0x00, 0x20, 0x84, 0, 0, 0, 0, 0, 0, 0, 0, // cash, masterCharge, visa
        0x00, 0x00, 0x00, 0x80,                         // invoiceNumber
        0x00, 0x00, 0xC8, 0x85, 0, 0, 0, 0,             // charge, cheque
        0x00, 0x00, 0x00, 0x81, 0, 0, 0, 0,             // tax, sales
    };
    const JournalRecord record = decodeJournalRecord(bytes);
    EXPECT_EQ(record.customerNumber, 3);
    EXPECT_EQ(record.dayOfYear, 60);
    EXPECT_EQ(record.cash, 10.0f);
    EXPECT_EQ(record.invoiceNumber, 0.5f);
    EXPECT_EQ(record.charge, -25.0f);
    EXPECT_EQ(record.tax, 1.0f);
    EXPECT_EQ(record.sales, 0.0f);
    const auto encoded = encodeJournalRecord(record);
    EXPECT_EQ(toBytes(encoded), bytes);
}

TEST(JournalRecord, PurgingClearsOnlyTheDate) {
    // Aggregate order follows storage order, so 123456 is the invoiceNumber and 9.25 is the sales
    // amount.
    JournalRecord record{7, 100, 1.5f, 2.5f, 3.5f, 123456.0f, 4.5f, 5.5f, 0.7f, 9.25f};
    const auto before = encodeJournalRecord(record);
    EXPECT_FALSE(isPurged(record));
    // A dayOfYear of 0 marks the entry purged, and only bytes 2-3 change.
    record.dayOfYear = 0;
    EXPECT_TRUE(isPurged(record));
    const auto after = encodeJournalRecord(record);
    for (std::size_t i = 0; i < kJournalRecordLength; ++i) {
        EXPECT_EQ(after[i], (i == 2 || i == 3) ? 0 : before[i]) << "byte " << i;
    }
}

TEST(JournalRecord, EntryTotalLeavesOutSalesAndInvoice) {
    JournalRecord record;
    record.cash = 10.0f;
    record.tax = 0.7f;
    record.sales = 500.0f;
    record.invoiceNumber = 4711.0f;
    // entryTotal adds cash, masterCharge, visa, charge, cheque and tax: 10 + 0.7 gives 10.7, and
    // adding 1, 2, 4 and 8 gives 25.7.
    EXPECT_FLOAT_EQ(entryTotal(record), 10.7f);
    record.masterCharge = 1.0f;
    record.visa = 2.0f;
    record.charge = 4.0f;
    record.cheque = 8.0f;
    EXPECT_FLOAT_EQ(entryTotal(record), 25.7f);
}

TEST(JournalRecord, KindIsTheLastTestThatHolds) {
    // The cases show the kind: a negative charge is a Payment, or a Sale when sales is positive; a
    // positive charge is Charge/Debit; otherwise the last of cash, Master Charge, Visa and cheque
    // that is present wins, so cash 10, Master Charge 5 and Visa 3 give Visa with a debit of 18.
    const struct {
        float cash, masterCharge, visa, charge, cheque, tax, sales;
        const char* label;
        float credit, debit;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, "Unknown", 0, 0},
        {0, 0, 0, 0, 0, 0.7f, 0, "Unknown", 0, 0.7f},
        {0, 0, 0, -25, 0, 0, 0, "Payment", 25, 0},
        {0, 0, 0, -25, 0, 0, 30, "Sale", 25, 0},
        {0, 0, 0, 50, 0, 0, 0, "Charge/Debit", 0, 50},
        {0, 0, 0, 50, 0, 0, 40, "Charge/Debit", 0, 50},
        {10, 0, 0, 0, 0, 0.7f, 0, "Cash Sale", 0, 10.7f},
        {10, 5, 0, 0, 0, 0, 0, "Master Charge", 0, 15},
        {10, 5, 3, 0, 0, 0, 0, "Visa", 0, 18},
        {10, 0, 0, 0, 6, 0, 0, "Cheque", 0, 16},
        {-10, -5, -3, 0, -6, 0, -1, "Unknown", 0, -24},
    };
    for (const auto& c : cases) {
        JournalRecord record;
        record.cash = c.cash;
        record.masterCharge = c.masterCharge;
        record.visa = c.visa;
        record.charge = c.charge;
        record.cheque = c.cheque;
        record.tax = c.tax;
        record.sales = c.sales;
        const AccountEffect effect = accountEffect(record);
        EXPECT_EQ(entryKindLabel(effect.kind), c.label) << c.label;
        EXPECT_FLOAT_EQ(effect.credit, c.credit) << c.label;
        EXPECT_FLOAT_EQ(effect.debit, c.debit) << c.label;
        // The balance change is always the debit minus the credit: a charge of -25 gives a credit
        // of 25 and a balance change of -25.
        EXPECT_FLOAT_EQ(effect.balanceChange, c.debit - c.credit) << c.label;
    }
}

TEST(JournalRecord, AppendWritesTheRecordBeforeTheCount) {
    MemoryRecordIo io;
    const int journal = 1;
    const int control = 2;
    ControlRecord settings;
    settings.storeNameCoded = encodeStoreName("STORE");
    settings.salesRecordCount = 9;
    const auto controlBefore = encodeControlRecord(settings);
    // The journal starts with three 0xEE records, so the append must write record 1 in place and
    // keep the file length.
    io.open(journal, kJournalRecordLength, std::vector<std::uint8_t>(36 * 3, 0xEE));
    io.open(control, kControlRecordLength, toBytes(controlBefore));

    JournalRecord entry;
    entry.customerNumber = 4;
    entry.dayOfYear = 61;
    entry.charge = 12.5f;
    // Appending as record 1 sets journalCount, bytes 106-107 of the control record, to 1 and
    // leaves salesRecordCount at 9.
    ASSERT_TRUE(appendJournalRecord(io, journal, control, 1, entry));

    const std::vector<std::pair<int, std::int64_t>> order{{journal, 1}, {control, 1}};
    // The log shows the journal record is written first and the control record second, so the
    // count is raised only after its record is stored.
    EXPECT_EQ(io.writeLog, order);
    EXPECT_EQ(readJournalRecord(io, journal, 1).charge, 12.5f);
    EXPECT_EQ(io.bytes(journal).size(), 36u * 3); // old records behind it stay
    const std::vector<std::uint8_t>& controlAfter = io.bytes(control);
    for (std::size_t i = 0; i < kControlRecordLength; ++i) {
        const std::uint8_t expected = i == 106 ? 1 : (i == 107 ? 0 : controlBefore[i]);
        EXPECT_EQ(controlAfter[i], expected) << "byte " << i;
    }

    // Record numbers 0 and 32768 lie outside 1 to 32767 and are refused without any write, so the
    // log stays the same.
    for (std::int64_t bad : {std::int64_t{0}, std::int64_t{32768}}) {
        EXPECT_FALSE(appendJournalRecord(io, journal, control, bad, entry));
    }
    EXPECT_EQ(io.writeLog, order);
}

} // namespace
} // namespace vantro::records

// This test sits outside the namespaces, which is why accountAmount and JournalRecord are written
// with their full names.
TEST(JournalRecord, AccountAmountCountsTheTaxOnlyWhenAllIsOnAccount) {
    struct Case {
        float cash, charge, cheque, tax;
        double amount;
    };
    const Case cases[] = {
        {0, 20.00f, 0, 2.00f, 22.00}, // a 20.00 sale wholly on account: its tax too
        {8.00f, 12.00f, 0, 2.00f, 12.00}, // 10.00 paid in cash, the tax off it: the charge alone
        {0, 12.00f, 5.00f, 1.00f, 12.00},
        {0, -40.00f, 0, 0, -40.00}, // a payment
        {25.00f, 0, 0, 2.00f, 0}, // nothing on account
    };
    // The tax is added to the charge only when there is no cash and no cheque: 20 + 2 gives 22,
    // while 12 with 8 in cash stays 12, and a zero charge gives 0.
    for (const Case& c : cases) {
        vantro::records::JournalRecord entry;
        entry.cash = c.cash;
        entry.charge = c.charge;
        entry.cheque = c.cheque;
        entry.tax = c.tax;
        EXPECT_NEAR(vantro::records::accountAmount(entry), c.amount, 1e-6) << c.charge;
    }
}
