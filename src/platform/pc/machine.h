#pragma once

#include "platform/pc/backend.h"
#include "platform/pc/clock.h"
#include "platform/pc/disk.h"
#include "platform/pc/keyboard.h"
#include "platform/core/machine_config.h"
#include "platform/pc/printer.h"
#include "platform/pc/screen.h"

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
