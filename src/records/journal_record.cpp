/*
 * Converts 36-byte journal entries to and from bytes and reads or writes them by record number.
 * entryTotal, accountEffect and accountAmount derive what an entry means to its customer's
 * account. appendJournalRecord writes an entry and then moves the control record's journal count
 * to it.
 */
#include "records/journal_record.h"

#include "records/control_record.h"

#include <limits>

namespace vantro::records {

JournalRecord decodeJournalRecord(std::span<const std::uint8_t> bytes) {
    return decodeFields(journalRecordFields, fixedRecord<kJournalRecordLength>(bytes));
}

std::array<std::uint8_t, kJournalRecordLength> encodeJournalRecord(const JournalRecord& record) {
    std::array<std::uint8_t, kJournalRecordLength> bytes{};
    encodeFields(journalRecordFields, record, bytes);
    return bytes;
}

JournalRecord readJournalRecord(RecordIo& io, int slot, std::int64_t n) {
    return decodeJournalRecord(io.readRecord(slot, n));
}

void writeJournalRecord(RecordIo& io, int slot, std::int64_t n, const JournalRecord& record) {
    io.writeRecord(slot, n, encodeJournalRecord(record));
}

float entryTotal(const JournalRecord& record) {
    // For example, cash 10 and tax 0.5 with the rest 0 gives 10.5.
    return record.cash + record.masterCharge + record.visa + record.charge + record.cheque +
           record.tax;
}

std::string_view entryKindLabel(EntryKind kind) {
    switch (kind) {
    case EntryKind::Payment:
        return "Payment";
    case EntryKind::Sale:
        return "Sale";
    case EntryKind::ChargeDebit:
        return "Charge/Debit";
    case EntryKind::CashSale:
        return "Cash Sale";
    case EntryKind::MasterCharge:
        return "Master Charge";
    case EntryKind::Visa:
        return "Visa";
    case EntryKind::Cheque:
        return "Cheque";
    case EntryKind::Unknown:
        break;
    }
    return "Unknown";
}

AccountEffect accountEffect(const JournalRecord& record) {
    // Works on a copy so the payment's charge can be zeroed without touching the caller's record.
    JournalRecord adjusted = record;
    AccountEffect effect;
    // For example, charge -25 gives credit 25 and kind Payment, and the debit is computed with
    // charge 0.
    if (adjusted.charge < 0) {
        effect.credit = -adjusted.charge;
        adjusted.charge = 0;
        effect.kind = EntryKind::Payment;
    }
    // Each test overrides the one before it. Charge -25 with cheque 25 and tax 0 gives kind
    // Cheque, credit 25, debit 25 and balanceChange 0.
    if (adjusted.sales > 0) effect.kind = EntryKind::Sale;
    if (adjusted.charge > 0) effect.kind = EntryKind::ChargeDebit;
    if (adjusted.cash > 0) effect.kind = EntryKind::CashSale;
    if (adjusted.masterCharge > 0) effect.kind = EntryKind::MasterCharge;
    if (adjusted.visa > 0) effect.kind = EntryKind::Visa;
    if (adjusted.cheque > 0) effect.kind = EntryKind::Cheque;
    effect.debit = entryTotal(adjusted);
    effect.balanceChange = effect.debit - effect.credit;
    return effect;
}

bool appendJournalRecord(RecordIo& io, int journalSlot, int controlSlot, std::int64_t n,
                         const JournalRecord& record) {
    // 32767 is the largest value the 16-bit journalCount holds.
    if (n < 1 || n > std::numeric_limits<std::int16_t>::max()) return false;
    writeJournalRecord(io, journalSlot, n, record);
    // The control record is read fresh so that every field but journalCount is written back
    // unchanged.
    ControlRecord control = readControlRecord(io, controlSlot);
    control.journalCount = static_cast<std::int16_t>(n);
    writeControlRecord(io, controlSlot, control);
    return true;
}

double accountAmount(const JournalRecord& record) {
    // A zero or negative charge is returned as is and tax is ignored; for example, charge -30
    // gives -30.
    if (record.charge <= 0) return record.charge;
    const bool onlyOnAccount =
        record.cash == 0 && record.masterCharge == 0 && record.visa == 0 && record.cheque == 0;
    // Summed in double. Charge 100 and tax 7 with no other tender gives 107; with cash 5 as well
    // it gives 100.
    return onlyOnAccount ? static_cast<double>(record.charge) + record.tax : record.charge;
}

} // namespace vantro::records
