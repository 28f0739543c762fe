/*
 * Turns a change note left behind by an interrupted sale or void into one finding under the note's
 * name, in one of three forms: an unreadable note left alone, a note blocked because a file it
 * names was changed since, or one that can be repaired by completing the change.
 */
#include "records/change_note.h"
#include "tools/check_store.h"
#include "tools/unfinished_change.h"

namespace vantro::tools::check {

void checkUnfinishedChange(platform::Disk& disk, Findings& findings) {
    const auto unfinished = UnfinishedChange::find(disk);
    if (!unfinished) return;
    Finding finding{std::string(records::kChangeNoteName), "", "unfinished changes"};
    if (!unfinished->note()) {
        finding.what = "not a whole change note; left as found";
    } else if (const auto changed = unfinished->conflict()) {
        finding.what = unfinished->describe() + " was not finished and cannot be: " + *changed +
                       " was changed since";
    } else {
        finding.what = unfinished->describe() + " was not finished";
        finding.repair = Repair::completeChange;
    }
    findings.add(std::move(finding));
}

} // namespace vantro::tools::check
