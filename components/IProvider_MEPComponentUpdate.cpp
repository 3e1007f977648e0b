// The refresh of the component pane for the object shown: the pop-ups are refilled and their values
// checked, every widget updates itself, then the pane sets labels, visibility, enabling and indents, so
// that its own settings are the last ones written. Showing an object writes nothing into it: a value its
// pop-up no longer offers is replaced only by the refresh after an edit, inside the edit's undo event. A size
// its material does not list is kept (the component is drawn at the size it states) until the material is
// changed: the size then becomes the new material's nearest, and an alert names each size so taken; the own
// sizes of a junction's legs follow the same rule. A size that states no measure, drawn as the material's
// first, is replaced by it as any other value.

#include "components/IProvider_MEPComponent.h"

#include "components/MEPComponentSettings.h"
#include "components/VWMEPJunctionObj.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/UtilityNames.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::CShapePaneWidgetContainer;
using VWFC::PluginSupport::CShapePaneWidgetCustomPopup;
using VWFC::Tools::CGenericParamProvider;

// The free pop-ups of the insulation and the lining, with the parameter holding the chosen id.
constexpr std::pair<const char*, const char*> kDefinitionPopups[] = {{"Insulation", "InsulationID"},
                                                                     {"Lining", "LiningID"}};

// Adds "label: size taken as nearest" to the names of the sizes taken.
void NameTaken(TXString& taken, const TXString& label, const TXString& size, const TXString& nearest) {
    // The separator goes in front of each entry but the first, so two entries read "A: ...; B:
    // ..." with nothing trailing, and an empty text still means that no size was taken.
    taken += (taken.IsEmpty() ? TXString() : TXString("; ")) + label + ": " + size + " " +
             FillResourceText(GlobalText("Limits_Taken"), nearest);
}

// Whether the sizes' pop-up of the use (widths with `width`, else heights) offers the nominal.
bool OffersSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width) {
    // Both tests must hold for the same entry: a nominal that is listed, but not offered for this
    // dimension, does not count. Case is ignored in the comparison.
    return std::ranges::any_of(sizes, [&](const sMEPSize& size) {
        return size.nominal.EqualNoCase(nominal) && IsOfferedSize(sizes, size, width);
    });
}

// The rows of one refresh: each setting is skipped for a row the pane does not have.
class RowSettings {
public:
    // Keeps only a reference and a pointer, so an instance must not outlive the refresh it is made
    // for; the methods below make it as a local.
    RowSettings(const CShapePaneWidgetContainer& widgets, IWidgetsProvider* rows)
        : fWidgets(widgets), fRows(rows) {}

    void Visible(std::initializer_list<const char*> names, bool visible) {
        Set(names, &SShapePaneWidget::fVisible, visible);
    }
    void Enabled(std::initializer_list<const char*> names, bool enabled) {
        Set(names, &SShapePaneWidget::fEnabled, enabled);
    }
    void Indent(std::initializer_list<const char*> names, int32_t indent) {
        Set(names, &SShapePaneWidget::fIndent, indent);
    }
    void Label(const char* name, const TXString& label) { Set({name}, &SShapePaneWidget::fLabel, label); }

private:
    // Field is deduced from the member pointer and from the value alike, so the two types must
    // match exactly, as bool with fVisible or int32_t with fIndent.
    template <typename Field>
    void Set(std::initializer_list<const char*> names, Field SShapePaneWidget::*field, const Field& value) {
        for (const char* name : names)
            if (SShapePaneWidget* row = fWidgets.GetWidget(fRows, name))
                row->*field = value;
    }

    const CShapePaneWidgetContainer& fWidgets;
    IWidgetsProvider* fRows;
};

} // namespace

void IProvider_MEPComponent::Update(IWidgetsProvider* widgets) {
    if (!fObject)
        return;
    const bool settingsMode = IsSettingsMode();
    // Taking the flag clears it, so one edit allows one refresh to store corrections. The next
    // refresh, if it only shows the object, writes nothing.
    const bool store = std::exchange(fEdited, false);
    // Read before the pop-ups are refreshed, because the type decides there whether end sizes and
    // legs take part, and later which rows are shown.
    fComponentType = MEP::eComponentType(CGenericParamProvider(fObject).GetParamLong("ComponentType"));
    const bool corrected = RefreshPopups(widgets, settingsMode, store);
    fWidgets.Update(fObject, widgets);
    SetLabels(widgets);
    SetVisibility(widgets, settingsMode);
    // A refresh that only shows the object can report a correction too, though it has written
    // nothing; hence the test of store before the object is regenerated.
    if (corrected && store && RegeneratesCorrections() &&
        VWFC::VWObjects::VWParametricObj::IsParametricObject(fObject))
        gSDK->ResetObject(fObject);
}

