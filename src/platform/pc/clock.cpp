/*
 * Keeps the emulated PC's date and time as the host's local wall clock plus a signed offset in
 * seconds read from the machine directory, or as a fixed instant held in memory when a start time
 * is given. Every reading goes through now() and is broken down with gmtime_r, so local seconds
 * are handled as UTC throughout and no time zone is applied twice. setDate and setTime change
 * fields of the current broken-down time and hand the resulting instant to moveTo. moveTo either
 * replaces the fixed instant or writes the new offset to disk before adopting it.
 */
#include "platform/pc/clock.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vantro::platform {
namespace {

// Checks a calendar date with the Gregorian leap rule, so year 1900 has no 29th of February while
// 2000 does. Years outside 1900 to 9999 and months outside 1 to 12 are refused before
// lengths[month - 1] is indexed.
bool validDate(int month, int day, int year) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int length = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= length;
}

// The years the PC's clock can hold.
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;

// Inclusive at both ends. setDate and readOffset use it, but parse does not, so a fixed clock may
// start in any year validDate allows.
bool inClockRange(int year) {
    return year >= kFirstYear && year <= kLastYear;
}

// Splits seconds into fields as UTC. Every time here is already local wall seconds, so no zone
// shift is applied again.
std::tm brokenDown(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

// Local wall-clock seconds, counted as if they were UTC, so one arithmetic serves
// the host clock and a fixed one.
std::time_t hostWallClock() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the local zone's offset east of UTC, for example 3600 one hour east, which
    // turns UTC seconds into local wall seconds.
    return t + local.tm_gmtoff;
}

// The offset kept in the file, 0 when there is none. Bounded before it is added to
// the host clock, so no offset can overflow the clock's arithmetic.
std::time_t readOffset(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file means no offset, so the host clock is used as it is.
    if (!in) return 0;
    std::string text;
    in >> text; // one word: the number without the line end
    std::string rest;
    long long offset = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), offset);
    // Refuses an empty word, which covers an empty file, trailing characters inside the word such
    // as "12x", and any second word after the number.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() || in >> rest)
        throw std::runtime_error(file.string() + ": \"" + text.substr(0, 20) +
                                 "\" is not a whole number of seconds (remove it to use the "
                                 "host clock)");
    // About a century of seconds (100 * 366 * 86400 = 3,162,240,000). The two-century bound is
    // tested first, so the addition below stays small before the resulting year is checked.
    constexpr long long kCentury = 100LL * 366 * 24 * 3600;
    if (offset < -2 * kCentury || offset > 2 * kCentury ||
        !inClockRange(brokenDown(hostWallClock() + static_cast<std::time_t>(offset)).tm_year +
                      1900))
        throw std::runtime_error(file.string() + ": " + text +
                                 " seconds move the clock outside the years " +
                                 std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                                 " (remove it to use the host clock)");
    return static_cast<std::time_t>(offset);
}

} // namespace

// The offset is read once, here. A bad file throws and no Clock is built.
Clock::Clock(std::filesystem::path machineDir)
    : machineDir_(std::move(machineDir)), offset_(readOffset(machineDir_ / kOffsetFile)) {}

Clock::Clock(std::filesystem::path machineDir, std::string_view fixedStart)
    : machineDir_(std::move(machineDir)) {
    // offset_ keeps 0, which a fixed clock never reads.
    fixed_ = parse(fixedStart);
    if (!fixed_) throw std::invalid_argument("clock must be \"MM-DD-YYYY HH:MM:SS\"");
}

std::optional<std::time_t> Clock::parse(std::string_view text) {
    int month = 0, day = 0, year = 0, hours = 0, minutes = 0, seconds = 0;
    std::string s(text);
    char tail = 0;
    // %c only matches when a character follows the seconds, which makes the count 7, so any
    // trailing text, even a space, fails the != 6 test. Each %2d stops at two digits.
    if (std::sscanf(s.c_str(), "%2d-%2d-%4d %2d:%2d:%2d%c", &month, &day, &year, &hours, &minutes,
                    &seconds, &tail) != 6)
        return std::nullopt;
    // Negative fields can reach here, because %2d accepts a sign, as in "-1".
    if (!validDate(month, day, year) || hours > 23 || minutes > 59 || seconds > 59 || hours < 0 ||
        minutes < 0 || seconds < 0)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hours;
    tm.tm_min = minutes;
    tm.tm_sec = seconds;
    // timegm reads the fields as UTC, matching brokenDown, so a parsed start shows again with the
    // same date and time text.
    return timegm(&tm);
}

std::time_t Clock::now() const {
    // A fixed clock stands still until setDate or setTime moves it.
    if (fixed_) return *fixed_;
    return hostWallClock() + offset_;
}

std::string Clock::dateText() const {
    std::tm tm = brokenDown(now());
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900);
    return text;
}

std::string Clock::timeText() const {
    std::tm tm = brokenDown(now());
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

Result<bool> Clock::setDate(int month, int day, int year) {
    // The 1980 to 2099 range is enforced here rather than in validDate, so a year such as 1979
    // gives false with no error.
    if (!validDate(month, day, year) || !inClockRange(year)) return {false};
    // Keeps the current time of day and replaces only the date fields. At 10:30:00, a new date
    // still reads 10:30:00.
    std::tm tm = brokenDown(now());
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // The first member says the request was possible. The error from moveTo says whether the
    // setting was kept, so true with an error means a valid request that could not be saved.
    return {true, moveTo(timegm(&tm)).error};
}

Result<bool> Clock::setTime(int hours, int minutes, int seconds) {
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return {false};
    // Keeps the current date and replaces only the time fields.
    std::tm tm = brokenDown(now());
    tm.tm_hour = hours;
    tm.tm_min = minutes;
    tm.tm_sec = seconds;
    return {true, moveTo(timegm(&tm)).error};
}

Status Clock::moveTo(std::time_t target) {
    // A fixed clock changes only in memory; nothing is written.
    if (fixed_) {
        fixed_ = target;
        return {};
    }
    // The offset is taken against the host clock at this moment, so a now() right after this
    // returns the target.
    const std::time_t offset = target - hostWallClock();
    // Written beside the old offset and renamed over it: a full disk keeps the old
    // offset rather than leaving a truncated file that no later run could read. The
    // clock moves only once the file holds the new offset.
    const std::filesystem::path fresh = machineDir_ / (std::string(kOffsetFile) + ".new");
    const std::string text = std::to_string(static_cast<long long>(offset)) + "\n";
    // O_NOFOLLOW refuses a symbolic link at the temporary name. O_TRUNC clears whatever an earlier
    // failed attempt left behind.
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                  static_cast<ssize_t>(text.size());
    // Saved before close can change errno, for the disk-full test at the end.
    const int writeError = errno;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (written && ::rename(fresh.c_str(), (machineDir_ / kOffsetFile).c_str()) == 0) {
        offset_ = offset;
        return {};
    }
    // Removes the temporary file. offset_ is untouched, so the clock reads as it did before.
    if (fd >= 0) ::unlink(fresh.c_str());
    // ENOSPC and EDQUOT both count as a full disk. Any other failure is a read/write failure.
    return {writeError == ENOSPC || writeError == EDQUOT ? kDiskFull : kReadWriteFailure};
}

} // namespace vantro::platform
