/*
 * Keeps the state that the pane's edits and value transfers work on: the object shown, a working
 * copy of a junction's legs, the discipline's material list and the checks on typed numbers.
 * Activate replaces the object and the legs, and Deactivate drops the object and sets the leg
 * selector back. Code that touches the active leg needs a non-empty leg list; code that edits
 * through the wrappers asks MaterialsForEdit, which also checks the object.
 */
#include "components/IProvider_MEPComponent.h"

#include "components/VWMEPJunctionObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "frame/ShapePaneNumbers.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"

#include <cmath>

namespace Zeruzid {

using namespace VazavaZerev::Extension;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPJunctionObj;

IProvider_MEPComponent::IProvider_MEPComponent(MEP::eDiscipline discipline, MEP::eComponentType preset)
    : fComponentType(preset), fDiscipline(discipline), fMaterialService(IID_IMEPMaterialSupport) {}

IProvider_MEPComponent::~IProvider_MEPComponent() = default;

void IProvider_MEPComponent::Activate(MCObjectHandle object, const SShapePaneSelectionContext& context) {
    fObject = object;
    fEdited = false;
    // Cleared before the early return, so that legs of a junction shown earlier do not stay behind
    // for an object that has none.
    fLegs.clear();
    if (!context.fHasObject || !VWFC::VWObjects::VWParametricObj::IsParametricObject(object))
        return;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (VWMEPComponentObj::GetComponentType(object, discipline, componentType) &&
        componentType == MEP::kJunction)
        VWMEPJunctionObj(object).GetLegs(fLegs);
}

void IProvider_MEPComponent::Deactivate() {
    fObject = nullptr;
    fEdited = false;
    fActiveLeg = 0;
}

bool IProvider_MEPComponent::IsSettingsMode() const {
    return VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(fObject);
}

std::vector<sMEPMaterial>* IProvider_MEPComponent::Materials() const {
    return fMaterialService ? fMaterialService->LinkMaterials(fDiscipline) : nullptr;
}

std::vector<sMEPMaterial>* IProvider_MEPComponent::MaterialsForEdit() const {
    return VWFC::VWObjects::VWParametricObj::IsParametricObject(fObject) ? Materials() : nullptr;
}

int32_t IProvider_MEPComponent::WholeNumber(const TXString& text) {
    double number = 0;
    gSDK->TextToNumber(text, number);
    return VWFC::PluginSupport::TruncateToInt32(number);
}

std::optional<double> IProvider_MEPComponent::TypedNumber(const TXString& text) {
    double number = 0;
    // The finite test is needed beside the range test: a NaN compares false with the bound and
    // would pass as a number.
    if (!gSDK->TextToNumber(text, number) || !std::isfinite(number) || std::abs(number) > kMaxLegalWorldCoord)
        return std::nullopt;
    return number;
}

void IProvider_MEPComponent::HighlightActiveLeg(SShapePaneWidgetOnWidgetChange& change) {
    // The empty check also guards ActiveLeg, whose index is taken modulo the number of legs.
    if (!change.fMarker || !fObject || fLegs.empty())
        return;
    const VWMEPJunctionObj junction(fObject);
    VWPolygon3D path;
    junction.GetPolygon(path, true);
    const VWTransformMatrix placement = junction.GetTransformMatrix();
    const sUserData_JunctionLeg& leg = ActiveLeg();
    // A leg without a positive length of its own is marked at the junction's radius.
    const double length = leg.length > 0 ? leg.length : junction.GetRadius();
    // The leg's direction is one of the junction's own coordinates: it turns with the object.
    const VWPoint3D end = path.GetCenter() + placement.VectorTransform(leg.direction) * length;
    change.fMarker->MarkPoint(end.AsWorldPt3());
}

} // namespace Zeruzid
