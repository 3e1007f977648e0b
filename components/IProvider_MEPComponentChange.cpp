// The component pane's reactions to a user's edit, sent before the new value is stored: the fitting and
// group edits go through the component wrappers, the legs selector steps through a junction's legs, a
// width goes to the other selected components of the pane's type, and a new family brings its first family
// type. No undo event is opened here: the wrappers, and the width's walk over the selection, record into the
// one the host has open.

#include "components/IProvider_MEPComponent.h"

#include "components/VWMEPComponentObj.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPSegmentGroupObj.h"
#include "components/VWMEPTransitionObj.h"
#include "definitions/FamilyTypes.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/IProviderShapePaneExt.h"
#include "frame/ParameterLimits.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

using namespace VazavaZerev::Extension;
using namespace VWFC::VWObjects;
using VWFC::Tools::CGenericParamProvider;

bool IProvider_MEPComponent::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                            bool& changeAccepted) {
    changeAccepted = true;
    fEdited = true;
    fFormerMaterial.reset();
    if (fWidgets.IsWidget(change.fWidgetID, "Material"))
        fFormerMaterial = CGenericParamProvider(fObject).GetParamString("Material");
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    const int32_t id = change.fWidgetID;
    const bool numeric = fWidgets.IsWidget(id, "Radius") || fWidgets.IsWidget(id, "Length") ||
                         fWidgets.IsWidget(id, "TaperAngle");
    if (numeric && !(change.fValue && TypedNumber(change.fValue->GetText(change.fItem)))) {
        // Nothing moves, and the row goes back to the value the object keeps.
        changeAccepted = false;
        return true;
    }
    if (numeric && RefuseOutsideLimits(id, *change.fValue, change.fItem)) {
        changeAccepted = false;
        return true;
    }
    if (fWidgets.IsWidget(id, "Radius"))
        changeAccepted = ChangeRadius(change.fValue->GetLength(change.fItem));
    else if (fWidgets.IsWidget(id, "Length"))
        ChangeLength(change.fValue->GetLength(change.fItem));
    else if (fWidgets.IsWidget(id, "TaperAngle"))
        ChangeTaperAngle(change.fValue->GetAngle(change.fItem));
    else if (fWidgets.IsWidget(id, "ToggleLegs")) {
        needsReset = false;
        return ChangeLegs(change);
    } else if (fWidgets.IsWidget(id, "Width"))
        ChangeWidth(change);
    else if (fWidgets.IsWidget(id, "__Family") && change.fValue)
        ChangeFamily(change.fValue->GetText(change.fItem), needsReset);
    return true;
}

// The sizes and the taper the pane applies itself are checked against the type's limits first.
bool IProvider_MEPComponent::RefuseOutsideLimits(int32_t id, IWidgetValue& value, int32_t item) const {
    for (const char* size : {"Radius", "Length"})
        if (fWidgets.IsWidget(id, size))
            return VWFC::PluginSupport::RefuseOutsideTypeLimit(fObject, size, value.GetLength(item));
    return VWFC::PluginSupport::RefuseOutsideTypeLimit(fObject, "TaperAngle", value.GetAngle(item));
}

bool IProvider_MEPComponent::ChangeRadius(double radius) {
    const std::vector<sMEPMaterial>* materials = MaterialsForEdit();
    if (!materials)
        return true;
    if (fComponentType == MEP::kElbow)
        return VWMEPElbowObj(fObject, *materials).SetRadius(radius);
    if (fComponentType == MEP::kJunction)
        return VWMEPJunctionObj(fObject, *materials).SetRadius(radius);
    return true;
}

void IProvider_MEPComponent::ChangeLength(double length) {
    const std::vector<sMEPMaterial>* materials = MaterialsForEdit();
    if (!materials)
        return;
    if (fComponentType == MEP::kSegmentGroup)
        VWMEPSegmentGroupObj(fObject, *materials).SetLength(length);
    else if (fComponentType == MEP::kTransition)
        VWMEPTransitionObj(fObject, *materials).SetTaperLength(length);
}

void IProvider_MEPComponent::ChangeTaperAngle(double angle) {
    if (const std::vector<sMEPMaterial>* materials = MaterialsForEdit())
        VWMEPTransitionObj(fObject, *materials).SetTaperAngle(angle);
}

bool IProvider_MEPComponent::ChangeLegs(SShapePaneWidgetOnWidgetChange& change) {
    if (fLegs.empty())
        return false;
    switch (change.fPartCode) {
    case kSelectorPartMarkAgain:
        break;
    case kSelectorPartPrevious:
        if (fActiveLeg == 0)
            fActiveLeg = fLegs.size();
        --fActiveLeg;
        break;
    case kSelectorPartNext:
        // From the active leg rather than the raw count: the count starts with all bits set, and adding 1
        // to it would wrap to 0 and leave the same leg active whenever the number of legs is no power of 2.
        fActiveLeg = fActiveLeg % fLegs.size() + 1;
        break;
    default:
        change.fAnswer = change.fDefaultAnswer;
        return false;
    }
    HighlightActiveLeg(change);
    return false;
}

TXString IProvider_MEPComponent::WidthTargetName() const {
    return VWMEPComponentObj::GetComponentName(fDiscipline);
}

void IProvider_MEPComponent::ChangeWidth(const SShapePaneWidgetOnWidgetChange& change) {
    if (IsSettingsMode() || !change.fValue)
        return;
    const TXString width = change.fValue->GetText(change.fItem);
    // Only objects of the pane's own type take the width; the walk goes one way while the host says that
    // more selected objects lie that way, and ends after the edited object when it names no way.
    const TXString componentName = WidthTargetName();
    const bool walks = change.fForward || change.fBackward;
    // The host records only the object shown; each other object is recorded here before it changes.
    CUndoSupport undo;
    for (MCObjectHandle object = fObject; object;
         object = walks ? IProviderShapePaneExt::NextSelectedObject(object, change.fForward) : nullptr) {
        if (!VWParametricObj::IsParametricObject(object, componentName))
            continue;
        undo.AddBeforeSwapObject(object);
        CGenericParamProvider(object).SetParamString("Width", width);
        // The host regenerates the object shown after the change; the others are regenerated here.
        if (object != fObject)
            gSDK->ResetObject(object);
        undo.AddAfterSwapObject(object);
    }
}

void IProvider_MEPComponent::ChangeFamily(const TXString& family, bool& needsReset) {
    CGenericParamProvider params(fObject);
    if (!params.GetParamString("Family").EqualNoCase(family)) {
        const std::vector<VWFC::Definitions::sFamilyType> types =
            VWFC::Definitions::FamilyTypes::Get(fDiscipline, WholeNumber(family));
        if (!types.empty()) {
            params.SetParamString("FamilyType", TXString::ToStringInt(types.front().id));
            needsReset = true;
        }
    }
    if (auto* familyType = fWidgets.GetCustomPopupWidget("FamilyType"))
        familyType->SetNeedsUpdate();
}

} // namespace Zeruzid
