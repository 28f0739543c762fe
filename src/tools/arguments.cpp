/*
 * Reads a subcommand's words against its CommandSpec into an Arguments object, of which
 * readArguments is the only writer, and builds the synopsis and help text from the same option
 * list in spec order. runGuarded ties them together: a UsageError thrown from a body prints the
 * error followed by the one-line synopsis.
 */
#include "tools/arguments.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace vantro::tools {
namespace {

bool isHelpWord(std::string_view word) {
    return word == "-h" || word == "--help";
}

// An option word, as opposed to an operand such as "-12.50" or "-".
bool looksLikeOption(std::string_view word) {
    // Needs at least two characters, so "-" is an operand; "-12.50" and "-.5" are operands because
    // the second character is a digit or a point, while "--" and "-x" are option words.
    return word.size() > 1 && word[0] == '-' &&
           !std::isdigit(static_cast<unsigned char>(word[1])) && word[1] != '.';
}

const OptionSpec* findOption(const CommandSpec& command, std::string_view name) {
    auto found = std::ranges::find(command.options, name, &OptionSpec::name);
    return found == command.options.end() ? nullptr : &*found;
}

} // namespace

bool Arguments::has(std::string_view option) const {
    return std::ranges::find(options_, option, &std::pair<std::string, std::string>::first) !=
           options_.end();
}

std::optional<std::string> Arguments::value(std::string_view option) const {
    // Scans from the back so the last occurrence wins: "--to a --to b" gives "b"; a flag's value
    // is the empty string.
    for (auto it = options_.rbegin(); it != options_.rend(); ++it)
        if (it->first == option) return it->second;
    return std::nullopt;
}

Arguments readArguments(const std::vector<std::string>& words, const CommandSpec& command) {
    Arguments arguments;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        // After "--", every word, even "-x", is an operand; "--" itself passes looksLikeOption and
        // so reaches the check below.
        if (optionsEnded || !looksLikeOption(word)) {
            arguments.operands_.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (isHelpWord(word)) {
            arguments.helpAsked_ = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only a long option is split, at its first "=": "--to=x" becomes "--to" with value "x",
        // and "--to=" gives an empty value.
        if (auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            inlineValue = word.substr(equals + 1);
            word.erase(equals);
        }
        const OptionSpec* option = findOption(command, word);
        if (!option) throw UsageError("unknown option " + word);
        if (option->value.empty()) {
            if (inlineValue) throw UsageError(word + " takes no value");
            arguments.options_.emplace_back(word, std::string());
            continue;
        }
        // A separate value is the next word whatever it looks like, so "--to --machine" gives --to
        // the value "--machine"; ++i keeps it from being read again.
        if (!inlineValue && i + 1 == words.size()) throw UsageError(word + " needs a value");
        arguments.options_.emplace_back(word, inlineValue ? *inlineValue : words[++i]);
    }
    return arguments;
}

std::string synopsis(const CommandSpec& command) {
    return wrappedSynopsis(command, 0, std::string::npos);
}

std::string wrappedSynopsis(const CommandSpec& command, std::size_t indent, std::size_t width) {
    std::vector<std::string> pieces;
    for (const OptionSpec& option : command.options)
        pieces.push_back("[" + std::string(option.name) +
                         (option.value.empty() ? "" : " " + std::string(option.value)) + "]");
    if (!command.operands.empty()) pieces.emplace_back(command.operands);
    // Continuation lines under the first option.
    std::string text(command.name);
    // With indent 14 and name "check", continuation is 20: a new line gets 19 spaces, then the
    // piece's own leading blank.
    const std::size_t continuation = indent + command.name.size() + 1;
    std::size_t column = indent + text.size();
    for (const std::string& piece : pieces) {
        // A piece that would pass width starts a new line, even the first piece; with width npos
        // nothing wraps.
        if (column + 1 + piece.size() > width) {
            text += "\n" + std::string(continuation - 1, ' ');
            column = continuation - 1;
        }
        text += " " + piece;
        column += 1 + piece.size();
    }
    return text;
}

std::string commandHelp(const CommandSpec& command) {
    // 14 is the width of "usage: vantro ", which precedes the synopsis on its line.
    std::string text = "usage: vantro " + wrappedSynopsis(command, 14) + "\n\n" +
                       std::string(command.summary) + "\n";
    if (!command.details.empty()) text += std::string(command.details) + "\n";
    if (!command.options.empty()) text += "\noptions:\n";
    for (const OptionSpec& option : command.options) {
        std::string name = std::string(option.name);
        if (!option.value.empty()) name += " " + std::string(option.value);
        // Pads to at least 20 characters with at least two blanks: "--machine DIR" gets 7, so help
        // texts line up with the -h line.
        name.resize(std::max<std::size_t>(name.size() + 2, 20), ' ');
        text += "  " + name + std::string(option.help) + "\n";
    }
    return text + "  -h, --help          shows this help\n";
}

int runGuarded(const CommandSpec& command, std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (const UsageError& e) {
        err << "error: " << e.what() << "; usage: vantro " << synopsis(command) << "\n";
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
    }
    return kExitError;
}

} // namespace vantro::tools
