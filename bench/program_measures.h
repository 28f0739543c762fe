#pragma once

// What a program's benchmark reports beside its time: its ratio to the floor of the
// same I/O, measured side by side in the same process, and the peak memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <sys/resource.h>

namespace vantro::bench {

// Times the program's iterations, then runs the floor in the same process and adds
// the counters floor_ms (the floor's mean time) and x_floor (the program's mean time
// over it), so one run of a benchmark binary shows both and their ratio.
class FloorRatio {
  public:
    using Clock = std::chrono::steady_clock;

    // Runs one iteration of the program, timed.
    template <class Work> void time(Work&& work) {
        const Clock::time_point start = Clock::now();
        work();
        program_ += Clock::now() - start;
        ++programRuns_;
    }

    // `floor` runs the floor once and says whether every operation of it succeeded.
    void report(benchmark::State& state, const std::function<bool()>& floor) const {
        if (programRuns_ == 0) return;
        Clock::duration floorTime{};
        for (int run = 0; run < kFloorRuns; ++run) {
            const Clock::time_point start = Clock::now();
            if (!floor()) {
                state.SkipWithError("a disk operation of the floor failed");
                return;
            }
            floorTime += Clock::now() - start;
        }
        const double floorMs = milliseconds(floorTime) / kFloorRuns;
        state.counters["floor_ms"] = floorMs;
        state.counters["x_floor"] = milliseconds(program_) / programRuns_ / floorMs;
    }

  private:
    static constexpr int kFloorRuns = 10;

    static double milliseconds(Clock::duration time) {
        return std::chrono::duration<double, std::milli>(time).count();
    }

    Clock::duration program_{};
    int programRuns_ = 0;
};

inline void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace vantro::bench
