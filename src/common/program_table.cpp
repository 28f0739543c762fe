/*
 * Finds a program's row in the suite's table by its exact name, or null when no row has it.
 */
#include "common/program_table.h"

#include <algorithm>

namespace vantro::common {

const ProgramInfo* findProgram(std::string_view name) {
    auto found = std::ranges::find(kProgramTable, name, &ProgramInfo::name);
    return found == kProgramTable.end() ? nullptr : &*found;
}

} // namespace vantro::common
