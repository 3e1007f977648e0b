// A workbook's cell of a plug-in object's parameter passes the checks of the object's Object-Info pane
// before the review shows it as a change: the limit table for numbers, a fitting's room for its radius, the
// pane's own pop-ups for the values they list, and the drawing's symbols for a symbol's name.

#include "annotation/WorksheetImport.h"

#include "components/ComponentParameterEdits.h"
#include "frame/PaneOfferedValues.h"
#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/TXResStr.h"
#include "services/UtilityResources.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Zeruzid::WorksheetImport {

namespace {

// The parameters whose text names a symbol definition of the drawing.
constexpr const char* kSymbolParameters[] = {"Symbol", "SecondarySymbol", "Label_SymbolName"};

TXString Reason(const char* key) {
    return TXResStr("WorksheetManager", key);
}

TXString Label(MCObjectHandle object, const Column& column) {
    return VWFC::PluginSupport::ParameterLabel(VWFC::Tools::CGenericParamProvider(object),
                                               column.fieldName.GetStdString().c_str());
}

// The value the row gives the object's parameter of the record: the row's own cell when it imports one,
// else the object's.
TXString RowValue(MCObjectHandle object, const Database& database, const ObjectRow& row, const Column& of,
                  const char* parameter) {
    for (const auto& [index, cell] : row) {
        const auto column = database.columns.find(index);
        if (column != database.columns.end() && column->second.recordName == of.recordName &&
            column->second.fieldName == parameter && !cell.Refused() && !cell.blank)
            return ValueToWrite(column->second, cell);
    }
    return VWFC::Tools::CGenericParamProvider(object).GetParamString(parameter);
}

TXString PaneRefusal(MCObjectHandle object, const Database& database, const ObjectRow& row,
                     const Column& column, const Cell& cell) {
    if (column.recordName != VWFC::PluginSupport::LimitedTypeOf(object))
        return {};
    if (const std::optional<double> number = NumberToWrite(column, cell)) {
        const TXString outside = VWFC::PluginSupport::OutsideTypeLimit(object, column.fieldName, *number);
        return outside.IsEmpty() ? VWFC::VWObjects::RadiusRefusal(object, column.fieldName, *number)
                                 : outside;
    }
    const TXString text = ValueToWrite(column, cell);
    if (std::ranges::any_of(kSymbolParameters,
                            [&column](const char* name) { return column.fieldName == name; }))
        return text.IsEmpty() || Utility::SymbolDefinitionNamed(text)
                   ? TXString()
                   : Label(object, column) + ": " + Reason("Refused_NoSymbol");
    return VWFC::PluginSupport::NotOfferedByPane(object, column.fieldName, text, [&](const char* parameter) {
        return RowValue(object, database, row, column, parameter);
    });
}

// The parameter and its limits, for a cell of a number column refused as it was read (no number, not a
// finite one, no whole one): empty when the type lists no limits for it.
TXString LimitsOfRefusedNumber(MCObjectHandle object, const Column& column) {
    const auto valueClass = cWorksheetManager::ValueClassOf(column.fieldStyle);
    if (column.readOnly || column.recordName != VWFC::PluginSupport::LimitedTypeOf(object) ||
        (valueClass != cWorksheetManager::ValueClass::Integer &&
         valueClass != cWorksheetManager::ValueClass::Real))
        return {};
    return VWFC::PluginSupport::OutsideTypeLimit(object, column.fieldName,
                                                 std::numeric_limits<double>::quiet_NaN());
}

} // namespace

void RefuseWhatThePaneRefuses(MCObjectHandle object, Database& database, ObjectRow& row) {
    for (auto& [index, cell] : row) {
        const auto column = database.columns.find(index);
        if (column == database.columns.end() || index == database.keyColumn)
            continue;
        if (cell.Refused()) {
            if (const TXString limits = LimitsOfRefusedNumber(object, column->second); !limits.IsEmpty())
                cell.refusal += "; " + limits;
            continue;
        }
        if (!cell.changed)
            continue;
        TXString refusal = PaneRefusal(object, database, row, column->second, cell);
        if (refusal.IsEmpty())
            continue;
        cell.refusal = std::move(refusal);
        cell.changed = false;
        column->second.hasRefusals = true;
    }
}

} // namespace Zeruzid::WorksheetImport
