#pragma once

#include "platform/core/error.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantro::platform {

// The PC's clock: the host clock plus an offset kept in the machine directory, so a
// date set by one program holds for the next. A fixed clock (headless runs given a
// start time) does not advance by itself and keeps its settings in memory.
class Clock {
  public:
    static constexpr const char* kOffsetFile = "clock.offset";

    // Throws std::runtime_error naming the offset file when it holds no whole number of
    // seconds or one that moves the clock outside the years 1980 to 2099.
    explicit Clock(std::filesystem::path machineDir);
    // A fixed clock starting at "MM-DD-YYYY HH:MM:SS"; throws std::invalid_argument.
    Clock(std::filesystem::path machineDir, std::string_view fixedStart);

    // "MM-DD-YYYY"
    std::string dateText() const;
    // "HH:MM:SS"
    std::string timeText() const;
    // Sets the date (month, day, four-digit year, 1980 to 2099) or the time; false for
    // an impossible one. A clock that cannot keep the new setting (the offset file
    // cannot be written) stays as it was and gives the disk's error: 61 when the disk
    // is full, else 114.
    Result<bool> setDate(int month, int day, int year);
    Result<bool> setTime(int hours, int minutes, int seconds);

    // Parses "MM-DD-YYYY HH:MM:SS" into seconds since the epoch, taken as UTC.
    static std::optional<std::time_t> parse(std::string_view text);

  private:
    std::time_t now() const;
    Status moveTo(std::time_t target);

    std::filesystem::path machineDir_;
    std::optional<std::time_t> fixed_;
    std::time_t offset_ = 0;
};

} // namespace vantro::platform
