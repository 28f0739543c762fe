/*
 * Builds a throwaway store by running `vantro setup` into a temporary directory, then reads and
 * writes its files on the data drive chosen when it was built. The control record is read through
 * the records decoder and written back through the encoder, so setJournalCount changes one field
 * by reading, editing and writing the whole record. The printer file and the findings of the check
 * command are read back for a test to assert on.
 */
#include "support/test_store.h"

#include "tools/check_command.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantro::testsupport {

// machine_ is built from dir_.path(); this works because dir_ is declared before machine_ and so
// is constructed first.
TestStore::TestStore(const std::vector<std::string>& setupOptions)
    : machine_(dir_.path() / "store") {
    std::vector<std::string> args{"setup", machine_.string()};
    args.insert(args.end(), setupOptions.begin(), setupOptions.end());
    CommandResult setup = runVantro(args);
    // A failed setup throws with setup's standard error, so a test stops before it touches a
    // half-made store.
    if (setup.exitStatus != 0) throw std::runtime_error("vantro setup failed: " + setup.err);
    // Every option goes to setup, but only --diskette changes the data drive here, to B; any other
    // option leaves it at C.
    for (const std::string& option : setupOptions)
        if (option == "--diskette") dataDrive_ = 'B';
}

void TestStore::write(const std::string& name, std::string_view bytes) const {
    writeFile(file(name), bytes);
}

std::string TestStore::read(const std::string& name) const {
    return readFile(file(name));
}

records::ControlRecord TestStore::control() const {
    const std::string bytes = read("CONTROL.DAT");
    return records::decodeControlRecord(asBytes(bytes));
}

void TestStore::setControl(const records::ControlRecord& control) const {
    write("CONTROL.DAT", toString(records::encodeControlRecord(control)));
}

// Reading the record first keeps every other field as stored; only journalCount is replaced,
// narrowed to the record's 16-bit field.
void TestStore::setJournalCount(int count) const {
    records::ControlRecord c = control();
    c.journalCount = static_cast<std::int16_t>(count);
    setControl(c);
}

void TestStore::addMachineSettings(std::string_view lines) const {
    // Append mode keeps what setup wrote; the leading newline keeps the new lines off a last line
    // that has no line end.
    std::ofstream out(machine_ / "machine.conf", std::ios::binary | std::ios::app);
    out << '\n' << lines << '\n';
}

std::string TestStore::readInventory() const {
    // The drive comes from the control record's inventoryDrive, not from the data drive, so a
    // store that keeps the inventory elsewhere is still found.
    return readFile(onDrive(control().inventoryDrive, "INVENTRY.DAT"));
}

std::string TestStore::checkFindings() const {
    std::ostringstream out, err;
    // A zero status means the store is sound and gives an empty string; otherwise the check's
    // standard output and error together are the findings.
    if (tools::runCheckCommand({"--machine", machine_.string()}, out, err) == 0) return {};
    return out.str() + err.str();
}

std::vector<std::string> TestStore::printedLines() const {
    const std::string printed = readFile(machine_ / "LPT1.PRN");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only CR LF ends a line; a lone LF stays inside one. For example "A\r\nB\r\n" gives "A" and
    // "B", with no empty last entry because start then equals the size.
    for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(printed.substr(start, end - start));
    if (start < printed.size()) lines.push_back(printed.substr(start));
    return lines;
}

} // namespace vantro::testsupport
