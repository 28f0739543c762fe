/*
 * Exercises the export and import commands, which turn the store's fixed-length record files into
 * CSV with a named header and back. storeWithEveryFile builds a store whose files hold gaps, odd
 * text, reals outside a float's reach and bytes past the counts in CONTROL.DAT; exportFile and
 * importFile run the commands and capture status, output and errors. The tests check the exported
 * text, that importing an export reproduces the bytes, where rows end for large files, and that a
 * bad row or a blocked or failing write leaves every file as it was. They also cover the checks on
 * the control record.
 */
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/key_index.h"
#include "records/sales_item_record.h"
#include "support/test_support.h"
#include "tools/export_command.h"
#include "tools/import_command.h"
#include "tools/record_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vantro::tools {
namespace {

using testsupport::makeMachineDir;
using testsupport::readFile;
using testsupport::TempDir;

// Copies an encoded record's bytes into a string so they can be concatenated and written as file
// contents.
template <class Bytes> std::string text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Sales items and inventory are on C and customers on B, with 3 journal records and 2 sales
// records counted, so files holding more records show what export leaves out.
records::ControlRecord hardDiskControl() {
    records::ControlRecord control;
    control.storeNameCoded = records::encodeStoreName("CORNER VIDEO");
    control.salesItemDrive = 'C';
    control.customerDrive = 'B';
    control.inventoryDrive = 'C';
    control.displayType = 'C';
    control.journalCount = 3;
    control.salesRecordCount = 2;
    control.reserved110 = "\x01\x02";
    return control;
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the export command with its arguments and gathers the status, standard output and error
// text.
Outcome exportFile(const TempDir& machine, const std::string& file) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runExportCommand({"--machine", machine.path().string(), file}, out, err);
    return {status, out.str(), err.str()};
}

// The import reads its CSV from the stream and takes the file name as its first argument, unlike
// exportFile.
Outcome importFile(const TempDir& machine, const std::string& file, const std::string& csv) {
    std::istringstream in(csv);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runImportCommand({file, "--machine", machine.path().string()}, in, out, err);
    return {status, out.str(), err.str()};
}

// A hard-disk store with customers on B, every kind of text a record may hold, and
// files with more bytes than their counts cover.
TempDir storeWithEveryFile() {
    TempDir machine = makeMachineDir();
    machine.write("C/CONTROL.DAT", text(records::encodeControlRecord(hardDiskControl())));

    std::string customers;
    records::CustomerRecord customer;
    customer.customerNumber = 1;
    customer.name = "SMITH, \"JR\" \\ JOHN";
    customer.boxOrStreet = "  12 MAIN";
    customer.balance = 10.7f;
    customers += text(records::encodeCustomerRecord(customer));
    // A whole record of zero bytes sits between customers 1 and 3, so record 2 exports as a row of
    // escaped zero bytes.
    customers += std::string(records::kCustomerRecordLength, '\0'); // a gap of zero bytes
    customer.customerNumber = 3;
    // The name holds a byte above 127, NUL bytes and trailing text, and each must come back as an
    // escape.
    customer.name = std::string("ZO\xCB", 3) + std::string(3, '\0') + "   END";
    customer.balance = -1234.56f;
    customer.remarks2 = "\x1B\r\n";
    customers += text(records::encodeCustomerRecord(customer));
    machine.write("B/CUSTFILE.DAT", customers);

    records::InventoryRecord item;
    item.itemNumber = "B100";
    item.description = "widget";
    item.unitCost = 0.1f;
    item.priceA = 1e-30f;
    item.vendorNumber = 123456.0f;
    item.mtdUnitsSold = -5;
    // Four bytes after the one inventory record form an incomplete last record, which export warns
    // about and import drops.
    machine.write("C/INVENTRY.DAT", text(records::encodeInventoryRecord(item)) + "PART");

    std::string journal;
    for (std::int16_t n = 1; n <= 4; ++n) {
        records::JournalRecord entry;
        entry.customerNumber = n;
        // Record 2 gets day 0 and the others 61, 63 and 64; four records are written while
        // CONTROL.DAT counts three.
        entry.dayOfYear = static_cast<std::int16_t>(n == 2 ? 0 : 60 + n);
        entry.cash = 3.3f * n;
        entry.charge = -25.0f;
        journal += text(records::encodeJournalRecord(entry));
    }
    machine.write("C/JOURNAL.DAT", journal);

    std::string sales;
    // Three sales records are written against a count of two; the third is left out on export.
    for (char status : {'S', ' ', 'T'}) {
        records::SalesItemRecord sale;
        sale.status = status;
        sale.soldMonth = 12;
        sale.price = 19.95f;
        sales += text(records::encodeSalesItemRecord(sale));
    }
    machine.write("C/SUBINV.DAT", sales);

    // A fixed seed keeps the filler the same on each run; about 40 in 256 positions get a random
    // byte and the rest stay zero.
    std::mt19937 random(5);
    std::string index(84 * records::kKeyBlockLength, '\0');
    for (char& c : index)
        c = static_cast<char>(random() % 256 < 40 ? random() : 0);
    // Records 79 to 82 (indices 78 to 81, 254 bytes each) are overwritten with category records
    // dated 334; value k of record index r is (r*100+k)/4, so r=78 gives 1950 and 1950.25.
    for (std::size_t r = 78; r < 82; ++r) {
        records::CategoryRecord category;
        for (std::size_t k = 0; k < category.values.size(); ++k) {
            category.values[k] = static_cast<float>(r * 100 + k) / 4.0f;
        }
        category.dateWord = 334;
        const auto bytes = records::encodeCategoryRecord(category);
        index.replace(r * 254, 254, text(bytes));
    }
    machine.write("C/FILEKEYS.DAT", index);

    std::string yearToDate;
    // Eight category records form two sets of four, and record r has only value r set, to 40+r.
    // The first four are dated 0 and the last four 333; record index 5 carries filler text.
    for (int r = 0; r < 8; ++r) {
        records::CategoryRecord category;
        category.values[static_cast<std::size_t>(r)] = 40.0f + static_cast<float>(r);
        category.filler = r == 5 ? "OLD FILLER" : "";
        category.dateWord = static_cast<std::int16_t>(r < 4 ? 0 : 333);
        yearToDate += text(records::encodeCategoryRecord(category));
    }
    // Reals no float gives back: exponent 0 with a fraction and sign, and values below
    // the float range with low bits it cannot hold; and one tiny value it can.
    yearToDate.replace(6 * 254 + 4 * 20, 16,
                       std::string("\x12\x34\x80\x00"
                                   "\x01\x00\x00\x01"
                                   "\x03\x00\x80\x02"
                                   "\x04\x00\x00\x02",
                                   16));
    machine.write("C/SJYTDCAT.DAT", yearToDate);
    return machine;
}

TEST(RecordTransfer, ExportWritesFieldsByName) {
    const TempDir machine = storeWithEveryFile();
    const Outcome customers = exportFile(machine, "custfile.dat");
    ASSERT_EQ(customers.status, 0) << customers.err;
    std::istringstream lines(customers.out);
    std::string header, first, second;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(header, "record,taxNumberPart2,customerNumber,name,boxOrStreet,cityProv,postalCode,"
                      "telephone,taxNumber,balance,remarks1,remarks2,remarks3");
    // The quotes in the name are doubled, the backslash is written as two, and the cell is quoted
    // for its comma; the address is quoted for its leading spaces.
    EXPECT_EQ(first, "1,0,1,\"SMITH, \"\"JR\"\" \\\\ JOHN\",\"  12 MAIN\",,,,0,10.7,,,");
    auto zeros = [](std::size_t count) {
        std::string cell;
        for (std::size_t i = 0; i < count; ++i)
            cell += "\\x00";
        return cell;
    };
    // The zero-byte record gives 0 for each number and one \x00 for each byte of a text field,
    // with widths 40, 25, 19, 6, 8, 8, 30 and 8.
    EXPECT_EQ(second, "2,0,0," + zeros(40) + "," + zeros(25) + "," + zeros(19) + "," + zeros(6) +
                          "," + zeros(8) + ",0,0," + zeros(8) + "," + zeros(30) + "," + zeros(8));
    EXPECT_NE(customers.out.find("\n3,0,3,ZO\\xCB\\x00\\x00\\x00   END,"), std::string::npos);
    EXPECT_NE(customers.out.find(",-1234.56,,\\x1B\\x0D\\x0A,\n"), std::string::npos);

    const Outcome journal = exportFile(machine, "JOURNAL.DAT");
    ASSERT_EQ(journal.status, 0) << journal.err;
    // Only the three journal records CONTROL.DAT counts appear, and record 2's day 0 is exported
    // as it is.
    EXPECT_EQ(journal.out, "record,customerNumber,dayOfYear,cash,masterCharge,visa,invoiceNumber,"
                           "charge,cheque,tax,sales\n"
                           "1,1,61,3.3,0,0,0,-25,0,0,0\n"
                           "2,2,0,6.6,0,0,0,-25,0,0,0\n"
                           "3,3,63,9.9,0,0,0,-25,0,0,0\n");

    const Outcome sets = exportFile(machine, "SJYTDCAT.DAT");
    ASSERT_EQ(sets.status, 0) << sets.err;
    // Rows start at records 1 and 5, one per set of four. Record 5's row shows 44 as its fifth
    // value, and no row starts at 9 because only eight records exist.
    EXPECT_NE(sets.out.find("\n1,40,0,"), std::string::npos);
    EXPECT_NE(sets.out.find("\n5,0,0,0,0,44,"), std::string::npos);
    // The replaced bytes come out as mbf: cells holding those bytes in hex, since no float gives
    // them back; the one value a float can hold is written as a decimal.
    EXPECT_NE(sets.out.find(",mbf:12348000,mbf:01000001,mbf:03008002,5.877475e-39,"),
              std::string::npos);
    EXPECT_EQ(sets.out.find("\n9,"), std::string::npos);

    const Outcome daily = exportFile(machine, "FILEKEYS.DAT");
    ASSERT_EQ(daily.status, 0) << daily.err;
    EXPECT_TRUE(daily.out.starts_with("record,r1.value1,r1.value2,"));
    EXPECT_NE(daily.out.find("\n79,1950,1950.25,"), std::string::npos);
}

TEST(RecordTransfer, ImportOfAnExportGivesTheSameBytes) {
    const TempDir source = storeWithEveryFile();
    TempDir target = makeMachineDir();
    // The target's counts start at zero, so the test can see that the import sets them from the
    // rows.
    records::ControlRecord emptyCounts = hardDiskControl();
    emptyCounts.journalCount = 0;
    emptyCounts.salesRecordCount = 0;
    target.write("C/CONTROL.DAT", text(records::encodeControlRecord(emptyCounts)));
    // Every byte outside the imported records is 0x42, so any write outside those records would
    // show.
    const std::string targetIndex(90 * 254, '\x42');
    target.write("C/FILEKEYS.DAT", targetIndex);

    const struct {
        const char* file;
        const char* path;
        std::size_t keptBytes; // of the source file; all when 0
        std::string leftOut;   // what the export says it left out
    } files[] = {
        {"CUSTFILE.DAT", "B/CUSTFILE.DAT", 0, ""},
        {"INVENTRY.DAT", "C/INVENTRY.DAT", 106,
         "warning: INVENTRY.DAT: 4 bytes of an incomplete last record left out; an import "
         "drops them\n"},
        {"JOURNAL.DAT", "C/JOURNAL.DAT", 3 * 36,
         "warning: JOURNAL.DAT: 1 record after the 3 that CONTROL.DAT counts left out; an "
         "import drops them\n"},
        {"SUBINV.DAT", "C/SUBINV.DAT", 2 * 25,
         "warning: SUBINV.DAT: 1 record after the 2 that CONTROL.DAT counts left out; an import "
         "drops them\n"},
        {"SJYTDCAT.DAT", "C/SJYTDCAT.DAT", 0, ""},
    };
    // For each file, the test exports from the source and checks its warning, imports into the
    // target, and compares the target file with the source cut to the kept bytes. A re-export must
    // then give identical CSV.
    for (const auto& f : files) {
        const Outcome exported = exportFile(source, f.file);
        ASSERT_EQ(exported.status, 0) << f.file << ": " << exported.err;
        EXPECT_EQ(exported.err, f.leftOut);
        const Outcome imported = importFile(target, f.file, exported.out);
        ASSERT_EQ(imported.status, 0) << f.file << ": " << imported.err;
        std::string expected = readFile(source.path() / f.path);
        // Worked: INVENTRY.DAT keeps 106 bytes, its one whole record, without the 4 trailing
        // bytes; JOURNAL.DAT keeps 3 records of 36 bytes.
        if (f.keptBytes) expected.resize(f.keptBytes);
        EXPECT_EQ(readFile(target.path() / f.path), expected) << f.file;
        EXPECT_EQ(exportFile(target, f.file).out, exported.out) << f.file;
    }

    // The day's category set replaces records 79 to 82 only.
    const Outcome daily = exportFile(source, "FILEKEYS.DAT");
    ASSERT_EQ(importFile(target, "FILEKEYS.DAT", daily.out).status, 0);
    const std::string sourceIndex = readFile(source.path() / "C/FILEKEYS.DAT");
    std::string expectedIndex = targetIndex;
    // Four records of 254 bytes from offset 78*254 come from the source; all other bytes stay
    // 0x42.
    expectedIndex.replace(78 * 254, 4 * 254, sourceIndex.substr(78 * 254, 4 * 254));
    EXPECT_EQ(readFile(target.path() / "C/FILEKEYS.DAT"), expectedIndex);

    // The counters follow the rows; every other byte of the control record stays.
    EXPECT_EQ(readFile(target.path() / "C/CONTROL.DAT"),
              text(records::encodeControlRecord(hardDiskControl())));
    // No working file with a .TMP extension may remain anywhere under the machine.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(target.path())) {
        EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
    }
}

