/*
 * Checks the key index file against the customer and inventory files. Every chain of each section
 * is walked from its head block to collect the record numbers it files, with broken or looping
 * links reported on the way; then each section whose data file is present is compared with what
 * the data says it must file. Findings carry Repair::rebuildIndex only when both data files are
 * present.
 */
#include "tools/check_store.h"

#include "records/category_totals.h"
#include "records/customer_record.h"
#include "records/inventory_record.h"
#include "records/key_index.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace vantro::tools::check {
namespace {

using records::KeySection;

// Records above the largest 16-bit number cannot be filed, since chain slots are read as 16-bit
// numbers; add gives them letter 0.
constexpr std::int64_t kMaxRecord = std::numeric_limits<std::int16_t>::max();
constexpr const char* kOutOfDate = "the index is out of date: ";

// What the data files say a section must hold: the letter each record is filed
// under, 0 for a record the index does not hold.
struct SectionData {
    KeySection section;
    std::vector<int> letters;      // by record number, from 1
    std::vector<std::string> keys; // the key as shown, by record number
};

// Letter index 1 is 'A', 2 is 'B', and so on.
char letterOf(int letterIndex) {
    return static_cast<char>('A' + letterIndex - 1);
}

std::string chainName(KeySection section, int letter) {
    static constexpr std::array<const char*, 3> kSections = {"customer names", "item numbers",
                                                             "descriptions"};
    return std::string("the chain of ") + kSections[static_cast<std::size_t>(section)] + " under " +
           letterOf(letter);
}

std::string placeName(KeySection section, int letter) {
    static constexpr std::array<const char*, 3> kPlaces = {"under ", "under item number ",
                                                           "under description "};
    return kPlaces[static_cast<std::size_t>(section)] + std::string(1, letterOf(letter));
}

// The key is added in parentheses only for a record in range that the index files; otherwise only
// kind and number are given.
std::string recordName(const SectionData& data, std::int64_t n) {
    const std::string kind = data.section == records::customerNameSection ? "customer " : "item ";
    const auto r = static_cast<std::size_t>(n);
    if (r < data.keys.size() && data.letters[r] != 0)
        return kind + std::to_string(n) + " (" + data.keys[r] + ")";
    return kind + std::to_string(n);
}

void add(std::vector<int>& letters, std::vector<std::string>& keys, std::int64_t n,
         std::string_view key, bool filed) {
    // A record not filed, or numbered past kMaxRecord, gets letter 0 and no key, so compareSection
    // expects it in no chain.
    const int letter = filed && n <= kMaxRecord ? records::keyLetterIndex(key.front()) : 0;
    letters[static_cast<std::size_t>(n)] = letter;
    keys[static_cast<std::size_t>(n)] = letter != 0 ? shown(key) : std::string();
}

std::vector<SectionData> sectionData(const Store& store) {
    std::vector<SectionData> sections;
    if (store.customers.present()) {
        const auto count = static_cast<std::size_t>(store.customers.numberedRecords());
        // Vectors are sized count + 1 so the record number is the index; entry 0 is never filled
        // and stays letter 0.
        SectionData names{records::customerNameSection, std::vector<int>(count + 1),
                          std::vector<std::string>(count + 1)};
        for (std::int64_t n = 1; n <= store.customers.numberedRecords(); ++n) {
            const auto customer = records::decodeCustomerRecord(store.customers.record(n));
            add(names.letters, names.keys, n, customer.name, records::isFiledInIndex(customer, n));
        }
        sections.push_back(std::move(names));
    }
    if (store.inventory.present()) {
        const auto count = static_cast<std::size_t>(store.inventory.numberedRecords());
        SectionData numbers{records::itemNumberSection, std::vector<int>(count + 1),
                            std::vector<std::string>(count + 1)};
        // Starts as a copy of the still-empty number vectors, for the same sizes; both are then
        // filled separately from each item, under one filed decision.
        SectionData descriptions{records::itemDescriptionSection, numbers.letters, numbers.keys};
        for (std::int64_t n = 1; n <= store.inventory.numberedRecords(); ++n) {
            const auto item = records::decodeInventoryRecord(store.inventory.record(n));
            const bool filed = records::isFiledInIndex(item);
            add(numbers.letters, numbers.keys, n, item.itemNumber, filed);
            add(descriptions.letters, descriptions.keys, n, item.description, filed);
        }
        sections.push_back(std::move(numbers));
        sections.push_back(std::move(descriptions));
    }
    return sections;
}

// The record numbers a chain files, block after block; a link the programs must not
// follow ends the walk and is a finding.
std::vector<std::int16_t> walkChain(const StoreFile& index, KeySection section, int letter,
                                    Repair repair, Findings& findings) {
    std::vector<std::int16_t> filed;
    // A head block beyond the end of the file means the chain files nothing.
    const std::int64_t blocks = index.numberedRecords();
    std::vector<bool> visited(static_cast<std::size_t>(kMaxRecord) + 1);
    std::int64_t b = records::headBlock(section, letter);
    while (b <= blocks) {
        visited[static_cast<std::size_t>(b)] = true;
        const records::KeyBlock block = records::decodeKeyBlock(index.record(b));
        for (std::int16_t slot : block.slots) {
            // Slots below 1 are empty.
            if (slot >= 1) filed.push_back(slot);
        }
        const std::int64_t next = block.nextBlock;
        // A link below 1 ends the chain normally.
        if (next < 1) break;
        const std::string where = index.name + " block " + std::to_string(b);
        const std::string link = "links to record " + std::to_string(next);
        const char* fault = nullptr;
        // A link into the daily category totals, onto a head block or past the file is reported
        // and not followed; the tests run in this order, so the first that holds names the fault.
        if (next >= records::dailySetRecords.front() && next <= records::dailySetRecords.back())
            fault = ", which holds the day's category totals";
        else if (next <= records::kLastHeadBlock)
            fault = ", a head block; blocks added to a chain are numbered 83 and up";
        else if (next > blocks)
            fault = ", beyond the end of the file";
        if (fault) {
            findings.add({where, link + fault, "broken links", repair});
            break;
        }
        // Each block walked is marked, so a link back to any block already walked, the head
        // included, is a loop.
        if (visited[static_cast<std::size_t>(next)]) {
            findings.add({where,
                          chainName(section, letter) + " loops back to block " +
                              std::to_string(next) + ", so it never ends",
                          "broken links", repair});
            break;
        }
        b = next;
    }
    return filed;
}

// The record numbers each chain files, by its head block.
using FiledKeys = std::array<std::vector<std::int16_t>, records::kLastHeadBlock + 1>;

void compareSection(const FiledKeys& filed, const SectionData& data, Repair repair,
                    Findings& findings) {
    // Every difference is filed against FILEKEYS.DAT, whatever the index file is called.
    const auto differs = [&](const std::string& what) {
        findings.add(
            {"FILEKEYS.DAT", kOutOfDate + what, "differences from the data files", repair});
    };
    // times[r] counts how often record r is filed under its own letter; filings under another
    // letter are reported and not counted.
    std::vector<int> times(data.letters.size());
    for (int letter = 1; letter <= records::kLettersPerSection; ++letter) {
        const auto head = static_cast<std::size_t>(records::headBlock(data.section, letter));
        for (std::int16_t n : filed[head]) {
            const auto r = static_cast<std::size_t>(n);
            // A slot beyond the data file counts as a record the index does not hold.
            const int belongs = r < data.letters.size() ? data.letters[r] : 0;
            const std::string filedAt =
                recordName(data, n) + " is filed " + placeName(data.section, letter);
            if (belongs == letter)
                ++times[r];
            else if (belongs == 0)
                differs(filedAt + (data.section == records::customerNameSection
                                       ? " but is not a customer in use with a name"
                                       : " but is not an item the index files"));
            else
                differs(filedAt);
        }
    }
    for (std::size_t r = 1; r < data.letters.size(); ++r) {
        // Every record with a letter must be filed exactly once; a record filed only under a wrong
        // letter thus gives two findings, the wrong place and the missing one.
        if (data.letters[r] == 0 || times[r] == 1) continue;
        const auto n = static_cast<std::int64_t>(r);
        const std::string place = placeName(data.section, data.letters[r]);
        differs(times[r] == 0 ? recordName(data, n) + " is not filed " + place
                              : recordName(data, n) + " is filed " + std::to_string(times[r]) +
                                    " times " + place);
    }
}

} // namespace

void checkIndex(const Store& store, Findings& findings) {
    if (!store.index.present()) return;
    // Rebuilt without both data files, the index would lose what it files from the other.
    const Repair repair = store.customers.present() && store.inventory.present()
                              ? Repair::rebuildIndex
                              : Repair::none;
    // Every chain is walked whenever the index is present, even for a section whose data file is
    // missing, so broken links are reported regardless; only the comparison needs the data.
    FiledKeys filed;
    for (KeySection section : {records::customerNameSection, records::itemNumberSection,
                               records::itemDescriptionSection}) {
        for (int letter = 1; letter <= records::kLettersPerSection; ++letter)
            filed[static_cast<std::size_t>(records::headBlock(section, letter))] =
                walkChain(store.index, section, letter, repair, findings);
    }
    // sectionData holds no entry for a missing data file, so its sections are not compared.
    for (const SectionData& data : sectionData(store))
        compareSection(filed, data, repair, findings);
}

} // namespace vantro::tools::check
