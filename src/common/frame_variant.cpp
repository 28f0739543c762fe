#include "common/frame_variant.h"

#include "common/program_table.h"

namespace vantro::common {

FrameVariant reportsVariant() {
    FrameVariant v;
    v.programName = program::kZorbel;
    v.messageRow = 24;
    v.giveUpText = "CANNOT LOCATE FILE !!!";
    v.colourBeforeBlank = true;
    v.asksOnPrinterErrors = true;
    v.remembersIgnore = true;
    v.screenCodeRow16At23 = true;
    return v;
}

FrameVariant journalVariant() {
    FrameVariant v;
    v.programName = program::kKapron;
    return v;
}

FrameVariant salesFileVariant() {
    FrameVariant v;
    v.programName = program::kMelvor;
    v.asksOnPrinterErrors = true;
    return v;
}

FrameVariant inventoryUpdateVariant() {
    FrameVariant v;
    v.programName = program::kTriska;
    v.printerMessageRow = 23;
    v.printerQuestionRow = 24;
    v.remembersIgnore = true;
    return v;
}

FrameVariant customerInquiryVariant() {
    FrameVariant v;
    v.programName = program::kDunvel;
    v.asksOnPrinterErrors = true;
    return v;
}

FrameVariant customerListingVariant() {
    FrameVariant v;
    v.programName = program::kParquin;
    v.asksOnPrinterErrors = true;
    return v;
}

FrameVariant startupVariant() {
    FrameVariant v;
    v.programName = program::kHolverd;
    v.handlesDiskErrors = false;
    v.lineFeedEndsEntry = true;
    return v;
}

FrameVariant indexRebuildVariant() {
    FrameVariant v;
    v.programName = program::kVosker;
    return v;
}

FrameVariant salesScreenVariant() {
    FrameVariant variant;
    variant.programName = program::kGastol;
    // A receipt is not worth ending a sale for: the operator may ignore the printer.
    variant.asksOnPrinterErrors = true;
    variant.remembersIgnore = true;
    return variant;
}

FrameVariant diskFullVariant() {
    FrameVariant variant;
    variant.programName = program::kNevrik;
    return variant;
}

FrameVariant mainMenuVariant() {
    FrameVariant v;
    v.programName = program::kObrin;
    return v;
}

FrameVariant customerMaintenanceVariant() {
    FrameVariant v;
    v.programName = program::kLormat;
    return v;
}

FrameVariant billingVariant() {
    FrameVariant v;
    v.programName = program::kWendra;
    // Statements are not worth ending the run for: the operator may ignore the printer.
    v.asksOnPrinterErrors = true;
    v.remembersIgnore = true;
    return v;
}

FrameVariant inventoryMenuVariant() {
    FrameVariant v;
    v.programName = program::kSolvik;
    v.asksOnPrinterErrors = true;
    // A long report to a printer that is not ready asks once, not at every line.
    v.remembersIgnore = true;
    return v;
}

} // namespace vantro::common
