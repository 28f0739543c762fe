#pragma once

#include "platform/pc/disk.h"
#include "tools/backup_folder.h"
#include "tools/check_findings.h"
#include "tools/check_store.h"

#include <string>
#include <vector>

namespace vantro::tools::check {

// Makes the repairs the findings allow and nothing else: a partial last record cut
// off, the records behind the last record number cut off (they stay in the copy of
// the original), a count lowered to the records present, the key index rebuilt as the index
// rebuild program builds it with the day's category records 79 to 82 kept whole.
// Before changing anything it checks that no working file is in the way and that the
// drives have room for the new files. The original of every file it changes is first
// copied into the backup folder; the new file is written under a working name on the
// same drive, created new (never over anything already there, never through a link),
// and renamed over the old one. Adds to `done` a line for each file as it is repaired,
// so the caller can say what changed also when a later repair fails. Throws
// std::runtime_error when a repair cannot be made; files repaired until then stay repaired.
void repairStore(platform::Disk& disk, const Store& store, const Findings& findings,
                 BackupFolder& backup, std::vector<std::string>& done);

// Completes the unfinished change that the findings found completable, the files it
// writes first copied into the backup folder; what was done, one line (none without one).
std::vector<std::string> completeUnfinishedChange(platform::Disk& disk, const Findings& findings,
                                                  BackupFolder& backup);

} // namespace vantro::tools::check
