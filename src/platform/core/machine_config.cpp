/*
 * Turns machine.conf text into a MachineConfig. Each line loses its # comment and outer blanks,
 * splits at its first '=' into key and value, and goes to apply, which either sets one field or
 * reports the key as unknown. The per-key parsers throw std::invalid_argument carrying only what
 * the key allows, and parseMachineConfig rethrows that as a std::runtime_error naming the line,
 * key and value. Keys never named keep the MachineConfig defaults, and a later line for a key
 * overwrites an earlier one.
 */
#include "platform/core/machine_config.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace vantro::platform {
namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF lines read like LF lines; an
// all-blank string gives an empty one.
std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Each parser throws what the key allows; the caller adds the line, key and value.
PrinterState parsePrinter(const std::string& value) {
    static const std::pair<const char*, PrinterState> names[] = {
        {"ready", PrinterState::Ready},        {"absent", PrinterState::Absent},
        {"not-ready", PrinterState::NotReady}, {"busy", PrinterState::Busy},
        {"paper-out", PrinterState::PaperOut}, {"timeout", PrinterState::Timeout},
        {"fault", PrinterState::Fault}};
    for (auto& [name, state] : names)
        if (value == name) return state;
    throw std::invalid_argument("ready, absent, not-ready, busy, paper-out, timeout or fault");
}

DriveState parseDrive(const std::string& value) {
    if (value == "ok") return DriveState::Ok;
    if (value == "not-ready") return DriveState::NotReady;
    if (value == "missing") return DriveState::Missing;
    throw std::invalid_argument("ok, not-ready or missing");
}

// Accepts the letter in either case and gives 0 to 2, e.g. 'b' gives 1; any other character gives
// nothing rather than an index past the three-entry drive arrays.
std::optional<int> driveIndex(char letter) {
    if (letter >= 'A' && letter <= 'C') return letter - 'A';
    if (letter >= 'a' && letter <= 'c') return letter - 'a';
    return std::nullopt;
}

// std::from_chars takes no leading blank or '+', and the end check refuses trailing text such as
// "10k"; a value past the int64 range fails as a range error, and a minus sign parses but fails
// the negative check.
std::int64_t parseBytes(const std::string& value) {
    std::int64_t bytes = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
    if (error != std::errc{} || end != value.data() + value.size() || bytes < 0)
        throw std::invalid_argument("a whole number of bytes from 0 to " +
                                    std::to_string(std::numeric_limits<std::int64_t>::max()));
    return bytes;
}

// "14d 8w 12m" (any of the three, each once, missing ones 0) or "off".
std::optional<BackupKeep> parseBackupKeep(const std::string& value) {
    const std::string allowed = "off, or days, weeks and months such as 14d 8w 12m";
    if (value == "off") return std::nullopt;
    // Starts from zeros, not the BackupKeep defaults, so "8w" keeps eight weekly copies and no
    // daily or monthly ones.
    BackupKeep keep{0, 0, 0};
    std::istringstream words(value);
    std::string word;
    std::string seen;
    while (words >> word) {
        const char unit = word.back();
        int count = -1;
        // The number is everything but the last character, the unit: in "14d" that is "14". A
        // one-character word leaves an empty range, which from_chars reports as an error.
        const auto [end, error] =
            std::from_chars(word.data(), word.data() + word.size() - 1, count);
        // `seen` collects the units already given, so "3d 4d" is refused instead of the second
        // count replacing the first.
        if (word.size() < 2 || error != std::errc{} || end != word.data() + word.size() - 1 ||
            count < 0 || count > 9999 || seen.find(unit) != std::string::npos)
            throw std::invalid_argument(allowed);
        seen += unit;
        if (unit == 'd')
            keep.days = count;
        else if (unit == 'w')
            keep.weeks = count;
        else if (unit == 'm')
            keep.months = count;
        else
            throw std::invalid_argument(allowed);
    }
    // An empty value yields no words and so no unit, and is refused here.
    if (seen.empty()) throw std::invalid_argument(allowed);
    return keep;
}

// The drive of "drive-X" or "drive-X-free"; nothing for any other key.
std::optional<int> driveOfKey(const std::string& key) {
    // Only the two exact shapes qualify: "drive-X" has 7 characters and "drive-X-free" has 12,
    // with the letter at index 6. So "drive-b-free" gives 1 and "drive-D" gives nothing.
    const bool driveKey = key.starts_with("drive-") &&
                          (key.size() == 7 || (key.size() == 12 && key.ends_with("-free")));
    return driveKey ? driveIndex(key[6]) : std::nullopt;
}

// False for a key machine.conf does not know.
bool apply(MachineConfig& config, const std::string& key, const std::string& value) {
    if (key == "current-drive") {
        if (value.size() != 1 || !driveIndex(value[0])) throw std::invalid_argument("A, B or C");
        config.currentDrive = static_cast<char>('A' + *driveIndex(value[0]));
    } else if (key == "printer") {
        config.printer = parsePrinter(value);
    } else if (key == "printer-output") {
        // A value of just "|" or just "pdf:" names no command or folder; any other non-empty value
        // is stored as written.
        if (value.empty() || value == "|" || value == "pdf:")
            throw std::invalid_argument("a file name, |command or pdf:FOLDER");
        config.printerOutput = value;
    } else if (key == "backup-keep") {
        config.backupKeep = parseBackupKeep(value);
    } else if (auto drive = driveOfKey(key); drive && key.size() == 7) {
        config.drives[*drive] = parseDrive(value);
    } else if (drive) {
        config.driveFree[*drive] = parseBytes(value);
    } else {
        return false;
    }
    return true;
}

} // namespace

MachineConfig parseMachineConfig(const std::string& text) {
    MachineConfig config;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A '#' anywhere starts a comment, so no value can contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        const std::string where = "machine.conf line " + std::to_string(number) + ": ";
        auto equals = line.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error(where + "\"" + line + "\" is not key = value");
        const std::string key = trim(line.substr(0, equals));
        const std::string value = trim(line.substr(equals + 1));
        // The unknown-key std::runtime_error is not a std::invalid_argument, so it passes the
        // catch unchanged; only the parsers' messages get the key and value added.
        try {
            if (!apply(config, key, value))
                throw std::runtime_error(where + "unknown key \"" + key +
                                         "\" (the keys are current-drive, printer, "
                                         "printer-output, drive-X and drive-X-free, X being A, "
                                         "B or C, and backup-keep)");
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(where + key + " = \"" + value + "\": must be " + e.what());
        }
    }
    return config;
}

MachineConfig loadMachineConfig(const std::filesystem::path& machineDir) {
    std::ifstream in(machineDir / "machine.conf", std::ios::binary);
    // A file that cannot be opened gives the defaults. Binary mode keeps any '\r', which trim then
    // removes.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parseMachineConfig(text.str());
}

} // namespace vantro::platform
