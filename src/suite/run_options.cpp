#include "suite/run_options.h"

#include "platform/pc/clock.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vantro::suite {
namespace {

double parseSeconds(const std::string& text) {
    std::size_t used = 0;
    double seconds = -1;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(seconds) || seconds < 0)
        throw UsageError("--timeout needs a number of seconds, not \"" + text + "\"");
    return seconds;
}

std::string inCapitals(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

} // namespace

RunOptions parseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    bool programGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        std::optional<std::string> inlineValue;
        if (word.starts_with("--"))
            if (auto equals = word.find('='); equals != std::string::npos) {
                inlineValue = word.substr(equals + 1);
                word.erase(equals);
            }
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 == args.size()) throw UsageError(word + " needs a value");
            return args[++i];
        };
        auto flag = [&] {
            if (inlineValue) throw UsageError(word + " takes no value");
            return true;
        };
        if (word == "--machine") {
            options.machineDir = value();
        } else if (word == "--keys") {
            options.keysFile = value();
        } else if (word == "--screen") {
            options.screenFile = value();
        } else if (word == "--attrs") {
            options.attributes = flag();
        } else if (word == "--clock") {
            options.clock = value();
            if (!platform::Clock::parse(*options.clock))
                throw UsageError("--clock needs \"MM-DD-YYYY HH:MM:SS\", not \"" + *options.clock +
                                 "\"");
        } else if (word == "--follow") {
            options.follow = flag();
        } else if (word == "--timeout") {
            options.timeoutSeconds = parseSeconds(value());
        } else if (word.starts_with("-") && word.size() > 1) {
            throw UsageError("unknown option " + word);
        } else if (programGiven) {
            throw UsageError("one program only, not " + options.program + " and " + word);
        } else {
            options.program = inCapitals(word);
            programGiven = true;
        }
    }
    if (options.screenFile && !options.keysFile)
        throw UsageError("--screen needs --keys: snapshots are taken in headless runs");
    return options;
}

} // namespace vantro::suite
