// Confirming the discipline settings dialog: the pages' values into the settings record, stored once, then
// only the resets whose causes changed while the dialog was open, each recorded into the dialog's undo event.

#include "components/VWMEPComponentObj.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/ContentFolder.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "definitions/Systems.h"
#include "electrical/VWCircuitObj.h"
#include "frame/DialogNumberField.h"
#include "frame/RecordFieldLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMepSettingsDialog.h"
#include "settings_dialogs/FileNotWrittenAlert.h"
#include "settings_dialogs/SegmentLabelReset.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

using VWFC::Definitions::MEPSettings;

// The custom angles as the record keeps them: each in the general number style, whose accuracy 0 writes
// the shortest text that reads back as the same number (22.5 stays "22.5"), separated by ";".
TXString CustomAnglesText(const std::vector<double>& angles) {
    TXString text;
    for (size_t index = 0; index < angles.size(); ++index) {
        if (index > 0)
            text += ";";
        text += gSDK->NumberToStyledText(angles[index], kNumberStyleGeneral, 0, 0);
    }
    return text;
}

bool SameFittingSymbol(const sMEPSymbol& slot, const sMEPSymbol& stored) {
    return slot.Name == stored.Name && slot.Rotates == stored.Rotates && slot.Scales == stored.Scales;
}

// Writes the six fitting slots into the record; true when a name or a flag differs from the stored one.
bool StoreFittingSymbols(const std::vector<sMEPSymbol>& slots, MEPSettings& settings) {
    bool changed = false;
    size_t slot = 0;
    for (VWFC::Definitions::sRiseDropSymbol* stored : settings.FittingSymbols()) {
        changed = changed || !SameFittingSymbol(slots[slot], *stored);
        *stored = slots[slot++];
    }
    return changed;
}

// Writes the names of the three tick-mark slots that follow the fitting slots; true when one differs from
// the stored one.
bool StoreTickMarks(const std::vector<sMEPSymbol>& slots, MEPSettings& settings) {
    bool changed = false;
    size_t slot = settings.FittingSymbols().size();
    for (TXString* stored : settings.TickMarks()) {
        changed = changed || slots[slot].Name != *stored;
        *stored = slots[slot++].Name;
    }
    return changed;
}

// The ids of the electrical circuits whose family type is one of those.
std::vector<int32_t> CircuitsOfFamilyTypes(const std::vector<int32_t>& familyTypes) {
    std::vector<int32_t> circuits;
    for (const VWFC::Definitions::sSystem& circuit : VWFC::Definitions::Systems::Get(MEP::kElectrical))
        if (std::ranges::find(familyTypes, circuit.familyType) != familyTypes.end())
            circuits.push_back(circuit.id);
    return circuits;
}

// Whether a component naming the material finds another one, or one with other values, in the working
// materials than in those found at set-up (an empty or unknown name finds the first material, or none).
bool MaterialChanged(std::vector<sMEPMaterial>& before, std::vector<sMEPMaterial>& after,
                     const TXString& name) {
    const sMEPMaterial* was = sMEPMaterial::GetMaterial(&before, name);
    const sMEPMaterial* is = sMEPMaterial::GetMaterial(&after, name);
    if (!was || !is)
        return was != is;
    return !sMEPMaterial::CompareVectors({*was}, {*is});
}

} // namespace

bool CMepSettingsDialog::RefuseAnglesOrLinesOutsideLimits() const {
    using VWFC::PluginSupport::CheckedFieldNumber;
    namespace Rows = VWFC::PluginSupport::RecordLimitRows;
    return !CheckedFieldNumber(fAngleIncrementField, SettingsText("dialog_CB_Angles_ByIncrement"),
                               Rows::kAngleIncrement) ||
           !CheckedFieldNumber(fFittingLineLength, SettingsText("ByLength"), Rows::kFittingLinesLength);
}

void CMepSettingsDialog::OnDefaultButtonEvent() {
    gSDK->DeselectAll();
    const bool extrudeContent = fCurrentSettings->Performance_ExtrudeContent;
    StoreSettings();
    RunResets(fCurrentSettings->Performance_ExtrudeContent != extrudeContent);
    VWUndoDialog::OnDefaultButtonEvent();
}