// A file longer than record numbers reach: the rows end where they do (at the last
// whole set for the category totals), so an import takes them all back, and the export
// tells what it left out.
TEST(RecordTransfer, RowsEndWhereRecordNumbersEnd) {
    // lastRowRecord is the last record the rows cover. 32769 inventory records give 32767 rows and
    // 2 left out. For the year-to-date file, in sets of four, 32772 records give 8191 sets ending
    // at record 32764 with 8 left out, since a further set would need record 32768.
    const struct {
        const char* file;
        std::int64_t records;
        std::int64_t rows;
        std::int64_t recordsLeftOut;
        std::int64_t lastRowRecord;
    } files[] = {
        {"INVENTRY.DAT", 32767, 32767, 0, 32767},
        {"INVENTRY.DAT", 32769, 32767, 2, 32767},
        {"CUSTFILE.DAT", 40000, 32767, 7233, 32767},
        {"SJYTDCAT.DAT", 32764, 8191, 0, 32764},
        {"SJYTDCAT.DAT", 32772, 8191, 8, 32764},
    };
    const records::ControlRecord control = hardDiskControl();
    for (const auto& f : files) {
        SCOPED_TRACE(std::string(f.file) + " of " + std::to_string(f.records) + " records");
        const tools::RecordTable& table = *tools::findRecordTable(f.file);
        // The length is a whole number of records, so no record is filled in.
        const auto length = f.records * static_cast<std::int64_t>(table.recordLength);
        EXPECT_EQ(table.rowCount(control, length), f.rows);
        const tools::RecordTable::Gaps gaps = table.gaps(control, length);
        EXPECT_EQ(gaps.recordsBeyondLastRow, f.recordsLeftOut);
        EXPECT_EQ(gaps.lastRowRecord, f.lastRowRecord);
        EXPECT_EQ(gaps.recordsFilledIn, 0);
    }
}

