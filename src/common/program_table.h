#pragma once

#include "common/frame_variant.h"

#include <array>
#include <string_view>

namespace vantro::common {

// The suite's program names, for starting one program from another.
namespace program {
inline constexpr char kZorbel[] = "ZORBEL";
inline constexpr char kKapron[] = "KAPRON";
inline constexpr char kMelvor[] = "MELVOR";
inline constexpr char kTriska[] = "TRISKA";
inline constexpr char kDunvel[] = "DUNVEL";
inline constexpr char kParquin[] = "PARQUIN";
inline constexpr char kHolverd[] = "HOLVERD";
inline constexpr char kVosker[] = "VOSKER";
inline constexpr char kHeldan[] = "HELDAN";
inline constexpr char kObrin[] = "OBRIN";
inline constexpr char kGastol[] = "GASTOL";
inline constexpr char kNevrik[] = "NEVRIK";
inline constexpr char kLormat[] = "LORMAT";
inline constexpr char kWendra[] = "WENDRA";
inline constexpr char kSolvik[] = "SOLVIK";
} // namespace program

// Whether a program belongs to the back office or to the suite around it; a headless
// run ends where control passes to a program around the back office.
enum class Place { backOffice, aroundBackOffice };

// What the suite knows of one program besides its routine (bound in src/suite, the
// only layer that sees every program).
struct ProgramInfo {
    std::string_view name;
    Place place;
    // The main menu's key for it ("F1".."F9", or a letter); empty when not on the menu.
    std::string_view menuKey;
    std::string_view menuLabel;
    // Null for a program without a frame (the manual viewer).
    FrameVariant (*frameVariant)();
};

// One row per program; the main menu lists the rows with a menu key in this order.
inline constexpr std::array<ProgramInfo, 15> kProgramTable{{
    // clang-format off
    {program::kZorbel,  Place::backOffice,       "F1", "End-of-day reports",           reportsVariant},
    {program::kKapron,  Place::backOffice,       "F2", "Sales journal maintenance",    journalVariant},
    {program::kMelvor,  Place::backOffice,       "F3", "Sales file maintenance",       salesFileVariant},
    {program::kTriska,  Place::backOffice,       "F4", "Inventory global update",      inventoryUpdateVariant},
    {program::kDunvel,  Place::backOffice,       "F5", "Customer transaction inquiry", customerInquiryVariant},
    {program::kParquin, Place::backOffice,       "F6", "Customer file listing",        customerListingVariant},
    {program::kHolverd, Place::backOffice,       "F7", "Start-up date and time",       startupVariant},
    {program::kVosker,  Place::backOffice,       "F8", "Index recreation",             indexRebuildVariant},
    {program::kHeldan,  Place::backOffice,       "F9", "Operating manual",             nullptr},
    {program::kObrin,   Place::aroundBackOffice, "",   "",                             mainMenuVariant},
    {program::kGastol,  Place::aroundBackOffice, "S",  "Sales screen",                 salesScreenVariant},
    {program::kNevrik,  Place::aroundBackOffice, "",   "",                             diskFullVariant},
    {program::kLormat,  Place::aroundBackOffice, "C",  "Customers",                    customerMaintenanceVariant},
    {program::kSolvik,  Place::aroundBackOffice, "I",  "Inventory",                    inventoryMenuVariant},
    {program::kWendra,  Place::aroundBackOffice, "B",  "Billing",                      billingVariant},
    // clang-format on
}};

// The row of a program; null for a name that is none of the suite's.
const ProgramInfo* findProgram(std::string_view name);

} // namespace vantro::common
