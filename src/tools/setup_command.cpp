/*
 * Implements vantro setup. It first builds in memory every file a machine directory needs:
 * machine.conf, a program file for each entry of the program table, the control record, empty or
 * demo data files, a DIF template and two text files. It then writes them under the drive folders
 * A, B and C. With --from, files brought from an old installation replace the data drive's files
 * of the same name, and the check command runs on the result. Over an existing store, a file whose
 * bytes would change first moves to a backup folder. All writing happens under the store lock.
 */
#include "tools/setup_command.h"

#include "common/program_table.h"
#include "platform/core/file_names.h"
#include "platform/core/store_lock.h"
#include "records/control_record.h"
#include "tools/backup_folder.h"
#include "tools/check_command.h"
#include "tools/demo_store.h"
#include "tools/dif_template.h"
#include "tools/manual_text.h"
#include "tools/move_in.h"
#include "tools/standard_printer_codes.h"
#include "tools/store_layout.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vantro::tools {
namespace {

// The defaults fill the control record when no store options are given. parseOptions holds each
// text to the width of its field.
struct SetupOptions {
    StoreLayout layout;
    bool demo = false;
    bool force = false;
    bool mono = false;
    std::string storeName = "VANTRO VIDEO & GAMES";
    std::string address1 = "120 MAIN STREET";
    std::string address2 = "SPRINGFIELD";
    std::string address3 = "TEL (555) 555-0142";
    // A copy of an old installation whose store moves in (--from).
    std::optional<std::filesystem::path> from;
};

// Written empty only when there is no --demo; a demo store supplies its own data files.
constexpr const char* kEmptyDataFiles[] = {"CUSTFILE.DAT", "INVENTRY.DAT", "SUBINV.DAT",
                                           "JOURNAL.DAT", "FILEKEYS.DAT"};

constexpr OptionSpec kOptions[] = {
    {"--demo", "", "fills the store with demonstration customers, items and sales"},
    {"--diskette", "", "a diskette installation: programs on A, data on B, no drive C"},
    {"--store-name", "TEXT", "the store's name on printouts (at most 25 characters)"},
    {"--address1", "TEXT", "the first address line (at most 25 characters)"},
    {"--address2", "TEXT", "the second address line (at most 14 characters)"},
    {"--address3", "TEXT", "the third address line (at most 20 characters)"},
    {"--mono", "", "a monochrome display"},
    {"--force", "", "sets up over a store; data it replaces moves to a backup folder"},
    {"--from", "FOLDER", "moves in a store from a copy of its old installation (hard disk)"},
};

// The width is counted in bytes of the string, so a character that takes several bytes uses up
// more than one place.
void checkWidth(const std::string& what, const std::string& text, std::size_t width) {
    if (text.size() > width)
        throw std::invalid_argument(what + " holds at most " + std::to_string(width) +
                                    " characters");
}

// A store moving in keeps its own control record: its name, letterhead and display.
bool givesStoreDetails(const Arguments& arguments) {
    constexpr std::string_view kDetails[] = {"--store-name", "--address1", "--address2",
                                             "--address3", "--mono"};
    return std::any_of(std::begin(kDetails), std::end(kDetails),
                       [&](std::string_view option) { return arguments.has(option); });
}

SetupOptions parseOptions(const std::vector<std::string>& args) {
    const Arguments arguments = readArguments(args, kSetupCommand);
    const std::vector<std::string>& operands = arguments.operands();
    if (operands.empty()) throw UsageError("setup needs a directory");
    if (operands.size() > 1) throw UsageError("unexpected argument " + operands[1]);
    if (operands.front().empty()) throw UsageError("setup needs a directory, not an empty name");
    SetupOptions options;
    options.layout.machineDir = operands.front();
    options.demo = arguments.has("--demo");
    options.layout.diskette = arguments.has("--diskette");
    options.force = arguments.has("--force");
    options.mono = arguments.has("--mono");
    options.storeName = arguments.value("--store-name").value_or(options.storeName);
    options.address1 = arguments.value("--address1").value_or(options.address1);
    options.address2 = arguments.value("--address2").value_or(options.address2);
    options.address3 = arguments.value("--address3").value_or(options.address3);
    if (const auto from = arguments.value("--from")) options.from = *from;
    // With --from, options that shape the control record or the layout are refused, because the
    // brought files supply the store's own.
    if (options.from && (options.demo || options.layout.diskette || givesStoreDetails(arguments)))
        throw UsageError("--from sets up a hard disk with the store's own control "
                         "record: no --demo, --diskette or store options");
    // These width checks run after the --from test, so with --from they only ever see the
    // defaults.
    checkWidth("--store-name", options.storeName, 25);
    checkWidth("--address1", options.address1, 25);
    checkWidth("--address2", options.address2, 14);
    checkWidth("--address3", options.address3, 20);
    return options;
}

// One file the set-up writes: its path relative to the machine directory and bytes.
struct StoreFile {
    std::filesystem::path relative;
    std::string bytes;
};

// Gathers files in the order they are added. Paths are relative to the machine directory and start
// with a one-letter drive folder; for example add('B', "X.DAT", ...) gives B/X.DAT. The layout is
// held by reference and must outlive this object.
class StoreFiles {
  public:
    explicit StoreFiles(const StoreLayout& layout) : layout_(layout) {}

