// The limits of every number the module keeps in records of its own, record by record, and their check
// where a record is read.

#include "frame/RecordFieldLimits.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWRecordFormatObj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace VWFC::PluginSupport {

namespace {

using namespace RecordLimitRows;

constexpr double kLargestWhole = std::numeric_limits<int32_t>::max();

// A unit or a choice stored by its number: one of those listed.
constexpr ParameterLimit ChoiceLimit(const char* name, int32_t last) {
    return {name, 0, double(last), ""};
}
// A number of decimals shown, or -1 for none rounded.
constexpr ParameterLimit PrecisionLimit(const char* name) {
    return {name, -1, 10, ""};
}
// Any whole number a field holds.
constexpr ParameterLimit WholeLimit(const char* name) {
    return {name, RecordFieldLimits::kWholeNumber.least, RecordFieldLimits::kWholeNumber.greatest, ""};
}
// The id of another entry, -1 for none.
constexpr ParameterLimit EntryLimit(const char* name) {
    return {name, -1, kLargestWhole, ""};
}

// The rows of several parts, one after another.
template <size_t... Sizes>
constexpr std::array<ParameterLimit, (Sizes + ...)>
Joined(const std::array<ParameterLimit, Sizes>&... parts) {
    std::array<ParameterLimit, (Sizes + ...)> rows{};
    auto at = rows.begin();
    ((at = std::ranges::copy(parts, at).out), ...);
    return rows;
}

// The units of the flows, velocities, temperatures and pressures shown: length 0 (feet and inches) to 9
// (kilometres), volume 0 (cubic inches) to 7 (cubic metres), time 0 (second) to 2 (hour), temperature 0
// (Celsius) or 1 (Fahrenheit), pressure 0 (Pa) to 3 (psi); and their numbers of decimals.
constexpr std::array<ParameterLimit, 11> kHydraulicUnits{
    ChoiceLimit("Unit_Flow_Volume", 7),         ChoiceLimit("Unit_Flow_Time", 2),
    ChoiceLimit("Unit_Velocity_Length", 9),     ChoiceLimit("Unit_Velocity_Time", 2),
    ChoiceLimit("Unit_Temperature", 1),         ChoiceLimit("Unit_Pressure", 3),
    ChoiceLimit("Unit_PressureDrop_Length", 9), PrecisionLimit("UnitPrecision_Flow"),
    PrecisionLimit("UnitPrecision_Velocity"),   PrecisionLimit("UnitPrecision_Temperature"),
    PrecisionLimit("UnitPrecision_Pressure"),
};

// The angles runs take (0 by the document, 1 by the material, 2 by the increment, 3 the custom angles; any
// other number none of them), and the fitting lines.
constexpr std::array<ParameterLimit, 3> kAnglesAndFittingLines{WholeLimit("AngleSetting"), kAngleIncrement,
                                                               kFittingLinesLength};

constexpr auto kDuctSettings = Joined(
    std::array<ParameterLimit, 4>{
        FieldLimits::kAirDensity,
        FieldLimits::kAirViscosity,
        ParameterLimit{"MaxFlexWidth", 0, ConnectorLimits::kLargestSize, ""},
        // 0 leaves no size out.
        ParameterLimit{"MaxDimensionRatio", 0, FieldLimits::kMaxDimensionRatio.greatest, ""},
    },
    kHydraulicUnits, kAnglesAndFittingLines);

constexpr auto kPipingSettings = Joined(kHydraulicUnits, kAnglesAndFittingLines);

constexpr auto kElectricalSettings = Joined(kAnglesAndFittingLines, std::array<ParameterLimit, 2>{
                                                                        // 0 among the family, any other
                                                                        // among the family type
                                                                        WholeLimit("CircuitRange"),
                                                                        kTickMarkSpacing,
                                                                    });

constexpr ParameterLimit kLinings[] = {
    {"_ROUGHNESS", FieldLimits::kRoughness.least, FieldLimits::kRoughness.greatest, ""},
    EntryLimit("_CLASS"),
};

constexpr ParameterLimit kInsulations[] = {EntryLimit("_CLASS")};

constexpr ParameterLimit kCustomLevels[] = {kLevelOffset};

// The last number a counter handed out to an object: none or more, and below the greatest whole number, so
// that the next one is a whole number too.
constexpr ParameterLimit kCounters[] = {{"UIDCounter", 0, kLargestWhole - 1, ""}};

// A family type's class and family, each the id of its entry; a type of family -1 is not in use.
constexpr ParameterLimit kFamilyTypes[] = {EntryLimit("_ClassIndex"), EntryLimit("_CAT")};

constexpr ParameterLimit kInsulationRanges[] = {EntryLimit("Material"), kRangeFrom, kRangeThickness};

// The clearances by kind of void, then the limits that size voids.
constexpr ParameterLimit kVoidSettings[] = {
    {"AroundRectangular", 0, kLargestVoidSize, ""}, {"AboveRectangular", 0, kLargestVoidSize, ""},
    {"AroundCircular", 0, kLargestVoidSize, ""},    {"MinDistanceBetween", 0, kLargestVoidSize, ""},
    {"CircMinDiam", 0, kLargestVoidSize, ""},       {"CircMaxDiam", 0, kLargestVoidSize, ""},
    {"RoundingStep", 0, kLargestVoidSize, ""},
};

// A family type's settings: its fluid and temperature row, the part of a drain's section that flows full
// (above none, at most whole); its circuits' kind (0 hidden to 3 curved), the most components a circuit
// takes (-1 any), the tags' alignment (-1 none, else one of the nine places, codes 11 to 33: the row digit
// then the column digit; a code between names no place and centres the tag), the circuits per breaker,
// the least breaker and the spare above the load (a fraction, up to ten times the load).
constexpr ParameterLimit kPipingFamilyType[] = {
    EntryLimit("FluidIndex"),
    EntryLimit("FluidDataIndex"),
    {"DegreeOfFilling", 0.01, 1, ""},
};

constexpr ParameterLimit kElectricalFamilyType[] = {
    ChoiceLimit("CircuitType", 3),
    {"MaxComponents", -1, kLargestWhole, ""},
    {"TagAlignment", -1, 33, ""},
    {"MaxCircuitsPerCircuitBreaker", 1, kLargestWhole, ""},
    {"MinCircuitBreakerSize", 0, FieldLimits::kBreakerCurrent.greatest, ""},
    {"CircuitBreakerSpareFactor", 0, 10, ""},
};

// The defaults of new tag labels of a type: the offset of a new tag's shoulder from the object it tags, which
// places the tag, lies within the host's coordinates. The format's other numbers are the defaults of the
// host's tag label's own parameters, copied into a new tag as they are for the host to read.
constexpr ParameterLimit kTagLabelDefaults[] = {CoordinateLimit("ShoulderOffX"),
                                                CoordinateLimit("ShoulderOffY")};

constexpr RecordLimits kRecords[] = {
    {"DuctSettings", kDuctSettings},
    {"PipingSettings", kPipingSettings},
    {"ElectricalSettings", kElectricalSettings},
    {"Ducting_Lining", kLinings},
    {"Piping_Lining", kLinings},
    {"Ducting_Insulation", kInsulations},
    {"Piping_Insulation", kInsulations},
    {"CustomLevels", kCustomLevels},
    {"MEP_UID", kCounters},
    {"VoidCounter", kCounters},
    {"FamilyTypes_Piping", kFamilyTypes},
    {"FamilyTypes_Ducting", kFamilyTypes},
    {"FamilyTypes_Electrical", kFamilyTypes},
    {"InsulationRanges", kInsulationRanges},
    {"VoidSettings", kVoidSettings},
    {"FTSettings_Piping", kPipingFamilyType},
    {"FTSettings_Electrical", kElectricalFamilyType},
    // By the prefix of the formats' names, which the type's name follows.
    {"__NNA_Document_TagLabel_Format", kTagLabelDefaults},
};

// The label the dialog that writes a field gives it (string table and key), by the field's row.
struct FieldLabel {
    const char* row;
    const char* table;
    const char* key;
};
constexpr FieldLabel kFieldLabels[] = {
    {"_ROUGHNESS", "Global", "param_Roughness"},
    {"From", "InsulationObject", "StartingFrom"},
    {"Thickness", "Global", "param_Thickness"},
    {"_OFFSET", "Global", "param_Height"},
    {"AirDensity", "MEPSettings", "dialog_ST_AirDensity"},
    {"AirViscosity", "MEPSettings", "dialog_ST_AirViscosity"},
    {"MaxDimensionRatio", "MEPSettings", "dialog_ST_MaxDimensionRatio"},
    {"AngleIncrement", "MEPSettings", "dialog_CB_Angles_ByIncrement"},
    {"TickMark_Spacing", "Global", "param_Spacing"},
    {"CircuitBreakerSpareFactor", "MEPSettings", "CircuitBreakerSpareFactor"},
};

} // namespace