TEST(RecordTransfer, ImportRefusesABadRowAndWritesNothing) {
    // The header of CUSTFILE.DAT's export; good is a valid first row.
    const std::string header =
        "record,taxNumberPart2,customerNumber,name,boxOrStreet,cityProv,"
        "postalCode,telephone,taxNumber,balance,remarks1,remarks2,remarks3\n";
    const std::string good = "1,0,1,ADAMS,,,,,0,10.5,,,\n";
    // The cases include 2e38, refused although a float holds it, and 1e-39 and -2e-39, refused
    // because they would be stored as 0; nan counts as not a number, while -inf is out of range.
    const struct {
        std::string csv;
        const char* error;
    } cases[] = {
        {"", "line 1: no header"},
        {"record,taxNumberPart2,custNo\n", "line 1: the header has 3 fields, CUSTFILE.DAT has 13"},
        {"record,taxNumberPart2,custNo,name,boxOrStreet,cityProv,postalCode,telephone,taxNumber,"
         "balance,remarks1,remarks2,remarks3\n",
         "line 1: field 3 of the header is custNo, expected customerNumber"},
        {header + good + "2,0,2,BAKER,,,,,0,1\n", "line 3: 10 fields, expected 13"},
        {header + good + "2,0,2,\"BAKER,,,,,0,1,,,\n",
         "line 3: a quoted cell does not end on its line"},
        {header + good + "3,0,3,BAKER,,,,,0,1,,,\n",
         "line 3, field record: expected 2 (rows go in record order from the start)"},
        {header + good + "2,0,2a,BAKER,,,,,0,1,,,\n",
         "line 3, field customerNumber: not a whole number"},
        {header + good + "2,0,40000,BAKER,,,,,0,1,,,\n",
         "line 3, field customerNumber: out of range (-32768 to 32767)"},
        {header + "1,0,1,ADAMS,,,,,0,ten,,,\n", "line 2, field balance: not a number"},
        {header + "1,0,1,ADAMS,,,,,0,2e38,,,\n",
         "line 2, field balance: out of range for a 4-byte real"},
        {header + "1,0,1,ADAMS,,,,,0,1e39,,,\n",
         "line 2, field balance: out of range for a 4-byte real"},
        {header + "1,0,1,ADAMS,,,,,0,nan,,,\n", "line 2, field balance: not a number"},
        {header + "1,0,1,ADAMS,,,,,0,-inf,,,\n",
         "line 2, field balance: out of range for a 4-byte real"},
        {header + "1,0,1,ADAMS,,,,,0,1e-39,,,\n",
         "line 2, field balance: too small for a 4-byte real (it would become 0)"},
        {header + "1,0,1,ADAMS,,,,,0,-2e-39,,,\n",
         "line 2, field balance: too small for a 4-byte real (it would become 0)"},
        {header + "1,0,1,ADAMS,,,,,0,mbf:1234800,,,\n",
         "line 2, field balance: mbf: must be followed by 8 hex digits"},
        {header + "1,0,1," + std::string(41, 'A') + ",,,,,0,1,,,\n",
         "line 2, field name: longer than 40 characters"},
        {header + "1,0,1,A\\q,,,,,0,1,,,\n",
         "line 2, field name: a backslash must start \\\\ or \\x and two hex digits"},
        {header + "1,0,1,A\\x4,,,,,0,1,,,\n",
         "line 2, field name: a backslash must start \\\\ or \\x and two hex digits"},
    };
    const TempDir machine = storeWithEveryFile();
    const std::string before = readFile(machine.path() / "B/CUSTFILE.DAT");
    const std::string control = readFile(machine.path() / "C/CONTROL.DAT");
    // Each bad CSV must give status 1 and exactly its message, and must leave the customer file as
    // it was.
    for (const auto& c : cases) {
        const Outcome outcome = importFile(machine, "CUSTFILE.DAT", c.csv);
        EXPECT_EQ(outcome.status, 1) << c.error;
        EXPECT_EQ(outcome.err, std::string("error: ") + c.error + "\n");
        EXPECT_EQ(readFile(machine.path() / "B/CUSTFILE.DAT"), before) << c.error;
    }
    // Neither the control record nor a working file shows any trace of the refused imports.
    EXPECT_EQ(readFile(machine.path() / "C/CONTROL.DAT"), control);
    EXPECT_FALSE(std::filesystem::exists(machine.path() / "B/CUSTFILE.TMP"));

    const Outcome exported = exportFile(machine, "FILEKEYS.DAT");
    const Outcome twice = importFile(
        machine, "FILEKEYS.DAT", exported.out + exported.out.substr(exported.out.find('\n') + 1));
    EXPECT_EQ(twice.err, "error: line 3: FILEKEYS.DAT has only the row of record 79\n");
}

