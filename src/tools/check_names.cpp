/*
 * Lists the host folders of drives A, B and C and reports each group of names on one drive that
 * become the same name in upper case, because the programs reach a file only through that
 * upper-case name.
 */
#include "platform/core/file_names.h"
#include "tools/check_store.h"

#include <map>
#include <vector>

namespace vantro::tools::check {

void checkNameCases(const platform::Disk& disk, Findings& findings) {
    for (char drive : {'A', 'B', 'C'}) {
        const std::string letter(1, drive);
        std::map<std::string, std::vector<std::string>> spellings; // by the upper-case name
        std::error_code ec;
        // An error opening or reading a drive's folder, such as a folder that does not exist, ends
        // that drive's listing without a finding. The names read up to then are still grouped.
        for (std::filesystem::directory_iterator entry(disk.machineDir() / letter, ec), end;
             !ec && entry != end; entry.increment(ec)) {
            const std::string name = entry->path().filename().string();
            spellings[platform::upperCaseName(name)].push_back(name);
        }
        for (const auto& [upper, names] : spellings) {
            if (names.size() < 2) continue;
            std::string listed;
            for (const std::string& name : names)
                listed += (listed.empty() ? "" : ", ") + name;
            findings.add({letter + ":" + upper,
                          "names that differ only in case (" + listed +
                              "): the programs see only one of them",
                          "names that differ only in case"});
        }
    }
}

} // namespace vantro::tools::check
