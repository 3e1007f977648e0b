// The routing tools' sink: choosing the tool, set-up and set-down, the mode bar (Width, Height, Offset,
// Slope, Options) and the defaults of the placeholder type that the mode bar reads and writes.

#include "placeholders/VWToolMEPPlaceholder_EventSink.h"

#include "components/RunModeBar.h"
#include "components/VWPathObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/CRealDialog.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3D.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/ProjectionManager.h"
#include "services/UtilityLayers.h"
#include "services/UtilityNames.h"

#include <algorithm>
#include <cmath>

namespace VWFC::PluginSupport {

using VazavaZerev::Objects::IMEPPlaceholderSupport;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWMEPPlaceholderObj;

namespace {

// DoSetUp reads this host variable into fSavedProgramVariable and DoSetDown writes it back, so a
// change made to it while the tool runs does not outlast the tool.
constexpr int16_t kSavedProgramVariable = 1034;
constexpr int16_t kTraverseForTool = TraversalOptions::AllVisible;
// Offsets this close (mm) show the same pull-down item.
constexpr double kOffsetTolerance = 0.1;

// Host numbers of the mode-bar groups.
enum ModeGroup : size_t {
    // The numbers follow the order in which DoSetUp adds the groups, counted from 1. A group
    // added, removed or moved there needs the same change here, or the calls reach the wrong
    // group.
    kWidthGroup = 1,
    kHeightGroup = 2,
    kOffsetGroup = 3,
    kSlopeGroup = 4,
    kOptionsGroup = 5,
};

// The size of the nominal that the pull-down of the use (widths with `width`, else heights) offers, else the
// first size it offers; a material that offers none for the use gives FindListedSize.
sMEPSize OfferedSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width) {
    // Kept as the fallback while the loop goes on looking for the nominal. With 100, 125 and 160
    // offered, "125" gives 125 at once, while "140" matches none and gives 100.
    const sMEPSize* first = nullptr;
    for (const sMEPSize& size : sizes) {
        if (!IsOfferedSize(sizes, size, width))
            continue;
        if (size.nominal.EqualNoCase(nominal))
            return size;
        if (!first)
            first = &size;
    }
    return first ? *first : FindListedSize(sizes, nominal, width);
}

const char* StringTable(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "PipePlaceHolder";
    case MEP::kDucting:
        return "DuctPlaceHolder";
    case MEP::kElectrical:
        return "CableCarrierPlaceholder";
    default:
        return "";
    }
}

} // namespace

// The universal name is derived once from the discipline and is the key to the default record in
// all later calls. LoadDefaultSettings reads no record when it is empty.
VWToolMEPPlaceholder_EventSink::VWToolMEPPlaceholder_EventSink(IVWUnknown* parent,
                                                               MEP::eDiscipline discipline)
    : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon), fDiscipline(discipline),
      fUniversalName(Utility::GetMEPComponentName(discipline, MEP::kPlaceholder)) {}

VWToolMEPPlaceholder_EventSink::~VWToolMEPPlaceholder_EventSink() = default;

// The materials are loaded before the default settings because LoadDefaultSettings ends in
// LoadDimensions, which looks the material up in fMaterials.
void VWToolMEPPlaceholder_EventSink::Init(const TXString& toolName) {
    CUndoSupport undo(kUndoMethod, "Init");
    gSDK->DeselectAll();
    ReloadMaterials();
    fLocalizedName = TXResStr(StringTable(fDiscipline), "localized_name");
    LoadDefaultSettings(kDefineWithoutDialog);
    InitDefaultTool(toolName, fUniversalName);
}

// Replaces the whole list. fMaterial is a copy and not a reference into the list, so it stays
// valid across a reload.
void VWToolMEPPlaceholder_EventSink::ReloadMaterials() {
    fMaterials = VazavaZerev::Objects::IMEPMaterialSupport::MaterialsOf(fDiscipline);
}

// The mode decides whether the host shows the properties dialog. If the type cannot be defined,
// the family, material and sizes keep their former values, but LoadDimensions still runs and fills
// the pull-downs from them.
void VWToolMEPPlaceholder_EventSink::LoadDefaultSettings(int16_t mode) {
    CUndoSupport undo(kUndoMethod, "");
    if (!fUniversalName.IsEmpty() && gSDK->DefineCustomObject(fUniversalName, mode)) {
        const MCObjectHandle record = gSDK->GetNamedObject(fUniversalName);
        const VWFC::Tools::CGenericParamProvider defaults(record);
        fSettings.family = defaults.GetParamString("Family");
        fSettings.familyType = defaults.GetParamString("FamilyType");
        VWMEPPlaceholderObj::GetDimensions(record, fMaterial.name, fDimension.shape, fDimension.width.nominal,
                                           fDimension.height.nominal);
    }
    LoadDimensions();
}

