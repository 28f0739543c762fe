#pragma once

#include "platform/pc/screen.h"

#include <cstddef>
#include <vector>

namespace vantro::platform {

// The rows that left the top of the text window, newest last, up to a fixed number:
// beyond it the oldest row is forgotten.
class Scrollback {
  public:
    explicit Scrollback(std::size_t capacity) : capacity_(capacity) {}

    void push(const ScreenRow& row);
    std::size_t size() const { return rows_.size(); }
    // Row `n` counted from the oldest kept, from 0.
    const ScreenRow& row(std::size_t n) const { return rows_[(oldest_ + n) % rows_.size()]; }

  private:
    std::size_t capacity_;
    std::vector<ScreenRow> rows_;
    std::size_t oldest_ = 0; // where the oldest row sits once the buffer is full
};

} // namespace vantro::platform
