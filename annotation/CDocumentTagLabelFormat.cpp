/*
 * Keeps the tag label defaults of one object type in a record format of the document. The
 * constructor finds the format by name or makes it, and the other methods then read or write its
 * field defaults through fFormat, holding no copy of the values. Whole sets of parameters are
 * exchanged with a tag label as texts, matched by name.
 */
#include "annotation/CDocumentTagLabelFormat.h"

#include "frame/RecordFieldLimits.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zerazuzuro::Data {

using VWFC::VWObjects::VWRecordFormatObj;

namespace {

// Returns null when the host makes no format, before any undo entry or field is added. Fields are
// added once, here, so a format found by name later does not gain fields added to this list.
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

// The number of the field within its row of the limits (listed under the formats' common prefix): a number
// outside it, written by a foreign drawing or a script, is written back as the nearest limit and reported,
// inside the undo event open; a text that is no number reads as 0. A field the format lacks reads as 0.
double WithinLimit(MCObjectHandle handle, const char* field) {
    VWRecordFormatObj format(handle);
    const VWFC::PluginSupport::ParameterLimit* limit =
        VWFC::PluginSupport::RecordFieldLimit(CDocumentTagLabelFormat::kFormatNamePrefix, field);
    // Stays 0 when the field has no limit listed or the format lacks it. A number already within
    // its limit is returned without any write.
    double value = 0;
    if (!limit || format.GetParamIndex(field) < 0 ||
        !VWFC::PluginSupport::TakeFieldWithinLimit(format.GetFormatName(), field, *limit,
                                                   format.GetParamString(field), value, 0))
        return value;
    // Recorded ahead of the write, so that undo can bring back the number that was outside the
    // limit.
    CUndoSupport().AddBothSwapObject(format);
    format.SetParamReal(field, value);
    return value;
}

} // namespace

// The type name is appended directly: "Pipe" gives "__NNA_Document_TagLabel_FormatPipe". A second
// instance for the same type finds the format the first one made.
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
    // Each coordinate is checked by itself, so one may be corrected while the other stays.
    // Although the method is const, such a correction changes the document.
    return {WithinLimit(fFormat, "ShoulderOffX"), WithinLimit(fFormat, "ShoulderOffY")};
}

// Stores the offset as given; the limits are applied when GetShoulderOffset reads it.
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
    // The tag label's parameters drive the loop, so a format field without a parameter of its name
    // is not read.
    for (int16_t index = 0, count = tagLabel.GetParamCount(); index < count; ++index)
        tagLabel.SetParamString(index, format.GetParamString(tagLabel.GetParamName(index)));
}

void CDocumentTagLabelFormat::SetParametersFromTagLabel(const VWFC::VWObjects::VWParametricObj& tagLabel) {
    VWRecordFormatObj format(fFormat);
    // Matching by name lets the format hold its fields in another order than the tag label's
    // parameters.
    for (int16_t index = 0, count = tagLabel.GetParamCount(); index < count; ++index)
        format.SetParamString(tagLabel.GetParamName(index), tagLabel.GetParamString(index));
}

} // namespace Zerazuzuro::Data
