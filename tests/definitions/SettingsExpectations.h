/*
 * Keeps the expected settings records as data and supplies the means to compare them with a
 * drawing and with a settings object. Shared groups of fields are joined into one ordered table
 * per discipline, and Rows picks the column of one profile to give rows that can be compared with
 * a record's field list. Members finds the settings member for a field name and renders it through
 * Stored as the text a record would hold. Disciplines ties a record name to its table and its
 * class, so a test can loop over all three. The tables are built on first use and then only read.
 */
#pragma once
// What the three discipline settings records hold when the drawing makes them: every field in order with
// its style and its stored default under the imperial and the metric profile; the settings members by the
// name of their field, as stored texts; and the three disciplines side by side.

#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/MEPSettings.h"
#include "definitions/PipingSettings.h"
#include "support/FieldList.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SettingsTest {

using VWFC::Definitions::MEPSettings;

// The position in a table counts as well as the values: the tests compare whole lists in order and
// use the position as the field's index in the record. Both defaults are texts in the spelling the
// record stores, also for numbers and booleans.
struct ExpectedField {
    const char* name;
    EFieldStyle style; // 1 integer, 2 boolean, 3 real, 4 text
    const char* imperial;
    const char* metric;
};

// The same in every record; only the elbows rotate by default.
inline std::vector<ExpectedField> SymbolFields() {
    // Six symbols with three fields each, 18 in all: the symbol's name under the plain field name,
    // then its two flags under the same name with a suffix.
    return {
        {"Symbol_Rise", 4, "", ""},
        {"Symbol_Rise_Rotates", 2, "FALSE", "FALSE"},
        {"Symbol_Rise_Scales", 2, "FALSE", "FALSE"},
        {"Symbol_Down", 4, "", ""},
        {"Symbol_Down_Rotates", 2, "FALSE", "FALSE"},
        {"Symbol_Down_Scales", 2, "FALSE", "FALSE"},
        {"Symbol_TeeUp", 4, "", ""},
        {"Symbol_TeeUp_Rotates", 2, "FALSE", "FALSE"},
        {"Symbol_TeeUp_Scales", 2, "FALSE", "FALSE"},
        {"Symbol_TeeDown", 4, "", ""},
        {"Symbol_TeeDown_Rotates", 2, "FALSE", "FALSE"},
        {"Symbol_TeeDown_Scales", 2, "FALSE", "FALSE"},
        {"Symbol_EllUp", 4, "", ""},
        {"Symbol_EllUp_Rotates", 2, "TRUE", "TRUE"},
        {"Symbol_EllUp_Scales", 2, "FALSE", "FALSE"},
        {"Symbol_EllDown", 4, "", ""},
        {"Symbol_EllDown_Rotates", 2, "TRUE", "TRUE"},
        {"Symbol_EllDown_Scales", 2, "FALSE", "FALSE"},
    };
}

// A group of its own because its place differs: it follows the symbols in the duct and piping
// records but precedes them in the electrical one.
inline std::vector<ExpectedField> AngleFields() {
    return {
        {"AngleSetting", 1, "0", "0"},
        {"CustomAngles", 4, "", ""},
        {"AngleIncrement", 3, "1", "1"},
    };
}

inline std::vector<ExpectedField> FittingLineFields() {
    return {
        {"ShowFittingLines", 2, "TRUE", "TRUE"},
        {"FittingLines_BySize", 2, "TRUE", "TRUE"},
        {"FittingLines_Length", 3, "25", "25"},
    };
}

// Shown marks and precisions of the four displayed quantities.
inline std::vector<ExpectedField> UnitDisplayFields() {
    // Joined into the duct and piping tables only; the electrical record has neither unit nor
    // precision fields.
    return {
        {"ShowUnitMark_Flow", 2, "TRUE", "TRUE"},
        {"ShowUnitMark_Velocity", 2, "TRUE", "TRUE"},
        {"ShowUnitMark_Temperature", 2, "TRUE", "TRUE"},
        {"ShowUnitMark_Pressure", 2, "TRUE", "TRUE"},
        {"UnitPrecision_Flow", 1, "0", "0"},
        {"UnitPrecision_Velocity", 1, "0", "0"},
        {"UnitPrecision_Temperature", 1, "0", "0"},
        {"UnitPrecision_Pressure", 1, "0", "0"},
    };
}

// The fold over the comma operator runs from left to right, so the parts are appended in the order
// of the arguments. That order becomes the expected field order. Without arguments the result is
// empty.
template <class... Parts> std::vector<ExpectedField> Join(const Parts&... parts) {
    std::vector<ExpectedField> fields;
    (fields.insert(fields.end(), parts.begin(), parts.end()), ...);
    return fields;
}