// Returns true when the stored value is offered or the pane has no such pop-up, and false when the
// pop-up had to put another value in its place. False does not mean that the object was changed:
// that depends on store.
bool IProvider_MEPComponent::RefreshBoundPopup(IWidgetsProvider* widgets, const char* widget,
                                               const char* parameter, bool store) {
    CShapePaneWidgetCustomPopup* popup = fWidgets.GetCustomPopupWidget(widget);
    if (!popup)
        return true;
    CGenericParamProvider params(fObject);
    TXString value = params.GetParamString(parameter);
    // The value goes in as the stored text and comes back as the replacement when the result is
    // false, which is what the store below writes.
    if (popup->UpdatePopupIfNeeded(widgets, value))
        return true;
    if (store)
        params.SetParamString(parameter, value);
    return false;
}

// Refreshes one size and settles what becomes of a text that is not offered. With a former
// material it moves to the nearest size of the new one and is added to taken; without one it is
// kept if it states a size, and otherwise replaced by the pop-up's choice during an edit. False
// means that the stored text was not offered, even where it is kept.
bool IProvider_MEPComponent::RefreshSizePopup(IWidgetsProvider* widgets, const char* size,
                                              const TXString& material, bool store, const TXString* former,
                                              TXString& taken) {
    CShapePaneWidgetCustomPopup* popup = fWidgets.GetCustomPopupWidget(size);
    if (!popup)
        return true;
    // The material has to be set before the update below, since the sizes offered are those of the
    // selected material.
    popup->SetSelectedMaterial(material);
    CGenericParamProvider params(fObject);
    const TXString value = params.GetParamString(size);
    // The pop-up gets a copy to overwrite, so that value still holds the stored text for the size
    // test, the search for the nearest size and the alert.
    TXString offered = value;
    if (popup->UpdatePopupIfNeeded(widgets, offered))
        return true;
    if (!former || !Materials()) {
        // A text that states no size is drawn as the first size listed, which an edit stores in its place.
        if (store && !StatedSize(value))
            params.SetParamString(size, offered);
        return false;
    }
    // "Width" and "EndWidth" end in these five letters, while "Height" and "EndHeight" end in
    // "eight", so one test on the parameter name tells the dimensions apart.
    const bool width = TXString(size).Right(5) == "Width";
    const TXString nearest = NearestInMaterial(*former, material, value, width);
    if (nearest.IsEmpty())
        return false;
    // No test of store is needed here: RefreshPopups passes a former material only while storing,
    // so reaching this line implies an edit.
    params.SetParamString(size, nearest);
    // An empty size, drawn as the first size listed, is no size the user chose: it is not named.
    const bool end = TXString(size).Left(3) == "End";
    // The height of a round section is moved like the others but left out of the alert, as its row
    // is hidden. An end height is judged by EndShape, not by the shape of the start.
    if (!value.IsEmpty() && (width || params.GetParamLong(end ? "EndShape" : "Shape") != MEP::kRound))
        NameTaken(taken, VWFC::PluginSupport::ParameterLabel(params, size), value, nearest);
    return false;
}

// Translates a size between materials by measure and not by name: the text is looked up in the
// former material, and its outer dimension is then matched against the sizes of the new one. The
// result is empty without a material list, and callers take an empty result as "keep the old
// text".
TXString IProvider_MEPComponent::NearestInMaterial(const TXString& former, const TXString& material,
                                                   const TXString& size, bool width) const {
    const std::vector<sMEPMaterial>* materials = Materials();
    if (!materials)
        return {};
    const double drawn = FindMaterialSize(FindMaterialByName(*materials, former).sizes, size, width).outer;
    return NearestListedSize(FindMaterialByName(*materials, material).sizes, width, drawn);
}

