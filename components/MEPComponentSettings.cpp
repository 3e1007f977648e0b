#include "components/MEPComponentSettings.h"

void sCableCarrierComponentSettings::Get(VWFC::VWObjects::VWParametricObj* from) {
    if (from)
        object = from;
    if (!object)
        return;
    cover = object->GetParamBool("CableTrayHasCover");
    compartments = object->GetParamLong("NumCompartments");
    type = MEP::Electrical::eCableCarrierType(object->GetParamString("Type").atoi());
}

sMEPMaterial FindMaterialByName(const std::vector<sMEPMaterial>& materials, const TXString& name) {
    for (const sMEPMaterial& material : materials)
        if (name.IsEmpty() || material.name.EqualNoCase(name))
            return material;
    return {};
}

sMEPSize FindMaterialSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width) {
    sMEPSize result;
    for (const sMEPSize& size : sizes) {
        if (result.nominal.IsEmpty() && (width ? size.useAsWidth : size.useAsHeight))
            result = size;
        if (size.nominal.EqualNoCase(nominal))
            return size;
    }
    return result;
}
