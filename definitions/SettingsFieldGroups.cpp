/*
 * Builds ready-made pieces of the disciplines' field tables. The public functions each return a
 * fresh vector whose rows pair a field name with an accessor for a MEPSettings member and with the
 * imperial and metric defaults. The accessors are instantiated templates, so a table holds no
 * pointer into a particular settings object and can serve all of them. Row order counts, because
 * SettingsRecord::Verify adds missing fields in table order and so fixes the field order of a new
 * record.
 */
#include "definitions/SettingsFieldGroups.h"

namespace VWFC::Definitions {

namespace {

using S = MEPSettings;

constexpr double kFittingLinesLength = 25.0; // 25 mm in world units

// The symbol is a template argument because SettingsMember is a plain function pointer, which
// cannot carry a captured value; each symbol therefore gets accessors of its own.
template <auto symbol>
void AppendSymbol(std::vector<SettingsField>& fields, const char* name, const char* rotates,
                  const char* scales, bool rotatesByDefault) {
    fields.push_back({name, &SymbolPartOf<symbol, &sRiseDropSymbol::Name>, "", ""});
    fields.push_back(
        {rotates, &SymbolPartOf<symbol, &sRiseDropSymbol::Rotates>, rotatesByDefault, rotatesByDefault});
    fields.push_back({scales, &SymbolPartOf<symbol, &sRiseDropSymbol::Scales>, false, false});
}

} // namespace

std::vector<SettingsField> DuctSizeTextFields() {
    return {
        {"RectDuctSizePrefix", &MemberOf<&S::RectDuctSizePrefix>, "", ""},
        {"RectDuctSizeSeparator", &MemberOf<&S::RectDuctSizeSeparator>, "x", "x"},
        {"RectDuctSizeSuffix", &MemberOf<&S::RectDuctSizeSuffix>, "", ""},
        {"RoundDuctSizePrefix", &MemberOf<&S::RoundDuctSizePrefix>, "", ""},
        {"RoundDuctSizeSuffix", &MemberOf<&S::RoundDuctSizeSuffix>, "", ""},
    };
}

std::vector<SettingsField> RiseDropSymbolFields() {
    std::vector<SettingsField> fields;
    AppendSymbol<&S::Symbol_Rise>(fields, "Symbol_Rise", "Symbol_Rise_Rotates", "Symbol_Rise_Scales", false);
    AppendSymbol<&S::Symbol_Down>(fields, "Symbol_Down", "Symbol_Down_Rotates", "Symbol_Down_Scales", false);
    AppendSymbol<&S::Symbol_TeeUp>(fields, "Symbol_TeeUp", "Symbol_TeeUp_Rotates", "Symbol_TeeUp_Scales",
                                   false);
    AppendSymbol<&S::Symbol_TeeDown>(fields, "Symbol_TeeDown", "Symbol_TeeDown_Rotates",
                                     "Symbol_TeeDown_Scales", false);
    AppendSymbol<&S::Symbol_EllUp>(fields, "Symbol_EllUp", "Symbol_EllUp_Rotates", "Symbol_EllUp_Scales",
                                   true);
    AppendSymbol<&S::Symbol_EllDown>(fields, "Symbol_EllDown", "Symbol_EllDown_Rotates",
                                     "Symbol_EllDown_Scales", true);
    return fields;
}

std::vector<SettingsField> AngleFields() {
    // The type of a literal chooses the field's type: 0 is held as int32_t and added as an integer
    // field, 1.0 as double and added as a real one. Writing 1 for AngleIncrement would create an
    // integer field.
    return {
        {"AngleSetting", &MemberOf<&S::AngleSetting>, 0, 0},
        {"CustomAngles", &MemberOf<&S::CustomAngles>, "", ""},
        {"AngleIncrement", &MemberOf<&S::AngleIncrement>, 1.0, 1.0},
    };
}

std::vector<SettingsField> FittingLineFields() {
    return {
        {"ShowFittingLines", &MemberOf<&S::ShowFittingLines>, true, true},
        {"FittingLines_BySize", &MemberOf<&S::FittingLines_BySize>, true, true},
        {"FittingLines_Length", &MemberOf<&S::FittingLines_Length>, kFittingLinesLength, kFittingLinesLength},
    };
}

std::vector<SettingsField> UnitDisplayFields() {
    return {
        {"ShowUnitMark_Flow", &MemberOf<&S::ShowUnitMark_Flow>, true, true},
        {"ShowUnitMark_Velocity", &MemberOf<&S::ShowUnitMark_Velocity>, true, true},
        {"ShowUnitMark_Temperature", &MemberOf<&S::ShowUnitMark_Temperature>, true, true},
        {"ShowUnitMark_Pressure", &MemberOf<&S::ShowUnitMark_Pressure>, true, true},
        {"UnitPrecision_Flow", &MemberOf<&S::UnitPrecision_Flow>, 0, 0},
        {"UnitPrecision_Velocity", &MemberOf<&S::UnitPrecision_Velocity>, 0, 0},
        {"UnitPrecision_Temperature", &MemberOf<&S::UnitPrecision_Temperature>, 0, 0},
        {"UnitPrecision_Pressure", &MemberOf<&S::UnitPrecision_Pressure>, 0, 0},
    };
}

// Copies the rows, since the elements of an initializer_list are const and cannot be moved from.
// The groups keep the order given, and a name that occurs in two groups stays in twice.
std::vector<SettingsField> Concat(std::initializer_list<std::vector<SettingsField>> parts) {
    std::vector<SettingsField> fields;
    for (const auto& part : parts)
        fields.insert(fields.end(), part.begin(), part.end());
    return fields;
}

} // namespace VWFC::Definitions
