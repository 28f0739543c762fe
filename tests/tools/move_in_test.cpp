/*
 * Builds a copy of an old installation in a temporary folder for each table case and runs the
 * vantro program's setup with --from on it. It checks the exit status, the messages, that no byte
 * of the copy changed, and what arrives on drive C. The demo stores made by setup --demo, once for
 * a hard disk and once for diskettes, supply the expected files. A case without expected files
 * must leave no store at all. A second test checks that --from refuses a target inside the copy,
 * refuses --demo, and refuses a missing value.
 */
#include "records/category_totals.h"
#include "support/run_vantro.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::runVantro;
using testsupport::TempDir;

using Files = testsupport::FileTree;

// Reads every file under the machine's folder for one drive letter, for example store/C.
Files driveOf(const fs::path& machine, char drive) {
    return testsupport::readTree(machine / std::string(1, drive));
}

// A set of category totals dated `day`, every category's first value `value`.
std::string categorySet(std::int16_t day, float value) {
    std::string bytes;
    // Each record is encoded alone and appended, so the string is kRecordsPerSet records in file
    // layout.
    for (std::size_t k = 0; k < records::kRecordsPerSet; ++k) {
        records::CategoryRecord record;
        record.values[0] = value;
        record.dateWord = day;
        const auto encoded = records::encodeCategoryRecord(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// The demo store on a hard disk and on diskettes, made once for the whole table.
struct DemoStores {
    TempDir temp;
    Files hardDisk, master, data;
    // Runs setup twice, with and without --diskette; the diskette store is read from drives A and
    // B, the hard-disk store from C.
    DemoStores() {
        EXPECT_EQ(runVantro({"setup", (temp.path() / "hd").string(), "--demo"}).exitStatus, 0);
        EXPECT_EQ(
            runVantro({"setup", (temp.path() / "fd").string(), "--demo", "--diskette"}).exitStatus,
            0);
        hardDisk = driveOf(temp.path() / "hd", 'C');
        master = driveOf(temp.path() / "fd", 'A');
        data = driveOf(temp.path() / "fd", 'B');
    }
};

// Writes each file under old/ followed by folder, which callers pass empty or ending in a slash;
// with lowerCase, only the file name is lowered, never the folder.
void writeAll(const TempDir& temp, const std::string& folder, const Files& files,
              bool lowerCase = false) {
    for (const auto& [name, bytes] : files) {
        std::string written = name;
        if (lowerCase)
            for (char& c : written)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        temp.write("old/" + folder + written, bytes);
    }
}

// The demo's data files (programs and set-up's own texts apart) plus what an old PC
// also holds: an export, the printer output, a program and a note.
Files oldPcFiles(const Files& demo) {
    Files files;
    for (const char* name : {"CONTROL.DAT", "JOURNAL.DAT", "CUSTFILE.DAT", "SUBINV.DAT",
                             "INVENTRY.DAT", "FILEKEYS.DAT", "SJYTDCAT.DAT", "MASK1.DIF"})
        files[name] = demo.at(name);
    // The four extra files each draw a different reason for being left out in the first case's
    // messages.
    files["DA113026.DIF"] = "export";
    files["LPT1.PRN"] = "printed";
    files["OBRIN.EXE"] = "old program";
    files["NOTES.TXT"] = "owner's notes";
    return files;
}

// How to fill old/, the exit status setup must give, texts that must each appear somewhere in its
// output or error, and the files expected on C; a null expectedOnC means the copy is refused.
struct Case {
    std::string name;
    std::function<void(const TempDir&, const DemoStores&)> makeCopy; // under old/
    int exitStatus;
    std::vector<std::string> told;                       // on standard output, or error
    std::function<Files(const DemoStores&)> expectedOnC; // checked byte for byte
};

// The year-to-date file holds one set; the archive holds three: an all-zero set dated 0, then days
// 333 and 334.
const std::string kYearToDate = categorySet(334, 12.5f);
const std::string kArchive = categorySet(0, 0) + categorySet(333, 10) + categorySet(334, 12.5f);

// The diskette store's control record with the bytes at offsets 96, 97 and 98 set to 'C'; the
// string is taken by value, so the demo's copy stays unchanged.
std::string withDataOnC(std::string control) {
    control[96] = control[97] = control[98] = 'C';
    return control;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"one folder in upper case",
         [](const TempDir& t, const DemoStores& d) { writeAll(t, "", oldPcFiles(d.hardDisk)); },
         0,
         {"store: VANTRO VIDEO & GAMES", "left out DA113026.DIF: a spreadsheet export",
          "left out LPT1.PRN: printer output", "left out OBRIN.EXE: a program file",
          "left out NOTES.TXT: not a file of the store", "check: the store is sound"},
         [](const DemoStores& d) { return d.hardDisk; }},
        {"one folder in lower case",
         [](const TempDir& t, const DemoStores& d) {
             writeAll(t, "", oldPcFiles(d.hardDisk), true);
         },
         0,
         {"brought C/JOURNAL.DAT from journal.dat", "left out da113026.dif: a spreadsheet export"},
         // The same store as the demo, every file of it.
         [](const DemoStores& d) { return d.hardDisk; }},
        {"diskettes in two folders with an archive diskette",
         [](const TempDir& t, const DemoStores& d) {
             writeAll(t, "Master/", d.master);
             writeAll(t, "data/", d.data, true);
             // The year-to-date file is written at the lower-case name the data folder uses, and
             // the archive diskette's copy goes into its own folder.
             t.write("old/data/sjytdcat.dat", kYearToDate);
             t.write("old/Archive/SJYTDCAT.DAT", kArchive);
         },
         0,
         {"year-to-date: 1 set in data/sjytdcat.dat",
          "archive: 2 archived days in Archive/SJYTDCAT.DAT", "check: the store is sound"},
         [](const DemoStores& d) {
             Files c = d.data;
             c["CONTROL.DAT"] = withDataOnC(d.data.at("CONTROL.DAT"));
             c["MASK1.DIF"] = d.master.at("MASK1.DIF");
             // Worked: kYearToDate is one set, so dropping that many bytes from kArchive skips its
             // zero set and keeps days 333 and 334 behind the year, matching the two archived days
             // reported.
             c["SJYTDCAT.DAT"] = kYearToDate + kArchive.substr(kYearToDate.size());
             return c;
         }},
        {"a torn journal moves in as it is, and the check tells",
         [](const TempDir& t, const DemoStores& d) {
             Files files = oldPcFiles(d.hardDisk);
             // Twenty extra bytes make a partial last record; setup still moves the store in, but
             // it exits with status 2 and reports it.
             files["JOURNAL.DAT"] += std::string(20, 'x');
             writeAll(t, "C/", files);
         },
         2,
         {"JOURNAL.DAT: a partial last record of 20 bytes", "store moved in to"},
         [](const DemoStores& d) {
             Files c = d.hardDisk;
             c["JOURNAL.DAT"] += std::string(20, 'x');
             return c;
         }},
        {"two different control records are refused",
         [](const TempDir& t, const DemoStores& d) {
             writeAll(t, "one/", oldPcFiles(d.hardDisk));
             // The data diskette's control record differs from the hard disk's, so the two folders
             // give two control records and setup must refuse.
             t.write("old/two/control.dat", d.data.at("CONTROL.DAT"));
         },
         1,
         {"two different control records", "one/CONTROL.DAT", "two/control.dat"},
         nullptr},
        {"a copy without a control record is refused",
         [](const TempDir& t, const DemoStores& d) {
             Files files = oldPcFiles(d.hardDisk);
             files.erase("CONTROL.DAT");
             writeAll(t, "", files);
         },
         1,
         {"no control record", "  CUSTFILE.DAT", "  NOTES.TXT"},
         nullptr},
    };
    return table;
}

// Each copy moves in (or is refused) without a byte of it changing; what arrives on
// C is the store's files byte for byte.
TEST(MoveIn, BringsAStoreFromACopyOfItsOldInstallation) {
    const DemoStores demo;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        c.makeCopy(temp, demo);
        // A snapshot of the copy, compared after setup to show that setup reads it without
        // writing.
        const Files before = testsupport::readTree(temp.path() / "old");
        const fs::path store = temp.path() / "store";
        const auto result =
            runVantro({"setup", store.string(), "--from", (temp.path() / "old").string()});
        EXPECT_EQ(result.exitStatus, c.exitStatus) << result.out << result.err;
        for (const std::string& text : c.told)
            EXPECT_NE((result.out + result.err).find(text), std::string::npos)
                << text << "\n"
                << result.out << result.err;
        EXPECT_EQ(testsupport::readTree(temp.path() / "old"), before);
        // A refused copy must leave no store folder behind.
        if (!c.expectedOnC) {
            EXPECT_FALSE(fs::exists(store));
            continue;
        }
        ASSERT_TRUE(fs::is_directory(store / "C"));
        const Files onC = driveOf(store, 'C');
        for (const auto& [name, bytes] : c.expectedOnC(demo))
            EXPECT_EQ(onC.count(name) ? onC.at(name) : "(missing)", bytes) << name;
        // C must hold as many files as the demo hard disk, so no extra file arrives beside the
        // expected ones.
        EXPECT_EQ(onC.size(), demo.hardDisk.size());
    }
}

TEST(MoveIn, RefusesToSetUpInsideTheCopyOrToMixInADemo) {
    const DemoStores demo;
    TempDir temp;
    writeAll(temp, "", oldPcFiles(demo.hardDisk));
    const Files before = testsupport::readTree(temp.path() / "old");
    const std::string from = (temp.path() / "old").string();
    // Each call must be refused with status 1 and its message; afterwards the copy is unchanged
    // and no new folder exists.
    for (const auto& [args, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"setup", (temp.path() / "old" / "new").string(), "--from", from}, "overlap"},
             {{"setup", (temp.path() / "new").string(), "--from", from, "--demo"}, "no --demo"},
             {{"setup", (temp.path() / "new").string(), "--from"}, "needs a value"}}) {
        const auto result = runVantro(args);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
    EXPECT_EQ(testsupport::readTree(temp.path() / "old"), before);
    EXPECT_FALSE(fs::exists(temp.path() / "new"));
}

} // namespace
} // namespace vantro
