#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace vantro::platform {

// Keys are one character, or two for an extended key: code 0 and the scan-code
// character ("H" Up, "P" Down, "K" Left, "M" Right, ";" to "D" for F1 to F10).
namespace keys {
inline const std::string kUp{'\0', 'H'};
inline const std::string kDown{'\0', 'P'};
inline const std::string kLeft{'\0', 'K'};
inline const std::string kRight{'\0', 'M'};
inline std::string functionKey(int n) {
    return std::string{'\0', static_cast<char>(';' + n - 1)};
}
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;
} // namespace keys

// Where key presses come from: the terminal, or a key script when headless.
class KeySource {
  public:
    virtual ~KeySource() = default;
    // A key if one is waiting, else nothing.
    virtual std::optional<std::string> pollKey() = 0;
    // Blocks until a key is pressed.
    virtual std::string waitKey() = 0;
};

// A headless run whose key script is used up while a program waits for a key.
struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("the key script is used up") {}
};

// A run asked to stop (its time is up): thrown at the program's next key read, and
// caught by the supervisor only (it is no std::exception), so the run ends on its own
// thread.
struct RunStopped {};

// The keyboard as programs see it: single keys, and function keys that can be
// programmed to type a text instead of their extended code.
class Keyboard {
  public:
    explicit Keyboard(KeySource& source) : source_(source) {}

    std::optional<std::string> poll();
    std::string waitKey();
    // Programs Fn (1 to 10) to type `text`; an empty text restores the extended code.
    void programFunctionKey(int n, std::string text);
    void resetFunctionKeys();
    // Safe from any thread: the next poll or wait for a key throws RunStopped.
    void requestStop() { stopRequested_ = true; }

  private:
    std::string expand(std::string key);

    KeySource& source_;
    std::array<std::string, 10> functionTexts_;
    std::deque<char> typed_;
    std::atomic<bool> stopRequested_ = false;
};

} // namespace vantro::platform
