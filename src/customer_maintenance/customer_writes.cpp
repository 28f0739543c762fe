/*
 * Writes customer records and their name-index slots. Each public function works out where the
 * name is filed before writing anything. planFiling can refuse when the index is full. The writes
 * then go through writeWithFiling, and any failed write ends the sequence with false. The slot is
 * chosen by the name's first letter, so a new letter files the record anew and the old slot is
 * emptied last.
 */
#include "customer_maintenance/customer_writes.h"

#include "common/screen_text.h"
#include "records/byte_fields.h"
#include "records/key_index.h"

#include <algorithm>
#include <vector>

namespace vantro::customer_maintenance {
namespace {

using records::KeyPlacement;

// Byte offset of the 2-byte customer number inside an encoded customer record.
constexpr std::size_t kCustomerNumberOffset = 2;

int letterOf(const records::CustomerRecord& customer) {
    // An empty name gives letter 0.
    return customer.name.empty() ? 0 : records::keyLetterIndex(customer.name.front());
}

// One record written through the frame; false when the handler let it be skipped.
bool writeRecord(MaintenanceRun& run, int slot, std::int64_t n,
                 std::span<const std::uint8_t> bytes) {
    common::Frame& frame = run.frame;
    // frame.attempt runs the disk write and lets the frame's handler deal with a failure; a
    // skipped write pauses briefly and returns false, ending the caller's sequence.
    if (frame.attempt([&] { return frame.machine().disk.writeRecord(slot, n, bytes); }))
        return true;
    common::briefPause(frame);
    return false;
}

bool writeBlock(MaintenanceRun& run, std::int64_t n, const records::KeyBlock& block) {
    return writeRecord(run, kKeyIndexSlot, n, records::encodeKeyBlock(block));
}

// Where the name's letter files record n; nothing (and a message) when the index has
// no room for another block.
std::optional<KeyPlacement> planFiling(MaintenanceRun& run, int letter, std::int64_t n) {
    auto plan = records::planKey(run.frame, kKeyIndexSlot, records::customerNameSection, letter, n);
    if (!plan) showBriefMessage(run, "KEY INDEX FULL: RUN THE INDEX RECREATION !!!");
    return plan;
}

// The record, then its slot: the new block (written empty beforehand) or the block
// with room, and last the link from the full block to the new one.
bool writeWithFiling(MaintenanceRun& run, std::span<const std::uint8_t> record,
                     const std::optional<KeyPlacement>& plan) {
    if (plan && plan->linkFrom && !writeBlock(run, plan->blockNumber, records::KeyBlock{}))
        return false;
    if (!writeRecord(run, kCustomerSlot, run.customerNumber, record)) return false;
    // No plan means the name is already filed where it belongs, so only the record is written.
    if (!plan) return true;
    if (!writeBlock(run, plan->blockNumber, plan->block)) return false;
    return !plan->linkFrom || writeBlock(run, plan->linkFrom->blockNumber, plan->linkFrom->block);
}

} // namespace

bool appendCustomer(MaintenanceRun& run) {
    // Counted afresh from the file length; with 12 records the new customer becomes 13.
    const std::int64_t n = countCustomers(run) + 1;
    records::CustomerRecord customer = run.customer;
    customer.customerNumber = static_cast<std::int16_t>(n);
    customer.balance = 0;
    auto plan = planFiling(run, letterOf(customer), n);
    // A full index ends the add before this function writes anything or sets run.customerNumber.
    if (!plan) return false;
    // Set before writing, because writeWithFiling writes the record at run.customerNumber.
    run.customerNumber = n;
    return writeWithFiling(run, records::encodeCustomerRecord(customer), plan);
}

bool rewriteCustomer(MaintenanceRun& run, const records::CustomerRecord& before) {
    const std::int64_t n = run.customerNumber;
    // Starts from the record on disk, so bytes outside the changed fields keep what the file
    // holds.
    std::vector<std::uint8_t> record = run.frame.readRecord(kCustomerSlot, n);
    const auto was = records::encodeCustomerRecord(before);
    const auto now = records::encodeCustomerRecord(run.customer);
    // Only the fields typed differently change; every other byte stays as it was.
    for (const auto& field : records::customerRecordFields) {
        const auto first = static_cast<std::ptrdiff_t>(field.offset);
        const auto last = first + static_cast<std::ptrdiff_t>(field.width);
        // A field is copied only when its encoded bytes differ between before and after editing.
        if (!std::equal(was.begin() + first, was.begin() + last, now.begin() + first))
            std::copy(now.begin() + first, now.begin() + last, record.begin() + first);
    }
    const int oldLetter = letterOf(before);
    const int newLetter = letterOf(run.customer);
    std::optional<KeyPlacement> plan;
    // A name already filed under its new letter needs no planning.
    if (!records::isKeyFiled(run.frame, kKeyIndexSlot, records::customerNameSection, newLetter,
                             n)) {
        plan = planFiling(run, newLetter, n);
        if (!plan) return false;
    }
    if (!writeWithFiling(run, record, plan)) return false;
    // The old slot is emptied only after the new one is written; an unchanged first letter keeps
    // its single slot.
    if (oldLetter != newLetter)
        records::removeKey(run.frame, kKeyIndexSlot, records::customerNameSection, oldLetter, n);
    return true;
}

bool markCustomerDeleted(MaintenanceRun& run) {
    const std::int64_t n = run.customerNumber;
    std::vector<std::uint8_t> record = run.frame.readRecord(kCustomerSlot, n);
    // Customer number 0 marks the record deleted; all other bytes are written back unchanged.
    records::putInt16(record, kCustomerNumberOffset, 0);
    if (!writeRecord(run, kCustomerSlot, n, record)) return false;
    // The slot is emptied only after the record write succeeded.
    records::removeKey(run.frame, kKeyIndexSlot, records::customerNameSection,
                       letterOf(run.customer), n);
    return true;
}

} // namespace vantro::customer_maintenance
