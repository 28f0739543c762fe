#include "tools/setup_command.h"

#include "index_rebuild/index_builder.h"
#include "records/category_totals.h"
#include "records/control_record.h"
#include "records/memory_record_io.h"
#include "records/record_file.h"
#include "tools/demo_store.h"
#include "tools/dif_template.h"
#include "tools/manual_text.h"
#include "tools/store_layout.h"

#include <fstream>
#include <iostream>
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

// The suite's programs, in this system and beyond it: each needs its program file.
constexpr const char* kPrograms[] = {"ZORBEL",  "KAPRON",  "MELVOR", "TRISKA", "DUNVEL",
                                     "PARQUIN", "HOLVERD", "VOSKER", "HELDAN", "OBRIN",
                                     "GASTOL",  "NEVRIK",  "LORMAT", "WENDRA", "SOLVIK"};

constexpr const char* kEmptyDataFiles[] = {"CUSTFILE.DAT", "INVENTRY.DAT", "SUBINV.DAT",
                                           "JOURNAL.DAT", "FILEKEYS.DAT"};

// Codes of a common dot-matrix printer: escape, then SO/DC4 for one enlarged line,
// SI/DC2 for condensed print, and "@" to reset the printer.
constexpr std::int16_t kEscape = 27, kEnlargedOn = 14, kEnlargedOff = 20, kCondensedOn = 15,
                       kCondensedOff = 18, kReset = 64;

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

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    writeBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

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
    std::string text = "# Settings of the emulated PC of this store.\n"
                       "# printer = ready | absent | not-ready | busy | paper-out | timeout | "
                       "fault\n"
                       "# printer-output = FILE (in this directory) or |COMMAND (e.g. |lp)\n"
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
    control.printerLeadIn = kEscape;
    control.enlargedOn = kEnlargedOn;
    control.enlargedOff = kEnlargedOff;
    control.condensedOn = kCondensedOn;
    control.condensedOff = kCondensedOff;
    control.printerSetup = kReset;
    char data = options.layout.dataDrive();
    control.salesItemDrive = data;
    control.customerDrive = data;
    control.inventoryDrive = data;
    control.displayType = options.mono ? 'M' : 'C';
    control.bellFlag = ' ';
    return control;
}

void checkTarget(const SetupOptions& options) {
    const auto& dir = options.layout.machineDir;
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return;
    if (!std::filesystem::is_directory(dir, ec))
        throw std::runtime_error(dir.string() + " exists and is not a directory");
    if (!std::filesystem::is_empty(dir, ec) && !options.force)
        throw std::runtime_error(dir.string() + " is not empty (--force sets it up anew)");
}

// The demo store's record files, its key index built as the index rebuild builds
// it, and the day's category totals as the sales screen leaves them.
void writeDemoFiles(const StoreLayout& layout, records::ControlRecord& control) {
    DemoStore demo = makeDemoStore();
    auto customers = records::recordFileBytes(demo.customers, records::encodeCustomerRecord);
    auto inventory = records::recordFileBytes(demo.inventory, records::encodeInventoryRecord);
    writeBytes(layout.dataFile("CUSTFILE.DAT"), customers);
    writeBytes(layout.dataFile("INVENTRY.DAT"), inventory);
    writeBytes(layout.dataFile("JOURNAL.DAT"),
               records::recordFileBytes(demo.journal, records::encodeJournalRecord));
    writeBytes(layout.dataFile("SUBINV.DAT"),
               records::recordFileBytes(demo.salesItems, records::encodeSalesItemRecord));
    control.journalCount = static_cast<std::int16_t>(demo.journal.size());
    control.salesRecordCount = static_cast<std::int16_t>(demo.salesItems.size());

    records::MemoryRecordIo data;
    constexpr int kInventorySlot = 1, kCustomerSlot = 2, kIndexSlot = 3;
    data.open(kInventorySlot, records::kInventoryRecordLength, inventory);
    data.open(kCustomerSlot, records::kCustomerRecordLength, customers);
    index_rebuild::IndexBuilder index(index_rebuild::KeptRecords{});
    index.fileInventory(data, kInventorySlot, {});
    index.fileCustomers(data, kCustomerSlot, {});
    data.open(kIndexSlot, records::kKeyBlockLength, index.bytes());
    records::writeCategoryTotalsSet(data, kIndexSlot, records::dailySetRecords, demo.dailySet);
    writeBytes(layout.dataFile("FILEKEYS.DAT"), data.bytes(kIndexSlot));
}

// Setting a store up anew removes what an earlier set-up made, and nothing else.
void removeEarlierStore(const StoreLayout& layout) {
    for (const char* entry : {"A", "B", "C", "machine.conf", "LPT1.PRN", "clock.offset"})
        std::filesystem::remove_all(layout.machineDir / entry);
}

void createStore(const SetupOptions& options) {
    const StoreLayout& layout = options.layout;
    if (options.force) removeEarlierStore(layout);
    for (char drive : {'A', 'B', 'C'})
        std::filesystem::create_directories(layout.machineDir / std::string(1, drive));
    writeBytes(layout.machineDir / "machine.conf", machineConf(layout));
    for (const char* program : kPrograms)
        writeBytes(layout.file(layout.programDrive(), std::string(program) + ".EXE"),
                   "VANTRO program " + std::string(program) + "\r\n");

    records::ControlRecord control = controlRecord(options);
    for (const char* name : kEmptyDataFiles)
        writeBytes(layout.dataFile(name), "");
    if (options.demo) writeDemoFiles(layout, control);
    writeBytes(layout.dataFile("CONTROL.DAT"), records::encodeControlRecord(control));

    std::string dif;
    for (const std::string& line : difTemplateLines())
        dif += line + "\r\n";
    writeBytes(layout.file(layout.programDrive(), "MASK1.DIF"), dif);
    writeBytes(layout.dataFile("rovena.pcl"), withCrLf(manualText()));
    writeBytes(layout.dataFile("MOKSEN"), withCrLf(noticeText()));
}

} // namespace

int runSetupCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        SetupOptions options = parseOptions(args);
        checkTarget(options);
        createStore(options);
        out << "store set up in " << options.layout.machineDir.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return 1;
    }
}

} // namespace vantro::tools
