/*
 * Changes two kinds of properties of host text objects: alignments read from a plug-in object's
 * parameters, and a text size that is replaced when too small. Both functions do nothing for a
 * null text object.
 */
#include "services/UtilityText.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

using VWFC::VWObjects::VWParametricObj;

namespace Utility {

namespace {
constexpr int16_t kTextSizeVariable = 17;
}

void AlignTextFromParameters(MCObjectHandle parametricObject, MCObjectHandle textObject,
                             const TXString& justificationParameter, const TXString& alignmentParameter) {
    if (!VWParametricObj::IsParametricObject(parametricObject) || !textObject)
        return;
    const VWParametricObj parametric(parametricObject);
    // A negative index means the object lacks the parameter; each alignment is tested by itself,
    // so one can be applied without the other.
    if (parametric.GetParamIndex(justificationParameter) >= 0)
        gSDK->SetTextJustification(textObject,
                                   int16_t(parametric.GetParamString(justificationParameter).atoi()));
    if (parametric.GetParamIndex(alignmentParameter) >= 0)
        gSDK->SetTextVerticalAlignment(textObject,
                                       int16_t(parametric.GetParamString(alignmentParameter).atoi()));
}

void SetMinimumFontSize(MCObjectHandle textObject, double minimum, double newSize) {
    if (!textObject)
        return;
    TVariableBlock value;
    double size = 0;
    // The size is compared only once it was read as a real. With a minimum of 8 and a new size of
    // 10, 7 becomes 10 and 8 stays.
    if (!gSDK->GetObjectVariable(textObject, kTextSizeVariable, value) || !value.GetReal(size) ||
        size < minimum)
        gSDK->SetObjectVariable(textObject, kTextSizeVariable, TVariableBlock(newSize));
}

} // namespace Utility
