#pragma once

#include "records/control_record.h"
#include "records/year_to_date_file.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantro::tools {

// A store that lived through November 2026: customers over most letters (a few tax
// exempt, one deleted), an inventory of movies and games to rent and players, tapes
// and accessories to sell (some deleted), and every day of the month rung up through
// the sales screen's recording of a sale, with returns of rentals, payments on account
// as the journal's credits, and each day closed as the end-of-day reports close it.
// Seeded: the same bytes on every machine.
struct DemoStore {
    // The record files by name as the programs open them ("C:CUSTFILE.DAT"), with
    // the control record's file "CONTROL.DAT" and the year-to-date file.
    std::map<std::string, std::vector<std::uint8_t>> files;
    records::ControlRecord control; // with the month's counts
};

// `control` names the drives; `yearToDate` is where the store keeps its year.
DemoStore makeDemoStore(const records::ControlRecord& control,
                        const records::YearToDateFile& yearToDate);

} // namespace vantro::tools
