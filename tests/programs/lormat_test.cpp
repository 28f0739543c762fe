// LORMAT, the customer maintenance, run headless on small stores.
#include "programs/lormat_stores.h"
#include "records/customer_record.h"
#include "records/key_index.h"
#include "records/memory_record_io.h"
#include "support/key_steps.h"
#include "support/scenario.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vantro {
namespace {

using records::CustomerRecord;
using testsupport::enters;
using testsupport::TestStore;

// Fixed length of one customer record, used to cut CUSTFILE.DAT into records.
constexpr std::size_t kCustomerLength = records::kCustomerRecordLength;

// The encoded record as a string, the form store.read returns, so expected records compare byte
// for byte with the file.
std::string bytesOf(const CustomerRecord& c) {
    return testsupport::toString(records::encodeCustomerRecord(c));
}

// Every record number the chain of the customer names' letter files, empty slots left out.
std::vector<int> chain(const TestStore& store, char letter) {
    // The index is loaded as in-memory record file 1, cut into key blocks; slots below 1 are empty
    // and are dropped.
    const std::string index = store.read("FILEKEYS.DAT");
    records::MemoryRecordIo io;
    io.open(1, records::kKeyBlockLength, testsupport::toBytes(index));
    std::vector<int> filed;
    for (std::int16_t n :
         records::listKeys(io, 1, records::customerNameSection, records::keyLetterIndex(letter)))
        if (n >= 1) filed.push_back(n);
    return filed;
}

// The ten fields of the form as typed, then Y at "Correct (Y/N)? Y".
const std::string kNewJones = "jones, mary{Enter}12 Main St{Enter}Toronto ON{Enter}M5V2T6"
                              "5551234{Enter}12{Enter}{Enter}R1{Enter}{Enter}{Enter}{Enter}";
// After the name: the nine other fields kept, then Y at "Correct (Y/N)? Y".
const std::string kKeepTheRest = enters(10);

// The record kNewJones must produce in the LORMAT store: number 5 follows the four records filed,
// the name is upper-cased, and the telephone is stored as 555-1234 though it is typed without the
// dash.
CustomerRecord newJones() {
    CustomerRecord c;
    c.customerNumber = 5;
    c.name = "JONES, MARY";
    c.boxOrStreet = "12 Main St";
    c.cityProv = "Toronto ON";
    c.postalCode = "M5V2T6";
    c.telephone = "555-1234";
    c.taxNumber = 12;
    c.remarks1 = "R1";
    return c;
}

// One LORMAT run on a fresh LORMAT store: its keys, the records it must write, the chains it must
// leave and the screen rows it must show.
struct Scenario {
    const char* name;
    std::string keys;
    // Customer records the run wrote, as they must be; the rest stays as it was.
    std::map<int, std::string> written;
    // Chains that must file exactly these record numbers afterwards.
    std::map<char, std::vector<int>> chains;
    // Each row names a {Snap} counted from 1, a screen row and the text expected there.
    std::vector<testsupport::SnapRow> rows;
};

CustomerRecord withName(CustomerRecord c, const char* name) {
    c.name = name;
    return c;
}

// A deleted customer as expected here: the record's bytes with bytes 2 and 3 set to zero, and
// every other byte, name and balance included, kept.
std::string deleted(const CustomerRecord& c) {
    std::string bytes = bytesOf(c);
    bytes[2] = bytes[3] = '\0';
    return bytes;
}

TEST(Lormat, AddChangeDeleteAndRefusalsWriteExactlyTheirBytes) {
    const auto customers = testsupport::lormatCustomers();
    // SMITH with only the telephone changed, the one field the name-search scenario types into.
    CustomerRecord smithPhone = customers[1];
    smithPhone.telephone = "555-9876";
    // ChangeFoundByANameInAnyCase presses Enter at the number to search by name, passes four
    // fields and types the telephone. NAtCorrect types x, answers N, and replaces it with y;
    // Escape at the Correct question then returns to Remarks 3.
    const Scenario scenarios[] = {
        {"AddAppendsTheNextNumberAndFilesTheName",
         "{F1}" + kNewJones + "{Snap}",
         {{5, bytesOf(newJones())}},
         {{'J', {5}}},
         {{1, 13, "               Customer # 5 added"}}},
        {"ChangeToANewFirstLetterMovesTheSlot",
         "{F2}2{Enter}wilson, john{Enter}" + kKeepTheRest + "{Snap}",
         {{2, bytesOf(withName(customers[1], "WILSON, JOHN"))}},
         {{'S', {}}, {'W', {2}}},
         {{1, 13, "               CUSTOMER CHANGED"}}},
        {"ChangeFoundByANameInAnyCaseRewritesOnlyTheTypedField",
         "{F2}{Enter}Smith{Enter}" + enters(4) + "555-9876" + enters(6),
         {{2, bytesOf(smithPhone)}},
         {{'S', {2}}},
         {}},
        {"DeleteSetsTheNumberTo0AndEmptiesTheSlot",
         "{F3}2{Enter}Y{Snap}",
         {{2, deleted(customers[1])}},
         {{'S', {}}},
         {{1, 13, "               CUSTOMER DELETED"}}},
        {"DeleteAnsweredNWritesNothing", "{F3}2{Enter}{Enter}", {}, {{'S', {2}}}, {}},
        {"DeleteRefusesABalance",
         "{F3}1{Enter}{Snap}",
         {},
         {{'A', {1}}},
         {{1, 13, "               BALANCE NOT ZERO !!!"}}},
        {"DeleteRefusesRentalsOut",
         "{F3}{Enter}baker{Enter}{Snap}",
         {},
         {{'B', {4}}},
         {{1, 13, "               RENTALS OUT !!!"}}},
        {"ADeletedCustomerIsNotFound",
         "{F3}3{Enter}{Snap}",
         {},
         {},
         {{1, 16, "3 NOT FOUND !!!"}}},
        {"ANameMustStartWithALetter",
         "{F1}1abc{Enter}{Snap}{Enter}{Snap}{Esc}",
         {},
         {},
         {{1, 16, "THE NAME MUST START WITH A LETTER !!!"},
          {2, 16, "THE NAME MUST START WITH A LETTER !!!"}}},
        {"ATaxNumberAbove999IsAskedAgain",
         "{F1}x{Enter}{Enter}{Enter}{Enter}{Enter}1000{Snap}{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}",
         {},
         {},
         {{1, 16, "TAX # MUST BE 0 TO 999 !!!"}}},
        {"NAtCorrectGoesBackToTheNameAndEscapeToTheLastField",
         "{F1}x{Enter}" + enters(9) + "N{Snap}y{Enter}" + enters(9) + "{Esc}{Snap}r{Enter}{Enter}",
         {{5, bytesOf([] {
               // What the NAtCorrect run files: the name y upper-cased, remarks 3 as typed, and
               // every other field at its default.
               CustomerRecord c;
               c.customerNumber = 5;
               c.name = "Y";
               c.remarks3 = "r";
               return c;
           }())}},
         {{'X', {}}, {'Y', {5}}},
         // The field entry shows an empty field as its first place and the rest underlined.
         {{1, 4, "Customer Name     _______________________________________"},
          {2, 13, "Remarks 3         _______"}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Each scenario gets a fresh store, so no run sees another's writes.
        TestStore store;
        testsupport::writeLormatStore(store);
        const std::string customersBefore = store.read("CUSTFILE.DAT");
        auto run = testsupport::runScenario(store.machine(), "LORMAT", s.keys);
        testsupport::expectRun(run, "ended: waiting for a key in LORMAT", s.rows);
        // Record numbers listed in written must hold exactly those bytes; every other record of
        // CUSTFILE.DAT must be unchanged.
        testsupport::expectOnlyTheseRecords(customersBefore, store.read("CUSTFILE.DAT"),
                                            kCustomerLength, s.written, "CUSTFILE.DAT");
        // Only the letters a scenario lists are checked; for a changed name, both the old and the
        // new letter are listed.
        for (const auto& [letter, numbers] : s.chains)
            EXPECT_EQ(chain(store, letter), numbers) << letter;
        // Whatever the scenario did, the store check must find nothing.
        EXPECT_EQ(store.checkFindings(), "");
    }
}

// With no customer file, LORMAT opens straight in ADD; the first customer gets number 1, and the
// file then holds that one record and nothing else.
TEST(Lormat, AnEmptyCustomerFileStartsAtAdd) {
    TestStore store;
    auto run = testsupport::runScenario(store.machine(), "LORMAT", "{Snap}" + kNewJones);
    testsupport::expectRows(run, {{1, 1, "    C U S T O M E R   M A I N T E N A N C E      ADD"},
                                  {1, 3, "Customer #       (new)"}});
    CustomerRecord first = newJones();
    first.customerNumber = 1;
    EXPECT_EQ(store.read("CUSTFILE.DAT"), bytesOf(first));
    EXPECT_EQ(chain(store, 'J'), std::vector<int>{1});
    EXPECT_EQ(store.checkFindings(), "");
}

TEST(Lormat, The127thNameOfALetterGoesIntoANewBlockAtTheEnd) {
    // With 125 names the chain still has a free slot; with 126 the added name needs a new block,
    // so the index grows only in that case.
    for (int count : {125, 126}) {
        SCOPED_TRACE(count);
        TestStore store;
        testsupport::writeFullChainStore(store, count);
        const std::string indexBefore = store.read("FILEKEYS.DAT");
        testsupport::runScenario(store.machine(), "LORMAT", "{F1}King Kong{Enter}" + kKeepTheRest);
        const std::string index = store.read("FILEKEYS.DAT");
        std::vector<int> expected;
        for (int n = 1; n <= count + 1; ++n)
            expected.push_back(n);
        EXPECT_EQ(chain(store, 'K'), expected);
        // A full chain grows by one block at the end of the file, linked from its last.
        EXPECT_EQ(index.size(), indexBefore.size() + (count == 126 ? 254u : 0u));
        EXPECT_EQ(store.checkFindings(), "");
    }
}

TEST(Lormat, AFullFileOrDiskWritesNothing) {
    struct Case {
        const char* name;
        int customers; // KING 1 ... in a full chain of K
        const char* settings;
        std::string outcome;
        std::string extraIndexBytes; // what the index may grow by
    };
    // With 300 bytes free, the full chain's new index block of 254 zero bytes is still written,
    // but the customer record is not.
    const Case cases[] = {
        {"full disk", 3, "drive-C-free = 0", "ended: start NEVRIK", ""},
        {"room for the new block only", 126, "drive-C-free = 300", "ended: start NEVRIK",
         std::string(254, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStore store;
        testsupport::writeFullChainStore(store, c.customers);
        store.addMachineSettings(c.settings);
        const std::string customers = store.read("CUSTFILE.DAT");
        const std::string index = store.read("FILEKEYS.DAT");
        auto run = testsupport::runScenario(store.machine(), "LORMAT",
                                            "{F1}King Kong{Enter}" + kKeepTheRest);
        EXPECT_EQ(run.result.lastErrorLine(), c.outcome);
        EXPECT_EQ(store.read("CUSTFILE.DAT"), customers);
        EXPECT_EQ(store.read("FILEKEYS.DAT"), index + c.extraIndexBytes);
        EXPECT_EQ(store.checkFindings(), "");
    }

    TestStore full;
    // 32,767 records of zeros: deleted customers, but the file holds no more.
    full.write("CUSTFILE.DAT", std::string(32767 * kCustomerLength, '\0'));
    // F1 on the full file shows the message right away, and the file keeps its size of 32,767
    // records.
    auto run = testsupport::runScenario(full.machine(), "LORMAT", "{F1}{Snap}");
    testsupport::expectRows(run, {{1, 13, "               CUSTOMER FILE FULL !!!"}});
    EXPECT_EQ(full.read("CUSTFILE.DAT").size(), 32767 * kCustomerLength);
}

TEST(Lormat, TheMenuHandsOverToTheProgramsAroundIt) {
    // The cases share one store and check only how each run ends.
    TestStore store;
    testsupport::writeLormatStore(store);
    struct Case {
        const char* keys;
        const char* outcome;
    };
    for (const Case& c : {Case{"{F4}", "ended: waiting for a key in DUNVEL"},
                          Case{"{F5}", "ended: waiting for a key in PARQUIN"},
                          Case{"{F6}", "ended: start WENDRA"}, Case{"{F7}", "ended: start OBRIN"},
                          Case{"{Esc}", "ended: start OBRIN"}}) {
        auto run = testsupport::runScenario(store.machine(), "LORMAT", c.keys);
        EXPECT_EQ(run.result.lastErrorLine(), c.outcome) << c.keys;
    }
}

} // namespace
} // namespace vantro
