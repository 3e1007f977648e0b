/*
 * Picks new sizes for the selected pipes or ducts of one discipline and family. DoInterface
 * settles what holds for the whole run, from the first selected object and the chooser dialog, and
 * gathers it in one sSizingRun. SizeComponent then takes one object at a time: GetDimensionArray
 * lists the candidates, Accepted puts them to the chosen methods in turn, and the result is
 * written to the object. The run holds the calculation method and the material support as raw
 * pointers, so the smart pointers in DoInterface must live until the loop ends.
 */
#include "definitions/CMenu_DuctSizing.h"

#include "components/VWMEPComponentObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DisciplineSettings.h"
#include "definitions/FamilyTypes.h"
#include "definitions/MEPDimensioning.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "services/UtilitySelection.h"
#include "settings_dialogs/CMEPSettingsDialog_ChooseMethod.h"

#include <memory>

namespace Zeruzid {

namespace {

using VazavaZerev::Extension::IHvan_MEP_Dimensioning;
using VazavaZerev::Math::IMEPSizingSupport_Abstract;
using VWFC::Definitions::sCalculationMethod;
using VWFC::Definitions::sSizingMethod;
using VWFC::Definitions::sSizingMethod_Settings;
using VWFC::VWObjects::VWMEPComponentObj;

// The ratio test compares to the millimetre.
constexpr double kRatioTolerance = 1.0;

// What stays the same for all objects of one run; it is filled in DoInterface and only read
// afterwards.
struct sSizingRun {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    TXString family;
    const VWFC::Definitions::MEPSettings* settings = nullptr;
    sSizingMethod_Settings sizing;
    // Borrowed, as is `materials`: the owners are local smart pointers in DoInterface.
    IMEPSizingSupport_Abstract* calculationMethod = nullptr;
    // The chosen sizing methods; null where the interface could not be queried.
    std::vector<VCOMPtr<IHvan_MEP_Dimensioning>> methods;
    VazavaZerev::Objects::IMEPMaterialSupport* materials = nullptr;
};

// Takes ownership of the wrapper and reports the object's discipline through the reference; the
// component kind is not needed here and is dropped.
std::unique_ptr<VWMEPComponentObj> Component(MCObjectHandle object, MEP::eDiscipline& discipline) {
    MEP::eComponentType kind = MEP::kComponentNone;
    return std::unique_ptr<VWMEPComponentObj>(
        VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
}

// The calculation method the family type names (the last match), else the first listed one.
VCOMPtr<IMEPSizingSupport_Abstract> ChooseCalculationMethod(const std::vector<sCalculationMethod>& methods,
                                                            const TXString& iidText) {
    if (methods.empty())
        return VCOMPtr<IMEPSizingSupport_Abstract>();
    const sCalculationMethod* chosen = &methods.front();
    for (const sCalculationMethod& method : methods)
        if (method.iidText == iidText)
            chosen = &method;
    return VCOMPtr<IMEPSizingSupport_Abstract>(chosen->iid);
}

// Nominals are compared as exact text. SizeComponent asks this before it sets a constrained width
// or height, so that a name the material does not list is not set on the component.
bool HasSize(const sMEPMaterial& material, const TXString& nominal) {
    for (const sMEPSize& size : material.sizes)
        if (size.nominal == nominal)
            return true;
    return false;
}

// Whether the chosen methods accept the candidate: with And every one of them, with Or any one.
bool Accepted(const sSizingRun& run, VWMEPComponentObj& component, const sMEPDimension& candidate,
              double flow) {
    // Counts acceptances, not calls. With no chosen method the loop does not run and the answer is
    // false, which leaves SizeComponent with its last candidate.
    size_t accepting = 0;
    for (const VCOMPtr<IHvan_MEP_Dimensioning>& method : run.methods) {
        if (!method)
            continue;
        // Any result of Verify other than 0 counts as a refusal.
        if (method->Verify(run.calculationMethod, &component, candidate, flow, run.sizing.maxVelocity,
                           run.sizing.maxPressureDrop, 1.0) != 0)
            continue;
        ++accepting;
        // With Or the first acceptance is enough. With And the count must reach the number of
        // chosen methods: of two methods, one refusal leaves it at 1 and the candidate fails.
        if (!run.sizing.allMustPass || accepting == run.methods.size())
            return true;
    }
    return false;
}

void SizeComponent(const sSizingRun& run, MCObjectHandle object, VWMEPComponentObj& component) {
    // The material is the component's own, not the first object's, so objects in one run can have
    // different candidates.
    const sMEPMaterial material =
        run.materials->GetMaterial(run.discipline, component.GetComponentSettings().material);
    component.SetMaterials(run.materials->GetMaterials(run.discipline));

    // The candidates are built from this copy. Without run constraints it keeps the component's
    // own locks and start size; with them the run's locks and size names replace both, while the
    // shape stays the component's.
    sMEPComponentSettings copy = component.GetComponentSettings();
    if (run.sizing.constraintsOn) {
        copy.lockWidth = run.sizing.lockWidth;
        copy.lockHeight = run.sizing.lockHeight;
        copy.startDimension.width.nominal = run.sizing.widthSizeName;
        copy.startDimension.height.nominal = run.sizing.heightSizeName;
        if (HasSize(material, run.sizing.widthSizeName))
            component.SetWidth(run.sizing.widthSizeName, run.sizing.lockWidth);
        if (HasSize(material, run.sizing.heightSizeName))
            component.SetHeight(run.sizing.heightSizeName, run.sizing.lockHeight);
    }

    const std::vector<sMEPDimension> candidates = CMenu_DuctSizing_EventSink::GetDimensionArray(
        material.sizes, copy.lockWidth, copy.lockHeight, run.settings, copy.startDimension);
    // A locked name that the material lacks matches no size and ends here, before any dimension is
    // written to the object. The check also protects the call of back() below, which needs at
    // least one candidate.
    if (candidates.empty())
        return;
    // The flow does not depend on the candidate: the component is calculated once for all of them.
    component.Calculate();
    const double flow = component.GetTotalFlow();
    sMEPDimension result = candidates.back();
    // The first acceptance wins, so the order of the candidates decides the result.
    for (const sMEPDimension& candidate : candidates)
        if (Accepted(run, component, candidate, flow)) {
            result = candidate;
            break;
        }
    if (!(result != copy.startDimension))
        return;
    // A round end has no height: the component keeps its height text.
    const TXString height =
        result.shape == MEP::kRound ? component.GetComponentSettings().height : result.height.nominal;
    VWMEPComponentObj::SetDimensions(object, result.width.nominal, height);
    gSDK->ResetObject(object);
}

} // namespace

std::vector<sMEPDimension> CMenu_DuctSizing_EventSink::GetDimensionArray(
    const std::vector<sMEPSize>& sizes, const bool& lockWidth, const bool& lockHeight,
    const VWFC::Definitions::MEPSettings* settings, const sMEPDimension& dimension) {
    // A ratio of 0 switches the proportion test off, so missing settings mean no limit.
    const double ratio = settings ? settings->MaxDimensionRatio : 0;
    // A nominal listed again is sized as its first size only.
    std::vector<const sMEPSize*> sizing;
    for (const sMEPSize& size : sizes)
        if (size.useForSizing && IsFirstOfNominal(sizes, size))
            sizing.push_back(&size);
    std::vector<sMEPDimension> candidates;
    for (const sMEPSize* each : sizing) {
        const sMEPSize& width = *each;
        if (!width.useAsWidth || (lockWidth && width.nominal != dimension.width.nominal))
            continue;
        // A round end takes an empty height, and the height lock plays no part.
        if (dimension.shape == MEP::kRound) {
            candidates.push_back({width, sMEPSize(), dimension.shape});
            continue;
        }
        // Heights vary fastest: sizes 100 and 200 usable both ways give 100x100, 100x200, 200x100,
        // 200x200.
        for (const sMEPSize* other : sizing) {
            const sMEPSize& height = *other;
            if (!height.useAsHeight || (lockHeight && height.nominal != dimension.height.nominal))
                continue;
            // Only wide ends are limited. With a ratio of 4, 600 by 100 gives 6 and is dropped,
            // 400 by 100 gives 4 and stays, and 100 by 600 gives about 0.17 and stays.
            const double proportion = width.inner / height.inner;
            if (width != height && ratio != 0 && ratio <= proportion - 1 &&
                VWFC::Math::MathUtils::Lesserish(ratio, proportion, kRatioTolerance))
                continue;
            candidates.push_back({width, height, dimension.shape});
        }
    }
    return candidates;
}

void CMenu_DuctSizing_EventSink::DoInterface(int32_t) {
    // The empty list asks for methods of every discipline. A listing that found none is tried
    // again on the next run.
    if (fCalculationMethods.empty())
        VWFC::Definitions::CalculationMethods::Get(fCalculationMethods, {});

    const std::vector<MCObjectHandle> selected = Utility::SelectedObjectsOrAlert();
    if (selected.empty())
        return;
    sSizingRun run;
    const std::unique_ptr<VWMEPComponentObj> first = Component(selected.front(), run.discipline);
    if (!first || (run.discipline != MEP::kPiping && run.discipline != MEP::kDucting))
        return;
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(IID_IMEPMaterialSupport);
    if (!materials)
        return;
    run.materials = materials.Get();

    const VWFC::Definitions::DisciplineSettings disciplineSettings;
    run.settings = disciplineSettings.For(run.discipline);
    const sMEPComponentSettings firstSettings = first->GetComponentSettings();
    // Kept as text and later compared as text, so "3" and "03" would be different families here
    // although both read as the number 3.
    run.family = firstSettings.family;
    const VWFC::Definitions::sFamilyType familyType = VWFC::Definitions::FamilyTypes::Get(
        run.discipline, firstSettings.family.atoi(), firstSettings.familyType.atoi());
    const sMEPMaterial material = materials->GetMaterial(run.discipline, firstSettings.material);

    VWFC::VWUI::CMEPSettingsDialog_ChooseMethod chooser(
        run.discipline, static_cast<uint64_t>(firstSettings.family.atoi()), material, run.settings);
    // Leaving the dialog without OK ends the command before the undo event is opened and before
    // any object is changed.
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    chooser.GetSettings(run.sizing);
    std::vector<sSizingMethod> chosen;
    chooser.Get(chosen);
    // An interface that cannot be queried stays in the list as null, so the list keeps one entry
    // for each chosen method.
    for (const sSizingMethod& method : chosen)
        run.methods.emplace_back(method.iid);
    // One calculation method serves the whole run. It comes from the first object's family type,
    // even for objects that share only the family.
    const VCOMPtr<IMEPSizingSupport_Abstract> calculationMethod =
        ChooseCalculationMethod(fCalculationMethods, familyType.calculationMethod);
    run.calculationMethod = calculationMethod.Get();

    CUndoSupport undo(kUndoMethod, "MEP Sizing");
    for (MCObjectHandle object : selected) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        const std::unique_ptr<VWMEPComponentObj> component = Component(object, discipline);
        if (!component || discipline != run.discipline ||
            component->GetComponentSettings().family != run.family)
            continue;
        // Registered before SizeComponent changes the object; objects skipped above do not enter
        // the undo event.
        undo.AddBothSwapObject(object);
        SizeComponent(run, object, *component);
    }
    undo.Close();
}

CMenu_DuctSizing::CMenu_DuctSizing(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "MEPSizing", 0,
                      {"MEPSizing", "menu_title", "menu_category", "menu_help"}) {}

const VWIID& CMenu_DuctSizing::_GetIID() {
    return IID_CMenu_DuctSizing;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_DuctSizing::CreateMenuEventSink() {
    // Each sink has its own fCalculationMethods, so a new one lists the methods afresh.
    return new CMenu_DuctSizing_EventSink(this);
}

} // namespace Zeruzid