    void add(char drive, const std::string& name, std::string bytes) {
        files_.push_back({std::filesystem::path(std::string(1, drive)) / name, std::move(bytes)});
    }
    void add(char drive, const std::string& name, std::span<const std::uint8_t> bytes) {
        add(drive, name, std::string(bytes.begin(), bytes.end()));
    }
    void addData(const std::string& name, std::string bytes) {
        add(layout_.dataDrive(), name, std::move(bytes));
    }
    void addData(const std::string& name, std::span<const std::uint8_t> bytes) {
        add(layout_.dataDrive(), name, bytes);
    }
    // machine.conf sits in the machine directory itself, outside every drive folder.
    void addMachineFile(const std::string& name, std::string bytes) {
        files_.push_back({name, std::move(bytes)});
    }
    // The file of that name on the data drive replaced by the bytes, or added.
    void replaceData(const std::string& name, std::string bytes) {
        const std::filesystem::path relative =
            std::filesystem::path(std::string(1, layout_.dataDrive())) / name;
        // Paths are compared whole and exactly, case included.
        for (StoreFile& file : files_) {
            if (file.relative == relative) {
                file.bytes = std::move(bytes);
                return;
            }
        }
        files_.push_back({relative, std::move(bytes)});
    }
    const std::vector<StoreFile>& files() const { return files_; }

