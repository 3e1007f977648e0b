#include "components/MEPComponent_EventSink.h"

#include "components/VWMEPComponentObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"

#include <memory>

namespace Zeruzid {

using VWFC::VWObjects::VWMEPComponentObj;

MEPComponent_EventSink::MEPComponent_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline)
    : VWParametric_EventSink(parent), fDiscipline(discipline) {}

// Without the material service the wrapper stays without materials: it then only settles the object's
// identifier, class, record and stale insulation ids, and the object keeps its drawn contents.
EventResult MEPComponent_EventSink::Recalculate() {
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

} // namespace Zeruzid
