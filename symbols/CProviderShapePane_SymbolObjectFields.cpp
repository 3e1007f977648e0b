// The field rows: one per field of "SymbolObject_Fields", of the row type the field's style gives, their
// values moved between the rows and the object's record (the format's defaults on the default record), a
// typed whole number checked against what its field holds.

#include "symbols/CProviderShapePane_SymbolObject.h"

#include "definitions/RecordFormats.h"
#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "symbols/SymbolObjectRecords.h"

#include <algorithm>
#include <cmath>

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VWFC::Tools::CGenericParamProvider;

namespace {

// The type of the row of a field no row shows.
constexpr int32_t kWidgetUnsupported = -1;

// The row type of a field of the style: the style's own number for the styles a row shows, -1 (after the
// critical alert "Unsupported widget") for the others.
int32_t WidgetTypeOf(EFieldStyle style) {
    switch (style) {
    case FieldStyle::kInteger:
    case FieldStyle::kBoolean:
    case FieldStyle::kReal:
    case FieldStyle::kText:
    case FieldStyle::kCoordinate:
    case FieldStyle::kCoordinateX:
    case FieldStyle::kCoordinateY:
    case FieldStyle::kAngle:
    case FieldStyle::kArea:
    case FieldStyle::kVolume:
        return style;
    default:
        gSDK->AlertCritical("Unsupported widget", "");
        return kWidgetUnsupported;
    }
}

bool IsRealWidget(int32_t type) {
    return type == kWidgetReal || type == kWidgetEditReal || type == kWidgetCoordLocX ||
           type == kWidgetCoordLocY || type == kWidgetAngle || type == kWidgetArea || type == kWidgetVolume;
}

// Moves one field's value in the direction the host asks, by the row's type; false for a type no row shows.
bool MoveFieldValue(SShapePaneWidgetTransferValue& request, int32_t type, CGenericParamProvider& values,
                    int16_t field) {
    IWidgetValue& row = *request.fValue;
    const int32_t item = request.fItem;
    const bool toRow = request.fObjectToWidget;
    if (type == kWidgetLongInt)
        toRow ? row.SetReal(item, values.GetParamLong(field))
              : void(values.SetParamLong(field, int32_t(std::lround(row.GetReal(item)))));
    else if (type == kWidgetCheckBox)
        toRow ? row.SetBool(item, values.GetParamBool(field))
              : void(values.SetParamBool(field, row.GetBool(item)));
    else if (IsRealWidget(type))
        toRow ? row.SetReal(item, values.GetParamReal(field))
              : void(values.SetParamReal(field, row.GetReal(item)));
    else if (type == kWidgetEditText)
        toRow ? row.SetText(item, values.GetParamString(field))
              : void(values.SetParamString(field, row.GetText(item)));
    else
        return false;
    return true;
}

} // namespace

// The fields of "SymbolObject_Fields" in field order; the format is made when the drawing has none.
void CProviderShapePane_SymbolObject::ReadFieldRows() {
    fFields.clear();
    const MCObjectHandle format = VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    const int16_t count = format ? gSDK->GetNumFields(format) : 0;
    for (int16_t field = 0; field < count; ++field)
        fFields.push_back({kFirstField + field, WidgetTypeOf(gSDK->GetFieldStyle(format, field)),
                           gSDK->GetFieldName(format, field)});
}

bool CProviderShapePane_SymbolObject::RefusesTypedField(const SShapePaneWidgetOnWidgetChange& change) const {
    const auto row = std::ranges::find(fFields, change.fWidgetID, &FieldRow::widgetID);
    double value = 0;
    if (row == fFields.end() || row->widgetType != kWidgetLongInt || !change.fValue ||
        !gSDK->TextToNumber(change.fValue->GetText(change.fItem), value))
        return false;
    // The field stores the nearest whole number, which must itself fit.
    using VWFC::PluginSupport::RecordFieldLimits::kWholeNumber;
    return VWFC::PluginSupport::RefuseFieldOutsideLimits(row->fieldName, std::round(value),
                                                         kWholeNumber.least, kWholeNumber.greatest);
}

bool CProviderShapePane_SymbolObject::TransferValue(SShapePaneWidgetTransferValue& request) {
    if (request.fWidgetID < kFirstField || fFields.empty())
        return request.fWidgetID >= kFirstField;
    const MCObjectHandle record = FieldsRecord();
    if (!record || !request.fValue)
        return true;
    CGenericParamProvider values(record);
    for (const FieldRow& row : fFields) {
        if (row.widgetID != request.fWidgetID)
            continue;
        const int16_t field = values.GetParamIndex(row.fieldName);
        if (field >= 0 && !MoveFieldValue(request, row.widgetType, values, field))
            gSDK->AlertCritical("Unsupported widget", "");
    }
    return true;
}

// An object's own record; on the default record the format's defaults.
MCObjectHandle CProviderShapePane_SymbolObject::FieldsRecord() const {
    if (IsSymbolObject(fObject))
        return gSDK->GetRecordByName(fObject, kSymbolObjectFieldsRecord);
    if (IsShownKind(fObject))
        return VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    return nullptr;
}

} // namespace Zeruzid
