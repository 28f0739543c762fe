#pragma once

#include <cstdint>

namespace vantro::platform {

// The store's printer codes from its control record: each is sent after the lead-in
// byte. A code of 0 is one the store has not set.
struct PrinterCodes {
    std::uint8_t leadIn = 0;
    std::uint8_t enlargedOn = 0;
    std::uint8_t enlargedOff = 0;
    std::uint8_t condensedOn = 0;
    std::uint8_t condensedOff = 0;
    std::uint8_t reset = 0;

    bool operator==(const PrinterCodes&) const = default;
};

} // namespace vantro::platform
