#include "common/frame_variant.h"

#include "common/program_table.h"

namespace vantro::common {

// Each program's differences from the defaults of FrameVariant, and nothing else.

FrameVariant reportsVariant() {
    return {.programName = program::kZorbel,
            .messageRow = 24,
            .giveUpText = "CANNOT LOCATE FILE !!!",
            .colourBeforeBlank = true,
            .asksOnPrinterErrors = true,
            .remembersIgnore = true,
            .screenCodeRow16At23 = true};
}

FrameVariant journalVariant() {
    return {.programName = program::kKapron};
}

FrameVariant salesFileVariant() {
    return {.programName = program::kMelvor, .asksOnPrinterErrors = true};
}

FrameVariant inventoryUpdateVariant() {
    return {.programName = program::kTriska,
            .printerMessageRow = 23,
            .printerQuestionRow = 24,
            .remembersIgnore = true};
}

FrameVariant customerInquiryVariant() {
    return {.programName = program::kDunvel, .asksOnPrinterErrors = true};
}

FrameVariant customerListingVariant() {
    return {.programName = program::kParquin, .asksOnPrinterErrors = true};
}

FrameVariant startupVariant() {
    return {
        .programName = program::kHolverd, .handlesDiskErrors = false, .lineFeedEndsEntry = true};
}

FrameVariant indexRebuildVariant() {
    return {.programName = program::kVosker};
}

FrameVariant mainMenuVariant() {
    return {.programName = program::kObrin};
}

// A receipt is not worth ending a sale for: the operator may ignore the printer.
FrameVariant salesScreenVariant() {
    return {.programName = program::kGastol, .asksOnPrinterErrors = true, .remembersIgnore = true};
}

FrameVariant diskFullVariant() {
    return {.programName = program::kNevrik};
}

FrameVariant customerMaintenanceVariant() {
    return {.programName = program::kLormat};
}

// Statements are not worth ending the run for: the operator may ignore the printer.
FrameVariant billingVariant() {
    return {.programName = program::kWendra, .asksOnPrinterErrors = true, .remembersIgnore = true};
}

// A long report to a printer that is not ready asks once, not at every line.
FrameVariant inventoryMenuVariant() {
    return {.programName = program::kSolvik, .asksOnPrinterErrors = true, .remembersIgnore = true};
}

} // namespace vantro::common