void VWToolMEPPlaceholder_EventSink::SetDefaultSettings() {
    CUndoSupport undo(kUndoMethod, "");
    const MCObjectHandle record = gSDK->GetNamedObject(fUniversalName);
    // The record is registered for undo before SetDimensions changes it. Reading the defaults back
    // afterwards brings the members and the pull-downs in line with what the record now holds.
    undo.AddBothSwapObject(record);
    VWMEPPlaceholderObj::SetDimensions(record, fMaterial.name, fDimension);
    LoadDefaultSettings(kDefineWithoutDialog);
}

void VWToolMEPPlaceholder_EventSink::LoadDimensions() {
    fMaterial = FindMaterialByName(fMaterials, fMaterial.name);
    // A material without sizes would leave both pull-downs empty, so the first material of the
    // discipline takes its place. With no materials at all, the result of the look-up stays.
    if (fMaterial.sizes.empty() && !fMaterials.empty())
        fMaterial = fMaterials.front();
    // Each size is one its pull-down offers, so that the placeholders are drawn with the sizes shown.
    fDimension.width = OfferedSize(fMaterial.sizes, fDimension.width.nominal, true);
    fDimension.height = OfferedSize(fMaterial.sizes, fDimension.height.nominal, false);

    // Pull-downs and vectors are emptied and refilled together, because item i of a pull-down must
    // be entry i of fWidthSizes or fHeightSizes: DoModeEvent uses the item number as the index.
    gSDK->ClearPullDownModeItems(kWidthGroup);
    gSDK->ClearPullDownModeItems(kHeightGroup);
    fWidthSizes.clear();
    fHeightSizes.clear();
    EnableModeGroup(kHeightGroup, fDimension.shape != MEP::kRound);
    const auto offer = [this](const sMEPSize& size, size_t group, std::vector<sMEPSize>& offered,
                              const TXString& current) {
        AddPullDownModeItem(group, size.nominal);
        offered.push_back(size);
        if (size.nominal == current)
            SetModeGroupValue(group, offered.size() - 1);
    };
    // A nominal that occurs more than once in the material is taken only at its first entry. One
    // size can go into both pull-downs, as width and height are tested separately.
    for (const sMEPSize& size : fMaterial.sizes) {
        if (!IsFirstOfNominal(fMaterial.sizes, size))
            continue;
        if (size.IsListed(true))
            offer(size, kWidthGroup, fWidthSizes, fDimension.width.nominal);
        if (size.IsListed(false))
            offer(size, kHeightGroup, fHeightSizes, fDimension.height.nominal);
    }
}

// The start heights of the discipline's placeholders above the active layer, with 0, each once. A
// placeholder's start height is where its path starts in the drawing.
void VWToolMEPPlaceholder_EventSink::ReloadOffsets() {
    const std::vector<MCObjectHandle> placeholders =
        VWMEPPlaceholderObj::GetAll(fDiscipline, kTraverseForTool);
    const double elevation = Utility::GetLayerElevation(nullptr);
    // The list starts with 0, so it is never empty, even in a drawing without placeholders.
    fKnownOffsets.assign(1, 0.0);
    fKnownOffsets.reserve(placeholders.size() + 1);
    for (const MCObjectHandle placeholder : placeholders) {
        VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(placeholder).GetPolygon(path, true);
        // Heights are kept relative to the active layer: a path starting at 5700 over a layer at
        // 3000 adds 2700. A path without vertices has no start and is passed over.
        if (path.GetVertexCount() > 0)
            fKnownOffsets.push_back(path.GetVertexAt(0).z - elevation);
    }
    // Sorting has to come first, since std::unique removes only neighbouring equals. DoModeEvent
    // also relies on the order when it inserts a custom height.
    std::sort(fKnownOffsets.begin(), fKnownOffsets.end());
    fKnownOffsets.erase(std::unique(fKnownOffsets.begin(), fKnownOffsets.end()), fKnownOffsets.end());
}

void VWToolMEPPlaceholder_EventSink::ReloadOffsetPD() {
    gSDK->ClearPullDownModeItems(kOffsetGroup);
    for (size_t i = 0; i < fKnownOffsets.size(); ++i) {
        AddPullDownModeItem(kOffsetGroup, gSDK->MeasureToText(fKnownOffsets[i], EMeasureKind::Dimension));
        // The loop does not stop at a match, so of several heights within the tolerance the last
        // is selected. If none is near enough, no item is selected here.
        if (std::abs(fOffset - fKnownOffsets[i]) <= kOffsetTolerance)
            SetModeGroupValue(kOffsetGroup, i);
    }
    // Added last, so its item number equals fKnownOffsets.size(), which is how DoModeEvent
    // recognises it.
    AddPullDownModeItem(kOffsetGroup, "Custom");
}

