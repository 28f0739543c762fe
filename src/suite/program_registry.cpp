/*
 * Keeps routines in a map ordered with std::less<>, so find and isOutsideSystem can look names up
 * by string_view without building a string.
 */
#include "suite/program_registry.h"

#include "common/program_table.h"

namespace vantro::suite {

void ProgramRegistry::registerProgram(std::string name, ProgramRoutine routine,
                                      bool outsideSystem) {
    // Registering a name again replaces both its routine and its flag.
    programs_[std::move(name)] = Entry{std::move(routine), outsideSystem};
}

const ProgramRoutine* ProgramRegistry::find(std::string_view name) const {
    auto found = programs_.find(name);
    return found == programs_.end() ? nullptr : &found->second.routine;
}

bool ProgramRegistry::isOutsideSystem(std::string_view name) const {
    if (auto found = programs_.find(name); found != programs_.end())
        return found->second.outsideSystem;
    const common::ProgramInfo* info = common::findProgram(name);
    // A name that is in neither the registry nor the program table counts as inside the system.
    return info && info->place == common::Place::aroundBackOffice;
}

} // namespace vantro::suite
