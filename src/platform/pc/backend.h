#pragma once

#include "platform/pc/keyboard.h"
#include "platform/pc/screen.h"

#include <string>

namespace vantro::platform {

// What shows the screen and takes the keys: the terminal, or a key script when
// headless. Programs never see which one they run on.
class Backend : public KeySource, public ScreenObserver {
  public:
    virtual void attach(Screen& screen) = 0;
    // A brief pause that lets the operator read a message; none when headless.
    virtual void pause(int milliseconds) = 0;
    void screenChanged() override {}
    // The supervisor names each program as it starts.
    virtual void programStarted(const std::string& name) { (void)name; }
    // The run is over: the last snapshot is taken, the terminal given back. Also called
    // by the timeout watchdog from its own thread, so it must be safe to call twice.
    virtual void finish() {}
};

} // namespace vantro::platform