// The two profiles differ only in the seven "Unit_" fields at the end of the first part. The table
// has 24 + 18 + 3 + 3 + 8 + 1 = 57 fields.
inline const std::vector<ExpectedField>& DuctFields() {
    static const std::vector<ExpectedField> fields = Join(
        std::vector<ExpectedField>{
            {"AirDensity", 3, "1.2026", "1.2026"},
            {"AirViscosity", 3, "0.00002", "0.00002"},
            {"RectDuctSizePrefix", 4, "", ""},
            {"RectDuctSizeSeparator", 4, "x", "x"},
            {"RectDuctSizeSuffix", 4, "", ""},
            {"RoundDuctSizePrefix", 4, "", ""},
            {"RoundDuctSizeSuffix", 4, "", ""},
            {"MaxFlexWidth", 3, "0", "0"},
            {"Performance_ExtrudeContent", 2, "TRUE", "TRUE"},
            {"Performance_IFCSupport", 2, "TRUE", "TRUE"},
            {"Segmentise", 2, "FALSE", "FALSE"},
            {"MaxDimensionRatio", 3, "2.99", "2.99"},
            {"ShowDiameterSymbol", 2, "TRUE", "TRUE"},
            {"AttachedRecord", 4, "", ""},
            {"DuctFlowPrefix", 4, "", ""},
            {"DuctFlowSuffix", 4, "", ""},
            {"PerformanceMode", 2, "FALSE", "FALSE"},
            {"Unit_Flow_Volume", 1, "1", "7"},
            {"Unit_Flow_Time", 1, "1", "2"},
            {"Unit_Velocity_Length", 1, "2", "8"},
            {"Unit_Velocity_Time", 1, "1", "0"},
            {"Unit_Temperature", 1, "1", "0"},
            {"Unit_Pressure", 1, "3", "0"},
            {"Unit_PressureDrop_Length", 1, "2", "8"},
        },
        SymbolFields(), AngleFields(), FittingLineFields(), UnitDisplayFields(),
        std::vector<ExpectedField>{
            {"DoResponsiveDragging", 2, "TRUE", "TRUE"},
        });
    return fields;
}

// "DoResponsiveDragging" of a new record takes what the settings object holds while the record is made:
// the base default, false.
inline const std::vector<ExpectedField>& PipingFields() {
    // As with the ducts, only the seven "Unit_" fields depend on the profile, but the metric flow
    // defaults are not the same: volume 6 and time 0 here, 7 and 2 for ducts. The table has 15 +
    // 18 + 3 + 3 + 8 + 1 = 48 fields.
    static const std::vector<ExpectedField> fields = Join(
        std::vector<ExpectedField>{
            {"RoundPipeSizePrefix", 4, "", ""},
            {"RoundPipeSizeSuffix", 4, "", ""},
            {"Performance_ExtrudeContent", 2, "TRUE", "TRUE"},
            {"Performance_IFCSupport", 2, "TRUE", "TRUE"},
            {"ShowDiameterSymbol", 2, "TRUE", "TRUE"},
            {"Segmentise", 2, "FALSE", "FALSE"},
            {"AttachedRecord", 4, "", ""},
            {"PerformanceMode", 2, "FALSE", "FALSE"},
            {"Unit_Flow_Volume", 1, "1", "6"},
            {"Unit_Flow_Time", 1, "1", "0"},
            {"Unit_Velocity_Length", 1, "2", "8"},
            {"Unit_Velocity_Time", 1, "1", "0"},
            {"Unit_Temperature", 1, "1", "0"},
            {"Unit_Pressure", 1, "3", "0"},
            {"Unit_PressureDrop_Length", 1, "2", "8"},
        },
        SymbolFields(), AngleFields(), FittingLineFields(), UnitDisplayFields(),
        std::vector<ExpectedField>{
            {"DoResponsiveDragging", 2, "FALSE", "FALSE"},
        });
    return fields;
}

