/*
 * Wraps a record format of the host. The constructors that take a name delegate to the one that
 * takes a handle, which keeps the handle only when the host reports it as a record format, so the
 * wrapper holds such a format or null. The typed AddParam methods differ in style number and
 * default type and all end in AddField, which makes the one host call. The methods test fObject
 * before they reach the host, so a wrapper of null answers with a fixed value instead.
 */
#include "host/VWRecordFormatObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

namespace {

constexpr int16_t kVisibilityVariable = 900;

MCObjectHandle FormatOrNull(MCObjectHandle object) {
    return VWRecordFormatObj::IsRecordFormatObject(object) ? object : nullptr;
}

// An empty name gives null without asking the host to create anything.
MCObjectHandle NewFormat(const TXString& name, int16_t wrapMode) {
    return name.IsEmpty() ? nullptr : gSDK->CreateRecordFormat(name, wrapMode);
}

// The host looks the name up among named objects, so something other than a record format may bear
// it; FormatOrNull turns such a find into null.
MCObjectHandle NamedFormat(const TXString& name) {
    return name.IsEmpty() ? nullptr : FormatOrNull(gSDK->GetNamedObject(name));
}

} // namespace

VWRecordFormatObj::VWRecordFormatObj(const TXString& name, int16_t wrapMode)
    : VWRecordFormatObj(NewFormat(name, wrapMode)) {}

VWRecordFormatObj::VWRecordFormatObj(const TXString& name) : VWRecordFormatObj(NamedFormat(name)) {}

// Both bases receive the same checked handle, so the object side and the parameter side cannot end
// up on different objects.
VWRecordFormatObj::VWRecordFormatObj(MCObjectHandle format)
    : VWObject(FormatOrNull(format)), VWParamAccess(FormatOrNull(format)) {}

bool VWRecordFormatObj::IsRecordFormatObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::RecordFormat;
}

// The kind is tested before the name, so an object of another kind answers false even when it
// bears the name.
bool VWRecordFormatObj::IsRecordFormatObject(MCObjectHandle object, const TXString& name) {
    return IsRecordFormatObject(object) && gSDK->GetObjectName(object) == name;
}

bool VWRecordFormatObj::IsParametric() const {
    return fObject && gSDK->IsParametricFormat(fObject);
}

bool VWRecordFormatObj::GetFormatVisibility() const {
    TVariableBlock value;
    // Visible is the answer for a wrapper of null and for a format whose variable the host does
    // not deliver.
    bool visible = true;
    if (fObject && gSDK->GetObjectVariable(fObject, kVisibilityVariable, value))
        value.GetBoolean(visible);
    return visible;
}

bool VWRecordFormatObj::SetFormatVisibility(bool visible) {
    return fObject && gSDK->SetObjectVariable(fObject, kVisibilityVariable, TVariableBlock(visible));
}

// The host takes the default as text, whatever the style. AddParamLong with default 5 arrives here
// as style 1 and a block holding 5, and the text of that block goes to the host. A wrapper of null
// answers -1, as a refusal does.
int16_t VWRecordFormatObj::AddField(const TXString& name, EFieldStyle style,
                                    const TVariableBlock& defaultValue, bool flag) {
    return fObject ? gSDK->AddField(fObject, name, style, defaultValue.GetTXString(), flag) : int16_t{-1};
}

int16_t VWRecordFormatObj::AddParamLong(const TXString& name, int32_t defaultValue, bool flag) {
    // The style is the literal, and the default converts implicitly to a TVariableBlock chosen by
    // the declared parameter type.
    return AddField(name, 1, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamBool(const TXString& name, bool defaultValue, bool flag) {
    return AddField(name, 2, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamReal(const TXString& name, double defaultValue, bool flag) {
    return AddField(name, 3, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamString(const TXString& name, const TXString& defaultValue, bool flag) {
    return AddField(name, 4, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamCoord(const TXString& name, double defaultValue, bool flag) {
    // Styles are not consecutive: 7 follows 4, and 18 follows 8, so a number cannot be derived
    // from the order of the methods.
    return AddField(name, 7, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamPopup(const TXString& name, const TXString& defaultValue, bool flag) {
    return AddField(name, 8, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamClassesPopUp(const TXString& name, const TXString& defaultValue,
                                                bool flag) {
    return AddField(name, 18, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamAngle(const TXString& name, double defaultValue, bool flag) {
    return AddField(name, 20, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamArea(const TXString& name, double defaultValue, bool flag) {
    return AddField(name, 21, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamVolume(const TXString& name, double defaultValue, bool flag) {
    return AddField(name, 22, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamClass(const TXString& name, int32_t defaultValue, bool flag) {
    return AddField(name, 23, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamBuildingMaterial(const TXString& name, int32_t defaultValue, bool flag) {
    return AddField(name, 24, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamFill(const TXString& name, const VWPattern& defaultValue, bool flag) {
    // The default is stored as the pattern's index, not as the pattern itself.
    return AddField(name, 25, defaultValue.GetPatternIndex(), flag);
}

int16_t VWRecordFormatObj::AddParamPenStyle(const TXString& name, const VWPattern& defaultValue, bool flag) {
    return AddField(name, 26, defaultValue.GetPatternIndex(), flag);
}

int16_t VWRecordFormatObj::AddParamPenWeight(const TXString& name, uint8_t defaultValue, bool flag) {
    return AddField(name, 27, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamColor(const TXString& name, uint16_t defaultValue, bool flag) {
    return AddField(name, 28, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamTexture(const TXString& name, int32_t defaultValue, bool flag) {
    return AddField(name, 29, defaultValue, flag);
}

int16_t VWRecordFormatObj::AddParamSymDef(const TXString& name, int32_t defaultValue, bool flag) {
    return AddField(name, 30, defaultValue, flag);
}

bool VWRecordFormatObj::DeleteParam(int16_t index) {
    // Later fields move up, so delete several from the highest index down: with fields 2 and 5 to
    // go, deleting 2 first leaves the old field 5 at index 4.
    return fObject && gSDK->DeleteField(fObject, index);
}

} // namespace VWFC::VWObjects
