#include "components/MEPComponent_EventSink.h"

#include "components/PathObjectProperties.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/ParameterLimits.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Zeruzid {

using VWFC::VWObjects::VWMEPComponentObj;

namespace {

// Those of every path object, then the component's own.
constexpr auto kComponentProperties = [] {
    std::array<sExtendedProperty, std::size(kPathObjectProperties) + 1> all{};
    std::ranges::copy(kPathObjectProperties, all.begin());
    all.back() = BooleanProperty(57, true);
    return all;
}();

// The parameters worksheets may not change: those the component's type and tables decide, and those its
// regeneration works out anew from its path and sizes ("Length", "Size"), which an edit would not outlive.
constexpr const char* kNotInWorksheets[] = {"ComponentType", "Flow",          "AdditionalFlow", "Material",
                                            "strFamily",     "strFamilyType", "Length",         "Size"};

} // namespace

MEPComponent_EventSink::MEPComponent_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline)
    : VWParametric_EventSink(parent), fDiscipline(discipline) {}

// Without the material service the wrapper stays without materials: it then only settles the object's
// identifier, class, record and stale insulation ids, and the object keeps its drawn contents.
EventResult MEPComponent_EventSink::Recalculate() {
    VWFC::PluginSupport::ReadWithinTypeLimits(GetParametricHandle());
    // Declared first, deleted last: the service reference is released before the wrapper goes.
    const std::unique_ptr<VWMEPComponentObj> component(
        VWMEPComponentObj::NEW_GetMEPComponentPointer(GetParametricHandle(), fDiscipline, fComponentType));
    if (!component)
        return kParametricEventResult_Done;
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(IID_IMEPMaterialSupport);
    if (materials)
        component->SetMaterials(materials->GetMaterials(fDiscipline));
    return component->RecalculateObject(true);
}

EventResult MEPComponent_EventSink::OnInitXProperties(int32_t objectTypeID) {
    DeclareExtendedProperties(objectTypeID, kComponentProperties);
    return kParametricEventResult_Done;
}

TXString MEPComponent_EventSink::OnGetToolName() const {
    switch (fDiscipline) {
    case MEP::kPiping:
        return "qf_PipeComponent Tool";
    case MEP::kDucting:
        return "qf_DuctComponent Tool";
    case MEP::kElectrical:
        return "qf_Cable Carrier Tool";
    default:
        return {};
    }
}

bool MEPComponent_EventSink::AllowWorksheetEdit(const TXString& parameterName) {
    return std::ranges::none_of(
        kNotInWorksheets, [&parameterName](const char* name) { return parameterName.EqualNoCase(name); });
}

} // namespace Zeruzid
