#pragma once

#include "tools/store_source.h"

#include <iosfwd>
#include <string>
#include <vector>

// Moving a store in: what a copy of an old installation brings to drive C of a
// hard-disk installation, and the report of it.
namespace vantro::tools {

struct BroughtFile {
    std::string name; // on drive C
    std::string bytes;
};

// The store's files as they go to drive C: each byte for byte, but the control record
// with its drive letters set to C and the archive's days after the year-to-date set in
// one SJYTDCAT.DAT, as a hard disk keeps them.
std::vector<BroughtFile> broughtFiles(const StoreSource& source);

// The store's name and figures, the year-to-date and archive sets, and every file of
// the copy left out and why.
void reportMoveIn(const StoreSource& source, std::ostream& out);

} // namespace vantro::tools
