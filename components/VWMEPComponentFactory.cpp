// Telling component objects apart: their discipline and kind, the wrapper class that suits them, and the
// component objects of a discipline in the drawing.

#include "components/DisciplineObjectTypes.h"
#include "components/VWMEPComponentObj.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPFlexibleSegmentObj.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPSegmentGroupObj.h"
#include "components/VWMEPSegmentObj.h"
#include "components/VWMEPTransitionObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKObjects.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/UtilityReset.h"

#include <type_traits>

namespace VWFC::VWObjects {

namespace {

// A by-value form of GetComponentName that the shared discipline functions take as their naming
// function.
TXString ComponentName(MEP::eDiscipline discipline) {
    return VWMEPComponentObj::GetComponentName(discipline);
}

// The leaf of a kind by discipline; void where the discipline has no such kind.
template <class Pipe, class Duct, class CableCarrier>
VWMEPComponentObj* NewLeaf(MCObjectHandle object, MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return new Pipe(object);
    case MEP::kDucting:
        return new Duct(object);
    case MEP::kElectrical:
        // The test has to be made at compile time: with void as the class, the new expression in
        // the other branch would not compile. Pipe and Duct have no such branch, so they must be
        // real classes.
        if constexpr (std::is_void_v<CableCarrier>)
            return nullptr;
        else
            return new CableCarrier(object);
    default:
        return nullptr;
    }
}

} // namespace

// Compares the kind as it is read, without the factory's fallback. An object whose kind reads as
// none is not a kSegment here, although NEW_GetMEPComponentPointer would wrap it as one.
bool VWMEPComponentObj::IsOfKind(MCObjectHandle object, MEP::eComponentType kind) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    return IsParametricObject(object) && GetComponentType(object, discipline, componentType) &&
           componentType == kind;
}

bool VWMEPComponentObj::GetComponentType(MCObjectHandle object, MEP::eDiscipline& discipline,
                                         MEP::eComponentType& componentType) {
    return DisciplineObjectType(object, ComponentName, discipline, componentType);
}

// Makes a wrapper that already has its sizes, owned by the caller. Null when the object is no
// component or the material support is not available; componentType, which may be null, is then
// left untouched.
std::unique_ptr<VWMEPComponentObj> VWMEPComponentObj::WithMaterials(MCObjectHandle object,
                                                                    MEP::eComponentType* componentType) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType type = MEP::kComponentNone;
    // This call also fills in the discipline, which selects the material list below, so it has to
    // run first.
    std::unique_ptr<VWMEPComponentObj> component(NEW_GetMEPComponentPointer(object, discipline, type));
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(Zeruzid::IID_IMEPMaterialSupport);
    if (!component || !materials)
        return nullptr;
    component->SetMaterials(materials->GetMaterials(discipline));
    if (componentType)
        *componentType = type;
    return component;
}

// The caller owns the answered pointer and should put it straight into a smart pointer. Discipline
// and kind are outputs: what the caller passes in does not steer the choice, and they may have
// been changed even when the answer is null.
VWMEPComponentObj* VWMEPComponentObj::NEW_GetMEPComponentPointer(MCObjectHandle object,
                                                                 MEP::eDiscipline& discipline,
                                                                 MEP::eComponentType& componentType) {
    if (!object || !GetComponentType(object, discipline, componentType))
        return nullptr;
    // An object without a stated kind is treated as a segment, and the caller sees kSegment in
    // componentType too.
    if (componentType == MEP::kComponentNone)
        componentType = MEP::kSegment;
    switch (componentType) {
    case MEP::kSegment:
        return NewLeaf<VWPipeSegmentObj, VWDuctSegmentObj, VWCableCarrierSegmentObj>(object, discipline);
    case MEP::kSegmentGroup:
        return NewLeaf<VWPipeSegmentGroupObj, VWDuctSegmentGroupObj, VWCableCarrierSegmentGroupObj>(
            object, discipline);
    // Cable carriers have no flexible segment; void makes NewLeaf answer null for them.
    case MEP::kFlexibleSegment:
        return NewLeaf<VWPipeFlexibleSegmentObj, VWDuctFlexibleSegmentObj, void>(object, discipline);
    case MEP::kElbow:
        return NewLeaf<VWPipeElbowObj, VWDuctElbowObj, VWCableCarrierElbowObj>(object, discipline);
    case MEP::kTransition:
        return NewLeaf<VWPipeTransitionObj, VWDuctTransitionObj, VWCableCarrierTransitionObj>(object,
                                                                                              discipline);
    case MEP::kJunction:
        return NewLeaf<VWPipeJunctionObj, VWDuctJunctionObj, VWCableCarrierJunctionObj>(object, discipline);
    default:
        return nullptr;
    }
}

std::vector<MCObjectHandle> VWMEPComponentObj::GetAll(MEP::eDiscipline discipline) {
    return AllOfDiscipline(discipline, ComponentName, TraversalOptions::AllDrawing);
}

// Narrows the candidates by place only. Whether one of them really meets a spot is decided
// afterwards, by the search in GetAdjacentComponents.
std::vector<MCObjectHandle> VWMEPComponentObj::GetNear(MEP::eDiscipline discipline,
                                                       const std::vector<VWFC::Math::VWPoint3D>& points,
                                                       double margin) {
    return OfDisciplineNear(discipline, ComponentName, TraversalOptions::AllDrawing, points, margin);
}

void VWMEPComponentObj::ResetAllObjects(const MEP::eDiscipline& discipline) {
    Utility::ResetAllNamedParametricObjects(GetComponentName(discipline), true);
}

// Regenerates the discipline's components whose parameters pass the test, for instance those that
// use a changed definition. The test gets plain parameter access, so no component wrapper is built
// for objects that are skipped.
void VWMEPComponentObj::ResetObjectsWhere(MEP::eDiscipline discipline,
                                          const std::function<bool(const VWParamAccess& component)>& uses) {
    CUndoSupport undo;
    // The list is complete before the first reset, so regenerating objects does not disturb the
    // loop.
    for (const MCObjectHandle object : GetAll(discipline)) {
        if (!uses(VWParametricObj(object)))
            continue;
        // Registered before the reset, while the object is still in its old state; objects that
        // fail the test add nothing to the undo.
        undo.AddBothSwapObject(object);
        gSDK->ResetObject(object);
    }
}

// The answer is empty for a discipline without components. CreateMEPComponent relies on that to
// refuse such a discipline.
TXString VWMEPComponentObj::GetComponentName(const MEP::eDiscipline& discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "QV_PipeComponent";
    case MEP::kDucting:
        return "QV_DuctComponent";
    case MEP::kElectrical:
        return "QV_CablecarrierComponent";
    default:
        return {};
    }
}

} // namespace VWFC::VWObjects
