#include "manual_viewer/manual_printer.h"

namespace vantro::manual_viewer {

void ManualPrinter::write(std::string_view bytes) {
    if (status_.ok()) status_ = port_.write(bytes);
}

void ManualPrinter::endLine() {
    if (status_.ok()) status_ = port_.endLine();
}

} // namespace vantro::manual_viewer
