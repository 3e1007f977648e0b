#include "frame/CShapePaneWidgetParam.h"

#include "frame/ShapePaneNumbers.h"
#include "frame/ShapePaneTypedNumber.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParamAccess.h"

namespace VWFC::PluginSupport {

namespace {

using VazavaZerev::Extension::SShapePaneWidgetTransferValue;

// The fields of the parameter record that the request names.
class RequestRecord : public VWObjects::VWParamAccess {
public:
    explicit RequestRecord(const SShapePaneWidgetTransferValue& request)
        : VWParamAccess(request.fParamRecord) {}
};

} // namespace

CShapePaneWidgetParam::CShapePaneWidgetParam(const char* paramName) : fParamName(paramName) {}

CShapePaneWidgetParam::CShapePaneWidgetParam(const char* paramName, const TXString& label)
    : fParamName(paramName), fHasLabel(true), fLabel(label) {}

CShapePaneWidgetParam::CShapePaneWidgetParam(EWidgetType type, const char* paramName, const TXString& label)
    : fParamName(paramName), fHasLabel(true), fLabel(label), fHasType(true), fType(type) {}

void CShapePaneWidgetParam::SetSliderMaxValue(int maximum, int step) {
    fSliderMaximum = maximum;
    fSliderStep = step;
}

CWidgetsEditProvider::CWidget CShapePaneWidgetParam::OnAddWidget(CWidgetsEditProvider& rows, int indent) {
    CWidgetsEditProvider::CWidget row;
    if (fHasType)
        row = rows.AddParamWidget(GetWidgetID(), fType, fParamName, fLabel);
    else if (fHasLabel)
        row = rows.AddParamWidget(GetWidgetID(), fParamName, fLabel);
    else
        row = rows.AddParamWidget(GetWidgetID(), fParamName);
    // A row whose type the host chose from the parameter: a check box carries a boolean.
    if (!fHasType && row.IsValid() && row.GetType() == kWidgetCheckBox) {
        fHasType = true;
        fType = kWidgetCheckBox;
    }
    row.SetIndent(indent);
    return row;
}

bool CShapePaneWidgetParam::TransferValue(bool, SShapePaneWidgetTransferValue& request) {
    if (!IsOwnRequest(request) || !request.fValue)
        return false;
    switch (fHasType ? fType : kWidgetEditText) {
    case kWidgetSlider:
        TransferSlider(request);
        break;
    case kWidgetCheckBox:
        TransferCheckBox(request);
        break;
    default:
        // A text refused is handled: the host does not store it after the row.
        return !TransferText(request);
    }
    return false;
}

void CShapePaneWidgetParam::TransferSlider(SShapePaneWidgetTransferValue& request) const {
    RequestRecord record(request);
    IWidgetValue& value = *request.fValue;
    if (request.fObjectToWidget) {
        const int32_t number = record.GetParamLong(fParamName);
        value.SetSliderRange(request.fItem, 0, fSliderMaximum, fSliderStep);
        value.SetText(request.fItem, gSDK->NumberToText(number));
        value.SetReal(request.fItem, number);
        value.SetSliderOn(request.fItem, true);
        return;
    }
    double number = 0;
    gSDK->TextToNumber(value.GetText(request.fItem), number);
    record.SetParamLong(fParamName, TruncateToInt32(number));
}

void CShapePaneWidgetParam::TransferCheckBox(SShapePaneWidgetTransferValue& request) const {
    RequestRecord record(request);
    if (request.fObjectToWidget)
        request.fValue->SetBool(request.fItem, record.GetParamBool(fParamName));
    else
        record.SetParamBool(fParamName, request.fValue->GetBool(request.fItem));
}

// A text typed into the row of a numeric parameter is checked and stored as a row of a unit stores its
// number (StoreTypedNumber), so that "abc" or "7.5" for a whole number is refused with its reason rather
// than left unstored without a word; any other parameter takes the text as typed. False when the text was
// refused.
bool CShapePaneWidgetParam::TransferText(SShapePaneWidgetTransferValue& request) const {
    RequestRecord record(request);
    if (request.fObjectToWidget) {
        request.fValue->SetText(request.fItem, record.GetParamString(fParamName));
        return true;
    }
    const TXString typed = request.fValue->GetText(request.fItem);
    if (!FieldStyle::IsNumeric(record.GetParamStyle(fParamName))) {
        record.SetParamString(fParamName, typed);
        return true;
    }
    const TXString label = fHasLabel ? fLabel : ParameterLabel(record, fParamName.GetStdString().c_str());
    double number = 0;
    if (!gSDK->TextToNumber(typed, number)) {
        RefuseTypedNoNumber(label, typed);
        return false;
    }
    return StoreTypedNumber(record, request.fObject, fParamName, label, typed, number);
}

} // namespace VWFC::PluginSupport
