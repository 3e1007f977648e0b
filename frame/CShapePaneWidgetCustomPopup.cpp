/*
 * Builds the (key, text) choices of a pop-up row and moves the row's value to and from one object
 * parameter. Refresh finds the widget by name, reads the stored value and calls
 * UpdatePopupIfNeeded, which runs RebuildChoices for a marked widget, fills the host's row and
 * checks the value with TakesValue. Offers runs the same rebuild and check without touching a row.
 * RebuildChoices picks the source by fKind and leaves the kinds that depend on a material to
 * RebuildMaterialChoices. The selected material and the family must therefore be set before the
 * rebuild that is to use them.
 */
#include "frame/CShapePaneWidgetCustomPopup.h"

#include "definitions/CustomLevel.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DistributionSystem.h"
#include "definitions/FHCorrectionFactor.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/LoadClassification.h"
#include "definitions/MEPMaterialSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <algorithm>
#include <tuple>

namespace VWFC::PluginSupport {

namespace {

using namespace VWFC::Definitions;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VazavaZerev::Objects::IMEPMaterialSupport;
using Choices = std::vector<std::pair<TXString, TXString>>;

// (decimal number, name) of every entry, in list order, after the given first choices.
template <class Entry>
Choices NumberedChoices(const std::vector<Entry>& entries, int32_t Entry::*number, Choices choices = {}) {
    for (const Entry& entry : entries)
        choices.emplace_back(TXString::ToStringInt(entry.*number), entry.name);
    return choices;
}

// The "none" choice, then (id, name) of every entry.
template <class Entry> Choices NoneThenIds(const std::vector<Entry>& entries) {
    // The "-1" entry has to stay first: UpdatePopupIfNeeded replaces a value that is no choice by
    // the first key, so the id of an entry that no longer exists turns into "none".
    return NumberedChoices(entries, &Entry::id, {{"-1", GlobalText("choice_None")}});
}

// (name, name) of every material of the list.
template <class Material> Choices NameChoices(const std::vector<Material>& materials) {
    Choices choices;
    for (const Material& material : materials)
        choices.emplace_back(material.name, material.name);
    return choices;
}

Choices FamilyTypeChoices(MEP::eDiscipline discipline, int family) {
    Choices choices = NumberedChoices(FamilyTypes::Get(discipline, family), &sFamilyType::id);
    // The placeholder keeps the list from being empty, because TakesValue accepts any value while
    // there are no choices. With it, a stored "12" for a family without types is no choice and is
    // replaced by "-1".
    if (choices.empty())
        choices.emplace_back("-1", GlobalText("FamilyType_Undefined"));
    return choices;
}

Choices ShapeChoices() {
    // The keys are the values written to the parameter, so their numbers must stay as they are;
    // the texts are free to change with the language.
    return {{"-1", GlobalText("choice_None")},
            {"0", GlobalText("choice_Round")},
            {"1", GlobalText("param_Rectangular")},
            {"2", GlobalText("choice_Oval")}};
}

// The sizes of the material that are offered in lists as widths, or else as heights.
Choices SizeChoices(const sMEPMaterial& material, bool widthList) {
    Choices choices;
    // IsOfferedSize is given the whole list besides the size, and the sizes keep the order of the
    // material. The nominal size is both key and text, so the parameter receives the same text the
    // user sees.
    for (const sMEPSize& size : material.sizes)
        if (IsOfferedSize(material.sizes, size, widthList))
            choices.emplace_back(size.nominal, size.nominal);
    return choices;
}

// One value of every entry of a floor-heating material's capacity table that passes the kind's filter, in
// key order: the first row value (kind 10), the second row value of the entries of the first filter row
// value (11), the column value of the entries of the two filter row values (12), the capacity of the entry
// of all three filter values (13).
Choices CapacityChoices(const sFloorHeatingMaterial& material, eCustomPopup kind, const double (&filter)[3]) {
    Choices choices;
    // Example: with the entries (1, 2, 3) = 50 and (1, 4, 3) = 60 and the filter {1, 2, 3}, kind
    // 11 lists 2 and 4, kind 12 lists 3 and kind 13 lists 50. Each entry that passes gives one
    // choice; equal values are not merged. The filter values are compared exactly, without a
    // tolerance, so they must be the very numbers of the table.
    for (const auto& [key, capacity] : material.capacities) {
        const auto& [first, second, column] = key;
        double listed = 0;
        switch (kind) {
        case eCustomPopup_FHFirstRowValues:
            listed = first;
            break;
        case eCustomPopup_FHSecondRowValues:
            if (first != filter[0])
                continue;
            listed = second;
            break;
        case eCustomPopup_FHColumnValues:
            if (first != filter[0] || second != filter[1])
                continue;
            listed = column;
            break;
        default:
            if (key != FHCapacityKey(filter[0], filter[1], filter[2]))
                continue;
            listed = capacity;
            break;
        }
        // The formatted number is the key as well, so a stored value matches when it is written as
        // NumberToText writes it.
        const TXString text = gSDK->NumberToText(listed);
        choices.emplace_back(text, text);
    }
    return choices;
}

// From one list of the material service: the names of its materials, or what listOne lists of the selected
// material (nothing when no material has that name); without a selected material the choices stay.
template <class Material, class ListOne>
void RebuildFromMaterials(Choices& choices, std::vector<Material>* materials, bool names,
                          const TXString& selected, ListOne listOne) {
    // Without the list the choices of the previous rebuild remain, whereas an unknown material
    // name below empties them, after which TakesValue accepts any value.
    if (!materials)
        return;
    if (names) {
        choices = NameChoices(*materials);
    } else if (!selected.IsEmpty()) {
        const Material* material = Material::GetMaterial(materials, selected);
        choices = material ? listOne(*material) : Choices();
    }
}

} // namespace

// Differs from the general constructor in the order of discipline and kind; a size list made this
// way offers heights, as widthList is false.
CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(const char* name, const TXString& label,
                                                         MEP::eDiscipline discipline,
                                                         const eCustomPopup& kind, bool unbound)
    : CShapePaneWidgetCustomPopup(name, label, kind, discipline, false, unbound) {}

CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(const char* name, const TXString& label,
                                                         const eCustomPopup& kind, bool unbound)
    : CShapePaneWidgetCustomPopup(name, label, kind, MEP::kElectrical, false, unbound) {}

// fDisciplineSettings is taken from fOwnSettings, so fOwnSettings must be constructed first. The
// order of the member declarations in the class decides that, not the order of this list.
CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(const char* name, const TXString& label,
                                                         const eCustomPopup& kind,
                                                         MEP::eDiscipline discipline, bool widthList,
                                                         bool unbound)
    : fUnbound(unbound), fParamName(name), fLabel(label), fDiscipline(discipline), fWidthList(widthList),
      fOwnSettings(std::in_place), fDisciplineSettings(fOwnSettings->For(discipline)), fKind(kind) {}

// fOwnSettings stays empty here; the pointer comes from the caller's settings, hence the lifetime
// the caller has to guarantee.
CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(const char* name, const TXString& label,
                                                         const eCustomPopup& kind,
                                                         MEP::eDiscipline discipline, bool widthList,
                                                         bool unbound,
                                                         const Definitions::DisciplineSettings& settings)
    : fUnbound(unbound), fParamName(name), fLabel(label), fDiscipline(discipline), fWidthList(widthList),
      fDisciplineSettings(settings.For(discipline)), fKind(kind) {}

CWidgetsEditProvider::CWidget CShapePaneWidgetCustomPopup::OnAddWidget(CWidgetsEditProvider& rows,
                                                                       int indent) {
    // fHasLabel is settled here, and the unbound flag counts only for a labelled row: with an
    // empty label the row is bound to the parameter even when fUnbound is set.
    if (!fLabel.IsEmpty())
        fHasLabel = true;
    CWidgetsEditProvider::CWidget row;
    if (!fHasLabel)
        row = rows.AddParamWidget(GetWidgetID(), fParamName);
    else if (fUnbound)
        row = rows.AddWidget(GetWidgetID(), fType, fLabel);
    else
        row = rows.AddParamWidget(GetWidgetID(), fParamName, fLabel);
    row.SetIndent(indent);
    return row;
}

bool CShapePaneWidgetCustomPopup::TransferValue(bool, SShapePaneWidgetTransferValue& request) {
    if (!IsOwnRequest(request) || !request.fValue)
        return false;
    // The parameter is addressed by name on the request's object, so an unbound row reaches it in
    // the same way as a bound one.
    Tools::CGenericParamProvider params(request.fObject);
    if (request.fObjectToWidget)
        request.fValue->SetText(request.fItem, params.GetParamString(fParamName));
    else
        params.SetParamString(fParamName, request.fValue->GetText(request.fItem));
    return false;
}

void CShapePaneWidgetCustomPopup::SetSelectedMaterial(const TXString& material) {
    fSelectedMaterial = material;
    fNeedsUpdate = true;
}

void CShapePaneWidgetCustomPopup::Refresh(const CShapePaneWidgetContainer& widgets, const std::string& name,
                                          IWidgetsProvider* rows, MCObjectHandle object,
                                          const char* parameter, bool everyTime) {
    CShapePaneWidgetCustomPopup* popup = widgets.GetCustomPopupWidget(name.c_str());
    if (!popup)
        return;
    if (everyTime)
        popup->SetNeedsUpdate();
    // The value is a local copy. When UpdatePopupIfNeeded replaces it by the first key, the
    // replacement ends here and the object keeps what it has stored.
    TXString value =
        object ? VWFC::Tools::CGenericParamProvider(object).GetParamString(parameter) : TXString();
    popup->UpdatePopupIfNeeded(rows, value);
}

bool CShapePaneWidgetCustomPopup::UpdatePopupIfNeeded(IWidgetsProvider* widgets, TXString& value) {
    // An unmarked widget answers true without looking at the value, so true does not prove that
    // the value is among the choices.
    if (fType != kWidgetPopUp || !fNeedsUpdate)
        return true;
    // The mark is cleared before the row is looked up. If the row is missing, the choices are
    // rebuilt all the same, and filling the row later takes a new mark.
    fNeedsUpdate = false;
    RebuildChoices();

    SShapePaneWidget* row = widgets ? widgets->GetWidgetByID(GetWidgetID()) : nullptr;
    IWidgetDataPopup* popup = row && row->fData ? row->fData->AsPopup() : nullptr;
    if (!popup)
        return false;
    // The new choices are appended one by one, so the old ones have to go first or the row would
    // list both.
    popup->ClearChoices();
    for (const auto& [key, text] : fChoices)
        popup->AddChoice(key, text);
    if (TakesValue(value))
        return true;
    // There is a first choice here, since TakesValue returns true for an empty list. Example: "5"
    // against the shape keys "-1", "0", "1", "2" becomes "-1".
    value = fChoices.front().first;
    return false;
}

bool CShapePaneWidgetCustomPopup::TakesValue(const TXString& value) const {
    // Only the keys are compared, not the shown texts. An empty value fails against a filled list
    // unless one of its keys is empty.
    return fChoices.empty() || std::ranges::any_of(fChoices, [&value](const auto& choice) {
               return choice.first.EqualNoCase(value);
           });
}

bool CShapePaneWidgetCustomPopup::Offers(const TXString& value) {
    // The mark is left alone, so a row still waiting for its update is filled at the next
    // UpdatePopupIfNeeded.
    RebuildChoices();
    return TakesValue(value);
}

void CShapePaneWidgetCustomPopup::RebuildChoices() {
    switch (fKind) {
    case eCustomPopup_Families:
        fChoices = Families::GetUnorderedMap(fDiscipline);
        break;
    case eCustomPopup_FamilyTypes:
        // Until SetFamilyIndex is called the family is -1.
        fChoices = FamilyTypeChoices(fDiscipline, fFamilyIndex);
        break;
    case eCustomPopup_LoadClassifications:
        fChoices = NumberedChoices(MEP::Electrical::sLoadClassification::GetLoadClassifications(),
                                   &MEP::Electrical::sLoadClassification::index);
        break;
    case eCustomPopup_DistributionSystems:
        fChoices = NumberedChoices(MEP::Electrical::sDistributionSystem::Get(),
                                   &MEP::Electrical::sDistributionSystem::index);
        break;
    case eCustomPopup_ReferenceLevels:
        fChoices = NoneThenIds(CustomLevel::Get());
        break;
    // These kinds share one function because they need the material service, and they may keep
    // their former choices; the other cases replace the list outright.
    case eCustomPopup_Materials:
    case eCustomPopup_FHMaterials:
    case eCustomPopup_MaterialSizes:
    case eCustomPopup_FHFirstRowValues:
    case eCustomPopup_FHSecondRowValues:
    case eCustomPopup_FHColumnValues:
    case eCustomPopup_FHCapacities:
        RebuildMaterialChoices();
        break;
    case eCustomPopup_Shapes:
        fChoices = ShapeChoices();
        break;
    case eCustomPopup_FHCorrectionFactors:
        fChoices = NumberedChoices(sFHCorrectionFactor::Get(), &sFHCorrectionFactor::index);
        break;
    case eCustomPopup_Insulations:
        fChoices = NoneThenIds(Insulation::Get(fDiscipline));
        break;
    case eCustomPopup_Linings:
        fChoices = NoneThenIds(Lining::GetLinings(fDiscipline));
        break;
    }
}

// The lists of the material service: left as they are without discipline settings or without the service's
// list.
void CShapePaneWidgetCustomPopup::RebuildMaterialChoices() {
    if (!fDisciplineSettings)
        return;
    VCOMPtr<IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    if (!service)
        return;
    switch (fKind) {
    case eCustomPopup_Materials:
    case eCustomPopup_MaterialSizes:
        // The names flag separates the two kinds of this case: the material list ignores the
        // selected material, the size list depends on it.
        RebuildFromMaterials(
            fChoices, service->LinkMaterials(fDiscipline), fKind == eCustomPopup_Materials, fSelectedMaterial,
            [this](const sMEPMaterial& material) { return SizeChoices(material, fWidthList); });
        break;
    // Reached by kinds 9 to 13, as RebuildChoices sends no others here; kind 9 lists the names,
    // the rest read the capacity table of the selected material.
    default:
        RebuildFromMaterials(fChoices, service->LinkFHMaterials(fDiscipline),
                             fKind == eCustomPopup_FHMaterials, fSelectedMaterial,
                             [this](const sFloorHeatingMaterial& material) {
                                 return CapacityChoices(material, fKind, fFilterValues);
                             });
        break;
    }
}

} // namespace VWFC::PluginSupport
