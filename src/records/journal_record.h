#pragma once

#include "records/record_io.h"
#include "records/record_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// JOURNAL.DAT: one 36-byte record per money transaction. Records 1 to journalCount
// (kept in the control record) are the journal; anything after them is ignored.
namespace vantro::records {

inline constexpr std::size_t kJournalRecordLength = 36;

struct JournalRecord {
    std::int16_t customerNumber = 0;
    std::int16_t dayOfYear = 0; // 0 marks a purged entry
    float cash = 0;
    float masterCharge = 0;
    float visa = 0;
    float invoiceNumber = 0;
    float charge = 0; // negative: a payment or credit to the account
    float cheque = 0;
    float tax = 0;
    float sales = 0;
};

inline constexpr std::array<FieldSpec<JournalRecord>, 10> journalRecordFields{{
    {"customerNumber", 0, 2, &JournalRecord::customerNumber},
    {"dayOfYear", 2, 2, &JournalRecord::dayOfYear},
    {"cash", 4, 4, &JournalRecord::cash},
    {"masterCharge", 8, 4, &JournalRecord::masterCharge},
    {"visa", 12, 4, &JournalRecord::visa},
    {"invoiceNumber", 16, 4, &JournalRecord::invoiceNumber},
    {"charge", 20, 4, &JournalRecord::charge},
    {"cheque", 24, 4, &JournalRecord::cheque},
    {"tax", 28, 4, &JournalRecord::tax},
    {"sales", 32, 4, &JournalRecord::sales},
}};
static_assert(coversRecord(journalRecordFields, kJournalRecordLength));

JournalRecord decodeJournalRecord(std::span<const std::uint8_t> bytes);
// A real that overflows is stored as the largest of its sign (records/mbf.h).
std::array<std::uint8_t, kJournalRecordLength> encodeJournalRecord(const JournalRecord& record);

JournalRecord readJournalRecord(RecordIo& io, int slot, std::int64_t n);
void writeJournalRecord(RecordIo& io, int slot, std::int64_t n, const JournalRecord& record);

// A purged entry keeps every field but its date; readers skip it.
constexpr bool isPurged(const JournalRecord& record) {
    return record.dayOfYear == 0;
}

// cash + masterCharge + visa + charge + cheque + tax, added in that order in single
// precision; sales and invoiceNumber are not part of it.
float entryTotal(const JournalRecord& record);

enum class EntryKind { Unknown, Payment, Sale, ChargeDebit, CashSale, MasterCharge, Visa, Cheque };

// "Unknown", "Payment", "Sale", "Charge/Debit", "Cash Sale", "Master Charge", "Visa", "Cheque".
std::string_view entryKindLabel(EntryKind kind);

// What an entry does to its customer's account. A negative charge is a payment: its
// size is the credit and the charge counts as 0 for the kind and the debit.
struct AccountEffect {
    EntryKind kind = EntryKind::Unknown;
    float credit = 0;
    float debit = 0;         // entryTotal with the payment's charge taken as 0
    float balanceChange = 0; // debit - credit
};

// The kind is the last of these tests that holds: payment, sales > 0, charge > 0,
// cash > 0, masterCharge > 0, visa > 0, cheque > 0 (so cash and cheque give "Cheque").
AccountEffect accountEffect(const JournalRecord& record);

// What the entry adds to its customer's balance (negative: a payment or credit). A
// negative charge counts as itself; a positive charge counts with the entry's tax when
// every other tender is 0 (the whole sale went on account), else alone. Sales rung up
// at the counter and the journal's credits and debits keep to this, so a customer's
// balance can always be read back from the journal.
double accountAmount(const JournalRecord& record);

// Writes the entry as record n (journalCount + 1, which the caller keeps), then sets
// the control record's journalCount to n. The record goes first, so a stop between
// the two writes leaves an ignored record behind the count. Nothing is written when
// n is outside 1 to 32767, the range of the count; the result says whether it was.
[[nodiscard]] bool appendJournalRecord(RecordIo& io, int journalSlot, int controlSlot,
                                       std::int64_t n, const JournalRecord& record);

} // namespace vantro::records
