/*
 * Builds the four cell fills of an exported workbook and provides the lookups between field
 * styles, their names, their value classes and the texts of pop-up choices. The fills are made
 * once in the constructor; the lookups are static and keep no state. FieldStyleToString and
 * StringtoFieldStyle read the same table in opposite directions, so a style's name leads back to
 * that style as long as the names stay distinct.
 */
#include "annotation/WorkbookLayout.h"

#include "host/CRGBColor.h"

#include <algorithm>

namespace Zeruzid {

namespace {

using VazavaZerev::Filing::ExcelCellStyle;
using VWFC::Tools::CRGBColor;

// The colour is reduced to its index, and foreground and background both get that index, so the
// solid fill has a single colour.
ExcelCellStyle SolidFill(const CRGBColor& color) {
    const uint16_t index = color.GetColorIndex();
    ExcelCellStyle style;
    style.fillKind = VazavaZerev::Filing::kExcelFillKind_Pattern;
    style.fillForeColor = index;
    style.fillBackColor = index;
    style.fillPattern = VazavaZerev::Filing::kExcelFillPattern_Solid;
    return style;
}

} // namespace

cWorksheetManager::cWorksheetManager()
    : fEditableStyle(SolidFill({146, 208, 80})), fDatabaseHeaderStyle(SolidFill({255, 250, 205})),
      fReadOnlyStyle(SolidFill({211, 211, 211})), fKeyAndTitleStyle(SolidFill({255, 101, 101})) {}

// Numbers absent from the table, such as 5, 6, 12 and 13, have no name, nor has -1, the style of a
// column not yet resolved. Function columns are listed so that they can be named too.
std::map<EFieldStyle, TXString> cWorksheetManager::GetReadableFieldStyleMap() {
    return {
        {1, "kFieldLongInt"},
        {2, "kFieldBoolean"},
        {3, "kFieldReal"},
        {4, "kFieldText"},
        {7, "kFieldCoordDisp"},
        {8, "kFieldPopUp"},
        {9, "kFieldRadio"},
        {10, "kFieldCoordLocX"},
        {11, "kFieldCoordLocY"},
        {14, "kFieldStaticText"},
        {15, "kFieldControlPoint"},
        {16, "kFieldDimStdPopUp"},
        {17, "kFieldPrecisionPopUp"},
        {18, "kFieldClassesPopup"},
        {19, "kFieldLayersPopup"},
        {20, "kFieldAngle"},
        {21, "kFieldArea"},
        {22, "kFieldVolume"},
        {23, "kFieldClass"},
        {24, "kFieldBuildingMaterial"},
        {25, "kFieldFill"},
        {26, "kFieldPenStyle"},
        {27, "kFieldPenWeight"},
        {28, "kFieldColor"},
        {29, "kFieldTexture"},
        {30, "kFieldSymDef"},
        {kFunction, "kFunction"},
    };
}

bool cWorksheetManager::FieldStyleToString(const EFieldStyle& style, TXString& name) {
    const auto names = GetReadableFieldStyleMap();
    const auto found = names.find(style);
    if (found == names.end())
        return false;
    name = found->second;
    return true;
}

bool cWorksheetManager::StringtoFieldStyle(const TXString& name, EFieldStyle& style) {
    for (const auto& [candidate, candidateName] : GetReadableFieldStyleMap()) {
        if (candidateName == name) {
            style = candidate;
            return true;
        }
    }
    return false;
}

// Pop-ups (8) share a class with plain and static text (4 and 14), while radio fields (9),
// kFunction and -1 fall to Text. A style added to the name table is Text as well until it gets a
// case here.
cWorksheetManager::ValueClass cWorksheetManager::ValueClassOf(EFieldStyle style) {
    switch (style) {
    case 1:
        return ValueClass::Integer;
    case 2:
        return ValueClass::Boolean;
    case 3:
    case 7:
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
        return ValueClass::Real;
    case 4:
    case 8:
    case 14:
        return ValueClass::ChoiceText;
    default:
        return ValueClass::Text;
    }
}

TXString cWorksheetManager::ShownChoice(const ChoiceList& choices, const TXString& key) {
    const auto found = std::ranges::find(choices, key, &std::pair<TXString, TXString>::first);
    return found == choices.end() ? key : found->second;
}

// The first pair with this display text decides, so keys come back unchanged only while the
// display texts of a list differ.
TXString cWorksheetManager::ChoiceKey(const ChoiceList& choices, const TXString& shown) {
    const auto found = std::ranges::find(choices, shown, &std::pair<TXString, TXString>::second);
    return found == choices.end() ? shown : found->first;
}

} // namespace Zeruzid