  private:
    const StoreLayout& layout_;
    std::vector<StoreFile> files_;
};

// Text files of the PC end their lines with CR LF.
std::string withCrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The leading # lines list the values each setting accepts. The data drive becomes the current
// drive, and a diskette layout marks drive C missing.
std::string machineConf(const StoreLayout& layout) {
    std::string text =
        "# Settings of the emulated PC of this store.\n"
        "# printer = ready | absent | not-ready | busy | paper-out | timeout | "
        "fault\n"
        "# printer-output = FILE (in this directory, or an absolute path or device) or\n"
        "#   |COMMAND (e.g. |lp)\n"
        "# drive-X = ok | not-ready | missing; drive-X-free = BYTES\n";
    text += "current-drive = " + std::string(1, layout.dataDrive()) + "\n";
    text += "printer = ready\nprinter-output = LPT1.PRN\n";
    if (layout.diskette) text += "drive-C = missing\n";
    return text;
}

records::ControlRecord controlRecord(const SetupOptions& options) {
    // Fields not set below keep the values of ControlRecord{}.
    records::ControlRecord control{};
    control.storeNameCoded = records::encodeStoreName(options.storeName);
    control.addressLine1 = options.address1;
    control.addressLine2 = options.address2;
    control.addressLine3 = options.address3;
    const platform::PrinterCodes& codes = kStandardPrinterCodes;
    control.printerLeadIn = codes.leadIn;
    control.enlargedOn = codes.enlargedOn;
    control.enlargedOff = codes.enlargedOff;
    control.condensedOn = codes.condensedOn;
    control.condensedOff = codes.condensedOff;
    control.printerSetup = codes.reset;
    // The three drive fields all receive the data drive, because every record file is written
    // there.
    char data = options.layout.dataDrive();
    control.salesItemDrive = data;
    control.customerDrive = data;
    control.inventoryDrive = data;
    control.displayType = options.mono ? 'M' : 'C';
    control.bellFlag = ' ';
    return control;
}

// Empty but for the lock file that an earlier command leaves behind.
bool isEmptyMachineDir(const std::filesystem::path& dir) {
    std::error_code ec;
    // A read error ends the loop and is thrown after it, so a directory that cannot be listed is
    // never taken as empty.
    for (std::filesystem::directory_iterator entry(dir, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        if (entry->path().filename() != platform::kStoreLockFile) return false;
    }
    if (ec) throw std::runtime_error("cannot read " + dir.string() + ": " + ec.message());
    return true;
}

void checkTarget(const SetupOptions& options) {
    const auto& dir = options.layout.machineDir;
    std::error_code ec;
    // A missing directory is accepted; runSetupCommand creates it later.
    if (!std::filesystem::exists(dir, ec)) return;
    if (!std::filesystem::is_directory(dir, ec))
        throw std::runtime_error(dir.string() + " exists and is not a directory");
    // With --force a non-empty directory is accepted. createStore then writes only the set-up's
    // own files and moves any that would change into the backup folder.
    if (!isEmptyMachineDir(dir) && !options.force)
        throw std::runtime_error(dir.string() + " is not empty (--force sets it up anew)");
}

// The demo store's files, the month rung up through the programs' own recording.
void addDemoFiles(StoreFiles& files, records::ControlRecord& control, const StoreLayout& layout) {
    // Days are archived only in a hard-disk layout.
    const records::YearToDateFile yearToDate{.drive = std::string(1, layout.dataDrive()) + ":",
                                             .archivesDays = !layout.diskette};
    DemoStore demo = makeDemoStore(control, yearToDate);
    for (const auto& [name, bytes] : demo.files) {
        // The demo's control record goes back through control instead, and storeFiles encodes it
        // after this function returns.
        if (name == "CONTROL.DAT") continue; // written with the store's other details
        // A name such as "A:FILE" goes into that drive's folder without its prefix; every other
        // name goes to the data drive.
        if (name.size() > 2 && name[1] == ':')
            files.add(name[0], name.substr(2), bytes);
        else
            files.addData(name, bytes);
    }
    control = demo.control;
}

StoreFiles storeFiles(const SetupOptions& options, const std::vector<BroughtFile>& brought) {
    const StoreLayout& layout = options.layout;
    StoreFiles files(layout);
    files.addMachineFile("machine.conf", machineConf(layout));
    // Every program of the suite needs its program file, for the drive search.
    for (const common::ProgramInfo& program : common::kProgramTable)
        files.add(layout.programDrive(), std::string(program.name) + ".EXE",
                  "VANTRO program " + std::string(program.name) + "\r\n");

    records::ControlRecord control = controlRecord(options);
    if (options.demo) {
        addDemoFiles(files, control, layout);
    } else {
        for (const char* name : kEmptyDataFiles)
            files.addData(name, std::string());
    }
    // Added after the data files, so with --demo it carries the record as the demo left it.
    files.addData("CONTROL.DAT", records::encodeControlRecord(control));

    std::string dif;
    for (const std::string& line : difTemplateLines())
        dif += line + "\r\n";
    files.add(layout.programDrive(), "MASK1.DIF", dif);
    files.addData("rovena.pcl", withCrLf(manualText()));
    files.addData("MOKSEN", withCrLf(noticeText()));
    // Brought files come last. Each one replaces a data-drive file of the exact same path,
    // CONTROL.DAT included, or is added as a new file.
    for (const BroughtFile& file : brought)
        files.replaceData(file.name, file.bytes);
    return files;
}

// Returns nothing when the file cannot be opened, which createStore treats as no earlier file. A
// read that fails part way throws instead.
std::optional<std::string> existingBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream is closed before it is tested, so a failure while flushing is caught as well.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The file as the store spells it: a name the programs see whatever its case is the same
// file, never a second one beside it.
std::filesystem::path storeSpelling(const std::filesystem::path& dir,
                                    const std::filesystem::path& relative) {
    std::error_code ec;
    // An exact name that already exists is used as it stands, even a link whose target is missing.
    if (std::filesystem::symlink_status(dir / relative, ec).type() !=
        std::filesystem::file_type::not_found)
        return relative;
    const std::string wanted = relative.filename().string();
    // Otherwise the first entry whose name is equal apart from case is used. A folder that cannot
    // be read leaves the name as it was given.
    for (std::filesystem::directory_iterator entry(dir / relative.parent_path(), ec), end;
         !ec && entry != end; entry.increment(ec)) {
        const std::string found = entry->path().filename().string();
        if (platform::sameNameIgnoringCase(found, wanted)) return relative.parent_path() / found;
    }
    return relative;
}

// Over an earlier store only the set-up's own files are written; one that holds
// other bytes than the set-up writes (a store's data, changed settings) first moves
// to the backup folder. Nothing else is touched.
void createStore(const SetupOptions& options, const std::vector<BroughtFile>& brought,
                 BackupFolder& backup) {
    const std::filesystem::path& dir = options.layout.machineDir;
    // All three drive folders are made for both layouts.
    for (char drive : {'A', 'B', 'C'})
        std::filesystem::create_directories(dir / std::string(1, drive));
    const StoreFiles files = storeFiles(options, brought);
    for (const StoreFile& file : files.files()) {
        const std::filesystem::path relative = storeSpelling(dir, file.relative);
        const std::filesystem::path path = dir / relative;
        const std::optional<std::string> before = existingBytes(path);
        // Only a file that exists with other bytes moves to the backup folder. Identical files are
        // rewritten in place, and absent ones are simply created.
        if (before && *before != file.bytes) backup.moveIn(relative);
        writeBytes(path, file.bytes);
    }
}

// The store is set up from the copy, never into it: neither holds the other.
void checkApart(const std::filesystem::path& dir, const std::filesystem::path& from) {
    // a is inside b when the path of a relative to b is non-empty and does not start with "..";
    // for example /s/store relative to /s is store, which is inside. Equal paths give ".", so they
    // also count as overlapping.
    const auto inside = [](const std::filesystem::path& a, const std::filesystem::path& b) {
        const std::filesystem::path relative = a.lexically_relative(b);
        return !relative.empty() && *relative.begin() != "..";
    };
    // Both paths are made absolute and resolved through existing links, so different spellings of
    // one place compare equal.
    const auto target = std::filesystem::weakly_canonical(std::filesystem::absolute(dir));
    const auto source = std::filesystem::weakly_canonical(std::filesystem::absolute(from));
    if (inside(target, source) || inside(source, target))
        throw std::runtime_error(dir.string() + " and " + from.string() +
                                 " overlap; the store is set up outside the copy");
}

void tellMoves(const BackupFolder& backup, std::ostream& out) {
    for (const std::filesystem::path& file : backup.moved())
        out << "moved " << file.string() << " to " << (backup.folder() / file).string() << "\n";
}

} // namespace

const CommandSpec kSetupCommand{
    .name = "setup",
    .operands = "DIR",
    .summary = "Creates a machine directory: its drives, program files and empty record files.",
    .options = kOptions,
};

int runSetupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kSetupCommand, err, [&] {
        SetupOptions options = parseOptions(args);
        // Checked before the source is read or anything is created, so a refused target is left
        // untouched.
        checkTarget(options);
        std::optional<StoreSource> source;
        std::vector<BroughtFile> brought;
        if (options.from) {
            // The source is read and its files gathered before the target directory is created or
            // locked.
            checkApart(options.layout.machineDir, *options.from);
            source = readStoreSource(*options.from);
            brought = broughtFiles(*source);
        }
        std::filesystem::create_directories(options.layout.machineDir);
        std::optional<platform::StoreLock> lock = platform::StoreLock::acquire(
            options.layout.machineDir, options.force ? "vantro setup --force" : "vantro setup");
        // The backup folder is given the current time. Whatever it moves is reported by tellMoves.
        BackupFolder backup(options.layout.machineDir, std::chrono::system_clock::now());
        try {
            createStore(options, brought, backup);
        } catch (const std::exception&) {
            tellMoves(backup, out);
            throw;
        }
        tellMoves(backup, out);
        if (!source) {
            out << "store set up in " << options.layout.machineDir.string() << "\n";
            return kExitDone;
        }
        // Reached only with --from; a fresh set-up has already returned above.
        reportMoveIn(*source, out);
        out << "store moved in to " << options.layout.machineDir.string() << "\n";
        lock.reset(); // the check reads the store as any reader does
        // Findings do not undo the move: the operator decides on vantro check --repair.
        return runCheckCommand({"--machine", options.layout.machineDir.string()}, out, err);
    });
}

} // namespace vantro::tools
