#include "common/frame_variant.h"

namespace vantro::common {

FrameVariant reportsVariant() {
    FrameVariant v;
    v.programName = "ZORBEL";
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
    v.programName = "KAPRON";
    return v;
}

FrameVariant salesFileVariant() {
    FrameVariant v;
    v.programName = "MELVOR";
    v.asksOnPrinterErrors = true;
    return v;
}

FrameVariant inventoryUpdateVariant() {
    FrameVariant v;
    v.programName = "TRISKA";
    v.printerMessageRow = 23;
    v.printerQuestionRow = 24;
    v.remembersIgnore = true;
    return v;
}

FrameVariant customerInquiryVariant() {
    FrameVariant v;
    v.programName = "DUNVEL";
    v.asksOnPrinterErrors = true;
    return v;
}

FrameVariant customerListingVariant() {
    FrameVariant v;
    v.programName = "PARQUIN";
    v.asksOnPrinterErrors = true;
    return v;
}

FrameVariant startupVariant() {
    FrameVariant v;
    v.programName = "HOLVERD";
    v.handlesDiskErrors = false;
    v.lineFeedEndsEntry = true;
    return v;
}

FrameVariant indexRebuildVariant() {
    FrameVariant v;
    v.programName = "VOSKER";
    return v;
}

} // namespace vantro::common
