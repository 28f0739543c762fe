/*
 * Keeps scrolled-off rows in a vector that grows to capacity, then becomes a ring overwriting the
 * oldest.
 */
#include "platform/terminal/scrollback.h"

namespace vantro::platform {

void Scrollback::push(const ScreenRow& row) {
    if (capacity_ == 0) return;
    if (rows_.size() < capacity_) {
        rows_.push_back(row);
        return;
    }
    rows_[oldest_] = row;
    oldest_ = (oldest_ + 1) % capacity_;
}

} // namespace vantro::platform
