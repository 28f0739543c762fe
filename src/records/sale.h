#pragma once

#include "records/change_note.h"
#include "records/control_record.h"
#include "records/journal_record.h"
#include "records/sales_item_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A sale rung up at the counter, and what recording it writes to each file. Amounts
// are whole cents, so the sale's totals are exact; the files get them as reals.
namespace vantro::records {

// The largest unit price, line amount or sale total: what a 4-byte real still holds to
// the cent with room to add a day's sales.
inline constexpr std::int64_t kLargestAmountCents = 9'999'999;
// Lines of one sale.
inline constexpr int kMostSaleLines = 99;

struct SaleDate {
    int month = 0;
    int day = 0;
    int year = 0; // two digits, as the sales file keeps it
    int dayOfYear = 0;
};

struct SaleLine {
    std::int16_t itemRecordNumber = 0;
    bool rental = false;
    char priceLevel = 'A'; // 'A' or 'B'
    std::int16_t quantity = 1;
    std::int64_t unitPriceCents = 0;
    std::int16_t taxRate = 0; // the item's, in whole percent
    char category = 0;        // the item's ('A' to 'Z'; anything else has no totals)
    SaleDate due{};           // a rental's; its dayOfYear is not used
};

// What the customer handed over, as typed: cash may exceed what is due.
struct Tenders {
    std::int64_t cash = 0;
    std::int64_t masterCharge = 0;
    std::int64_t visa = 0;
    std::int64_t cheque = 0;
    std::int64_t charge = 0;

    std::int64_t sum() const { return cash + masterCharge + visa + cheque + charge; }
};

struct Sale {
    std::int16_t customerNumber = 0; // 0: a walk-in customer
    bool taxable = true;             // the customer's Tax # is 0 (a walk-in is taxable)
    std::int64_t invoiceNumber = 0;
    SaleDate today;
    std::vector<SaleLine> lines;
    Tenders tenders;
};

std::int64_t lineAmountCents(const SaleLine& line);
// The line's amount times its tax rate / 100, half a cent up; 0 for a tax-exempt customer.
std::int64_t lineTaxCents(const SaleLine& line, bool taxable);
std::int64_t subtotalCents(const Sale& sale);
std::int64_t taxCents(const Sale& sale);
std::int64_t totalCents(const Sale& sale);
// What is still due after the tenders (negative: change to give).
std::int64_t amountDueCents(const Sale& sale);

// Why tenders cannot be taken; none when they can.
enum class TenderRefusal { none, short_, chargeForWalkIn, chargeWithTooLittle, moreThanDue };
// The tenders cover the total; only cash exceeds what is due; a charge needs a customer
// and, beside other tenders, that they pay more than the tax (so the account amount can
// be read back from the journal).
TenderRefusal checkTenders(const Sale& sale);

// The journal entry of the sale: sales = the subtotal, tax = the tax, and the tenders
// with the change taken off cash and then the tax taken off cash, cheque, Visa and
// M.Charge in that order, off the charge only when it is the only tender; so the
// tenders and the tax add up to the total and accountAmount is what the customer owes.
JournalRecord saleJournalEntry(const Sale& sale);

// The files a sale writes, as the programs open them.
struct SaleFiles {
    std::string control = "CONTROL.DAT";
    std::string journal = "JOURNAL.DAT";
    std::string salesItems; // "C:SUBINV.DAT"
    std::string inventory;  // "C:INVENTRY.DAT"
    std::string customers;  // "C:CUSTFILE.DAT"
    std::string keys = "FILEKEYS.DAT";
};
// The file names for the drives of the control record.
SaleFiles saleFiles(const ControlRecord& control);

enum class SaleRefusal { none, journalFull, salesFileFull, pastFileRange };
struct SalePlan {
    SaleRefusal refusal = SaleRefusal::none;
    ChangeNote note; // when not refused
};

// Every record the sale changes, read through the target:
// - JOURNAL.DAT: the entry appended after the journal count;
// - SUBINV.DAT: one record per line appended after the sales count: status "B", the
//   item, the customer, sold today, due date (0/0/0 for a sale), unit price, quantity,
//   and in `reserved` (read by no other program) the sale's journal entry number,
//   negative for a line of price group B, so a void finds the lines and their totals;
// - INVENTRY.DAT: month- and year-to-date units and dollars up, a sale's stock down;
// - CUSTFILE.DAT: the balance up by the entry's account amount (a charge only);
// - FILEKEYS.DAT records 79 to 82: each line's amount and quantity into its category's
//   rental or sales column of its price group, all four dated today;
// - CONTROL.DAT: the two counts, last.
// Refused when a count would pass 32767 or a unit count leave its 2-byte range.
SalePlan planSale(ChangeTarget& target, const SaleFiles& files, const Sale& sale);

// Takes back every effect of the sale recorded as journal entry `entryNumber`, whose
// lines are the sales records numbered in `lines`: the entry purged (day 0), the lines
// status "C", the inventory's units, dollars and stock, the day's category totals and
// the customer's balance (by the entry's account amount) as they were before the sale.
ChangeNote planVoid(ChangeTarget& target, const SaleFiles& files, std::int64_t entryNumber,
                    const std::vector<std::int64_t>& lines);
// The journal entry a sales record rung up at the counter belongs to; 0 for others.
std::int64_t saleEntryOf(const SalesItemRecord& record);

// The titles of a sale's and a void's note, from which the invoice number is read back.
std::string saleNoteTitle(std::int64_t invoiceNumber);
std::string voidNoteTitle(std::int64_t invoiceNumber);
std::optional<std::int64_t> invoiceOfNote(const ChangeNote& note);

} // namespace vantro::records
