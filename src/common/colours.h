#pragma once

// The suite's colours by role, as numbers of the PC's text mode (16 added: blinking).
namespace vantro::common::colour {

inline constexpr int kText = 7;        // labels and ordinary text
inline constexpr int kAnswer = 15;     // typed answers and the values shown
inline constexpr int kPrompt = 31;     // prompts and messages, blinking, on a colour display
inline constexpr int kMonoPrompt = 28; // prompts and messages, blinking, on a monochrome one
inline constexpr int kBackground = 1;  // blue, on a colour display
inline constexpr int kMonoBackground = 0;
inline constexpr int kBorder = 4; // red, on a colour display
inline constexpr int kMonoBorder = 0;

} // namespace vantro::common::colour
