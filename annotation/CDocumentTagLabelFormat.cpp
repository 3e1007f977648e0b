#include "annotation/CDocumentTagLabelFormat.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zerazuzuro::Data {

using VWFC::VWObjects::VWRecordFormatObj;

namespace {

MCObjectHandle MakeFormat(const TXString& name) {
    VWRecordFormatObj format(name, VWRecordFormatObj::kPlainFormat);
    if (!format.GetThisObject())
        return nullptr;
    CUndoSupport().AddAfterSwapObject(format);
    format.AddParamString("Horizontal Position", "Auto", false);
    format.AddParamString("Leader Type", "Line", false);
    format.AddParamBool("Custom Leader Length", false, false);
    format.AddParamReal("Leader Length", 0, false);
    format.AddParamReal("Leader Radius", 0, false);
    format.AddParamCoord("AssociationOffX", 0, false);
    format.AddParamCoord("AssociationOffY", 0, false);
    format.AddParamReal("BezierLenFactor1", -1, false);
    format.AddParamReal("BezierLenFactor2", -1, false);
    format.AddParamCoord("BezierOffset1", 0, false);
    format.AddParamCoord("BezierOffset2", 0, false);
    format.AddParamCoord("ShoulderOffX", 0, false);
    format.AddParamCoord("ShoulderOffY", 0, false);
    format.AddParamBool("IsForUpdate", true, false);
    format.AddParamString("SymbolName", "", false);
    format.SetFormatVisibility(false);
    return format.GetThisObject();
}

} // namespace

CDocumentTagLabelFormat::CDocumentTagLabelFormat(const TXString& typeName)
    : fName(TXString(kFormatNamePrefix) + typeName) {
    fFormat = gSDK->GetNamedObject(fName);
    if (!fFormat)
        fFormat = MakeFormat(fName);
}

void CDocumentTagLabelFormat::SetIsForUpdate(bool forUpdate) {
    VWRecordFormatObj(fFormat).SetParamBool("IsForUpdate", forUpdate);
}

VWFC::Math::VWPoint2D CDocumentTagLabelFormat::GetShoulderOffset() const {
    const VWRecordFormatObj format(fFormat);
    return {format.GetParamReal("ShoulderOffX"), format.GetParamReal("ShoulderOffY")};
}

void CDocumentTagLabelFormat::SetShoulderOffset(const VWFC::Math::VWPoint2D& offset) {
    VWRecordFormatObj format(fFormat);
    format.SetParamReal("ShoulderOffX", offset.x);
    format.SetParamReal("ShoulderOffY", offset.y);
}

TXString CDocumentTagLabelFormat::GetSymbolName() const {
    return VWRecordFormatObj(fFormat).GetParamString("SymbolName");
}

void CDocumentTagLabelFormat::SetSymbolName(const TXString& name) {
    VWRecordFormatObj(fFormat).SetParamString("SymbolName", name);
}

void CDocumentTagLabelFormat::CopyParametersTo(VWFC::VWObjects::VWParametricObj& tagLabel) const {
    const VWRecordFormatObj format(fFormat);
    for (int16_t index = 0, count = tagLabel.GetParamCount(); index < count; ++index)
        tagLabel.SetParamString(index, format.GetParamString(tagLabel.GetParamName(index)));
}

void CDocumentTagLabelFormat::SetParametersFromTagLabel(const VWFC::VWObjects::VWParametricObj& tagLabel) {
    VWRecordFormatObj format(fFormat);
    for (int16_t index = 0, count = tagLabel.GetParamCount(); index < count; ++index)
        format.SetParamString(tagLabel.GetParamName(index), tagLabel.GetParamString(index));
}

} // namespace Zerazuzuro::Data
