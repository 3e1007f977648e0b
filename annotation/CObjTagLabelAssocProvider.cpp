// CObjTagLabelAssoc::CProvider_ParametricNode, the fallback provider of parametric objects whose extension
// offers no tag-label data provider.

#include "annotation/CObjTagLabelAssoc.h"
#include "annotation/TagLabelValueTypes.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zerazuzuro::Data {

void CObjTagLabelAssoc::CProvider_ParametricNode::SetObject(MCObjectHandle object) {
    Describe(object);
}

TXString
CObjTagLabelAssoc::CProvider_ParametricNode::NumberValueText(const VWFC::VWObjects::VWParametricObj& object,
                                                             const TXString& parameterName, bool) {
    const HostValueTypes& table = GetSpecialObjectParamRealValueTypesMap();
    if (table.count({GetParametricInternalNumber(object), parameterName}))
        return {};
    return object.GetParamString(parameterName);
}

} // namespace Zerazuzuro::Data