std::span<const RecordLimits> RegisteredRecordLimits() {
    return kRecords;
}

std::span<const ParameterLimit> LimitsOfRecord(std::string_view record) {
    const auto found =
        std::ranges::find_if(kRecords, [record](const RecordLimits& each) { return record == each.record; });
    return found == std::end(kRecords) ? std::span<const ParameterLimit>() : found->limits;
}

const ParameterLimit* RecordFieldLimit(std::string_view record, std::string_view field) {
    const std::span<const ParameterLimit> limits = LimitsOfRecord(record);
    const auto found =
        std::ranges::find_if(limits, [field](const ParameterLimit& limit) { return field == limit.name; });
    return found == limits.end() ? nullptr : &*found;
}

TXString ReportedFieldName(const TXString& record, const TXString& field, const ParameterLimit& limit) {
    const auto label = std::ranges::find_if(
        kFieldLabels, [&limit](const FieldLabel& each) { return std::string_view(limit.name) == each.row; });
    if (label == std::end(kFieldLabels))
        return record + ": " + field;
    const TXString text = TXResStr(label->table, label->key);
    const size_t suffix = std::string_view(limit.name).size();
    if (field == limit.name || field.GetLength() <= suffix)
        return record + ": " + text;
    const TXString entry = field.Left(field.GetLength() - suffix);
    const TXString name = VWObjects::VWRecordFormatObj(record).GetParamString(entry);
    return record + " \"" + (name.IsEmpty() ? entry : name) + "\": " + text;
}

bool TakeWithinLimit(const TXString& what, const TXString& found, double& value, const ParameterLimit& limit,
                     double instead) {
    if (IsWithin(value, limit))
        return false;
    value = std::clamp(std::isnan(value) ? instead : value, limit.least, limit.greatest);
    ReportReadWithinLimits(what, found, value, limit.least, limit.greatest);
    return true;
}

bool TakeFieldWithinLimit(const TXString& record, const TXString& field, const ParameterLimit& limit,
                          const TXString& found, double& value, double instead) {
    if (!gSDK->TextToNumber(found, value))
        value = std::numeric_limits<double>::quiet_NaN();
    // Named only when reported: a number within its limits costs no look-up.
    return !IsWithin(value, limit) &&
           TakeWithinLimit(ReportedFieldName(record, field, limit), found, value, limit, instead);
}

} // namespace VWFC::PluginSupport
