#include "customer_listing/listing_steps.h"

#include "common/number_text.h"
#include "common/print_line.h"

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

    common::writeAt(run.frame, 3, 1, "Customer #      ");
    if (c.customerNumber == 0) {
        screen.write(" DELETED !!!");
        screen.endLine();
    } else {
        screen.locate(3, 18);
        common::PrintLine(display).mask(kCustomerNumberMask).number(c.customerNumber).cont();
        // A deleted customer shown before left its mark on this row.
        screen.write(std::string(kDeletedTail, ' '));
    }
    common::writeAt(run.frame, 4, 1, "Customer Name    " + c.name);
    common::writeAt(run.frame, 5, 1, "Box or Street    " + c.boxOrStreet);
    common::writeAt(run.frame, 6, 1, "City & Prov.     " + c.cityProv);
    common::writeAt(run.frame, 7, 1, "Postal/Zip Code  " + formPostalCode(c.postalCode));
    common::writeAt(run.frame, 8, 1, "Telephone #      " + c.telephone);
    common::writeAt(run.frame, 9, 1, "Remarks          " + c.remarks1);
    common::writeAt(run.frame, 10, 1, "Remarks          " + c.remarks2);
    common::writeAt(run.frame, 11, 1, "Remarks          " + c.remarks3);
    common::writeAt(run.frame, 12, 1, "Tax #            ");
    common::PrintLine(display)
        .mask(kTaxNumberMask)
        .number(c.taxNumber)
        .number(c.taxNumberPart2)
        .cont();
    common::writeAt(run.frame, 13, 1, "Balance          ");
    common::PrintLine(display).mask(kFormBalanceMask).number(c.balance).cont();
    common::writeAt(run.frame, 15, 1, "Total#/Total$    ");
    common::PrintLine(display)
        .number(run.totalCount + 1)
        .text("/")
        .mask(kTotalBalanceMask)
        .number(run.totalBalance + c.balance)
        .cont();
    common::clearToEndOfRow16(run.frame);
}

} // namespace vantro::customer_listing