// Both columns are equal throughout, so the profile makes no difference to this record. The table
// has 10 + 3 + 18 + 11 + 3 + 1 = 46 fields, with the angles before the symbols and the fitting
// lines after the tick marks.
inline const std::vector<ExpectedField>& ElectricalFields() {
    static const std::vector<ExpectedField> fields = Join(
        std::vector<ExpectedField>{
            {"RectDuctSizePrefix", 4, "", ""},
            {"RectDuctSizeSeparator", 4, "x", "x"},
            {"RectDuctSizeSuffix", 4, "", ""},
            {"RoundDuctSizePrefix", 4, "", ""},
            {"RoundDuctSizeSuffix", 4, "", ""},
            {"Performance_ExtrudeContent", 2, "TRUE", "TRUE"},
            {"Performance_IFCSupport", 2, "TRUE", "TRUE"},
            {"Segmentise", 2, "FALSE", "FALSE"},
            {"AttachedRecord", 4, "", ""},
            {"PerformanceMode", 2, "FALSE", "FALSE"},
        },
        AngleFields(), SymbolFields(),
        std::vector<ExpectedField>{
            {"PhaseLabel_L1", 4, "L1", "L1"},
            {"PhaseLabel_L2", 4, "L2", "L2"},
            {"PhaseLabel_L3", 4, "L3", "L3"},
            {"CircuitRange", 1, "1", "1"},
            {"TickMark_HotWire", 4, "", ""},
            {"TickMark_NeutralWire", 4, "", ""},
            {"TickMark_GroundWire", 4, "", ""},
            {"SlantedLineAcrossTickMarks", 2, "TRUE", "TRUE"},
            {"TickMarkOrder", 4, "123", "123"},
            {"ShowTickmarks", 2, "TRUE", "TRUE"},
            {"TickMark_Spacing", 3, "10", "10"},
        },
        FittingLineFields(),
        std::vector<ExpectedField>{
            {"DoResponsiveDragging", 2, "TRUE", "TRUE"},
        });
    return fields;
}

// Keeps the order of the table and takes one of the two default columns. The duct field
// "Unit_Flow_Volume" becomes a row with "1" for imperial and "7" for metric.
inline std::vector<FieldRow> Rows(const std::vector<ExpectedField>& fields, bool imperial) {
    std::vector<FieldRow> rows;
    for (const ExpectedField& field : fields)
        rows.push_back({field.name, field.style, imperial ? field.imperial : field.metric});
    return rows;
}

// The settings members by the name of their field, each as the record stores it ("TRUE", "2.5", "7").
inline std::string Stored(double value) {
    // Goes through the host's variable block to get the host's own spelling of a real. The tables
    // expect "0.00002" and "1.2026", where std::to_string would give "0.000020" and "1.202600".
    return TVariableBlock(value).GetTXString().GetStdString();
}
// Needed beside the integer overload: without it a boolean would be promoted and come out as "1"
// or "0", which is not what the tables hold.
inline std::string Stored(bool value) {
    return value ? "TRUE" : "FALSE";
}
inline std::string Stored(int32_t value) {
    return std::to_string(value);
}
inline std::string Stored(const TXString& value) {
    return value.GetStdString();
}

using MemberText = std::function<std::string(const MEPSettings&)>;

