#include "suite/all_programs.h"

#include "customer_inquiry/dunvel.h"
#include "customer_listing/parquin.h"
#include "end_of_day_reports/zorbel.h"
#include "index_rebuild/vosker.h"
#include "inventory_menu/solvik.h"
#include "inventory_update/triska.h"
#include "journal_maintenance/kapron.h"
#include "manual_viewer/heldan.h"
#include "sales_file_maintenance/melvor.h"
#include "startup_date_time/holverd.h"
#include "suite/stand_ins.h"

namespace vantro::suite {

void registerAllPrograms(ProgramRegistry& registry) {
    registry.registerProgram("ZORBEL", end_of_day_reports::runZorbel, false);
    registry.registerProgram("KAPRON", journal_maintenance::runKapron, false);
    registry.registerProgram("MELVOR", sales_file_maintenance::runMelvor, false);
    registry.registerProgram("VOSKER", index_rebuild::runVosker, false);
    registry.registerProgram("HOLVERD", startup_date_time::runHolverd, false);
    registry.registerProgram("HELDAN", manual_viewer::runHeldan, false);
    registry.registerProgram("DUNVEL", customer_inquiry::runDunvel, false);
    registry.registerProgram("TRISKA", inventory_update::runTriska, false);
    registry.registerProgram("PARQUIN", customer_listing::runParquin, false);

    registry.registerProgram("OBRIN", runMainMenu, true);
    registry.registerProgram("GASTOL", runSalesScreen, true);
    registry.registerProgram("NEVRIK", runDiskFull, true);
    registry.registerProgram("LORMAT", runCustomerMaintenance, true);
    registry.registerProgram("WENDRA", runBilling, true);
    registry.registerProgram("SOLVIK", inventory_menu::runSolvik, true);
}

} // namespace vantro::suite