// The import's working file is its own: anything at its name stops it, untouched.
TEST(RecordTransfer, ImportNeverWritesOverNorRemovesAFileInTheWay) {
    TempDir machine = storeWithEveryFile();
    const Outcome exported = exportFile(machine, "CUSTFILE.DAT");
    // A lower-case name blocks the import too, so the working name is matched without regard to
    // case.
    machine.write("B/custfile.tmp", "someone's");
    const std::string before = readFile(machine.path() / "B/CUSTFILE.DAT");

    const Outcome outcome = importFile(machine, "CUSTFILE.DAT", exported.out);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "error: B:CUSTFILE.TMP: file already exists\n");
    EXPECT_EQ(readFile(machine.path() / "B/custfile.tmp"), "someone's");
    EXPECT_EQ(readFile(machine.path() / "B/CUSTFILE.DAT"), before);
}

TEST(RecordTransfer, AFailedWriteLeavesTheOldFileInPlace) {
    TempDir machine = storeWithEveryFile();
    const Outcome exported = exportFile(machine, "CUSTFILE.DAT");
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The configuration gives drive B a free-space figure too small for the working copy, so the
    // write fails as a full disk.
    machine.write("machine.conf", "drive-B-free = 200\n");
    const std::string before = readFile(machine.path() / "B/CUSTFILE.DAT");

    const Outcome outcome = importFile(machine, "CUSTFILE.DAT", exported.out);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "error: B:CUSTFILE.TMP: disk full\n");
    EXPECT_EQ(readFile(machine.path() / "B/CUSTFILE.DAT"), before);
    EXPECT_FALSE(std::filesystem::exists(machine.path() / "B/CUSTFILE.TMP"));
}

