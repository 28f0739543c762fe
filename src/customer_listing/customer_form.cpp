#include "customer_listing/listing_steps.h"

#include "common/number_text.h"
#include "common/print_line.h"
#include "common/screen_rows.h"

#include <string>

namespace vantro::customer_listing {
namespace {

// As wide as " DELETED !!!" past the number's first column.
constexpr std::size_t kDeletedTail = 7;

// A postal code (letters first, no number) as "A1B 2C3"; a zip code as stored, with a
// blank after it that wipes the last character of a postal code shown before.
std::string formPostalCode(const std::string& postalCode) {
    if (common::readNumber(postalCode) != 0) return postalCode + " ";
    return postalCode.substr(0, 3) + " " + postalCode.substr(postalCode.size() - 3);
}

} // namespace

void showCustomerForm(ListingRun& run) {
    const records::CustomerRecord& c = run.customer;
    platform::Screen& screen = run.frame.screen();
    common::OutputDevice& display = run.frame.display();

    writeAt(run, 3, 1, "Customer #      ");
    if (c.customerNumber == 0) {
        screen.write(" DELETED !!!");
        screen.endLine();
    } else {
        screen.locate(3, 18);
        common::PrintLine(display).mask(kCustomerNumberMask).number(c.customerNumber).cont();
        // A deleted customer shown before left its mark on this row.
        screen.write(std::string(kDeletedTail, ' '));
    }
    writeAt(run, 4, 1, "Customer Name    " + c.name);
    writeAt(run, 5, 1, "Box or Street    " + c.boxOrStreet);
    writeAt(run, 6, 1, "City & Prov.     " + c.cityProv);
    writeAt(run, 7, 1, "Postal/Zip Code  " + formPostalCode(c.postalCode));
    writeAt(run, 8, 1, "Telephone #      " + c.telephone);
    writeAt(run, 9, 1, "Remarks          " + c.remarks1);
    writeAt(run, 10, 1, "Remarks          " + c.remarks2);
    writeAt(run, 11, 1, "Remarks          " + c.remarks3);
    writeAt(run, 12, 1, "Tax #            ");
    common::PrintLine(display)
        .mask(kTaxNumberMask)
        .number(c.taxNumber)
        .number(c.taxNumberPart2)
        .cont();
    writeAt(run, 13, 1, "Balance          ");
    common::PrintLine(display).mask(kFormBalanceMask).number(c.balance).cont();
    writeAt(run, 15, 1, "Total#/Total$    ");
    common::PrintLine(display)
        .number(run.totalCount + 1)
        .text("/")
        .mask(kTotalBalanceMask)
        .number(run.totalBalance + c.balance)
        .cont();
    common::clearToEndOfRow16(run.frame);
}

} // namespace vantro::customer_listing
