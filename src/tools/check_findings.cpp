/*
 * Collects findings in the order added and prints them, at most kShownPerKind per file and kind,
 * followed by a count of the rest.
 */
#include "tools/check_findings.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>

namespace vantro::tools::check {

void Findings::add(Finding finding) {
    // Without a file, the text of where up to its first blank is used: "JOURNAL.DAT record 812"
    // gives "JOURNAL.DAT"; a where with no blank is used whole.
    if (finding.file.empty()) finding.file = finding.where.substr(0, finding.where.find(' '));
    findings_.push_back(std::move(finding));
}

std::size_t Findings::repairable() const {
    return static_cast<std::size_t>(
        std::count_if(findings_.begin(), findings_.end(),
                      [](const Finding& f) { return f.repair != Repair::none; }));
}

void Findings::print(std::ostream& out) const {
    // Counted per file and kind; the first of a group fixes where its count is told.
    std::map<std::pair<std::string, std::string>, std::size_t> seen;
    std::vector<std::pair<std::string, std::string>> order;
    for (const Finding& f : findings_) {
        const auto key = std::pair{f.file, f.kind};
        const std::size_t n = ++seen[key];
        if (n == 1) order.push_back(key);
        // With 7 findings of one kind in one file, the first 5 are listed and the loop below
        // prints "2 more".
        if (n <= kShownPerKind) out << f.where << ": " << f.what << "\n";
    }
    for (const auto& key : order) {
        const std::size_t n = seen[key];
        if (n > kShownPerKind)
            out << key.first << ": " << n - kShownPerKind << " more " << key.second << "\n";
    }
}

std::string shown(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    // An all-blank text becomes empty.
    text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    std::string out;
    for (char c : text)
        out += (c >= 32 && c <= 126) ? c : '?';
    return out;
}

} // namespace vantro::tools::check
