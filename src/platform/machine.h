#pragma once

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/keyboard.h"
#include "platform/machine_config.h"
#include "platform/printer.h"
#include "platform/screen.h"

#include <filesystem>

namespace vantro::platform {

// The emulated PC of one machine directory: the devices every program uses.
struct Machine {
    Machine(const std::filesystem::path& dir, const MachineConfig& settings, Backend& ui,
            Clock&& startClock)
        : config(settings), keyboard(ui), clock(std::move(startClock)),
          printer(dir, settings, &clock), disk(dir, settings), backend(ui) {
        backend.attach(screen);
        screen.setObserver(&backend);
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    MachineConfig config;
    Screen screen;
    Keyboard keyboard;
    Clock clock; // before the printer, which stamps its jobs with it
    PrinterPort printer;
    Disk disk;
    Backend& backend;
};

} // namespace vantro::platform