// The keys are field names, and each function reads from whatever settings object it is given,
// since the lambdas capture nothing. "MaxFlexWidth", "DuctFlowPrefix" and "DuctFlowSuffix" have no
// entry, so a caller has to compare the result of find with end().
inline const std::map<std::string, MemberText>& Members() {
    static const std::map<std::string, MemberText> members = [] {
        std::map<std::string, MemberText> map;
// The key and the member access come from the same token, so an entry cannot read a member other
// than the one it is named after. A member whose name differs from its field would need an entry
// written by hand.
#define SETTINGS_MEMBER(member) map[#member] = [](const MEPSettings& s) { return Stored(s.member); }
// The cast selects the integer overload of Stored, so an enumeration value is rendered as its
// number, as the record stores it.
#define SETTINGS_UNIT(member) map[#member] = [](const MEPSettings& s) { return Stored(int32_t(s.member)); }
// One symbol member covers three fields: Symbol_Rise yields the keys "Symbol_Rise",
// "Symbol_Rise_Rotates" and "Symbol_Rise_Scales", the suffixes being joined by string literal
// concatenation. The symbol's Kind has no field, so it gets no entry.
#define SETTINGS_SYMBOL(symbol)                                                                              \
    map[#symbol] = [](const MEPSettings& s) { return Stored(s.symbol.Name); };                               \
    map[#symbol "_Rotates"] = [](const MEPSettings& s) { return Stored(s.symbol.Rotates); };                 \
    map[#symbol "_Scales"] = [](const MEPSettings& s) { return Stored(s.symbol.Scales); }
        // All members listed here are reachable through the base class, so one map serves the
        // three disciplines. Entries that a discipline's record has no field for are simply not
        // asked for, such as AirDensity for piping.
        SETTINGS_MEMBER(AirDensity);
        SETTINGS_MEMBER(AirViscosity);
        SETTINGS_MEMBER(RectDuctSizePrefix);
        SETTINGS_MEMBER(RectDuctSizeSeparator);
        SETTINGS_MEMBER(RectDuctSizeSuffix);
        SETTINGS_MEMBER(RoundDuctSizePrefix);
        SETTINGS_MEMBER(RoundDuctSizeSuffix);
        SETTINGS_MEMBER(RoundPipeSizePrefix);
        SETTINGS_MEMBER(RoundPipeSizeSuffix);
        SETTINGS_MEMBER(Performance_ExtrudeContent);
        SETTINGS_MEMBER(Performance_IFCSupport);
        SETTINGS_MEMBER(MaxDimensionRatio);
        SETTINGS_MEMBER(ShowDiameterSymbol);
        SETTINGS_MEMBER(Segmentise);
        SETTINGS_MEMBER(AttachedRecord);
        SETTINGS_MEMBER(PerformanceMode);
        SETTINGS_UNIT(Unit_Flow_Volume);
        SETTINGS_UNIT(Unit_Flow_Time);
        SETTINGS_UNIT(UnitPrecision_Flow);
        SETTINGS_UNIT(Unit_Velocity_Length);
        SETTINGS_UNIT(Unit_Velocity_Time);
        SETTINGS_UNIT(UnitPrecision_Velocity);
        SETTINGS_UNIT(Unit_Temperature);
        SETTINGS_UNIT(UnitPrecision_Temperature);
        SETTINGS_UNIT(Unit_Pressure);
        SETTINGS_UNIT(Unit_PressureDrop_Length);
        SETTINGS_UNIT(UnitPrecision_Pressure);
        SETTINGS_MEMBER(ShowUnitMark_Flow);
        SETTINGS_MEMBER(ShowUnitMark_Velocity);
        SETTINGS_MEMBER(ShowUnitMark_Temperature);
        SETTINGS_MEMBER(ShowUnitMark_Pressure);
        SETTINGS_SYMBOL(Symbol_Rise);
        SETTINGS_SYMBOL(Symbol_Down);
        SETTINGS_SYMBOL(Symbol_TeeUp);
        SETTINGS_SYMBOL(Symbol_TeeDown);
        SETTINGS_SYMBOL(Symbol_EllUp);
        SETTINGS_SYMBOL(Symbol_EllDown);
        SETTINGS_MEMBER(PhaseLabel_L1);
        SETTINGS_MEMBER(PhaseLabel_L2);
        SETTINGS_MEMBER(PhaseLabel_L3);
        SETTINGS_MEMBER(AngleSetting);
        SETTINGS_MEMBER(AngleIncrement);
        SETTINGS_MEMBER(CustomAngles);
        SETTINGS_MEMBER(CircuitRange);
        SETTINGS_MEMBER(TickMark_HotWire);
        SETTINGS_MEMBER(TickMark_GroundWire);
        SETTINGS_MEMBER(TickMark_NeutralWire);
        SETTINGS_MEMBER(SlantedLineAcrossTickMarks);
        SETTINGS_MEMBER(ShowTickmarks);
        SETTINGS_MEMBER(TickMarkOrder);
        SETTINGS_MEMBER(TickMark_Spacing);
        SETTINGS_MEMBER(ShowFittingLines);
        SETTINGS_MEMBER(FittingLines_BySize);
        SETTINGS_MEMBER(FittingLines_Length);
        SETTINGS_MEMBER(DoResponsiveDragging);
#undef SETTINGS_MEMBER
#undef SETTINGS_UNIT
#undef SETTINGS_SYMBOL
        return map;
    }();
    return members;
}

// One discipline's settings: its record, its class, and the fields its class neither reads nor writes.
struct Discipline {
    // Used to find the record in the drawing and also to look up the limits of its fields.
    const char* formatName;
    // A function rather than a table, so the table is built only when a test asks for it.
    const std::vector<ExpectedField>& (*fields)();
    // Makes a new object on each call. The settings are read during construction, so a test calls
    // this again whenever it wants the current contents of the record.
    std::function<std::unique_ptr<MEPSettings>()> make;
    // These fields are still created with their defaults and must stay in the discipline's table;
    // Update leaves their contents alone. An empty set means that every field of the record is
    // both read and written.
    std::set<std::string> notCarried;
};

inline const std::vector<Discipline>& Disciplines() {
    // Only the ducts have fields that are not carried. Two of the five, "Segmentise" and
    // "Unit_Temperature", do have a member in the base class, which therefore keeps its base
    // default whatever the record holds.
    static const std::vector<Discipline> disciplines = {
        {"DuctSettings",
         &DuctFields,
         [] { return std::make_unique<VWFC::Definitions::DuctSettings>(); },
         {"MaxFlexWidth", "Segmentise", "DuctFlowPrefix", "DuctFlowSuffix", "Unit_Temperature"}},
        {"PipingSettings",
         &PipingFields,
         [] { return std::make_unique<VWFC::Definitions::PipingSettings>(); },
         {}},
        {"ElectricalSettings",
         &ElectricalFields,
         [] { return std::make_unique<VWFC::Definitions::ElectricalSettings>(); },
         {}},
    };
    return disciplines;
}

} // namespace SettingsTest
