#include "tools/setup_command.h"

#include "common/program_table.h"
#include "platform/core/store_lock.h"
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/index_builder.h"
#include "records/memory_record_io.h"
#include "records/record_file.h"
#include "tools/backup_folder.h"
#include "tools/demo_store.h"
#include "tools/dif_template.h"
#include "tools/manual_text.h"
#include "tools/standard_printer_codes.h"
#include "tools/store_layout.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vantro::tools {
namespace {

struct SetupOptions {
    StoreLayout layout;
    bool demo = false;
    bool force = false;
    bool mono = false;
    std::string storeName = "VANTRO VIDEO & GAMES";
    std::string address1 = "120 MAIN STREET";
    std::string address2 = "SPRINGFIELD";
    std::string address3 = "TEL (555) 555-0142";
};

constexpr const char* kEmptyDataFiles[] = {"CUSTFILE.DAT", "INVENTRY.DAT", "SUBINV.DAT",
                                           "JOURNAL.DAT", "FILEKEYS.DAT"};

std::string takeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
}

void checkWidth(const std::string& what, const std::string& text, std::size_t width) {
    if (text.size() > width)
        throw std::invalid_argument(what + " holds at most " + std::to_string(width) +
                                    " characters");
}

SetupOptions parseOptions(const std::vector<std::string>& args) {
    SetupOptions options;
    bool haveDir = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--demo")
            options.demo = true;
        else if (arg == "--diskette")
            options.layout.diskette = true;
        else if (arg == "--force")
            options.force = true;
        else if (arg == "--mono")
            options.mono = true;
        else if (arg == "--store-name")
            options.storeName = takeValue(args, i);
        else if (arg == "--address1")
            options.address1 = takeValue(args, i);
        else if (arg == "--address2")
            options.address2 = takeValue(args, i);
        else if (arg == "--address3")
            options.address3 = takeValue(args, i);
        else if (arg.empty())
            throw std::invalid_argument("setup needs a directory, not an empty name");
        else if (!arg.starts_with("--") && !haveDir) {
            options.layout.machineDir = arg;
            haveDir = true;
        } else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (!haveDir) throw std::invalid_argument("setup needs a directory");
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
    void addMachineFile(const std::string& name, std::string bytes) {
        files_.push_back({name, std::move(bytes)});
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
    if (!std::filesystem::exists(dir, ec)) return;
    if (!std::filesystem::is_directory(dir, ec))
        throw std::runtime_error(dir.string() + " exists and is not a directory");
    if (!isEmptyMachineDir(dir) && !options.force)
        throw std::runtime_error(dir.string() + " is not empty (--force sets it up anew)");
}

// The demo store's record files, its key index built as the index rebuild builds
// it, and the day's category totals as the sales screen leaves them.
void addDemoFiles(StoreFiles& files, records::ControlRecord& control) {
    DemoStore demo = makeDemoStore();
    auto customers = records::recordFileBytes(demo.customers, records::encodeCustomerRecord);
    auto inventory = records::recordFileBytes(demo.inventory, records::encodeInventoryRecord);
    files.addData("CUSTFILE.DAT", customers);
    files.addData("INVENTRY.DAT", inventory);
    files.addData("JOURNAL.DAT",
                  records::recordFileBytes(demo.journal, records::encodeJournalRecord));
    files.addData("SUBINV.DAT",
                  records::recordFileBytes(demo.salesItems, records::encodeSalesItemRecord));
    control.journalCount = static_cast<std::int16_t>(demo.journal.size());
    control.salesRecordCount = static_cast<std::int16_t>(demo.salesItems.size());

    records::MemoryRecordIo data;
    constexpr int kInventorySlot = 1, kCustomerSlot = 2, kIndexSlot = 3;
    data.open(kInventorySlot, records::kInventoryRecordLength, inventory);
    data.open(kCustomerSlot, records::kCustomerRecordLength, customers);
    records::IndexBuilder index(records::KeptRecords{});
    index.fileInventory(data, kInventorySlot, {});
    index.fileCustomers(data, kCustomerSlot, {});
    data.open(kIndexSlot, records::kKeyBlockLength, index.bytes());
    records::writeCategoryTotalsSet(data, kIndexSlot, records::dailySetRecords, demo.dailySet);
    files.addData("FILEKEYS.DAT", data.bytes(kIndexSlot));
}

StoreFiles storeFiles(const SetupOptions& options) {
    const StoreLayout& layout = options.layout;
    StoreFiles files(layout);
    files.addMachineFile("machine.conf", machineConf(layout));
    // Every program of the suite needs its program file, for the drive search.
    for (const common::ProgramInfo& program : common::kProgramTable)
        files.add(layout.programDrive(), std::string(program.name) + ".EXE",
                  "VANTRO program " + std::string(program.name) + "\r\n");

    records::ControlRecord control = controlRecord(options);
    if (options.demo) {
        addDemoFiles(files, control);
    } else {
        for (const char* name : kEmptyDataFiles)
            files.addData(name, std::string());
    }
    files.addData("CONTROL.DAT", records::encodeControlRecord(control));

    std::string dif;
    for (const std::string& line : difTemplateLines())
        dif += line + "\r\n";
    files.add(layout.programDrive(), "MASK1.DIF", dif);
    files.addData("rovena.pcl", withCrLf(manualText()));
    files.addData("MOKSEN", withCrLf(noticeText()));
    return files;
}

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
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Over an earlier store only the set-up's own files are written; one that holds
// other bytes than the set-up writes (a store's data, changed settings) first moves
// to the backup folder. Nothing else is touched.
void createStore(const SetupOptions& options, BackupFolder& backup) {
    const std::filesystem::path& dir = options.layout.machineDir;
    for (char drive : {'A', 'B', 'C'})
        std::filesystem::create_directories(dir / std::string(1, drive));
    const StoreFiles files = storeFiles(options);
    for (const StoreFile& file : files.files()) {
        const std::filesystem::path path = dir / file.relative;
        const std::optional<std::string> before = existingBytes(path);
        if (before && *before != file.bytes) backup.moveIn(file.relative);
        writeBytes(path, file.bytes);
    }
}

void tellMoves(const BackupFolder& backup, std::ostream& out) {
    for (const std::filesystem::path& file : backup.moved())
        out << "moved " << file.string() << " to " << (backup.folder() / file).string() << "\n";
}

} // namespace

int runSetupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        SetupOptions options = parseOptions(args);
        checkTarget(options);
        std::filesystem::create_directories(options.layout.machineDir);
        const auto lock = platform::StoreLock::acquire(
            options.layout.machineDir, options.force ? "vantro setup --force" : "vantro setup");
        BackupFolder backup(options.layout.machineDir, std::chrono::system_clock::now());
        try {
            createStore(options, backup);
        } catch (const std::exception&) {
            tellMoves(backup, out);
            throw;
        }
        tellMoves(backup, out);
        out << "store set up in " << options.layout.machineDir.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return 1;
    }
}

} // namespace vantro::tools
