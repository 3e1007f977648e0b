/*
 * Numbers plug-in objects and translates between a choice parameter's value, its index and its
 * texts. Each function first checks that the handle is a plug-in object, and the index functions
 * signal failure with -1 or an empty text.
 */
#include "services/UtilityParameters.h"

#include "host/ISDK.h"
#include "host/VWParametricObj.h"

using VWFC::VWObjects::VWParametricObj;

namespace Utility {

namespace {

// Takes any index, so the -1 of GetParamChoiceIndex comes out as an empty text.
TXString ChoiceAt(const TXStringArray& choices, int16_t index) {
    return index >= 0 && size_t(index) < choices.GetSize() ? choices.GetAt(size_t(index)) : TXString();
}

} // namespace

bool GiveUniqueNumber(MCObjectHandle object, const TXString& parameterName, bool reset) {
    if (!VWParametricObj::IsParametricObject(object))
        return false;
    VWParametricObj parametric(object);
    const int16_t index = parametric.GetParamIndex(parameterName);
    if (index < 0)
        return false;

    // The host keeps the numbers each type's objects hold: no other object is read.
    const int32_t number = gSDK->FindFreeNumber(parametric.GetParametricName(), parameterName, object);
    if (number < 1)
        return true; // every number is held: the object keeps its own
    // Stored before the reset, so that the object is regenerated with its new number.
    parametric.SetParamLong(index, number);
    if (reset)
        parametric.ResetObject();
    return true;
}

int16_t GetParamChoiceIndex(MCObjectHandle object, const TXString& parameterName) {
    if (!VWParametricObj::IsParametricObject(object))
        return -1;
    const VWParametricObj parametric(object);
    if (parametric.GetParamIndex(parameterName) < 0)
        return -1;
    const TXStringArray choices = parametric.GetParamChoices(parameterName);
    if (choices.IsEmpty())
        return -1;
    const size_t found = choices.Find(parametric.GetParamString(parameterName));
    // A value missing from the list counts as the first choice: with A, B and C, the value C gives
    // 2 and D gives 0. The -1 is kept for a missing parameter or list.
    return found == TXStringArray::npos ? int16_t{0} : int16_t(found);
}

TXString GetParamChoiceString(MCObjectHandle object, const TXString& parameterName, int16_t index) {
    if (!VWParametricObj::IsParametricObject(object))
        return {};
    return ChoiceAt(VWParametricObj(object).GetParamChoices(parameterName), index);
}

// Works like GetParamChoiceString but reads the list from GetParamLocalizedChoices, so an index
// must be valid for that list.
TXString GetParamUniversalChoiceString(MCObjectHandle object, const TXString& parameterName, int16_t index) {
    if (!VWParametricObj::IsParametricObject(object))
        return {};
    return ChoiceAt(VWParametricObj(object).GetParamLocalizedChoices(parameterName), index);
}

} // namespace Utility
