#pragma once

#include "customer_listing/listing_run.h"

#include <cstdint>
#include <string>
#include <vector>

// The steps of a listing run, each in its own file.
namespace vantro::customer_listing {

// The questions (listing_questions.cpp). Escape at the first question of each step
// leaves for the customer maintenance program.
void askOutput(ListingRun& run);
// Opens the customer file and the key index; an empty customer file ends the program.
void openCustomerFiles(ListingRun& run);
// The filter, the order and the range, with Escape stepping back.
void askSelection(ListingRun& run);

// One entry of a letter's chain in the key index, with the name it is sorted by.
struct Candidate {
    std::int16_t customerNumber = 0; // the slot value; below 1 no customer
    std::string name;                // empty for an entry without a customer
};

// The letter's chain (letter index 1 to 26) with each customer's name, in ascending
// name order; entries with equal names keep their chain order (name_candidates.cpp).
std::vector<Candidate> sortedCandidates(ListingRun& run, int letterIndex);
void sortByName(std::vector<Candidate>& candidates);

// The customer form on the screen, for the record buffer (customer_form.cpp).
void showCustomerForm(ListingRun& run);

// The printed listing (printed_listing.cpp).
void startListingPage(ListingRun& run);
void printCustomerLine(ListingRun& run);
void printListingTotals(ListingRun& run);

// Listing and paging (paging.cpp).
enum class Paging { Next, Previous };
// Shows the customer of the record buffer, prints its line, counts it and, on the
// screen, asks how to go on.
Paging listCustomer(ListingRun& run);
// Before a customer is shown again after Previous: takes the customer on the screen
// out of the running totals, and the previous one when the listing steps back to it.
void stepBack(ListingRun& run, const records::CustomerRecord* previous);

// The two orders (number_order.cpp, name_order.cpp).
void listInNumberOrder(ListingRun& run);
void listInNameOrder(ListingRun& run);

} // namespace vantro::customer_listing