bool VWToolMEPPlaceholder_EventSink::DoSetUp(bool restore, bool withModeBar) {
    fClickedPoints.clear();
    if (const auto service = IMEPPlaceholderSupport::Service()) {
        WorldPt3 first = kUnsetWorldPt3;
        if (service->GetFirstToolPoint(fDiscipline, first)) {
            fClickedPoints.push_back(VWPoint3D(first));
            if (VWFC::Tools::ProjectionManager::ActiveLayerIsPlan())
                fOffset = first.z - Utility::GetLayerElevation(nullptr);
            // The point handed over by the previous route is cleared as soon as it is taken, so it
            // starts one route only.
            service->ClearFirstToolPoint(fDiscipline);
            UpdatePolySnapObject();
        }
    }
    fRememberedHotSpot = 0;
    ManageHotSpots();
    gSDK->GetProgramVariable(kSavedProgramVariable, fSavedProgramVariable);
    LoadDefaultSettings(kDefineWithoutDialog);
    ReloadMaterials();
    if (withModeBar) {
        AddPullDownModeGroup("Width");
        AddPullDownModeGroup("Height");
        AddPullDownModeGroup("Offset");
        AddEditTextModeGroup(GlobalText("Modebar_Slope"), gSDK->NumberToText(fSlope));
        AddButtonModeGroup("Vazavazerev/ModeViewBar/Options.png");
        // Runs after the groups have been added and the materials read again, so that the
        // pull-downs exist and show the current sizes.
        LoadDimensions();
        SetButtonsHelpText(RunModeBar::AlignmentHelpTexts());
    }
    // With `restore` the known heights are kept, including custom ones typed in earlier. Otherwise
    // they are gathered anew from the drawing. The pull-down is filled in both cases.
    if (!restore)
        ReloadOffsets();
    ReloadOffsetPD();
    return true;
}

void VWToolMEPPlaceholder_EventSink::DoSetDown(bool) {
    gSDK->SetProgramVariable(kSavedProgramVariable, fSavedProgramVariable);
    ClearHotSpots();
    // A start point that no set-up has taken is dropped too, so it does not outlive the set-down.
    if (const auto service = IMEPPlaceholderSupport::Service())
        service->ClearFirstToolPoint(fDiscipline);
    ClearAllToolInteractiveObjects();
}

void VWToolMEPPlaceholder_EventSink::DoModeEvent(size_t group, size_t item, size_t previousItem) {
    TXString itemText;
    const auto chosenSize = [&](size_t modeGroup, const std::vector<sMEPSize>& offered, sMEPSize& size) {
        if (!gSDK->GetPullDownModeItem(modeGroup, item, itemText) || item >= offered.size())
            return;
        // The size is copied before SetDefaultSettings runs, because that call clears and refills
        // the vector that `offered` refers to.
        size = offered[item];
        SetDefaultSettings();
    };
    // The event counts groups from 0 and ModeGroup from 1, so event group 0 is kWidthGroup.
    switch (group + 1) {
    case kWidthGroup:
        chosenSize(kWidthGroup, fWidthSizes, fDimension.width);
        break;
    case kHeightGroup:
        chosenSize(kHeightGroup, fHeightSizes, fDimension.height);
        break;
    case kOffsetGroup:
        if (!gSDK->GetPullDownModeItem(kOffsetGroup, item, itemText))
            break;
        if (item == fKnownOffsets.size()) {
            VWFC::VWUI::CRealDialog dialog("Offset", 0, kEditControlDimension);
            if (dialog.RunDialogLayout("") != kDialogResult_OK) {
                // When the dialog is cancelled, the pull-down goes back to the item shown before
                // and fOffset is unchanged.
                SetModeGroupValue(kOffsetGroup, previousItem);
                break;
            }
            fOffset = dialog.GetValue();
            if (std::find(fKnownOffsets.begin(), fKnownOffsets.end(), fOffset) == fKnownOffsets.end()) {
                // The new height goes in at its sorted place: 2800 added to 0, 2700 and 3000
                // becomes item 2, and "Custom" moves from item 3 to 4. ReloadOffsetPD then
                // rebuilds the items and selects the new one.
                fKnownOffsets.insert(std::upper_bound(fKnownOffsets.begin(), fKnownOffsets.end(), fOffset),
                                     fOffset);
                ReloadOffsetPD();
            }
        } else if (item < fKnownOffsets.size()) {
            fOffset = fKnownOffsets[item];
        }
        break;
    case kSlopeGroup:
        RunModeBar::ReadNumber(kSlopeGroup, fSlope);
        break;
    case kOptionsGroup: {
        CUndoSupport undo(kUndoMethod, "MEP Placeholder Properties");
        LoadDefaultSettings(kDefineWithDialog);
        // LoadDefaultSettings refreshes the size pull-downs but not the slope, so its text is
        // written here from fSlope.
        gSDK->SetModeGroupText(kSlopeGroup, gSDK->NumberToText(fSlope));
        break;
    }
    default:
        break;
    }
}

// Opens the same properties dialog as the Options button and reloads the mode bar's sizes from the
// record.
void VWToolMEPPlaceholder_EventSink::DoDoubleClick() {
    LoadDefaultSettings(kDefineWithDialog);
}

TXString VWToolMEPPlaceholder_EventSink::GetCursorSpecifier() {
    return VWToolDefault_EventSink::GetCursorSpecifier();
}

void VWToolMEPPlaceholder_EventSink::GenericStateChange() {}

} // namespace VWFC::PluginSupport
