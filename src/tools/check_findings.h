#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// What the store check finds, and how it tells it: one line per finding.
namespace vantro::tools::check {

// The repairs that lose nothing; anything else is reported and left.
enum class Repair {
    none,
    cutPartialRecord,
    cutUnnumberedRecords,
    lowerCount,
    rebuildIndex,
    completeChange
};

struct Finding {
    std::string
        where; // the file as the suite names it, with the record if one: "JOURNAL.DAT record 812"
    std::string what; // "day 400 is not a day of the year"
    // What findings of this kind are, for the line that counts those not shown
    // ("records whose day is not a day of the year").
    std::string kind;
    Repair repair = Repair::none;
    std::string file = {}; // the file to repair; the file of `where` unless another
};

class Findings {
  public:
    // Findings of one kind in one file beyond this many are counted, not listed.
    static constexpr std::size_t kShownPerKind = 5;

    void add(Finding finding);

    const std::vector<Finding>& all() const { return findings_; }
    bool empty() const { return findings_.empty(); }
    std::size_t repairable() const;

    // One line per finding, the first few of each kind, then how many more.
    void print(std::ostream& out) const;

  private:
    std::vector<Finding> findings_;
};

// A text of a record shown in a finding: trailing blanks dropped, bytes outside
// printable ASCII as "?".
std::string shown(std::string_view text);

} // namespace vantro::tools::check
