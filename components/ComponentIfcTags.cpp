/*
 * Writes a component's IFC entity and property sets from its current settings. The three public
 * classes differ only in the flow set names they pass to one shared routine, which reads the
 * settings once, sets the entity, collects the property sets in a list and then writes them one by
 * one to the component's object. Values travel as text, so numbers are formatted first.
 */
#include "components/ComponentIfcTags.h"

#include "services/UtilityIFC.h"
#include "services/UtilityNames.h"

#include <cstdio>

namespace VWFC::VWObjects {

namespace {

TXString Formatted(double value) {
    char text[64];
    // Six decimals are written, so 2.5 becomes "2.500000"; a text longer than 63 characters is cut
    // to fit the buffer.
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

bool IsSegmentKind(MEP::eComponentType componentType) {
    return componentType == MEP::kSegment || componentType == MEP::kFlexibleSegment;
}

// The entity and the property sets, in order; the flow set is named by the discipline's segment and
// fitting sets (none for cable carriers).
void TagComponent(VWMEPComponentObj& component, MEP::eComponentType componentType,
                  const TXString& firstSystem, const TXString& secondSystem, const char* segmentSet,
                  const char* fittingSet) {
    const sMEPComponentSettings settings = component.GetComponentSettings();
    const MCObjectHandle object = component.GetThisObject();
    const TXString length = Formatted(settings.length);
    const bool segment = IsSegmentKind(componentType);
    Utility::SetIFCEntityMAP(
        object, segment ? "IfcFlowSegment" : "IfcFlowFitting",
        {{"ObjectType", Utility::GetMEPComponentName(component.GetDiscipline(), componentType)}}, true);

    std::vector<sIfcPropertySet> sets;
    // A null name skips the flow set altogether. For a fitting the set is added by name with no
    // values, because length and elevation are filled in for segments only.
    if (const char* flowSet = segment ? segmentSet : fittingSet) {
        sets.emplace_back(flowSet);
        if (segment)
            sets.back().values = {{"Length", length},
                                  {"InvertElevation", Formatted(settings.invertElevation)}};
    }
    const sMEPDimension& start = settings.startDimension;
    sets.emplace_back("COBie_Specification");
    // The size values come from the start dimension, also where a component's other end differs. A
    // round shape has no nominal height, so that property is left blank. The values sit in a
    // std::map, so they are passed on sorted by name and not in the order written here.
    sets.back().values = {{"NominalLength", length},
                          {"NominalWidth", start.width.nominal},
                          {"NominalHeight", start.shape == MEP::kRound ? TXString() : start.height.nominal},
                          {"Shape", Utility::GetShapeName(start.shape)},
                          {"Size", settings.size},
                          {"Material", settings.material}};
    sets.emplace_back("BaseQuantities");
    sets.back().values = {{"Length", length},
                          {"Width", Formatted(start.width.outer)},
                          {"Height", Formatted(start.height.outer)},
                          {"Rise", Formatted(settings.rise)},
                          {"CrossSectionArea", ""},
                          {"NetSurfaceArea", ""},
                          {"Volume", ""},
                          {"GrossVolume", ""},
                          {"NetVolume", ""}};
    sets.emplace_back("System");
    // The second name joins both systems: "Supply" and "Zone 1" give "Supply" and "Supply - Zone
    // 1".
    sets.back().values = {{"SystemName1", firstSystem}, {"SystemName2", firstSystem + " - " + secondSystem}};
    for (const sIfcPropertySet& set : sets)
        Utility::SetIFCPSetEntityMAP(object, set.name, set.values);
}

} // namespace

void VWPipeComponent::SetIfcTag(VWMEPComponentObj& component, MEP::eComponentType componentType,
                                const TXString& firstSystem, const TXString& secondSystem) {
    TagComponent(component, componentType, firstSystem, secondSystem, "PSet_FlowSegmentPipeSegment",
                 "PSet_FlowFittingPipeFitting");
}

void VWDuctComponent::SetIfcTag(VWMEPComponentObj& component, MEP::eComponentType componentType,
                                const TXString& firstSystem, const TXString& secondSystem) {
    TagComponent(component, componentType, firstSystem, secondSystem, "PSet_FlowSegmentDuctSegment",
                 "PSet_FlowFittingDuctFitting");
}

void VWCableCarrierComponent::SetIfcTag(VWMEPComponentObj& component, MEP::eComponentType componentType,
                                        const TXString& firstSystem, const TXString& secondSystem) {
    // Without flow set names a cable carrier gets three sets, where pipes and ducts get four.
    TagComponent(component, componentType, firstSystem, secondSystem, nullptr, nullptr);
}

} // namespace VWFC::VWObjects
