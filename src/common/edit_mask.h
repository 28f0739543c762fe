#pragma once

#include "common/number_text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::common {

// An edit mask shapes the items of a print line. Fields:
//   "###"       digit positions, the value right-aligned, blanks in front;
//   "." inside  the decimal point; the value is rounded half away from zero to the
//               digits after it, and a field starting with "." writes no digit before it;
//   "," before the point: thousands commas, one more digit position;
//   "$$" first  two positions, one of them a "$" written just in front of the digits;
//   "\  \"      a text field as wide as from one backslash to the other.
// Everything else, a single "$" included, is copied as it stands. A negative value
// needs a free position for its "-"; a value that does not fit is written after a
// "%" as wide as it needs, in the same layout.
//
// Each item goes through the next field: the literals in front of the field are
// written with it, and the literals after it up to the next field. After the last
// field the mask starts again from its beginning.
//
// An item that meets a field of the other kind is written as it is: a text as it
// stands, a number in the plain number form. A mask without any field writes its
// text in front of every item and the item as it is.
class EditMask {
  public:
    explicit EditMask(std::string_view text);

    void formatNumber(double value, Precision precision, std::string& out);
    void formatText(std::string_view text, std::string& out);

    // Back to the first field, as for a new print line.
    void restart() { nextField_ = 0; }

  private:
    struct Field {
        bool isText = false;
        int width = 0;     // text: characters; number: positions before the point
        int decimals = -1; // digits after the point; -1 when the field has no point
        bool commas = false;
        bool dollar = false;
    };

    struct Layout {
        std::vector<Field> fields;
        // literals[i] stands in front of fields[i]; the last entry ends the mask.
        std::vector<std::string> literals;
    };

    // Writes the literals in front of the next field; false when there is none.
    bool enterField(std::string& out);
    void leaveField(std::string& out);

    // Parsed once and shared by copies: print lines copy their mask for every line.
    std::shared_ptr<const Layout> layout_;
    std::size_t nextField_ = 0;
};

} // namespace vantro::common
