#pragma once

#include "common/display_device.h"
#include "common/frame_variant.h"
#include "common/print_line.h"
#include "platform/core/bulk_change.h"
#include "platform/core/error.h"
#include "platform/pc/machine.h"
#include "records/control_record.h"
#include "records/mbf.h"
#include "records/record_files.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::common {

// What the handler writes about one statement: `failureText` on the message row in
// front of its own message.
struct Statement {
    const char* failureText = nullptr;
};

// The program frame every program but the manual viewer is built on: start-up,
// the one error handler with its drive search, the printer check, and program
// transfer. Every file and printer operation goes through `attempt`, which hands a
// failure to `handleError`; programs never look at error codes themselves.
class Frame : public records::RecordFiles {
  public:
    static constexpr int kControlSlot = 15;
    static constexpr const char* kBlankLine =
        "                                                                ";

    Frame(platform::Machine& machine, FrameVariant variant);

    platform::Machine& machine() { return machine_; }
    platform::Screen& screen() { return machine_.screen; }
    const FrameVariant& variant() const { return variant_; }

    // Start-up: the program drive, the control record and the screen colours.
    void startUp();
    const records::ControlRecord& control() const { return control_; }
    // 1 on a colour display.
    int backgroundColour() const { return backgroundColour_; }
    bool colourDisplay() const { return backgroundColour_ == 1; }
    // Reads the control record again (counters change while a program runs).
    void readControlRecord();
    // Writes the whole 128-byte control record back as record 1.
    void writeControlRecord(const records::ControlRecord& control);

    // Marks a change of many records that must be made whole, until the value returned
    // goes: nothing from outside the program ends it half done.
    [[nodiscard]] platform::BulkChange beginBulkChange() { return {}; }

    void resetProgramDrive();
    char programDrive() const { return static_cast<char>(programDriveCode_); }
    [[noreturn]] void startProgram(const std::string& name);
    // Ends the program back to the operating system.
    [[noreturn]] void endProgram();
    void pause(int milliseconds);

    // Runs a device or file operation until it succeeds or the handler decides
    // otherwise; a skipped operation gives an empty value.
    template <class T>
    T attempt(const std::function<platform::Result<T>()>& operation, const Statement& s = {}) {
        for (;;) {
            platform::Result<T> result = operation();
            if (result.ok()) return std::move(result.value);
            if (handleError(result.error, s) == Decision::Continue) return T{};
        }
    }
    // True when the operation was done, false when the handler skipped it.
    bool attempt(const std::function<platform::Status()>& operation, const Statement& s = {});
    // For a statement the program resumes after when the drive search gives up (instead
    // of ending): the handler writes `resumeText` on row 24 and this says Resumed.
    enum class Outcome { Done, Skipped, Resumed };
    [[nodiscard]] Outcome attemptOrResume(const std::function<platform::Status()>& operation,
                                          const char* resumeText);

    // File operations through the handler.
    void openRandom(int slot, std::string_view name, int recordLength);
    void openInput(int slot, std::string_view name, const Statement& s = {});
    void openOutput(int slot, std::string_view name);
    void openAppend(int slot, std::string_view name);
    std::optional<std::string> readLine(int slot);
    void writeLine(int slot, std::string_view text);
    void close(int slot);
    // Closes every file and ends the print job through the handler.
    void closeAll();
    void remove(std::string_view name);
    void rename(std::string_view from, std::string_view to);
    std::vector<std::uint8_t> readRecord(int slot, std::int64_t n) override;
    // Records first to first + count - 1 in one read; a skipped read gives zeros.
    std::vector<std::uint8_t> readRecords(int slot, std::int64_t first,
                                          std::int64_t count) override;
    void writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) override;
    std::int64_t fileLength(int slot) override;
    // Whole-file record work shared with the tools, through the same handler.
    void openRecords(int slot, std::string_view name, int recordLength) override {
        openRandom(slot, name, recordLength);
    }
    void openEmptyRecords(int slot, std::string_view name, int recordLength) override;
    void closeRecords(int slot) override { close(slot); }
    void renameFile(std::string_view from, std::string_view to) override { rename(from, to); }

    // Printer: the readiness check and its question.
    void checkPrinter();
    void askAbortRetryIgnore();
    void clearPrinterMessage();
    bool printerOff() const { return printerOff_; }
    // Whether the printer check let the last printed line through (the printer may
    // still have failed on it, and the failure been ignored).
    bool lastLinePassedCheck() const { return lastLinePassedCheck_; }
    // Printed lines: each is sent only when the printer check lets it.
    OutputDevice& printer() { return printerDevice_; }
    OutputDevice& display() { return screenDevice_; }

    // The error handler; public for the odd statement a program runs by hand.
    enum class Decision { Repeat, Continue, Resume };
    // Resume only for a `resumeText`, once the drive search gave up.
    Decision handleError(platform::ErrorCode code, const Statement& s = {},
                         const char* resumeText = nullptr);

  private:
    class PrinterDevice : public OutputDevice {
      public:
        explicit PrinterDevice(Frame& frame) : frame_(frame) {}
        int column() const override { return static_cast<int>(line_.size()) + 1; }
        void write(std::string_view bytes) override { line_ += bytes; }
        void endLine() override;

      private:
        Frame& frame_;
        std::string line_;
    };

    void endPrintJob();
    // A message over the whole row from the cursor, then a line end.
    void message(std::string_view text);
    void showPrinterMessage(std::string_view text);
    void setPromptColours();

    platform::Machine& machine_;
    FrameVariant variant_;
    records::ControlRecord control_;
    int programDriveCode_ = 'C';
    int backgroundColour_ = 0;
    bool printerOff_ = false;
    bool lastLinePassedCheck_ = false;
    DisplayDevice screenDevice_;
    PrinterDevice printerDevice_;
    // A real too large for its record field shows "Overflow" where the cursor stands.
    records::OverflowHandler overflowNotice_;
};

} // namespace vantro::common