// Applies the rule of RefreshSizePopup to the legs, working on fLegs directly and saving them once
// at the end. Legs have no parameters of their own, so their sizes are tested against the
// material's list instead of through a pop-up.
void IProvider_MEPComponent::LegSizesFollow(const TXString& former, const TXString& material,
                                            TXString& taken) {
    const std::vector<sMEPMaterial>* materials = Materials();
    if (!materials)
        return;
    const std::vector<sMEPSize> offered = FindMaterialByName(*materials, material).sizes;
    const auto mainShape = MEP::eShape(CGenericParamProvider(fObject).GetParamLong("Shape"));
    bool moved = false;
    // The number advances before a leg can be skipped, so names keep to the leg's place: if leg 1
    // inherits its sizes and leg 2 does not, the alert speaks of leg 2.
    for (size_t number = 1; sUserData_JunctionLeg & leg : fLegs) {
        const TXString name =
            FillResourceText(GlobalText("Pane_LegNumbered"), TXString::ToStringInt(int64_t(number++)));
        // A leg that takes the junction's sizes has none of its own.
        if (leg.dimensionType == 0)
            continue;
        // A leg without a shape of its own (-1) is judged by the junction's shape. This affects
        // only the label and whether a height is named, not which size is chosen.
        const MEP::eShape shape = leg.shape != -1 ? MEP::eShape(leg.shape) : mainShape;
        for (const bool width : {true, false}) {
            // A reference into the leg itself, so the assignment below changes fLegs.
            TXString& size = width ? leg.widthText : leg.heightText;
            if (size.IsEmpty() || OffersSize(offered, size, width))
                continue;
            const TXString nearest = NearestInMaterial(former, material, size, width);
            if (nearest.IsEmpty())
                continue;
            if (width || shape != MEP::kRound)
                NameTaken(
                    taken,
                    name + ", " +
                        (width ? Utility::GetParameterName_NominalWidth(shape) : GlobalText("param_Height")),
                    size, nearest);
            // Must follow NameTaken, which still needs the old text from this same reference.
            size = nearest;
            moved = true;
        }
    }
    // Saving only after a move leaves the stored legs untouched when all their sizes are offered
    // by the new material.
    if (moved)
        VWMEPJunctionObj(fObject).SaveLegs(fLegs);
}

// Works from the general to the dependent: family before family type, material before sizes, since
// each choice decides what the next pop-up offers. The result is true if the material, an
// insulation or lining id, or a size was not offered; a replaced family or family type does not
// count.
bool IProvider_MEPComponent::RefreshPopups(IWidgetsProvider* widgets, bool settingsMode, bool store) {
    CGenericParamProvider params(fObject);
    CShapePaneWidgetCustomPopup* familyType = fWidgets.GetCustomPopupWidget("FamilyType");
    familyType->SetNeedsUpdate();
    // A replaced family invalidates the family type list once more, so that it is refilled for the
    // family now chosen.
    if (!RefreshBoundPopup(widgets, "__Family", "Family", store))
        familyType->SetNeedsUpdate();
    familyType->SetFamilyIndex(WholeNumber(params.GetParamString("Family")));
    RefreshBoundPopup(widgets, "FamilyType", "FamilyType", store);

    fWidgets.GetCustomPopupWidget("Material")->SetNeedsUpdate();
    bool corrected = !RefreshBoundPopup(widgets, "Material", "Material", store);
    // Read back after the refresh, so that during an edit the sizes are matched against a
    // replacement material and not the one it displaced.
    const TXString material = params.GetParamString("Material");
    // Only a material the user chose moves the sizes: one the refresh put in place of a material not offered
    // leaves them as they were drawn.
    const std::optional<TXString> former = std::exchange(fFormerMaterial, std::nullopt);

    if (IsFlowDiscipline())
        for (const auto& [widget, parameter] : kDefinitionPopups) {
            CShapePaneWidgetCustomPopup* popup = fWidgets.GetCustomPopupWidget(widget);
            popup->SetNeedsUpdate();
            // The pop-up works with texts while the parameter is a number, so an id of 57 is
            // passed as "57" and a replacement is turned back into a number before it is stored.
            TXString value = TXString::ToStringInt(params.GetParamLong(parameter));
            if (!popup->UpdatePopupIfNeeded(widgets, value)) {
                if (store)
                    params.SetParamLong(parameter, WholeNumber(value));
                corrected = true;
            }
        }

    // The order here is the order of names in the alert: a transition with heights gives Width,
    // EndWidth, Height, EndHeight, and a plain segment without heights gives Width alone.
    std::vector<const char*> sizes{"Width"};
    if (fComponentType == MEP::kTransition)
        sizes.push_back("EndWidth");
    if (HasHeight()) {
        sizes.push_back("Height");
        if (fComponentType == MEP::kTransition)
            sizes.push_back("EndHeight");
    }
    TXString taken;
    // The call stands left of the "or" on purpose: with corrected first, a correction already
    // found would skip the refresh of the remaining sizes.
    for (const char* size : sizes)
        corrected =
            !RefreshSizePopup(widgets, size, material, store, store && former ? &*former : nullptr, taken) ||
            corrected;
    if (store && former && fComponentType == MEP::kJunction)
        LegSizesFollow(*former, material, taken);
    // One alert covers the component's own sizes and those of its legs, and comes after all of
    // them have been written.
    if (!taken.IsEmpty())
        gSDK->AlertInform(GlobalText("Alert_SizeTakenNearest_Title"), taken, false);

    if (fComponentType == MEP::kJunction && !settingsMode && !fLegs.empty())
        RefreshLegPopups(widgets, material);
    FillDimensionTypeChoices(widgets);
    return corrected;
}

