#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the test binaries.
namespace vantro::testsupport {

// A fresh directory under the system's temporary folder, removed with its contents.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir& operator=(TempDir&&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to a file under the directory, making its folders; returns its path.
    std::filesystem::path write(const std::filesystem::path& relative,
                                std::string_view bytes) const;

  private:
    std::filesystem::path path_;
};

// A machine directory: empty drives A, B and C, and machine.conf when given.
TempDir makeMachineDir(std::string_view machineConf = {});

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// What a run of the vantro binary gave.
struct CommandResult {
    int exitStatus = -1;
    std::string out;
    std::string err;

    // The last line on standard error: the outcome of a run.
    std::string lastErrorLine() const;
};

// Runs the vantro binary with `args`, feeding `input` on standard input.
CommandResult runVantro(const std::vector<std::string>& args, std::string_view input = {});

// The vantro binary running beside the test, for a test that acts on it meanwhile;
// killed if still running when destroyed.
class StartedVantro {
  public:
    StartedVantro(const std::vector<std::string>& args, std::string_view input);
    ~StartedVantro();
    StartedVantro(const StartedVantro&) = delete;
    StartedVantro& operator=(const StartedVantro&) = delete;

    void signal(int signalNumber) const;
    // Waits for the end; a process ended by a signal gives 128 plus the signal.
    CommandResult wait();

  private:
    TempDir capture_;
    int pid_ = -1;
};

} // namespace vantro::testsupport
