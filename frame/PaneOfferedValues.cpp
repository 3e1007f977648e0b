/*
 * Decides whether a component's value is one its pane would list, by making the same pop-up for
 * the component's material and family and asking it. NotOfferedByPane does this and answers a
 * refusal text, or an empty one when there is nothing to object to. RefuseSizeNotOffered uses that
 * text to put a former size back, while the reporting functions only show it and leave the
 * drawing's value alone. After a drawing is read, ReportReadSizesNotOffered goes through the
 * components discipline by discipline and hands the same settings to each check.
 */
#include "frame/PaneOfferedValues.h"

#include "components/MEPComponentSettings.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/ContentFolder.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/SearchObjects.h"

#include <algorithm>
#include <optional>

namespace VWFC::PluginSupport {

namespace {

// The rows of a component's pane that list their values: the pop-up that lists them, for a size whether
// it lists the sizes used as widths.
struct PanePopup {
    const char* parameter;
    eCustomPopup kind;
    bool widthList;
};
// Width and EndWidth choose from one list of the material, Height and EndHeight from the other.
constexpr PanePopup kComponentPopups[] = {
    {"Family", eCustomPopup_Families, false},         {"FamilyType", eCustomPopup_FamilyTypes, false},
    {"Material", eCustomPopup_Materials, false},      {"Width", eCustomPopup_MaterialSizes, true},
    {"EndWidth", eCustomPopup_MaterialSizes, true},   {"Height", eCustomPopup_MaterialSizes, false},
    {"EndHeight", eCustomPopup_MaterialSizes, false},
};

// Null for a parameter without a row in the table, which NotOfferedByPane takes as nothing to
// check. Otherwise the pointer leads into the constant table and stays valid.
const PanePopup* PopupOf(const TXString& parameter) {
    const auto popup = std::ranges::find_if(
        kComponentPopups, [&parameter](const PanePopup& each) { return parameter == each.parameter; });
    return popup == std::end(kComponentPopups) ? nullptr : &*popup;
}

// The discipline whose components the object (or default record) is of; none for another type.
std::optional<MEP::eDiscipline> ComponentDiscipline(MCObjectHandle objectOrDefaults) {
    // For a default record this is the record's own name, for an object its parametric name, so
    // both compare with the component names below.
    const TXString type = LimitedTypeOf(objectOrDefaults);
    for (const MEP::eDiscipline discipline : {MEP::kDucting, MEP::kPiping, MEP::kElectrical})
        if (VWFC::VWObjects::VWMEPComponentObj::GetComponentName(discipline) == type)
            return discipline;
    return std::nullopt;
}

// Whether the component draws the size: a height with a section that is not round, the end sizes with a
// transition's; every size of a default record, whose sizes a tool's next component takes.
bool DrawsSize(MCObjectHandle objectOrDefaults, const PanePopup& popup, const OtherParameter& valueOf) {
    if (gSDK->GetObjectType(objectOrDefaults) == ObjectKinds::RecordFormat)
        return true;
    // The parameter's name tells which end is meant: "EndHeight" counts only for a transition and
    // is then judged by EndShape, "Height" is judged by Shape for every component type.
    const bool end = TXString(popup.parameter).Left(3) == "End";
    if (end && valueOf("ComponentType").atoi() != MEP::kTransition)
        return false;
    return popup.widthList || valueOf(end ? "EndShape" : "Shape").atoi() != MEP::kRound;
}

TXString Joined(const std::vector<TXString>& texts, const char* separator) {
    TXString joined;
    // The separator goes in only once there is text before it: "150" and "200" become "150, 200",
    // and a single text stays as it is.
    for (const TXString& text : texts)
        joined += (joined.IsEmpty() ? TXString() : TXString(separator)) + text;
    return joined;
}

TXString Listed(const std::vector<std::pair<TXString, TXString>>& choices) {
    std::vector<TXString> texts;
    for (const auto& [key, text] : choices)
        texts.push_back(text);
    return Joined(texts, ", ");
}

} // namespace

bool IsListedSize(const TXString& parameter) {
    return std::ranges::any_of(kListedSizes, [&parameter](const char* size) { return parameter == size; });
}

TXString NotOfferedByPane(MCObjectHandle objectOrDefaults, const TXString& parameter, const TXString& value,
                          const OtherParameter& other, bool sizesOnly,
                          const Definitions::DisciplineSettings* settings) {
    const PanePopup* popup = PopupOf(parameter);
    const std::optional<MEP::eDiscipline> discipline = ComponentDiscipline(objectOrDefaults);
    const bool size = IsListedSize(parameter);
    if (!popup || !discipline || (sizesOnly && !size))
        return {};
    const Tools::CGenericParamProvider params(objectOrDefaults);
    // When `other` is given, it answers for each parameter asked, with no falling back to the
    // object. The value is thus judged against the material, family and shape that enter with it,
    // not those the object still holds.
    const OtherParameter valueOf = [&](const char* name) {
        return other ? other(name) : params.GetParamString(name);
    };
    // A size that is not drawn passes unchecked: a round component may keep a Height its material
    // does not list.
    if (size && !DrawsSize(objectOrDefaults, *popup, valueOf))
        return {};
    // The optional allows the pop-up to be made by either constructor, with the caller's settings
    // or without; `listed` refers into it and is valid only as long as `made`.
    std::optional<CShapePaneWidgetCustomPopup> made;
    if (settings)
        made.emplace(popup->parameter, TXString(), popup->kind, *discipline, popup->widthList, false,
                     *settings);
    else
        made.emplace(popup->parameter, TXString(), popup->kind, *discipline, popup->widthList, false);
    CShapePaneWidgetCustomPopup& listed = *made;
    // Material and family are set before Offers and GetChoices are asked, so that both answer for
    // this component's lists.
    listed.SetSelectedMaterial(valueOf("Material"));
    listed.SetFamilyIndex(valueOf("Family").atoi());
    if (listed.Offers(value))
        return {};
    return ParameterLabel(params, popup->parameter) + ": " + GlobalText("Pane_NotOffered") + " (" +
           Listed(listed.GetChoices()) + ")";
}

bool RefuseSizeNotOffered(MCObjectHandle objectOrDefaults, const TXString& parameter,
                          const TXString& former) {
    Tools::CGenericParamProvider params(objectOrDefaults);
    const TXString stored = params.GetParamString(parameter);
    // An unchanged text passes even when it is not listed. A size kept from a drawing therefore
    // raises no refusal when it is stored again as it was.
    if (stored == former)
        return false;
    // With only sizes checked, a parameter such as "Family" gives an empty refusal here and is
    // never put back.
    const TXString refusal = NotOfferedByPane(objectOrDefaults, parameter, stored, {}, true);
    if (refusal.IsEmpty())
        return false;
    // The message is put together from the refused size before the former text is stored, and the
    // alert comes last, when the object already holds its former size again. The former text
    // itself is not checked.
    TXString named = GlobalText("Size_NotOfMaterial");
    named.Replace("^0", stored);
    named.Replace("^1", params.GetParamString("Material"));
    params.SetParamString(parameter, former);
    gSDK->AlertCritical(GlobalText("Alert_SizeNotOffered_Title"), refusal + "; " + named);
    return true;
}

void ReportReadSizesNotOffered() {
    std::optional<Definitions::DisciplineSettings> settings;
    // Each material that components name and the list lacks, with its folder, in the order first met.
    std::vector<TXString> missing;
    for (const MEP::eDiscipline discipline : {MEP::kDucting, MEP::kPiping, MEP::kElectrical}) {
        const TXString type = VWFC::VWObjects::VWMEPComponentObj::GetComponentName(discipline);
        // A discipline whose type name is unknown to the drawing is passed over before its
        // materials are fetched and the drawing is searched.
        if (!gSDK->GetNamedObject(type))
            continue;
        const std::vector<sMEPMaterial> materials =
            VazavaZerev::Objects::IMEPMaterialSupport::MaterialsOf(discipline);
        for (const MCObjectHandle component :
             SearchObjects().Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric, type)) {
            const TXString material = Tools::CGenericParamProvider(component).GetParamString("Material");
            // The sizes of a material the list lacks are none it offers: the material is what is missing.
            if (!ListsMaterial(materials, material)) {
                const TXString named = TXString(Definitions::ContentFolder::MaterialsOf(discipline)) +
                                       material + Definitions::ContentFolder::kTableExtension;
                // Entries are compared with their folder and without regard to letter case, so a
                // hundred components of one missing material add a single line to the alert.
                if (std::ranges::none_of(missing,
                                         [&](const TXString& each) { return each.EqualNoCase(named); }))
                    missing.push_back(named);
                continue;
            }
            // Read when the drawing holds a component, as each check read them before.
            if (!settings)
                settings.emplace();
            ReportSizesNotOffered(component, *settings);
        }
    }
    // Shown once after all disciplines are searched, one file to a line; the size alerts of single
    // components have come before it.
    if (!missing.empty())
        gSDK->AlertInform(GlobalText("Alert_MaterialReadMissing_Title"), Joined(missing, "\n"), true);
}