// Only shows the active leg: the pop-ups work on local copies, so a replacement they put there is
// dropped and the leg keeps its texts and shape. The caller makes sure that there is a leg to
// show.
void IProvider_MEPComponent::RefreshLegPopups(IWidgetsProvider* widgets, const TXString& material) {
    const sUserData_JunctionLeg& leg = ActiveLeg();
    for (const auto& [widget, text] : {std::pair<const char*, TXString>{"Leg_Width", leg.widthText},
                                       std::pair<const char*, TXString>{"Leg_Height", leg.heightText}}) {
        CShapePaneWidgetCustomPopup* popup = fWidgets.GetCustomPopupWidget(widget);
        popup->SetSelectedMaterial(material);
        TXString value = text;
        popup->UpdatePopupIfNeeded(widgets, value);
    }
    TXString shape = TXString::ToStringInt(leg.shape);
    fWidgets.GetCustomPopupWidget("Leg_Shape")->UpdatePopupIfNeeded(widgets, shape);
}

void IProvider_MEPComponent::FillDimensionTypeChoices(IWidgetsProvider* widgets) {
    const SShapePaneWidget* row = fWidgets.GetWidget(widgets, "Leg_DimensionType");
    IWidgetDataPopup* choices = row && row->fData ? row->fData->AsPopup() : nullptr;
    if (!choices)
        return;
    // Cleared first because this runs at each refresh; otherwise the three choices would be added
    // again every time.
    choices->ClearChoices();
    // The keys are the leg's dimensionType values: "0" takes the junction's sizes, while the other
    // two leave the leg its own, which SetVisibility then shows.
    choices->AddChoice("0", TXResStr("Global", "param_Inherit"));
    choices->AddChoice("1", TXResStr("Global", "param_Connection"));
    choices->AddChoice("2", TXResStr("Global", "param_Custom"));
}

void IProvider_MEPComponent::SetLabels(IWidgetsProvider* widgets) {
    const CGenericParamProvider params(fObject);
    RowSettings rows(fWidgets, widgets);
    const auto shape = MEP::eShape(params.GetParamLong("Shape"));
    rows.Label("Width", Utility::GetParameterName_NominalWidth(shape));
    if (IsFlowDiscipline()) {
        const bool round = shape == MEP::kRound;
        rows.Label("OuterWidth", TXResStr("Global", round ? "param_OuterDiameter" : "param_OuterWidth"));
        rows.Label("InnerWidth", TXResStr("Global", round ? "param_InnerDiameter" : "param_InnerWidth"));
    }
    // The end is labelled by its own shape, so a transition from round to rectangular gets
    // different labels for its two widths.
    if (HasHeight() && fComponentType == MEP::kTransition)
        rows.Label("EndWidth",
                   Utility::GetParameterName_NominalWidth(MEP::eShape(params.GetParamLong("EndShape"))));
}

