/*
 * Builds the stores LORMAT's tests start from. lormatCustomers gives four customer records.
 * writeLormatStore files them in CUSTFILE.DAT with their name index in FILEKEYS.DAT, writes one
 * sales record naming customer 4 and raises the control record's sales count to 1 to cover it.
 * writeFullChainStore files `count` customers whose names all start with K, each under its own
 * record number.
 */
#include "programs/lormat_stores.h"

#include "records/sales_item_record.h"

#include <string>

namespace vantro::testsupport {

std::vector<records::CustomerRecord> lormatCustomers() {
    records::CustomerRecord smith = customerRecord(2, "SMITH, JOHN");
    smith.boxOrStreet = "12 ELM ST";
    smith.telephone = "555-0101";
    smith.taxNumber = 7;
    smith.remarks2 = "PAYS CASH";
    return {customerRecord(1, "ADAMS, ALBERT", 12.5f), smith, customerRecord(0, "SMYTHE, GONE"),
            customerRecord(4, "BAKER, BOB")};
}

void writeLormatStore(const TestStore& store) {
    const auto customers = lormatCustomers();
    store.write("CUSTFILE.DAT", recordFile(customers, records::encodeCustomerRecord));
    store.write("FILEKEYS.DAT", customerKeyIndex(customers));
    records::SalesItemRecord rental;
    rental.status = 'B';
    rental.customerNumber = 4;
    rental.soldMonth = 11;
    rental.soldDay = 28;
    rental.soldYear = 26;
    rental.expiryMonth = 12;
    rental.expiryDay = 2;
    rental.expiryYear = 26;
    rental.price = 4.5f;
    rental.itemCount = 1;
    store.write("SUBINV.DAT", recordFile(std::vector{rental}, records::encodeSalesItemRecord));
    // The control record is read, changed and written back, so its other fields keep the values
    // the store already gave them.
    records::ControlRecord control = store.control();
    control.salesRecordCount = 1;
    store.setControl(control);
}

void writeFullChainStore(const TestStore& store, int count) {
    std::vector<records::CustomerRecord> customers;
    for (int n = 1; n <= count; ++n)
        customers.push_back(customerRecord(n, "KING " + std::to_string(n)));
    store.write("CUSTFILE.DAT", recordFile(customers, records::encodeCustomerRecord));
    store.write("FILEKEYS.DAT", customerKeyIndex(customers));
}

} // namespace vantro::testsupport