TEST(RecordTransfer, ControlRecordMustBeWholeAndNameRealDrives) {
    TempDir machine = makeMachineDir();
    Outcome outcome = exportFile(machine, "JOURNAL.DAT");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "error: CONTROL.DAT: file not found\n");
    // A failed export must not create the control file it looked for.
    EXPECT_FALSE(std::filesystem::exists(machine.path() / "C/CONTROL.DAT"));

    // One byte short of a 128-byte record is refused, even by an import given empty CSV.
    machine.write("C/CONTROL.DAT", std::string(127, 'C'));
    outcome = importFile(machine, "JOURNAL.DAT", "");
    EXPECT_EQ(outcome.err, "error: CONTROL.DAT: shorter than one record of 128 bytes\n");

    records::ControlRecord control;
    // Each export checks only the drive its file needs, so each file reports its own drive field.
    control.customerDrive = '\0';
    machine.write("C/CONTROL.DAT", text(records::encodeControlRecord(control)));
    outcome = exportFile(machine, "CUSTFILE.DAT");
    EXPECT_EQ(outcome.err, "error: CONTROL.DAT: customerDrive is not a drive letter (code 0)\n");
    outcome = exportFile(machine, "SUBINV.DAT");
    EXPECT_EQ(outcome.err, "error: CONTROL.DAT: salesItemDrive is not a drive letter (code 0)\n");

    // A diskette installation keeps the year-to-date totals on B.
    control.salesItemDrive = control.customerDrive = control.inventoryDrive = 'B';
    machine.write("C/CONTROL.DAT", text(records::encodeControlRecord(control)));
    outcome = exportFile(machine, "SJYTDCAT.DAT");
    EXPECT_EQ(outcome.err, "error: B:SJYTDCAT.DAT: file not found\n");
    // A single 254-byte record is one set short by three records; export fills them with zeros and
    // warns.
    machine.write("B/SJYTDCAT.DAT", std::string(254, '\0'));
    outcome = exportFile(machine, "SJYTDCAT.DAT");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "warning: SJYTDCAT.DAT: the last set lacks 3 records, exported as "
                           "zeros; an import writes them\n");

    outcome = exportFile(machine, "CONTROL.DAT");
    EXPECT_EQ(outcome.err, "error: CONTROL.DAT is not a record file export handles (CUSTFILE.DAT, "
                           "INVENTRY.DAT, JOURNAL.DAT, SUBINV.DAT, FILEKEYS.DAT, SJYTDCAT.DAT)\n");
    std::ostringstream out, err;
    EXPECT_EQ(runExportCommand({"--machine", (machine.path() / "none").string(), "JOURNAL.DAT"},
                               out, err),
              1);
    EXPECT_TRUE(err.str().starts_with("error: no machine directory ")) << err.str();
}

} // namespace
} // namespace vantro::tools
