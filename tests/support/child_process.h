#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

// Code that may hang, run where a hang cannot take the test process with it.
namespace vantro::testsupport {

// How a child process ended.
struct ChildResult {
    bool timedOut = false;
    int exitStatus = -1; // the exit status, or 128 + the signal that ended it
    std::string report;  // what the child wrote to its report
};

// Runs `body` in a child process, which is ended when it outlasts `limit`: a run that
// hangs cannot be unwound inside the test process. The body writes what the test
// needs to know to its report stream (flushed as it goes, so the report shows how far
// a hanging child got) and returns the child's exit status.
ChildResult runInChild(const std::function<int(std::ostream& report)>& body,
                       std::chrono::seconds limit);

} // namespace vantro::testsupport
