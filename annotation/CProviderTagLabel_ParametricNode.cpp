#include "annotation/CProviderTagLabel_ParametricNode.h"

#include "annotation/TagLabelValueTypes.h"
#include "definitions/CustomUnitsSupport.h"
#include "definitions/DefinitionsIdentifiers.h"

namespace VWFC::PluginSupport {

void CProviderTagLabel_ParametricNode::SetObject(MCObjectHandle object) {
    if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object))
        Describe(object);
}

// A quantity of the table is converted by the custom-units service, queried for this call; without the
// service its text stays empty.
TXString CProviderTagLabel_ParametricNode::NumberValueText(const VWFC::VWObjects::VWParametricObj& object,
                                                           const TXString& parameterName, bool withUnitMark) {
    const auto& table = Zerazuzuro::Data::GetSpecialObjectParamRealValueTypesMap_Custom();
    const auto found = table.find({object.GetParametricName(), parameterName});
    if (found == table.end())
        return object.GetParamString(parameterName);
    TXString text;
    const VCOMPtr<VazavaZerev::Objects::ICustomUnitsSupport> units(Zeruzid::IID_ICustomUnitsSupport);
    if (units)
        units->ConvertMetric2X(found->second, object.GetParamReal(parameterName), text, withUnitMark);
    return text;
}

} // namespace VWFC::PluginSupport
