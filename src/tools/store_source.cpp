/*
 * Reads an old installation's copy into a StoreSource. findFiles walks the whole tree, sorts the
 * paths, reads the bytes of each plain file whose name matches a store file name in any case, and
 * gives each other file a reason for leaving it out. readStoreSource then picks the control record
 * with chooseControl, takes its folder as home, and lets choose bring one file per name,
 * preferring those in home. SJYTDCAT.DAT is split into the one beside the control record and an
 * archive found elsewhere, and leaveOutLoneArchive drops an archive that cannot join the
 * year-to-date set.
 */
#include "tools/store_source.h"

#include "common/program_table.h"
#include "platform/core/file_names.h"
#include "records/category_totals.h"
#include "records/control_record.h"
#include "tools/store_layout.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace vantro::tools {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kControlName = "CONTROL.DAT";
constexpr std::string_view kYearToDateName = "SJYTDCAT.DAT";
// One set is four category records; the year-to-date and archive sizes are measured against it.
constexpr std::size_t kSetBytes = 4 * records::kCategoryRecordLength;

bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "DAmmddyy.DIF" and "YTmmddyy.DIF", the end-of-day reports' spreadsheet files.
bool isExportName(std::string_view upper) {
    // Twelve characters: 'DA' or 'YT', six digits, '.DIF'. The name passed in is already upper
    // case.
    return upper.size() == 12 && (upper.starts_with("DA") || upper.starts_with("YT")) &&
           isDigits(upper.substr(2, 6)) && upper.ends_with(".DIF");
}

bool isProgramName(std::string_view upper) {
    if (!upper.ends_with(".EXE")) return false;
    upper.remove_suffix(4);
    // The name without '.EXE' must be one the program table knows; other .EXE files fall through
    // to 'not a file of the store'.
    return common::findProgram(upper) != nullptr;
}

// Why a file of no store name is left out.
std::string reasonLeftOut(std::string_view upper) {
    // Checked in this order; the first match gives the reason.
    if (isExportName(upper)) return "a spreadsheet export";
    if (upper.ends_with(".PRN") || upper.ends_with(".PRN.JOBS")) return "printer output";
    if (isProgramName(upper)) return "a program file; set-up writes its own";
    if (upper == "MOKSEN") return "the notice; set-up writes its own";
    return "not a file of the store";
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An unopened stream reads as empty, so is_open is checked besides bad, and a file that cannot
    // be read throws instead of being brought empty.
    if (!in.is_open() || in.bad()) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

// The files of the copy that go by one name, in the order of their paths.
using Candidates = std::vector<SourceFile>;

struct FoundFiles {
    std::map<std::string, Candidates> byName; // a store name, or CONTROL.DAT, SJYTDCAT.DAT
    std::vector<LeftOutFile> leftOut;
    // Every non-directory path, relative to the copy's folder, for the listings in error messages.
    std::vector<fs::path> all;
};

// Returns the spelling kStoreFileNames uses, so 'journal.dat' and 'JOURNAL.DAT' collect under one
// key and 'ROVENA.PCL' under 'rovena.pcl'.
std::optional<std::string> storeName(const std::string& name) {
    for (std::string_view wanted : kStoreFileNames)
        if (platform::sameNameIgnoringCase(name, wanted)) return std::string(wanted);
    return std::nullopt;
}

FoundFiles findFiles(const fs::path& folder) {
    FoundFiles found;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw std::runtime_error(folder.string() + " is no folder");
    std::vector<fs::path> paths;
    // The walk stops at the first error, which then throws; entries that are directories, links to
    // them included, are skipped.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (!it->is_directory(ec)) paths.push_back(it->path());
    if (ec) throw std::runtime_error("cannot read " + folder.string() + ": " + ec.message());
    // Sorted so each name's candidates are in path order, which makes the first of them the one
    // choose brings.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        const fs::path relative = path.lexically_relative(folder);
        found.all.push_back(relative);
        const std::optional<std::string> name = storeName(path.filename().string());
        // Symlinks and other entries that are not regular files are left out before their name
        // counts, so their bytes are never read.
        if (!fs::is_regular_file(fs::symlink_status(path, ec)))
            found.leftOut.push_back({relative, "not a plain file"});
        else if (name)
            found.byName[*name].push_back({relative, readBytes(path)});
        else
            found.leftOut.push_back(
                {relative, reasonLeftOut(platform::upperCaseName(path.filename().string()))});
    }
    return found;
}

std::string listing(const std::vector<fs::path>& paths) {
    // The text is appended to an error message and carries its own leading punctuation.
    if (paths.empty()) return " (it holds no files)";
    std::string text = "; it holds:";
    for (const fs::path& path : paths)
        text += "\n  " + path.string();
    return text;
}

