#pragma once

#include <functional>

// A change of many records that must be made whole or not at all: a depreciation of
// every item, a reset of a period's figures, a new index. Nothing from outside the
// program ends the process in the middle of one: the termination signals (SIGINT,
// SIGTERM, SIGHUP), whichever thread they reach, are held while a change is under way
// and the first of them is acted on as it ends, as it would have been at once (the
// terminal given back, or the process ended by the signal). A thread that ends the
// process itself waits for the change through endProcessBetweenBulkChanges().
//
// Not covered: SIGKILL and a power loss stop a change where it is.
namespace vantro::platform {

// Marks a bulk change from construction to destruction; changes may nest, the
// outermost ends the hold. The destructor does not return when a held signal ends
// the process.
class BulkChange {
  public:
    BulkChange();
    ~BulkChange();
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;
};

// For a thread other than the program's that must end the process (the run's time
// limit): calls `end`, which must end the process, once no bulk change is under way;
// from the call on, none begins.
void endProcessBetweenBulkChanges(const std::function<void()>& end);

} // namespace vantro::platform
