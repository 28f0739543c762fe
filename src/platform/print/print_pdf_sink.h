#pragma once

#include "platform/print/print_sink.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace vantro::platform {

// printer-output = pdf:FOLDER
inline constexpr std::string_view kPdfPrefix = "pdf:";

// Each job becomes FOLDER/PROGRAM-YYYY-MM-DD-HHMM.pdf, the folder made when missing.
// A job whose PDF fails is lost: its writes and its close stay failed.
std::unique_ptr<PrintSink> makePdfSink(const std::filesystem::path& folder,
                                       const PrintJobLabel& label);

} // namespace vantro::platform