std::vector<fs::path> pathsOf(const Candidates& files) {
    std::vector<fs::path> paths;
    for (const SourceFile& file : files)
        paths.push_back(file.path);
    return paths;
}

// The one of `files` that is brought: those in `preferred` come first; a choice
// between different bytes that the folder does not make is refused. The rest are
// left out.
std::optional<SourceFile> choose(const Candidates& files, const fs::path& preferred,
                                 const std::string& name, std::vector<LeftOutFile>& leftOut) {
    // Example: JOURNAL.DAT in B/ beside the control record and in A/: only B/ is in the pool, it
    // is brought whatever A/ holds, and A/ is left out.
    Candidates beside, elsewhere;
    for (const SourceFile& file : files)
        (file.path.parent_path() == preferred ? beside : elsewhere).push_back(file);
    const Candidates& pool = beside.empty() ? elsewhere : beside;
    if (pool.empty()) return std::nullopt;
    // Different bytes within the pool throw; the listing names every file of that name, not only
    // those of the pool.
    for (const SourceFile& file : pool)
        if (file.bytes != pool.front().bytes)
            throw std::runtime_error("the copy holds two different " + name + " files" +
                                     listing(pathsOf(files)));
    const SourceFile& chosen = pool.front();
    // Every file but the chosen one, from either group, is recorded as left out.
    for (const SourceFile& file : files)
        if (file.path != chosen.path)
            leftOut.push_back(
                {file.path, "another " + name + "; " + chosen.path.string() + " is brought"});
    return chosen;
}

SourceFile chooseControl(const FoundFiles& found) {
    const auto it = found.byName.find(std::string(kControlName));
    if (it == found.byName.end())
        throw std::runtime_error("the copy holds no control record CONTROL.DAT" +
                                 listing(found.all));
    const Candidates& controls = it->second;
    // Unlike other names, control records anywhere in the copy must all hold the same bytes; home
    // cannot decide between them, since it is derived from the choice.
    for (const SourceFile& control : controls) {
        if (control.bytes != controls.front().bytes)
            throw std::runtime_error("the copy holds two different control records" +
                                     listing(pathsOf(controls)));
    }
    const SourceFile& control = controls.front();
    // A control record too short to hold one record is refused.
    if (!records::holdsControlRecord(static_cast<std::int64_t>(control.bytes.size())))
        throw std::runtime_error(control.path.string() + " is " +
                                 std::to_string(control.bytes.size()) +
                                 " bytes, shorter than a control record of 128");
    return control;
}

// The archive's days join the year-to-date set in one file on the hard disk, as the
// reports keep them there: that needs a year-to-date file of one set (or none) and an
// archive with a day in it.
void leaveOutLoneArchive(StoreSource& source) {
    if (!source.archive) return;
    std::string reason;
    // An archive of one set or less holds no archived day.
    if (source.archive->bytes.size() <= kSetBytes)
        reason = "an archive with no archived day";
    else if (source.yearToDate && source.yearToDate->bytes.size() != kSetBytes)
        reason = "an archive, but the year-to-date file beside CONTROL.DAT is not one set of "
                 "four records";
    else
        return;
    source.leftOut.push_back({source.archive->path, reason});
    source.archive.reset();
}

} // namespace

StoreSource readStoreSource(const fs::path& folder) {
    FoundFiles found = findFiles(folder);
    StoreSource source;
    source.control = chooseControl(found);
    source.leftOut = std::move(found.leftOut);
    // Every other name prefers files in this folder; a control record at the copy's top level
    // gives an empty path, which matches top-level files.
    const fs::path home = source.control.path.parent_path();
    for (const auto& [name, files] : found.byName) {
        if (name == kControlName) {
            // Index 0 is the control record brought; chooseControl has already ensured that the
            // rest hold the same bytes.
            for (std::size_t i = 1; i < files.size(); ++i)
                source.leftOut.push_back({files[i].path, "the same control record again"});
        } else if (name == kYearToDateName) {
            // Beside the control record it is the year-to-date file; elsewhere it is
            // the archive diskette's.
            Candidates beside, elsewhere;
            for (const SourceFile& file : files)
                (file.path.parent_path() == home ? beside : elsewhere).push_back(file);
            // Each group goes through choose on its own: the beside files all share home, and for
            // the elsewhere group the pool is the whole group, so its files must agree.
            source.yearToDate = choose(beside, home, name, source.leftOut);
            source.archive = choose(elsewhere, home, name, source.leftOut);
        } else if (auto chosen = choose(files, home, name, source.leftOut)) {
            source.files[name] = *chosen;
        }
    }
    leaveOutLoneArchive(source);
    // Left-out entries gathered from findFiles, choose and the archive check end in path order.
    std::sort(source.leftOut.begin(), source.leftOut.end(),
              [](const LeftOutFile& a, const LeftOutFile& b) { return a.path < b.path; });
    return source;
}

} // namespace vantro::tools
