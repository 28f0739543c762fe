/*
 * Rebuilds the key index from the inventory and customer files, showing each key on the block
 * display as it is filed. run asks the operator to create or abort. rebuild reads the records the
 * old index keeps and closes it, then has an IndexBuilder file every inventory record and then
 * every customer record. replaceIndex writes the builder's blocks to a new file and renames it
 * over the old index. DrawnFirst sits between the builder and the frame, so the display is drawn
 * before each record operation the builder makes.
 */
#include "index_rebuild/vosker.h"

#include "common/frame.h"
#include "common/program_table.h"
#include "index_rebuild/block_display.h"
#include "records/index_builder.h"

#include <span>
#include <string>
#include <vector>

namespace vantro::index_rebuild {
namespace {

constexpr int kIndexSlot = 1;
constexpr int kDataSlot = 2;
constexpr int kNewIndexSlot = 3;
constexpr const char* kIndexFile = "FILEKEYS.DAT";
// The new index is written beside the old one and replaces it in one rename, so an
// interruption leaves the old index, category totals included, as it was.
constexpr const char* kNewIndexFile = "FILEKEYS.NEW";

// The frame's record I/O as the builder uses it, drawing the block display before
// every operation: whatever the error handler shows then comes after every key filed
// so far, as if each had been drawn at once.
class DrawnFirst : public records::RecordIo {
  public:
    // Holds references only: the frame and display are members of Vosker, and they outlive the
    // local io that fileFrom builds.
    DrawnFirst(common::Frame& frame, BlockDisplay& display) : frame_(frame), display_(display) {}

    // Each override draws first, then passes the call to the frame and returns its result
    // unchanged.
    std::vector<std::uint8_t> readRecord(int slot, std::int64_t n) override {
        display_.draw();
        return frame_.readRecord(slot, n);
    }
    std::vector<std::uint8_t> readRecords(int slot, std::int64_t first,
                                          std::int64_t count) override {
        display_.draw();
        return frame_.readRecords(slot, first, count);
    }
    void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) override {
        display_.draw();
        frame_.writeRecord(slot, n, bytes);
    }
    std::int64_t fileLength(int slot) override {
        display_.draw();
        return frame_.fileLength(slot);
    }

  private:
    common::Frame& frame_;
    BlockDisplay& display_;
};

// The program's state: the frame for files, screen and keyboard, and the block display the filed
// keys are shown on.
struct Vosker {
    common::Frame frame;
    BlockDisplay display;

    // The frame is built with the index-rebuild variant; the display writes to the machine's
    // screen directly.
    explicit Vosker(platform::Machine& machine)
        : frame(machine, common::indexRebuildVariant()), display(machine.screen) {}

    void writeAt(int row, int column, const std::string& text) {
        frame.screen().locate(row, column);
        frame.screen().write(text);
    }

    void run() {
        frame.startUp();
        frame.screen().clear();
        writeAt(1, 11, "F I L E  I N D E X  R E C R E A T I O N");
        writeAt(16, 1, "(C)reate or (A)bort ");
        // One key decides, and it is echoed: only C or c leads past the abort branch.
        std::string key = frame.machine().keyboard.waitKey();
        frame.screen().write(key);
        if (key != "C" && key != "c") {
            writeAt(16, 21, std::string("Aborting...") + common::Frame::kBlankLine);
            frame.startProgram(common::program::kObrin);
        }
        rebuild();
        writeAt(16, 1, "Job Done...");
        frame.screen().endLine();
        frame.startProgram(common::program::kObrin);
    }

    void rebuild() {
        // The old index is opened with 254-byte records only to read the records it keeps, and it
        // is closed before anything is filed.
        frame.openRandom(kIndexSlot, kIndexFile, 254);
        writeAt(16, 21, std::string("Creating Index FILEKEYS.DAT...") + common::Frame::kBlankLine);
        records::KeptRecords kept = records::readKeptRecords(frame, kIndexSlot);
        frame.close(kIndexSlot);
        // The builder starts from the kept records, so they carry into the new index along with
        // the keys filed below.
        records::IndexBuilder builder(kept);
        writeAt(16, 1, common::Frame::kBlankLine);

        // The control record names each data file's drive, e.g. an inventory drive of B gives
        // B:INVENTRY.DAT. Inventory records are 106 bytes and customer records 154.
        const records::ControlRecord& control = frame.control();
        // Inventory is filed before customers, and both go into the same builder before anything
        // of the new index is written.
        fileFrom(builder, std::string(1, control.inventoryDrive) + ":INVENTRY.DAT", 106,
                 &records::IndexBuilder::fileInventory);
        fileFrom(builder, std::string(1, control.customerDrive) + ":CUSTFILE.DAT", 154,
                 &records::IndexBuilder::fileCustomers);
        replaceIndex(builder);
    }

    // Opens one data file and runs the builder method passed as a member pointer over it through
    // DrawnFirst. Each filed key is shown with the file's name, and the slot is closed afterwards.
    void fileFrom(records::IndexBuilder& builder, const std::string& name, int recordLength,
                  void (records::IndexBuilder::*fileAll)(records::RecordIo&, int,
                                                         const records::ShowFiledKey&)) {
        frame.openRandom(kDataSlot, name, recordLength);
        DrawnFirst io(frame, display);
        (builder.*fileAll)(io, kDataSlot,
                           [&](const records::FiledKey& key) { display.show(key, name); });
        // A last draw after the final record, so keys filed since the builder's last I/O call also
        // reach the screen.
        display.draw();
        frame.close(kDataSlot);
    }

    void replaceIndex(records::IndexBuilder& builder) {
        // The returned value is held to the end of the method, so the whole replacement runs
        // inside one bulk change.
        const auto change = frame.beginBulkChange(); // the new index in place, or none
        // Probing first, so a removal is asked for only when a file of that name is there.
        if (frame.machine().disk.probe(kNewIndexFile).ok())
            frame.remove(kNewIndexFile); // a leftover of an interrupted run
        frame.openRandom(kNewIndexSlot, kNewIndexFile, 254);
        const std::vector<std::uint8_t>& bytes = builder.bytes();
        // Record n takes bytes (n-1)*254 up to n*254-1 of the builder's buffer, e.g. block 3
        // starts at byte 508. Blocks are numbered from 1, like the file's records.
        for (std::int64_t n = 1; n <= builder.blockCount(); ++n) {
            auto first = bytes.begin() + static_cast<std::ptrdiff_t>((n - 1) * 254);
            frame.writeRecord(kNewIndexSlot, n, std::span(&*first, 254));
        }
        // Closed before the rename, so the name FILEKEYS.DAT passes to the new file only after
        // every block has been written to it.
        frame.close(kNewIndexSlot);
        frame.rename(kNewIndexFile, kIndexFile);
    }
};

} // namespace

// Builds the program state, constructing the frame, and runs it.
void runVosker(platform::Machine& machine) {
    Vosker program(machine);
    program.run();
}

} // namespace vantro::index_rebuild
