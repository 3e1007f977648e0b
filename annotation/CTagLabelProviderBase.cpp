/*
 * Lists the parameters of one described object and turns their values into text. A derived class
 * passes the object to Describe, and until then the listing and the texts are empty. Indexes taken
 * by the name methods are positions in the filtered listing, not parameter indexes. A value
 * request sets the unit marks, picks a format by field style and hands number styles to the
 * derived class.
 */
#include "annotation/CTagLabelProviderBase.h"

#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWStringConv.h"

namespace Zerazuzuro::Data {

using VWFC::Tools::VWStringConv;

namespace {

// "__X" is internal and left out, while "__" has only two characters and goes on to the localized
// name test.
bool IsListed(const VWFC::VWObjects::VWParametricObj& object, int16_t index) {
    const TXString name = object.GetParamName(index);
    const bool internal = name.GetLength() >= 3 && name.Left(2) == "__";
    return !internal && !object.GetParamLocalizedName(index).IsEmpty();
}

// Holds host program variable 163 at a value for its lifetime.
class DimensionUnitMarks {
public:
    explicit DimensionUnitMarks(bool on) {
        fSaved = gSDK->GetProgramVariable(kProgramVariable_DimensionUnitMarks, fFormer);
        gSDK->SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(on));
    }
    ~DimensionUnitMarks() {
        // The former value is written back only if it could be read; otherwise fFormer holds
        // nothing of the host's.
        if (fSaved)
            gSDK->SetProgramVariable(kProgramVariable_DimensionUnitMarks, fFormer);
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    DimensionUnitMarks(const DimensionUnitMarks&) = delete;
    DimensionUnitMarks& operator=(const DimensionUnitMarks&) = delete;

private:
    TVariableBlock fFormer;
    bool fSaved = false;
};

} // namespace

int16_t CTagLabelProviderBase::GetTDType() {
    return ObjectKinds::Parametric;
}

TXString CTagLabelProviderBase::GetSubType() {
    return fObject ? fObject->GetParametricName() : TXString();
}

std::vector<int16_t> CTagLabelProviderBase::ListedParams() const {
    std::vector<int16_t> listed;
    if (!fObject)
        return listed;
    for (int16_t index = 0, count = fObject->GetParamCount(); index < count; ++index)
        if (IsListed(*fObject, index))
            listed.push_back(index);
    return listed;
}

size_t CTagLabelProviderBase::GetParamsCount() {
    return ListedParams().size();
}

TXString CTagLabelProviderBase::GetParamUniversalName(size_t index) {
    // With parameters A, __B and C the listing is {0, 2}, so index 1 gives C. Without an object
    // the listing is empty and fObject is not dereferenced.
    const std::vector<int16_t> listed = ListedParams();
    return index < listed.size() ? fObject->GetParamName(listed[index]) : TXString();
}

TXString CTagLabelProviderBase::GetParamLocalizedName(size_t index) {
    const std::vector<int16_t> listed = ListedParams();
    return index < listed.size() ? fObject->GetParamLocalizedName(listed[index]) : TXString();
}

TXString CTagLabelProviderBase::GetParamValue(const TXString& parameterName, bool withUnitMark) {
    if (!fObject)
        return {};
    // Must be a named local: it lives until the text has been built, and restores the variable on
    // return.
    const DimensionUnitMarks marks(withUnitMark);
    return ValueText(parameterName, withUnitMark);
}

TXString CTagLabelProviderBase::ValueText(const TXString& parameterName, bool withUnitMark) {
    const VWFC::VWObjects::VWParametricObj& object = *fObject;
    switch (object.GetParamStyle(parameterName)) {
    case FieldStyle::kInteger:
    case FieldStyle::kBoolean:
    case FieldStyle::kReal:
        return NumberValueText(object, parameterName, withUnitMark);
    case FieldStyle::kCoordinate:
    case FieldStyle::kCoordinateX:
    case FieldStyle::kCoordinateY:
        return VWStringConv::GetDimCoordString(object.GetParamReal(parameterName));
    case FieldStyle::kPopup:
        // A popup stores the choice's key, so the text the user sees has to be looked up from it.
        return object.GetParamLocalizedChoiceFromString(parameterName, object.GetParamString(parameterName));
    case FieldStyle::kAngle:
        return VWStringConv::GetAngleDegString(object.GetParamReal(parameterName));
    case FieldStyle::kArea:
        return VWStringConv::GetAreaString(object.GetParamReal(parameterName));
    case FieldStyle::kVolume:
        return VWStringConv::GetVolumeString(object.GetParamReal(parameterName));
    default:
        return object.GetParamString(parameterName);
    }
}

} // namespace Zerazuzuro::Data
