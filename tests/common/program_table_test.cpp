#include "common/program_table.h"

#include <gtest/gtest.h>

#include <set>

namespace vantro::common {
namespace {

// A row wired to another program's frame variant, or two rows on one menu key, would
// compile; the table's own facts must agree.
TEST(ProgramTable, RowsHaveTheirOwnNamesVariantsAndMenuKeys) {
    std::set<std::string_view> names, menuKeys;
    for (const ProgramInfo& info : kProgramTable) {
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_EQ(findProgram(info.name), &info);
        if (!info.menuKey.empty()) {
            EXPECT_TRUE(menuKeys.insert(info.menuKey).second) << info.name;
        }
        if (info.frameVariant) {
            EXPECT_EQ(info.frameVariant().programName, info.name);
        }
    }
    EXPECT_EQ(findProgram("NOSUCH"), nullptr);
}

} // namespace
} // namespace vantro::common
