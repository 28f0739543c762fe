#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantro::tools {

// The exit statuses every subcommand shares (`run` adds its own ends).
inline constexpr int kExitDone = 0;
inline constexpr int kExitError = 1;    // also a bad command line
inline constexpr int kExitFindings = 2; // `check` found faults

// One option of a subcommand: a flag, or an option whose value is named `value`.
struct OptionSpec {
    std::string_view name;  // "--machine"
    std::string_view value; // "DIR"; empty for a flag
    std::string_view help;
};

// What the command line, the help and the completion know of one subcommand.
struct CommandSpec {
    std::string_view name;
    std::string_view operands = {}; // "DIR", "[FILE] OUT.pdf"
    std::string_view summary = {};  // one line
    std::span<const OptionSpec> options = {};
    std::string_view details = {}; // more lines for `vantro help NAME`
};

// A bad command line; the message says which word and why.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words after a subcommand, read against its options.
class Arguments {
  public:
    bool has(std::string_view option) const;
    // The value of the option's last occurrence.
    std::optional<std::string> value(std::string_view option) const;
    const std::vector<std::string>& operands() const { return operands_; }
    bool helpAsked() const { return helpAsked_; }

  private:
    friend Arguments readArguments(const std::vector<std::string>&, const CommandSpec&);
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> operands_;
    bool helpAsked_ = false;
};

// Reads `--opt value`, `--opt=value`, flags, -h/--help and operands; "--" ends the
// options. A word starting with "-" and a digit (a negative number) or a lone "-" is an
// operand. Throws UsageError for an unknown option or a missing or unwanted value.
Arguments readArguments(const std::vector<std::string>& words, const CommandSpec& command);

// "check [--machine DIR] [--repair]", on one line.
std::string synopsis(const CommandSpec& command);
// The synopsis wrapped to `width` columns for a line whose first `indent` columns are
// taken.
std::string wrappedSynopsis(const CommandSpec& command, std::size_t indent, std::size_t width = 80);
// The usage line, the summary and one line per option.
std::string commandHelp(const CommandSpec& command);

// Runs a subcommand's body: a failure prints the error line, with the usage after a
// UsageError, and gives the status kExitError.
int runGuarded(const CommandSpec& command, std::ostream& err, const std::function<int()>& body);

} // namespace vantro::tools
