#pragma once
// The limits of the numbers the module keeps in records of its own rather than in objects' parameters: the
// discipline settings, the definitions (linings, insulations, custom levels, insulation ranges, family types
// and their settings), the void settings, the counters that number objects and the tag labels' defaults.
// Each record lists every number it holds in one table, and each is checked where the record is read: a
// number outside its limits, written by a damaged or foreign drawing or by a script, is taken as the nearest
// limit, written back and reported once, as an object's parameter is (ReadWithinLimit). The dialogs that
// write the fields refuse what lies outside the same rows.

#include "frame/ParameterLimits.h"

#include <span>
#include <string_view>

namespace VWFC::PluginSupport {

// A record's numeric fields by name; for a record of groups of fields ("4", "4_ROUGHNESS"), by the suffix
// that names the field in each group ("_ROUGHNESS").
struct RecordLimits {
    const char* record = "";
    std::span<const ParameterLimit> limits;
};

namespace RecordLimitRows {
// An angle by which runs turn (degrees): a step of 0 or below gives no angle at all, one above a full turn
// turns round.
inline constexpr ParameterLimit kAngleIncrement{"AngleIncrement", 0.01, 360, ""};
// A length drawn beside a run or between the marks on a circuit line (mm): none or more, no longer than
// the largest run is wide.
inline constexpr ParameterLimit kFittingLinesLength{"FittingLines_Length", 0, ConnectorLimits::kLargestSize,
                                                    ""};
inline constexpr ParameterLimit kTickMarkSpacing{"TickMark_Spacing", 0, ConnectorLimits::kLargestSize, ""};
// A void's opening never exceeds what it passes through, a wall or slab of a building: a kilometre leaves
// room for any crossing, however slanted, and keeps every opening far inside what a host cuts. Its
// clearances, the least distance between voids, the diameters and the rounding step are none or more
// within it (mm).
inline constexpr double kLargestVoidSize = 1e6;
inline constexpr ParameterLimit kVoidLength{"VoidLength", 0, kLargestVoidSize, ""};
// A height above or below the reference of a drawing's levels (mm): the tallest buildings stand under a
// kilometre, and the deepest foundations lie far less below.
inline constexpr ParameterLimit kLevelOffset{"_OFFSET", -1e7, 1e7, ""};
// An insulation's or lining's thickness in a range, and the size from which the range applies (mm): none
// or more, no larger than the largest run.
inline constexpr ParameterLimit kRangeThickness{"Thickness", 0, ConnectorLimits::kLargestSize, ""};
inline constexpr ParameterLimit kRangeFrom{"From", 0, ConnectorLimits::kLargestSize, ""};
// The outer size of a material's size (mm): above 0, no larger than the largest run a connector joins.
inline constexpr ParameterLimit kMaterialSize{"Outer", 0, ConnectorLimits::kLargestSize, ""};
} // namespace RecordLimitRows

// Every record's limits (RecordFieldLimitTable.cpp).
std::span<const RecordLimits> RegisteredRecordLimits();

// The limits of the record; none for a record the table does not list.
std::span<const ParameterLimit> LimitsOfRecord(std::string_view record);

// The limit of the record's field; null when the table lists none.
const ParameterLimit* RecordFieldLimit(std::string_view record, std::string_view field);

// The record's field as a report names it: by the label the dialog that writes it gives it where it has one,
// a field of an entry ("1_ROUGHNESS") after the entry's name ("Ducting_Lining "Acoustic lining": Roughness"),
// the entry's number for one without a name; else by the record's and the field's names ("DuctSettings:
// Slope").
TXString ReportedFieldName(const TXString& record, const TXString& field, const ParameterLimit& limit);

// Whether the number lies within the limit; a NaN does not.
constexpr bool IsWithin(double value, const ParameterLimit& limit) {
    return value >= limit.least && value <= limit.greatest;
}

// The number read from a record within the limit: a number outside it is taken as the nearest limit, and a
// text that is no number (a NaN) as `instead` within it, and reported, naming `what` and the text found.
// True when it was taken so.
bool TakeWithinLimit(const TXString& what, const TXString& found, double& value, const ParameterLimit& limit,
                     double instead);

// The number of the record's field as `found` holds it, within the field's limit (TakeWithinLimit): a text
// that is no number is taken as `instead`. The field is named by the label its dialog gives it where it has
// one ("DuctSettings: Air density (kg/m³)", "Ducting_Lining "Acoustic lining": Roughness"), else by its
// name ("DuctSettings: Slope").
bool TakeFieldWithinLimit(const TXString& record, const TXString& field, const ParameterLimit& limit,
                          const TXString& found, double& value, double instead);

} // namespace VWFC::PluginSupport
