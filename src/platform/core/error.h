#pragma once

// Failure codes of the emulated PC, as its programs see them.
namespace vantro::platform {

using ErrorCode = int;

inline constexpr ErrorCode kNoError = 0;
inline constexpr ErrorCode kDeviceTimeout = 24;
inline constexpr ErrorCode kDeviceFault = 25;
inline constexpr ErrorCode kBadFileNumber = 52;
inline constexpr ErrorCode kFileNotFound = 53;
inline constexpr ErrorCode kFileAlreadyOpen = 55;
inline constexpr ErrorCode kFileAlreadyExists = 58;
inline constexpr ErrorCode kDiskFull = 61;
inline constexpr ErrorCode kBadRecordNumber = 63;
inline constexpr ErrorCode kBadFileName = 64;
inline constexpr ErrorCode kDiskNotReady = 71;
inline constexpr ErrorCode kReadWriteFailure = 114;

// The outcome of a device or file operation: a value, or the code of its failure.
// Never dropped unseen: a failure must be handled, or its dismissal say why.
template <class T> struct [[nodiscard]] Result {
    T value{};
    ErrorCode error = kNoError;

    bool ok() const { return error == kNoError; }
};

struct [[nodiscard]] Status {
    ErrorCode error = kNoError;

    bool ok() const { return error == kNoError; }
};

} // namespace vantro::platform
