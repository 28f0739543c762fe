#pragma once

#include "records/record_io.h"

#include <string_view>

namespace vantro::records {

// Record files opened by name and replaced whole: for work that writes a file anew
// and then puts it in place of the old one in one rename.
class RecordFiles : public RecordIo {
  public:
    // Opens a file of fixed-length records in the slot, creating it when missing.
    virtual void openRecords(int slot, std::string_view name, int recordLength) = 0;
    // The same for a file that starts empty, emptied when it exists.
    virtual void openEmptyRecords(int slot, std::string_view name, int recordLength) = 0;
    virtual void closeRecords(int slot) = 0;
    // Gives the file `from` the name `to`, in place of any file of that name.
    virtual void renameFile(std::string_view from, std::string_view to) = 0;
};

} // namespace vantro::records
