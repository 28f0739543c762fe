#pragma once

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/journal_record.h"
#include "records/sales_item_record.h"

#include <vector>

namespace vantro::tools {

// A believable store for trying the suite: customers over most letters (some
// deleted, some owing money), an inventory of movies, games, players and supplies
// (some deleted), the journal of November with every kind of entry, sales item
// records of every status, and the category totals of 30 November. Always the same.
struct DemoStore {
    std::vector<records::CustomerRecord> customers;
    std::vector<records::InventoryRecord> inventory;
    std::vector<records::JournalRecord> journal;
    std::vector<records::SalesItemRecord> salesItems;
    records::CategoryTotalsSet dailySet;
};

DemoStore makeDemoStore();

} // namespace vantro::tools
