#include "suite/supervisor.h"

#include "common/program_table.h"
#include "common/transfer.h"

#include <optional>
#include <utility>

namespace vantro::suite {
namespace {

// The manual viewer ends to whatever started it: back to the main menu when the menu
// started it, to the operating system when it was started alone.
bool returnsToTheMenu(const std::string& program, const std::string& startedBy) {
    return program == common::program::kHeldan && startedBy == common::program::kObrin;
}

} // namespace

Supervisor::Supervisor(platform::Machine& machine, const ProgramRegistry& programs,
                       bool endAtOutsidePrograms)
    : machine_(machine), programs_(programs), endAtOutsidePrograms_(endAtOutsidePrograms) {}

Outcome Supervisor::run(std::string program) {
    std::string startedBy;
    for (;;) {
        const ProgramRoutine* routine = programs_.find(program);
        if (!routine) return {"error: no program " + program, 1};
        setCurrent(program);
        machine_.printer.setProgram(program);
        machine_.backend.programStarted(program);
        std::optional<std::string> next; // none: the program ended to the system
        try {
            (*routine)(machine_);
        } catch (const common::ProgramStart& start) {
            next = start.name;
        } catch (const common::ProgramEnd&) {
        } catch (const platform::KeysExhausted&) {
            resetDevices();
            return {"ended: waiting for a key in " + program, 3};
        } catch (const platform::RunStopped&) {
            resetDevices();
            return {"ended: timeout in " + program, kTimeoutStatus};
        } catch (const std::exception& e) {
            resetDevices();
            return {"error: " + program + " failed: " + e.what(), 1};
        }
        resetDevices();
        if (!next && returnsToTheMenu(program, startedBy)) next = common::program::kObrin;
        if (!next) return {"ended: exit", 0};
        // A program starting itself again after a function goes on running.
        const bool again = *next == program;
        startedBy = std::exchange(program, *next);
        if (endAtOutsidePrograms_ && !again && programs_.isOutsideSystem(program))
            return {"ended: start " + program, 0};
    }
}

// What a program leaves behind on the PC ends with it: open files, the print job,
// the function keys and the printer width.
void Supervisor::resetDevices() {
    // The frame closed its files through the handler; what is left here was a program's
    // leftover and nobody is left to ask.
    (void)machine_.disk.closeAll();
    // Nobody is left to ask about a job that fails here (the frame asked at the end).
    if (!machine_.printer.endJob().ok()) machine_.printer.dropJob();
    machine_.printer.setWidth(platform::PrinterPort::kDefaultWidth);
    machine_.keyboard.resetFunctionKeys();
}

void Supervisor::setCurrent(const std::string& name) {
    std::lock_guard lock(mutex_);
    current_ = name;
}

std::string Supervisor::currentProgram() const {
    std::lock_guard lock(mutex_);
    return current_;
}

} // namespace vantro::suite
