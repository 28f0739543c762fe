#include "tools/format_command.h"

#include "common/number_text.h"
#include "common/print_line.h"

#include <ostream>
#include <string_view>

namespace vantro::tools {

namespace {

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

} // namespace

int runFormatCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::size_t first = 0;
    const bool doublePrecision = !args.empty() && args[0] == "--double";
    if (doublePrecision) {
        ++first;
    }
    if (args.size() < first + 2 || args[first].starts_with("--")) {
        err << "usage: vantro format [--double] MASK ITEM...\n"
               "  an item s:TEXT is a text, any other item a number\n";
        return 1;
    }
    StreamDevice device(out);
    common::PrintLine line(device);
    if (!args[first].empty()) {
        line.mask(args[first]);
    }
    for (std::size_t i = first + 1; i < args.size(); ++i) {
        const std::string_view item = args[i];
        if (item.starts_with("s:")) {
            line.text(item.substr(2));
        } else if (doublePrecision) {
            line.number(common::readNumber(item));
        } else {
            line.number(common::toSingle(common::readNumber(item)));
        }
    }
    line.end();
    return 0;
}

} // namespace vantro::tools