void IProvider_MEPComponent::SetVisibility(IWidgetsProvider* widgets, bool settingsMode) {
    const CGenericParamProvider params(fObject);
    RowSettings rows(fWidgets, widgets);
    const bool pipes = fDiscipline == MEP::kPiping;
    const bool ducts = fDiscipline == MEP::kDucting;
    const bool flow = IsFlowDiscipline();
    const MEP::eComponentType type = fComponentType;
    const bool transition = type == MEP::kTransition;
    const bool elbow = type == MEP::kElbow;
    const bool shaped = params.GetParamLong("Shape") != MEP::kRound;

    rows.Visible({"Attach Tag"}, !settingsMode);
    rows.Visible({"DividerToolSettings", "InheritConnectorSettings", "ConstraintConnectorDirection",
                  "DividerTransitionComponent", "DividerElbowComponent"},
                 settingsMode);
    rows.Visible({"UID", "ComponentType", "DividerConstraints", "StartOffset", "EndOffset", "Slope",
                  "TopElevation", "BottomElevation", "Section", "Area", "Length"},
                 !settingsMode);
    if (flow) {
        // Only the last name depends on the discipline: ducts set VelocityPressure and the other
        // flow discipline RelativeRoughness, while the row not chosen is left as it was.
        rows.Visible({"DividerMechanical", "EquivalentDiameter", "LossCoefficient", "HydraulicDiameter",
                      "Velocity", "FrictionFactor", "FrictionLoss", "PressureDrop", "ReynoldsNumber",
                      "FlowState", ducts ? "VelocityPressure" : "RelativeRoughness"},
                     !settingsMode);
        rows.Enabled({"EquivalentDiameter", "LossCoefficient", "HydraulicDiameter", "Flow", "Velocity",
                      "FrictionFactor", "FrictionLoss", "PressureDrop", "ReynoldsNumber", "FlowState",
                      "VelocityPressure", "RelativeRoughness", "Roughness", "OuterWidth", "InnerWidth",
                      "LiningRoughness", "OuterHeight", "InnerHeight"},
                     false);
    }
    rows.Enabled({"UID", "ComponentType", "StartOffset", "EndOffset", "Slope", "TopElevation",
                  "BottomElevation", "Section", "Area", "Size", "EndSize"},
                 false);

    const bool legsShown = !settingsMode && type == MEP::kJunction && !fLegs.empty();
    rows.Visible({"ToggleLegs", "Leg_DimensionType", "Leg_Length"}, legsShown);
    // The "and" guards the call: the active leg is asked for only when legsShown has established
    // that fLegs is not empty.
    rows.Visible({"Leg_Shape", "Leg_Width", "Leg_Height"}, legsShown && ActiveLeg().dimensionType != 0);

    if (flow)
        rows.Visible({"LoftRule", "SegmentDistance", "SegmentDepth"},
                     params.GetParamBool("LoftSurface") && type == MEP::kFlexibleSegment);
    if (fDiscipline == MEP::kElectrical) {
        rows.Visible({"NumCompartments"}, params.GetParamLong("Type") == 2);
        rows.Visible({"CableTrayHasCover"}, params.GetParamLong("Type") == 0);
    }
    rows.Visible({"ControlPoint01Y", "ControlPoint01Z"}, !settingsMode && transition);
    rows.Visible({"DividerEndDimensions", "EndSize", "EndWidth"}, transition);
    rows.Visible({"EndShape"}, transition && !pipes);
    rows.Visible({"Angle"}, elbow);
    // Together with the line above, the angle appears only for elbows and is read-only there, as
    // is their length.
    rows.Enabled({"Angle", "Length"}, !elbow);

    if (flow) {
        // An id of -1 stands for no insulation, and likewise for no lining below; the thickness
        // rows are then hidden. A thickness taken by range cannot be edited.
        const bool insulated = params.GetParamLong("InsulationID") != -1;
        rows.Visible({"InsulationThickness", "InsulationThicknessByRange"}, insulated);
        rows.Enabled({"InsulationThickness"}, !params.GetParamBool("InsulationThicknessByRange"));
        const bool lined = params.GetParamLong("LiningID") != -1;
        rows.Visible({"LiningThickness", "LiningThicknessByRange", "LiningRoughness"}, lined);
        rows.Enabled({"LiningThickness"}, !params.GetParamBool("LiningThicknessByRange"));
    }
    if (pipes) {
        rows.Visible({"Shape"}, false);
        rows.Enabled({"Shape"}, false);
    }
    rows.Visible({"Height", "OuterHeight", "InnerHeight"}, shaped);
    rows.Visible({"LockHeight"}, shaped && !transition);
    // Judged by the end's shape alone, so a transition from round to rectangular shows EndHeight
    // although Height is hidden.
    rows.Visible({"EndHeight"}, transition && params.GetParamLong("EndShape") != MEP::kRound);
    rows.Visible({"RoundElbow"}, elbow);
    rows.Visible({"numElbowSegments"}, elbow && !params.GetParamBool("RoundElbow"));
    rows.Visible({"ShowDirection"}, params.GetParamLong("Display") != 1);
    rows.Visible({"TaperAngle"}, settingsMode || transition);
    rows.Visible({"Radius"}, settingsMode || elbow || type == MEP::kJunction);
    // The settings show both rows for all component types, one level deeper than in the pane of an
    // object.
    rows.Indent({"Radius", "TaperAngle"}, settingsMode ? 2 : 1);
}

} // namespace Zeruzid
