#include "tools/copy_thinning.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace vantro::tools {
namespace {

namespace fs = std::filesystem;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int kDaysPerWeek = 7;

long long dayNumber(std::chrono::year_month_day date) {
    return sys_days(date).time_since_epoch().count();
}

// Weeks from Monday 5 January 1970, so a week's copies stay together from day to day.
long long weekNumber(std::chrono::year_month_day date) {
    constexpr long long kFirstMonday = 4;
    const long long day = dayNumber(date) - kFirstMonday;
    return day >= 0 ? day / kDaysPerWeek : (day - kDaysPerWeek + 1) / kDaysPerWeek;
}

long long monthNumber(std::chrono::year_month_day date) {
    return static_cast<long long>(static_cast<int>(date.year())) * 12 +
           static_cast<unsigned>(date.month());
}

// For each bucket, the last copy (the copies being oldest first) of the copies at least
// `fromAge` days old that `bucket` puts in one.
template <class Bucket>
void keepLastOf(const std::vector<StoreCopy>& copies, std::vector<bool>& kept, year_month_day today,
                long long fromAge, Bucket bucket) {
    std::map<long long, std::size_t> last;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const auto key = bucket(copies[i].date);
        if (dayNumber(today) - dayNumber(copies[i].date) >= fromAge && key) last[*key] = i;
    }
    for (const auto& [key, index] : last)
        kept[index] = true;
}

} // namespace

std::vector<bool> scheduledCopies(const std::vector<StoreCopy>& copies,
                                  std::chrono::year_month_day today,
                                  const platform::BackupKeep& keep) {
    std::vector<bool> kept(copies.size(), false);
    for (std::size_t i = 0; i < copies.size(); ++i)
        kept[i] = dayNumber(today) - dayNumber(copies[i].date) < keep.days;
    const long long weeksEnd = keep.days + static_cast<long long>(kDaysPerWeek) * keep.weeks;
    keepLastOf(copies, kept, today, keep.days,
               [&](year_month_day date) -> std::optional<long long> {
                   const long long week = weekNumber(date);
                   if (dayNumber(today) - dayNumber(date) >= weeksEnd) return std::nullopt;
                   return week;
               });
    // The months are those of the days before the weeks: the first of them is the
    // month of the last day before the weeks, partial as it may be.
    const long long firstMonth =
        monthNumber(year_month_day{sys_days(today) - std::chrono::days(weeksEnd)});
    keepLastOf(copies, kept, today, weeksEnd, [&](year_month_day date) -> std::optional<long long> {
        const long long month = monthNumber(date);
        if (firstMonth - month >= keep.months) return std::nullopt;
        return month;
    });
    return kept;
}

std::vector<std::string> thinStoreCopies(const fs::path& machineDir, const fs::path& backups,
                                         std::chrono::year_month_day today,
                                         const platform::BackupKeep& keep) {
    const std::vector<StoreCopy> copies = listStoreCopies(backups);
    if (copies.empty()) return {};
    std::vector<bool> kept = scheduledCopies(copies, today, keep);
    kept.back() = true;
    // Newest first: the first copy holding a file otherwise than the store now is the
    // one step back for that file.
    std::set<fs::path> covered;
    std::map<std::pair<dev_t, ino_t>, bool> differs; // hard links are compared once
    for (std::size_t i = copies.size(); i-- > 0;) {
        for (const fs::path& file : storeCopyFiles(copies[i].folder)) {
            if (covered.contains(file)) continue;
            const fs::path held = copies[i].folder / file;
            struct stat status {};
            if (::stat(held.c_str(), &status) != 0)
                throw std::runtime_error("cannot read " + held.string());
            const auto inode = std::make_pair(status.st_dev, status.st_ino);
            if (!differs.contains(inode)) differs[inode] = !sameBytes(held, machineDir / file);
            if (differs[inode]) {
                kept[i] = true;
                covered.insert(file);
            }
        }
    }
    std::vector<std::string> removed;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (kept[i]) continue;
        std::error_code ec;
        fs::remove_all(copies[i].folder, ec);
        if (ec)
            throw std::runtime_error("cannot remove " + copies[i].folder.string() + ": " +
                                     ec.message());
        removed.push_back(copies[i].name);
    }
    return removed;
}

} // namespace vantro::tools
