/*
 * Implements the format command: it checks that every non-text item starts a number, then feeds
 * the items to a PrintLine that writes through the edit mask into a StreamDevice over the output
 * stream. All items are checked before the first is written, so a bad item leaves no partial line.
 * Numbers are read as 8-byte reals and narrowed to 4-byte ones unless --double is given.
 */
#include "tools/format_command.h"

#include "common/number_text.h"
#include "common/print_line.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantro::tools {
namespace {

// Keeps the 1-based column PrintLine asks for: each write advances it by the bytes written, and a
// line end sets it back to 1.
class StreamDevice : public common::OutputDevice {
  public:
    explicit StreamDevice(std::ostream& out) : out_(out) {}

    int column() const override { return column_; }
    void write(std::string_view bytes) override {
        out_ << bytes;
        column_ += static_cast<int>(bytes.size());
    }
    void endLine() override {
        out_ << '\n';
        column_ = 1;
    }

  private:
    std::ostream& out_;
    int column_ = 1;
};

constexpr OptionSpec kOptions[] = {
    {"--double", "", "holds the numbers as 8-byte reals (else 4-byte)"},
};

// Text that starts no number (nan, inf, a word) would print as 0, so it is refused
// before anything is written.
void requireNumber(std::string_view item) {
    // Leading spaces are skipped; on an all-space item find_first_not_of gives npos, which min
    // turns into an empty view.
    std::string_view text = item.substr(std::min(item.find_first_not_of(' '), item.size()));
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    // Sign first, then a leading point: "-.5" passes because a digit follows, while "-", "." or
    // "-x" alone is refused.
    if (text.starts_with('.')) text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        throw std::runtime_error("ITEM \"" + std::string(item) + "\" is not a number");
    }
}

} // namespace

const CommandSpec kFormatCommand{
    .name = "format",
    .operands = "MASK ITEM...",
    .summary = "Writes the items through an edit mask, as one line of a report.",
    .options = kOptions,
    .details = "An item s:TEXT is a text, any other item a number; an empty MASK writes the\n"
               "items in the plain number form.",
};

int runFormatCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runGuarded(kFormatCommand, err, [&] {
        const Arguments arguments = readArguments(args, kFormatCommand);
        const std::vector<std::string>& operands = arguments.operands();
        if (operands.size() < 2) throw UsageError("format needs a MASK and at least one ITEM");
        const bool doublePrecision = arguments.has("--double");
        for (std::size_t i = 1; i < operands.size(); ++i) {
            if (!operands[i].starts_with("s:")) requireNumber(operands[i]);
        }
        StreamDevice device(out);
        common::PrintLine line(device);
        // An empty mask sets none, leaving the plain number form.
        if (!operands.front().empty()) line.mask(operands.front());
        for (std::size_t i = 1; i < operands.size(); ++i) {
            const std::string_view item = operands[i];
            if (item.starts_with("s:")) {
                line.text(item.substr(2));
            } else if (doublePrecision) {
                line.number(common::readNumber(item));
            } else {
                line.number(common::toSingle(common::readNumber(item)));
            }
        }
        line.end();
        return kExitDone;
    });
}

} // namespace vantro::tools
