#include "suite/supervisor.h"

#include "common/transfer.h"

namespace vantro::suite {

Supervisor::Supervisor(platform::Machine& machine, const ProgramRegistry& programs,
                       bool endAtOutsidePrograms)
    : machine_(machine), programs_(programs), endAtOutsidePrograms_(endAtOutsidePrograms) {}

Outcome Supervisor::run(std::string program) {
    for (;;) {
        const ProgramRoutine* routine = programs_.find(program);
        if (!routine) return {"error: no program " + program, 1};
        setCurrent(program);
        machine_.printer.setProgram(program);
        machine_.backend.programStarted(program);
        try {
            (*routine)(machine_);
            resetDevices();
            return {"ended: exit", 0};
        } catch (const common::ProgramStart& start) {
            resetDevices();
            // A program starting itself again after a function goes on running.
            const bool again = start.name == program;
            program = start.name;
            if (endAtOutsidePrograms_ && !again && programs_.isOutsideSystem(program))
                return {"ended: start " + program, 0};
        } catch (const common::ProgramEnd&) {
            resetDevices();
            return {"ended: exit", 0};
        } catch (const platform::KeysExhausted&) {
            resetDevices();
            return {"ended: waiting for a key in " + program, 3};
        } catch (const std::exception& e) {
            resetDevices();
            return {"error: " + program + " failed: " + e.what(), 1};
        }
    }
}

// What a program leaves behind on the PC ends with it: open files, the print job,
// the function keys and the printer width.
void Supervisor::resetDevices() {
    machine_.disk.closeAll();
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