void ReportSizesNotOffered(MCObjectHandle component, const Definitions::DisciplineSettings& settings) {
    const Tools::CGenericParamProvider params(component);
    for (const char* size : kListedSizes) {
        const TXString read = params.GetParamString(size);
        // The sizes are judged by the component's own parameters, as no other source is given. An
        // empty answer also covers sizes the component does not draw.
        const TXString refusal = NotOfferedByPane(component, size, read, {}, true, &settings);
        if (refusal.IsEmpty())
            continue;
        const TXString found = refusal + ", " + FillResourceText(GlobalText("Limits_Found"), read);
        // A text that states a measure is drawn at that measure, so naming the size found is
        // enough. Only a text without one needs the search below for the size drawn in its place.
        if (StatedSize(read)) {
            gSDK->AlertInform(GlobalText("Alert_SizeReadNotOffered_Title"), found, true);
            continue;
        }
        // The discipline and, below, the pop-up are used without a test: a refusal is non-empty
        // only when NotOfferedByPane found both for this component and size.
        const std::vector<sMEPMaterial> materials =
            VazavaZerev::Objects::IMEPMaterialSupport::MaterialsOf(*ComponentDiscipline(component));
        const bool width = PopupOf(size)->widthList;
        const TXString drawn =
            FindMaterialSize(FindMaterialByName(materials, params.GetParamString("Material")).sizes, read,
                             width)
                .nominal;
        // When no nominal was found, the alert ends with the size read instead of naming an empty
        // one as drawn.
        gSDK->AlertInform(
            GlobalText("Alert_SizeReadUnstated_Title"),
            drawn.IsEmpty() ? found : found + ", " + FillResourceText(GlobalText("Size_DrawnAs"), drawn),
            true);
    }
}

} // namespace VWFC::PluginSupport