void CMepSettingsDialog::StoreSettings() {
    MEPSettings& settings = *fCurrentSettings;
    const auto angleButtons = AngleButtons();
    const auto checked = std::ranges::find_if(angleButtons, [](auto* button) { return button->GetState(); });
    if (checked != angleButtons.end())
        fAngleSetting = int32_t(checked - angleButtons.begin());

    if (fSymbols.size() >= settings.FittingSymbols().size())
        fSymbolsChanged = StoreFittingSymbols(fSymbols, settings) || fSymbolsChanged;
    if (IsElectrical() && fSymbols.size() >= settings.FittingSymbols().size() + settings.TickMarks().size())
        fCircuitDisplayChanged = StoreTickMarks(fSymbols, settings) || fCircuitDisplayChanged;

    settings.PerformanceMode = fPerformanceMode;
    settings.Performance_ExtrudeContent = fExtrudeContent;
    // Responsive dragging is shown off and cannot be switched on, so it is stored off whatever the record
    // held.
    settings.DoResponsiveDragging = false;
    settings.AngleSetting = fAngleSetting;
    settings.CustomAngles = CustomAnglesText(fCustomAngles);
    settings.AngleIncrement = fAngleIncrement;
    settings.ShowFittingLines = fShowFittingLines.GetState();
    settings.FittingLines_BySize = fFittingLinesBySize.GetState();
    // A length field that holds no number keeps the stored length.
    fFittingLineLength.GetValue(settings.FittingLines_Length, kEditControlDimension);
    settings.Segmentise = fSegmentise;
    settings.Update();
}

// Without a material service there is nothing to write to. What the service could not write leaves the user
// one message, since the dialog closes as if all were stored: the materials left out by name, otherwise the
// folder.
void CMepSettingsDialog::StoreMaterials() {
    if (!VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport>(Zeruzid::IID_IMEPMaterialSupport))
        return;
    const PipeData::ExportOutcome outcome = ExportDimensions();
    const TXString folder = VWFC::Definitions::ContentFolder::MaterialsOf(fDiscipline);
    if (!outcome.notWritten.empty())
        AlertMaterialsNotWritten(folder, outcome.notWritten);
    else if (!outcome)
        AlertFileNotWritten(folder);
}

// The materials are written back first: the components regenerated after them read the service's materials.
void CMepSettingsDialog::RunResets(bool extrudeContentChanged) {
    if (fDimensionsChanged)
        StoreMaterials();
    if (extrudeContentChanged || fSymbolsChanged || fMediumChanged)
        VWFC::VWObjects::VWMEPComponentObj::ResetAllObjects(fDiscipline);
    else
        ResetComponentsOfChangedTypes();
    if (fLabelsChanged)
        ResetSegmentLabels();
    if (IsElectrical() && !fEditedFamilyTypes.empty()) {
        // No circuit of the edited types means no circuit object to touch; an empty list would reset them
        // all.
        const std::vector<int32_t> circuits = CircuitsOfFamilyTypes(fEditedFamilyTypes);
        if (!circuits.empty())
            VWFC::VWObjects::VWCircuitObj::ResetAll(circuits);
    }
    if (!fChangedLevels.empty())
        if (VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport); systems)
            systems->ResetDevices(fChangedLevels);
    if (fCircuitDisplayChanged)
        VWFC::VWObjects::VWCircuitObj::ResetAll({});
    if (fUnitsChanged)
        ResetSegmentLabels();
}

void CMepSettingsDialog::ResetComponentsOfChangedTypes() {
    if (fEditedFamilyTypes.empty() && sMEPMaterial::CompareVectors(fMaterialsAtSetUp, fMaterials))
        return;
    VWFC::VWObjects::VWMEPComponentObj::ResetObjectsWhere(
        fDiscipline, [this](const VWFC::VWObjects::VWParamAccess& component) {
            return std::ranges::find(fEditedFamilyTypes, component.GetParamString("FamilyType").atoi()) !=
                       fEditedFamilyTypes.end() ||
                   MaterialChanged(fMaterialsAtSetUp, fMaterials, component.GetParamString("Material"));
        });
}

} // namespace VWFC::VWUI
