/*
 * Parses machine.conf line by line into a MachineConfig. Comments after '#' and outer blanks are
 * dropped, each remaining line splits at its first '=', and apply sets the field its key names.
 * Every error within a line, from a missing '=' to an unknown key, is thrown as an exception and
 * rethrown as a std::runtime_error prefixed with the line number.
 */
#include "platform/machine_config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantro::platform {
namespace {

std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

PrinterState parsePrinter(const std::string& value) {
    static const std::pair<const char*, PrinterState> names[] = {
        {"ready", PrinterState::Ready},        {"absent", PrinterState::Absent},
        {"not-ready", PrinterState::NotReady}, {"busy", PrinterState::Busy},
        {"paper-out", PrinterState::PaperOut}, {"timeout", PrinterState::Timeout},
        {"fault", PrinterState::Fault}};
    for (auto& [name, state] : names)
        if (value == name) return state;
    throw std::invalid_argument("printer must be ready, absent, not-ready, busy, paper-out, "
                                "timeout or fault");
}

DriveState parseDrive(const std::string& value) {
    if (value == "ok") return DriveState::Ok;
    if (value == "not-ready") return DriveState::NotReady;
    if (value == "missing") return DriveState::Missing;
    throw std::invalid_argument("a drive must be ok, not-ready or missing");
}

// Maps A to C in either case to 0 to 2 and throws for anything else, so a key such as "drive-D" is
// refused with this message rather than as an unknown setting.
int driveIndex(char letter) {
    if (letter >= 'A' && letter <= 'C') return letter - 'A';
    if (letter >= 'a' && letter <= 'c') return letter - 'a';
    throw std::invalid_argument("drives are A, B and C");
}

void apply(MachineConfig& config, const std::string& key, const std::string& value) {
    if (key == "current-drive") {
        if (value.size() != 1) throw std::invalid_argument("current-drive is one letter");
        config.currentDrive = static_cast<char>('A' + driveIndex(value[0]));
    } else if (key == "printer") {
        config.printer = parsePrinter(value);
    } else if (key == "printer-output") {
        if (value.empty()) throw std::invalid_argument("printer-output is empty");
        config.printerOutput = value;
    } else if (key.size() == 7 && key.starts_with("drive-")) {
        config.drives[driveIndex(key[6])] = parseDrive(value);
    } else if (key.size() == 12 && key.starts_with("drive-") && key.ends_with("-free")) {
        std::size_t used = 0;
        // std::stoll skips leading blanks and takes a sign. `used` catches trailing text such as
        // "5MB", and the sign check refuses negative counts. Text that does not start with a
        // number makes stoll throw on its own.
        long long bytes = std::stoll(value, &used);
        if (used != value.size() || bytes < 0)
            throw std::invalid_argument("free space is a number of bytes");
        config.driveFree[driveIndex(key[6])] = bytes;
    } else {
        throw std::invalid_argument("unknown setting " + key);
    }
}

} // namespace

MachineConfig parseMachineConfig(const std::string& text) {
    MachineConfig config;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        auto equals = line.find('=');
        try {
            // A line without '=' throws inside the try, so it gets the same line prefix as every
            // other error.
            if (equals == std::string::npos) throw std::invalid_argument("expected key = value");
            apply(config, trim(line.substr(0, equals)), trim(line.substr(equals + 1)));
        } catch (const std::exception& e) {
            throw std::runtime_error("machine.conf line " + std::to_string(number) + ": " +
                                     e.what());
        }
    }
    return config;
}

MachineConfig loadMachineConfig(const std::filesystem::path& machineDir) {
    std::ifstream in(machineDir / "machine.conf", std::ios::binary);
    // A file that cannot be opened gives the defaults.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parseMachineConfig(text.str());
}

} // namespace vantro::platform
