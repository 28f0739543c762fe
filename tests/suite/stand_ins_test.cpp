#include "support/scenario.h"

#include <gtest/gtest.h>

namespace vantro {
namespace {

using testsupport::runScenario;
using testsupport::runVantro;
using testsupport::TempDir;

TEST(StandIns, OutsideProgramsSayWhatTheyAreAndLeadBackToTheMenu) {
    TempDir temp;
    auto store = temp.path() / "store";
    ASSERT_EQ(runVantro({"setup", store.string()}).exitStatus, 0);
    for (const char* program : {"SOLVIK"}) {
        auto run = runScenario(store, program, "{Snap} ");
        EXPECT_EQ(run.result.lastErrorLine(), "ended: start OBRIN") << program;
        EXPECT_EQ(run.snapshots.front().row(1).find(program), 10u) << program;
    }
}

} // namespace
} // namespace vantro
