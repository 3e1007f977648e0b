#include "services/UtilityParameters.h"

#include "host/VWParametricObj.h"
#include "services/SearchObjects.h"

#include <vector>

using VWFC::VWObjects::VWParametricObj;

namespace Utility {

namespace {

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

    // Among n other objects the smallest free number is at most n + 1: larger numbers cannot decide it.
    SearchObjects search;
    const std::vector<MCObjectHandle> others =
        search.Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric, parametric.GetParametricName());
    std::vector<bool> taken(others.size() + 2, false);
    for (MCObjectHandle other : others) {
        if (other == object)
            continue;
        const int32_t number = VWParametricObj(other).GetParamLong(parameterName);
        if (number > 0 && size_t(number) < taken.size())
            taken[size_t(number)] = true;
    }
    int32_t number = 1;
    while (taken[size_t(number)])
        ++number;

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
    return found == TXStringArray::npos ? int16_t{0} : int16_t(found);
}

TXString GetParamChoiceString(MCObjectHandle object, const TXString& parameterName, int16_t index) {
    if (!VWParametricObj::IsParametricObject(object))
        return {};
    return ChoiceAt(VWParametricObj(object).GetParamChoices(parameterName), index);
}

TXString GetParamUniversalChoiceString(MCObjectHandle object, const TXString& parameterName, int16_t index) {
    if (!VWParametricObj::IsParametricObject(object))
        return {};
    return ChoiceAt(VWParametricObj(object).GetParamLocalizedChoices(parameterName), index);
}

} // namespace Utility
