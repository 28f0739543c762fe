// Random key scripts against every program of the system; see support/random_keys.h.
#include "programs/gastol_random_keys.h"
#include "programs/kapron_random_keys.h"
#include "programs/lormat_random_keys.h"
#include "programs/melvor_random_keys.h"
#include "programs/solvik_random_keys.h"
#include "programs/triska_random_keys.h"
#include "support/random_keys.h"

#include <gtest/gtest.h>

namespace vantro {
namespace {

using testsupport::RandomKeyTarget;

// One row per program: its name and the documented ends of its runs besides waiting
// for a key ("start NAME" of a program outside the system, "exit").
const std::vector<RandomKeyTarget> kPrograms = {
    {.program = "ZORBEL", .outcomes = {"start OBRIN"}},
    {.program = "KAPRON",
     .outcomes = {"start OBRIN", "start GASTOL", "start LORMAT"},
     .moreShapes = testsupport::kapronStoreShapes(),
     .checkFiles = testsupport::kapronFileFaults},
    {.program = "MELVOR",
     .outcomes = {"start OBRIN", "start GASTOL"},
     .moreShapes = testsupport::melvorStoreShapes(),
     .checkFiles = testsupport::melvorFileFaults},
    {.program = "VOSKER", .outcomes = {"start OBRIN"}},
    {.program = "HOLVERD",
     .outcomes = {"start GASTOL"},
     .moreShapes = {{"printer off",
                     {"--demo"},
                     [](const testsupport::TestStore& store) {
                         store.addMachineSettings("printer = absent");
                     },
                     {"exit"}}},
     .checkFiles = testsupport::dataFilesUnchanged},
    {.program = "HELDAN", .outcomes = {"exit"}, .checkFiles = testsupport::dataFilesUnchanged},
    {.program = "DUNVEL",
     .outcomes = {"start LORMAT", "start WENDRA", "start OBRIN"},
     .checkFiles = testsupport::dataFilesUnchanged},
    {.program = "TRISKA",
     .outcomes = {"start SOLVIK", "start OBRIN"},
     .moreShapes = testsupport::triskaStoreShapes(),
     .checkFiles = testsupport::triskaFileFaults},
    {.program = "WENDRA",
     .outcomes = {"start OBRIN", "start LORMAT"},
     .checkFiles = testsupport::dataFilesUnchanged},
    {.program = "NEVRIK", .outcomes = {"start OBRIN"}, .checkFiles = testsupport::dataFilesUnchanged},
    {.program = "GASTOL",
     .outcomes = {"start OBRIN", "start SOLVIK"},
     .moreShapes = testsupport::gastolStoreShapes(),
     .checkFiles = testsupport::gastolFileFaults},
    {.program = "PARQUIN",
     .outcomes = {"start LORMAT", "start OBRIN"},
     .checkFiles = testsupport::dataFilesUnchanged},
    // Its hand-overs to DUNVEL and PARQUIN run on in them.
    {.program = "LORMAT",
     .outcomes = {"start OBRIN", "start WENDRA", "start LORMAT"},
     .moreShapes = testsupport::lormatStoreShapes(),
     .checkFiles = testsupport::lormatFileFaults},
    // SOLVIK leads to TRISKA and VOSKER, so its runs also end as theirs do.
    {.program = "SOLVIK",
     .outcomes = {"start OBRIN", "start SOLVIK"},
     .moreShapes = testsupport::solvikStoreShapes(),
     .checkFiles = testsupport::solvikFileFaults},
};

// The main menu leads to every program, so its runs end as any of theirs, or quit.
RandomKeyTarget mainMenu() {
    RandomKeyTarget menu{.program = "OBRIN", .outcomes = {"exit"}};
    for (const RandomKeyTarget& program : kPrograms)
        for (const std::string& end : program.outcomes)
            if (std::ranges::find(menu.outcomes, end) == menu.outcomes.end())
                menu.outcomes.push_back(end);
    return menu;
}

std::vector<RandomKeyTarget> allTargets() {
    std::vector<RandomKeyTarget> targets = kPrograms;
    targets.push_back(mainMenu());
    return targets;
}

class RandomKeys : public testing::TestWithParam<RandomKeyTarget> {};

TEST_P(RandomKeys, EveryRunEndsAsDocumentedAndLeavesTheFilesWhole) {
    testsupport::runRandomKeyScripts(GetParam());
}

std::string programName(const testing::TestParamInfo<RandomKeyTarget>& run) {
    return run.param.program;
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomKeys, testing::ValuesIn(allTargets()), programName);

} // namespace
} // namespace vantro
