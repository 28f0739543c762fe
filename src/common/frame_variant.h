#pragma once

#include <string>

namespace vantro::common {

// Where one program's frame differs from the others: message rows, texts and which
// failures it handles. Each program describes itself with one of these.
struct FrameVariant {
    std::string programName;
    // Row of the error handler's messages.
    int messageRow = 16;
    // Shown when the drive search gives up.
    std::string giveUpText = "CANNOT LOCATE OBRIN.EXE !!!";
    // The blinking colour is set before the message row is blanked (else after).
    bool colourBeforeBlank = false;
    // Printer timeout and fault ask "Abort, Retry or Ignore" (else they are unrecoverable).
    bool asksOnPrinterErrors = false;
    // Rows of the printer check's message and question.
    int printerMessageRow = 16;
    int printerQuestionRow = 17;
    // Once Ignore was chosen, nothing more is printed in the run (else every line asks).
    bool remembersIgnore = false;
    // Read/write failures (114) and a full disk (61) are handled (else unrecoverable).
    bool handlesDiskErrors = true;
    // Screen code row 16 is shown on screen row 23.
    bool screenCodeRow16At23 = false;
    // The line feed and "[" end an entry; arrow keys are ignored.
    bool lineFeedEndsEntry = false;
};

FrameVariant reportsVariant();         // ZORBEL
FrameVariant journalVariant();         // KAPRON
FrameVariant salesFileVariant();       // MELVOR
FrameVariant inventoryUpdateVariant(); // TRISKA
FrameVariant customerInquiryVariant(); // DUNVEL
FrameVariant customerListingVariant(); // PARQUIN
FrameVariant startupVariant();         // HOLVERD
FrameVariant indexRebuildVariant();    // VOSKER
FrameVariant mainMenuVariant();        // OBRIN
FrameVariant customerMaintenanceVariant(); // LORMAT
FrameVariant salesScreenVariant();    // GASTOL
FrameVariant diskFullVariant();       // NEVRIK
FrameVariant billingVariant();        // WENDRA
FrameVariant inventoryMenuVariant();  // SOLVIK

} // namespace vantro::common
