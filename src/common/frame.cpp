/*
 * Runs the frame every program shares. Start-up reads the control record and sets the colours.
 * Every disk and printer operation goes through attempt, which repeats, skips or resumes it as
 * handleError decides. handleError searches drives downward on file-not-found style errors and
 * asks Abort, Retry or Ignore on printer faults. Otherwise it ends the program by throwing
 * ProgramEnd, and startProgram throws ProgramStart, so callers must let these exceptions pass. The
 * printerOff_ flag set by the answer is shared by checkPrinter, endPrintJob and the printer
 * device.
 */
#include "common/frame.h"

#include "common/colours.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/store_printer_codes.h"
#include "common/transfer.h"

namespace vantro::common {

using platform::ErrorCode;
using platform::Result;
using platform::Status;

namespace {

constexpr const char* kControlFile = "CONTROL.DAT";

// These errors send handleError to the next lower program drive instead of stopping.
bool isDriveSearchCode(ErrorCode code) {
    return code == platform::kFileNotFound || code == platform::kBadFileNumber ||
           code == platform::kDiskNotReady;
}

bool isPrinterCode(ErrorCode code) {
    return code == platform::kDeviceTimeout || code == platform::kDeviceFault;
}

} // namespace

Frame::Frame(platform::Machine& machine, FrameVariant variant)
    : machine_(machine), variant_(std::move(variant)), screenDevice_(machine.screen),
      printerDevice_(*this), overflowNotice_([this] {
          // Where the cursor stands, as the PC's BASIC does: the row is not wiped.
          screen().write("Overflow");
          screen().endLine();
      }) {}

void Frame::startUp() {
    // The drive search starts again from C before the control record is read; the background then
    // follows the record's display type.
    resetProgramDrive();
    readControlRecord();
    backgroundColour_ = control_.displayType == 'C' ? colour::kBackground : colour::kMonoBackground;
    if (colourDisplay()) {
        screen().setForeground(colour::kText);
        screen().setBackground(colour::kBackground);
        screen().setBorder(colour::kBorder);
    }
}

void Frame::readControlRecord() {
    // A missing or short control record would read as zeros and silently turn
    // every setting off; the store has to be set up first.
    for (;;) {
        Status found = machine_.disk.probe(kControlFile);
        if (found.ok()) break;
        if (found.error == platform::kFileNotFound) {
            message("CONTROL.DAT is missing: set up the store first (vantro setup)");
            endProgram();
        }
        if (handleError(found.error, {}) == Decision::Continue) break;
    }
    openRandom(kControlSlot, kControlFile, static_cast<int>(records::kControlRecordLength));
    // The length is taken before reading because readRecord pads a short file with zeros, which
    // would hide that the record is incomplete.
    std::int64_t length = fileLength(kControlSlot);
    std::vector<std::uint8_t> bytes = readRecord(kControlSlot, 1);
    close(kControlSlot);
    if (!records::holdsControlRecord(length)) {
        message("CONTROL.DAT is too short: set up the store again (vantro setup)");
        endProgram();
    }
    control_ = records::decodeControlRecord(bytes);
    // The printer's codes are taken from the record just read.
    machine_.printer.setCodes(printerCodes(control_));
}

void Frame::writeControlRecord(const records::ControlRecord& control) {
    openRandom(kControlSlot, kControlFile, static_cast<int>(records::kControlRecordLength));
    auto bytes = records::encodeControlRecord(control);
    writeRecord(kControlSlot, 1, bytes);
    close(kControlSlot);
    // The copy in memory takes the new record after the write, whether or not the write was done.
    control_ = control;
}

void Frame::resetProgramDrive() {
    programDriveCode_ = 'C';
}

void Frame::startProgram(const std::string& name) {
    // The .EXE is probed on the current program drive, e.g. "C:" + name + ".EXE", so a missing one
    // runs the drive search. Files are then closed and the print job ended before ProgramStart is
    // thrown.
    attempt(
        [&] { return machine_.disk.probe(std::string(1, programDrive()) + ":" + name + ".EXE"); });
    closeAll();
    throw ProgramStart{name};
}

void Frame::endProgram() {
    closeAll();
    throw ProgramEnd{};
}

void Frame::pause(int milliseconds) {
    machine_.backend.pause(milliseconds);
}

bool Frame::attempt(const std::function<Status()>& operation, const Statement& s) {
    // Returns true on success and false only when handleError answers Continue; a Repeat runs the
    // operation again. handleError may instead throw to end or switch program.
    for (;;) {
        Status status = operation();
        if (status.ok()) return true;
        if (handleError(status.error, s) == Decision::Continue) return false;
    }
}

Frame::Outcome Frame::attemptOrResume(const std::function<Status()>& operation,
                                      const char* resumeText) {
    for (;;) {
        Status status = operation();
        if (status.ok()) return Outcome::Done;
        // No statement is passed here, so no failure text is written before the message.
        switch (handleError(status.error, {}, resumeText)) {
        case Decision::Repeat:
            break;
        case Decision::Continue:
            return Outcome::Skipped;
        case Decision::Resume:
            return Outcome::Resumed;
        }
    }
}

Frame::Decision Frame::handleError(ErrorCode code, const Statement& s, const char* resumeText) {
    platform::Screen& out = screen();
    int row = variant_.messageRow;
    // The variant decides whether the prompt colour is set before or after the message row is
    // blanked, which decides the colour the blanked row gets.
    if (variant_.colourBeforeBlank) out.setForeground(colour::kPrompt);
    out.locate(row, 1);
    out.write(kBlankLine);
    out.locate(row, 1);
    if (!variant_.colourBeforeBlank) out.setForeground(colour::kPrompt);
    if (s.failureText) out.write(s.failureText);

    // With disk handling on, a read/write failure is reported and skipped, and a full disk
    // switches program through startProgram, which throws.
    if (variant_.handlesDiskErrors && code == platform::kReadWriteFailure) {
        message("FILE READ/WRITE ERROR !!!");
        return Decision::Continue;
    }
    if (variant_.handlesDiskErrors && code == platform::kDiskFull) {
        message("DISK FULL !!!");
        startProgram(program::kNevrik);
    }
    if (isDriveSearchCode(code)) {
        // Each such error moves one drive letter down and repeats, C then B then A. Below A the
        // give-up text is shown and handling falls through to the checks below.
        --programDriveCode_;
        if (programDriveCode_ >= 'A') return Decision::Repeat;
        message(variant_.giveUpText);
    }
    if (variant_.asksOnPrinterErrors && isPrinterCode(code)) {
        askAbortRetryIgnore();
        // Ignore skips the operation and Retry repeats it; Abort never returns here, since
        // askAbortRetryIgnore starts another program.
        return printerOff_ ? Decision::Continue : Decision::Repeat;
    }
    if (resumeText) {
        out.locate(24, 1);
        out.write(resumeText);
        // Resuming also restarts the drive search from C.
        resetProgramDrive();
        return Decision::Resume;
    }
    message("UNRECOVERABLE ERROR #" + plainNumber(static_cast<float>(code)) + " !!!");
    // Unchecked: a print job failing again must not come back here.
    machine_.printer.dropJob();
    // endProgram throws, so this path never returns a decision.
    endProgram();
}

void Frame::message(std::string_view text) {
    screen().write(text);
    screen().blankToRowEnd();
    screen().endLine();
}

void Frame::openRandom(int slot, std::string_view name, int recordLength) {
    attempt([&] { return machine_.disk.openRandom(slot, name, recordLength); });
}

void Frame::openInput(int slot, std::string_view name, const Statement& s) {
    attempt([&] { return machine_.disk.openInput(slot, name); }, s);
}

void Frame::openOutput(int slot, std::string_view name) {
    attempt([&] { return machine_.disk.openOutput(slot, name); });
}

void Frame::openAppend(int slot, std::string_view name) {
    attempt([&] { return machine_.disk.openAppend(slot, name); });
}

std::optional<std::string> Frame::readLine(int slot) {
    return attempt<std::optional<std::string>>([&] { return machine_.disk.readLine(slot); });
}

void Frame::writeLine(int slot, std::string_view text) {
    attempt([&] { return machine_.disk.writeLine(slot, text); });
}

void Frame::close(int slot) {
    attempt([&] { return machine_.disk.close(slot); });
}

void Frame::closeAll() {
    attempt([&] { return machine_.disk.closeAll(); });
    endPrintJob();
}

void Frame::endPrintJob() {
    // Once Ignore is remembered nothing more goes to the printer, nor is asked about.
    if (variant_.remembersIgnore && printerOff_) {
        machine_.printer.dropJob();
        return;
    }
    // A job that did not arrive is printer trouble like any other; Ignore lets it go.
    if (!attempt([&] { return machine_.printer.endJob(); })) machine_.printer.dropJob();
}

void Frame::remove(std::string_view name) {
    attempt([&] { return machine_.disk.remove(name); });
}

void Frame::openEmptyRecords(int slot, std::string_view name, int recordLength) {
    // A leftover at the name goes (a link itself, never what it points to), and the
    // file is created afresh: nothing outside the store is written through it.
    attempt([&] {
        const platform::Status removed = machine_.disk.remove(name);
        // A name with nothing to remove counts as removed, so a first creation does not stop at
        // the error handler.
        return removed.error == platform::kFileNotFound ? platform::Status{} : removed;
    });
    attempt([&] { return machine_.disk.createRandom(slot, name, recordLength); });
}

void Frame::rename(std::string_view from, std::string_view to) {
    attempt([&] { return machine_.disk.rename(from, to); });
}

std::vector<std::uint8_t> Frame::readRecord(int slot, std::int64_t n) {
    return readRecords(slot, n, 1);
}

std::vector<std::uint8_t> Frame::readRecords(int slot, std::int64_t first, std::int64_t count) {
    auto bytes = attempt<std::vector<std::uint8_t>>(
        [&] { return machine_.disk.readRecords(slot, first, count); });
    // A skipped read leaves empty records, never short ones.
    const auto recordLength =
        static_cast<std::size_t>(std::max(1, machine_.disk.recordLength(slot)));
    // Count 3 with record length 128 gives 384 bytes; a count below 1 is taken as 1, as is a
    // record length below 1.
    bytes.resize(recordLength * static_cast<std::size_t>(std::max<std::int64_t>(count, 1)), 0);
    return bytes;
}

void Frame::writeRecord(int slot, std::int64_t n, std::span<const std::uint8_t> bytes) {
    attempt([&] { return machine_.disk.writeRecord(slot, n, bytes); });
}

std::int64_t Frame::fileLength(int slot) {
    return attempt<std::int64_t>([&] { return machine_.disk.length(slot); });
}

void Frame::setPromptColours() {
    platform::Screen& out = screen();
    if (colourDisplay()) {
        out.setForeground(colour::kPrompt);
        out.setBackground(colour::kBackground);
        out.setBorder(colour::kBorder);
    } else {
        out.setForeground(colour::kMonoPrompt);
        out.setBackground(colour::kMonoBackground);
        out.setBorder(colour::kMonoBorder);
    }
}

void Frame::showPrinterMessage(std::string_view text) {
    screen().locate(variant_.printerMessageRow, 1);
    setPromptColours();
    // The printer counts as off while the question is open; askAbortRetryIgnore sets the flag
    // again from the answer.
    printerOff_ = true;
    message(text);
}

void Frame::checkPrinter() {
    if (variant_.remembersIgnore && printerOff_) return;
    // Unless Ignore is remembered, each check starts with the printer on, so an earlier Ignore
    // lasts only until the next check.
    printerOff_ = false;
    platform::PrinterPort& port = machine_.printer;
    for (;;) {
        const std::uint16_t base = port.firstPortAddress();
        // A port address of 0 is reported as no printer. After Retry the outer loop looks up the
        // port again; while the error line stays active, only that line is checked again.
        if (base == 0) {
            showPrinterMessage("Printer Not available");
            askAbortRetryIgnore();
            if (printerOff_) return;
            continue;
        }
        for (;;) {
            if (!port.errorLineActive(base)) return;
            showPrinterMessage("Printer not ready!");
            askAbortRetryIgnore();
            if (printerOff_) return;
        }
    }
}

void Frame::askAbortRetryIgnore() {
    platform::Screen& out = screen();
    out.locate(variant_.printerQuestionRow, 1);
    out.write("Abort, Retry or Ignore ");
    out.blankToRowEnd();
    std::string key = machine_.keyboard.waitKey();
    out.write(key);
    clearPrinterMessage();
    if (key == "A" || key == "a") {
        machine_.printer.dropJob(); // abandoned, so ending it cannot ask again
        startProgram(program::kObrin);
    }
    // Any key other than A or R, in either case, counts as Ignore.
    printerOff_ = !(key == "R" || key == "r");
}

void Frame::clearPrinterMessage() {
    platform::Screen& out = screen();
    out.locate(variant_.printerMessageRow, 1);
    out.setForeground(colour::kText);
    out.setBackground(backgroundColour_);
    // The frame's background is used here, while the prompt colours above always used the
    // display's own background.
    out.setBorder(colourDisplay() ? colour::kBorder : colour::kMonoBorder);
    out.write(kBlankLine);
    out.endLine();
    out.locate(variant_.printerQuestionRow, 1);
    out.write(kBlankLine);
    out.endLine();
}

void Frame::PrinterDevice::endLine() {
    // The line is taken out first, so a line the printer check turns away is not kept for the next
    // one.
    std::string line = std::move(line_);
    line_.clear();
    frame_.checkPrinter();
    // lastLinePassedCheck_ records whether this line went on to the printer.
    frame_.lastLinePassedCheck_ = !frame_.printerOff_;
    if (frame_.printerOff_) return;
    platform::PrinterPort& port = frame_.machine_.printer;
    frame_.attempt([&] { return port.writeLine(line); });
}

} // namespace vantro::common
