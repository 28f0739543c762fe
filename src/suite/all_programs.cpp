/*
 * Binds every program name of the shared program table to the routine that runs it, and registers
 * each pair. The static_assert keeps the number of bindings equal to the number of table rows at
 * compile time. findProgram then looks up each name at run time, and the row it finds decides
 * whether the program is registered as a back-office one.
 */
#include "suite/all_programs.h"

#include "billing/wendra.h"
#include "common/program_table.h"
#include "customer_inquiry/dunvel.h"
#include "customer_listing/parquin.h"
#include "customer_maintenance/lormat.h"
#include "disk_full/nevrik.h"
#include "end_of_day_reports/zorbel.h"
#include "index_rebuild/vosker.h"
#include "inventory_menu/solvik.h"
#include "inventory_update/triska.h"
#include "journal_maintenance/kapron.h"
#include "main_menu/obrin.h"
#include "manual_viewer/heldan.h"
#include "sales_file_maintenance/melvor.h"
#include "sales_screen/gastol.h"
#include "startup_date_time/holverd.h"

#include <stdexcept>
#include <string>

namespace vantro::suite {
namespace {

struct ProgramBinding {
    std::string_view name;
    // Every program routine takes only the Machine it runs on.
    void (*routine)(platform::Machine&);
};

// The routine of every row of common::kProgramTable, one line each.
constexpr ProgramBinding kRoutines[] = {
    // clang-format off
    {common::program::kZorbel,  end_of_day_reports::runZorbel},
    {common::program::kKapron,  journal_maintenance::runKapron},
    {common::program::kMelvor,  sales_file_maintenance::runMelvor},
    {common::program::kTriska,  inventory_update::runTriska},
    {common::program::kDunvel,  customer_inquiry::runDunvel},
    {common::program::kParquin, customer_listing::runParquin},
    {common::program::kHolverd, startup_date_time::runHolverd},
    {common::program::kVosker,  index_rebuild::runVosker},
    {common::program::kHeldan,  manual_viewer::runHeldan},
    {common::program::kObrin,   main_menu::runObrin},
    {common::program::kGastol,  sales_screen::runGastol},
    {common::program::kNevrik,  disk_full::runNevrik},
    {common::program::kLormat,  customer_maintenance::runLormat},
    {common::program::kWendra,  billing::runWendra},
    {common::program::kSolvik,  inventory_menu::runSolvik},
    // clang-format on
};

} // namespace

void registerAllPrograms(ProgramRegistry& registry) {
    // Compares counts only; the names are checked one by one in the loop below.
    static_assert(std::size(kRoutines) == common::kProgramTable.size(),
                  "one routine for every program of the table");
    for (const ProgramBinding& binding : kRoutines) {
        const common::ProgramInfo* info = common::findProgram(binding.name);
        // Throws at the first name with no table row; the bindings before it are already
        // registered.
        if (!info) throw std::logic_error("no row for " + std::string(binding.name));
        // The flag is true only for rows whose place is Place::aroundBackOffice.
        registry.registerProgram(std::string(binding.name), binding.routine,
                                 info->place == common::Place::aroundBackOffice);
    }
}

} // namespace vantro::suite
