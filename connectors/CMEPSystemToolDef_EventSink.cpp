/*
 * Runs the set-up, mode bar and commands of a tool that works on one active system of its
 * discipline. The sink holds a copy of that system with its members and, for the electrical
 * discipline, the panels on offer; the systems service owns the original. A choice, edit, removal
 * or panel assignment goes through a service first, and the copy follows when it succeeds.
 * ShowSystem then brings the mode bar in line where the system was chosen, edited or removed, so
 * the members and panels must be up to date before it runs.
 */
#include "connectors/CMEPSystemToolDef_EventSink.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/VWDeviceObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityView.h"

#include <algorithm>

namespace Zeruzid {

namespace {

using VazavaZerev::Objects::IElectricalSystemSupport;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFTSettings_Electrical;
using VWFC::Definitions::Systems;

// The host numbers the mode-bar groups from 1.
size_t HostGroup(size_t group) {
    // The panel group, 3 in the sink's own count, is 4 for the host. Mode events compare with the
    // sink's count, so the shift belongs only in calls to the host.
    return group + 1;
}

TXString SystemText(const char* key) {
    return TXResStr("MEPSystem", key);
}

} // namespace

CMEPSystemToolDef_EventSink::CMEPSystemToolDef_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline)
    : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon), fDiscipline(discipline) {}

void CMEPSystemToolDef_EventSink::Init(const TXString& toolName) {
    VWToolDefault_EventSink::Init(toolName);
    gSDK->DeselectAll();
    fMode = kAddEquipment;
    fHoveredEquipment = nullptr;
}

bool CMEPSystemToolDef_EventSink::DoSetUp(bool restore, bool withModeBar) {
    CUndoSupport undo(kUndoMethod, "Init");
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    // With restore set, the system, members and panels the sink already holds stay as they are.
    // Otherwise the system is fetched first, because the members are read from it, and the members
    // before SelectEquipment, which selects whatever fMembers holds.
    if (service && !restore) {
        fActiveSystem = service->GetActiveSystem(fDiscipline);
        ReadMembers();
        // Only a circuit is assigned to a panel: the panels are not looked for otherwise.
        if (fDiscipline == MEP::kElectrical)
            fPanels = VWFC::VWObjects::VWPanelObj::GetPanels(fActiveSystem);
        SelectEquipment();
    }
    SetHelpLine();
    if (withModeBar)
        BuildModeBar();
    return true;
}

void CMEPSystemToolDef_EventSink::DoSetDown(bool) {
    fColors.Restore();
    gSDK->ClearToolHighlighting();
    fHoveredEquipment = nullptr;
}

ToolStatus CMEPSystemToolDef_EventSink::GetStatus() {
    return kToolStatus_OnePoint;
}

void CMEPSystemToolDef_EventSink::HandleComplete() {}

void CMEPSystemToolDef_EventSink::DoDoubleClick() {
    SelectSystem();
}

bool CMEPSystemToolDef_EventSink::OnRefreshModeBar() {
    SetCounter();
    return true;
}

// The groups must be added in the order of the ModeGroup values, since the host addresses them by
// number. ShowSystem comes last because it fills and enables groups that must exist by then.
void CMEPSystemToolDef_EventSink::BuildModeBar() {
    AddButtonModeGroup("Zeruzid/Images/ModeViewBar/Classes.png");
    AddRadioModeGroup(fMode, {"Zeruzid/Images/ModeViewBar/2DReshape_Button3.png",
                              "Zeruzid/Images/ModeViewBar/2DReshape_Button4.png",
                              "Zeruzid/Images/ModeViewBar/LookAtWorkingPlane.png",
                              "Zeruzid/Images/ModeViewBar/cancel_formula.png"});
    AddEditTextModeGroup("Components", "");
    AddPullDownModeGroup("Panel");
    AddButtonModeGroup("Zeruzid/Images/ModeViewBar/Databar_options.png");
    // The counter is an edit field used for display; disabling it keeps the user from typing into
    // it.
    EnableModeGroup(HostGroup(kGroupCounter), false);
    SetButtonsHelpText({SystemText("SelectSystem_Help"), SystemText("AddEquipment_Help"),
                        SystemText("RemoveEquipment_Help"), SystemText("ViewEquipment_Help"),
                        SystemText("RemoveSystem_Help"),
                        "Assigned to panel:", SystemText("EditSystem_Help")});
    ShowSystem();
}

// Item 0 of the electrical tool's pull-down takes the circuit off its panel; then the panels it may take,
// the circuit's own chosen.
void CMEPSystemToolDef_EventSink::ShowSystem() {
    SetHelpLine();
    const bool valid = fActiveSystem.IsValid();
    if (fDiscipline == MEP::kElectrical) {
        // The list is emptied first because this method runs again after each change of system,
        // and the panels would otherwise be appended a second time.
        gSDK->ClearPullDownModeItems(HostGroup(kGroupPanel));
        AddPullDownModeItem(HostGroup(kGroupPanel), "<<Assign to Panel>>");
        for (const MEP::Electrical::sPanel& panel : fPanels)
            AddPullDownModeItem(HostGroup(kGroupPanel), panel.name);
        const auto panel =
            std::ranges::find(fPanels, fActiveSystem.panelId, &MEP::Electrical::sPanel::panelId);
        // Item 0 is the entry for no panel, so a panel's item is its index plus 1: the circuit's
        // panel at index 2 selects item 3. An invalid system, or a panel that is not listed,
        // selects item 0.
        SetModeGroupValue(HostGroup(kGroupPanel),
                          valid && panel != fPanels.end() ? size_t(panel - fPanels.begin()) + 1 : 0);
    }
    SetCounter();
    EnableModeGroup(HostGroup(kGroupMode), valid);
    EnableModeGroup(HostGroup(kGroupPanel), valid);
    EnableModeGroup(HostGroup(kGroupEdit), valid);
}

void CMEPSystemToolDef_EventSink::SetHelpLine() {
    gSDK->SetModeBarHelpText(Systems::GetSystemString(fDiscipline, fActiveSystem));
}

int32_t CMEPSystemToolDef_EventSink::MaxComponents() const {
    if (fDiscipline != MEP::kElectrical || !fActiveSystem.IsValid())
        return 0;
    sFTSettings_Electrical settings;
    FamilyTypes::GetSettings(fActiveSystem.familyType, settings);
    // A negative limit is treated as 0, which SetCounter reads as no limit.
    return std::max(settings.maxComponents, 0);
}

bool CMEPSystemToolDef_EventSink::CreatesCircuits() const {
    if (fDiscipline != MEP::kElectrical)
        return false;
    sFTSettings_Electrical settings;
    FamilyTypes::GetSettings(fActiveSystem.familyType, settings);
    return settings.createCircuits;
}

int64_t CMEPSystemToolDef_EventSink::GetDeviceCount() const {
    if (fDiscipline != MEP::kElectrical)
        return static_cast<int64_t>(fMembers.size());
    return static_cast<int64_t>(VWFC::VWObjects::VWDeviceObj::GetDeviceCount(fMembers, fActiveSystem.family));
}

void CMEPSystemToolDef_EventSink::SetCounter() {
    // Five counted devices with a limit of 12 show as "5/12"; without a limit the text is just
    // "5".
    TXString counter = TXString::ToStringInt(GetDeviceCount());
    if (const int32_t limit = MaxComponents(); limit > 0)
        counter += "/" + TXString::ToStringInt(limit);
    gSDK->SetModeGroupText(HostGroup(kGroupCounter), counter);
}

void CMEPSystemToolDef_EventSink::SelectEquipment() {
    CUndoSupport undo;
    gSDK->DeselectAll();
    for (MCObjectHandle member : fMembers) {
        // The member is recorded before its selection changes, so that an undo can take the
        // selection back.
        undo.AddUndoDeselectObj(member);
        gSDK->SetSelected(member, true);
    }
    Utility::RefreshView();
}

void CMEPSystemToolDef_EventSink::ReadMembers() {
    // The change count is taken before the members are read, so a drawing change during the read
    // still differs from it and makes FollowMembers read again.
    fMembersRead = gSDK->GetDrawingChangeCount();
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    fMembers =
        service ? service->GetSystemEquipment(fDiscipline, fActiveSystem) : std::vector<MCObjectHandle>();
}

void CMEPSystemToolDef_EventSink::FollowMembers() {
    // Comparing counts keeps this cheap enough to call often: the record is read again only after
    // the drawing has changed.
    if (gSDK->GetDrawingChangeCount() != fMembersRead)
        ReadMembers();
}

void CMEPSystemToolDef_EventSink::SelectSystem() {
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    if (!service)
        return;
    if (service->SelectSystem(fDiscipline))
        fActiveSystem = service->GetActiveSystem(fDiscipline);
    // This runs even when the chooser reports no choice; the system then stays the same, but its
    // members, selection and panels are renewed.
    ReadMembers();
    SelectEquipment();
    if (fDiscipline == MEP::kElectrical)
        fPanels = VWFC::VWObjects::VWPanelObj::GetPanels(fActiveSystem);
    ShowSystem();
}

void CMEPSystemToolDef_EventSink::Edit() {
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    if (!service)
        return;
    CUndoSupport undo(kUndoMethod, "Edit system");
    // The copy and the mode bar are renewed only after the service reports an edit. Members and
    // panels are not read again here.
    if (service->EditActiveSystem(fDiscipline)) {
        fActiveSystem = service->GetActiveSystem(fDiscipline);
        ShowSystem();
    }
}

void CMEPSystemToolDef_EventSink::DoModeEvent(size_t group, size_t item, size_t previousItem) {
    switch (group) {
    case kGroupSystem:
        SelectSystem();
        gSDK->RefreshModeBar();
        break;
    case kGroupMode:
        // These two items act once and must not stay chosen. If the user was removing equipment
        // (1) and presses the view item (2), both fMode and the button go back to 1 before the
        // command runs, so the next click still removes equipment.
        if (item == kViewEquipment || item == kRemoveSystem) {
            fMode = previousItem;
            SetModeGroupValue(HostGroup(kGroupMode), previousItem);
            if (item == kViewEquipment)
                ViewMembers();
            else
                RemoveSystem();
        } else {
            fMode = item;
        }
        break;
    case kGroupPanel:
        AssignPanel(item, previousItem);
        break;
    case kGroupEdit:
        Edit();
        break;
    default:
        break;
    }
}

void CMEPSystemToolDef_EventSink::ViewMembers() {
    // Without members there is no frame to centre on, so the view stays where it is.
    if (fMembers.empty())
        return;
    // The picture must follow the current members before its frame is asked for, or the centre
    // would be that of an earlier set.
    fPicture.Follow(fMembers);
    const VWFC::Math::VWPoint2D center = fPicture.Frame().GetCenter();
    gSDK->SetViewCenter(WorldPt{center.x, center.y});
}

// A refusal ("No" to the question, or no stored system to remove) leaves the tool on its system and
// members, and no undo step.
void CMEPSystemToolDef_EventSink::RemoveSystem() {
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    if (service) {
        CUndoSupport undo(kUndoMethod, "Remove system");
        // The circuit as stored leaves its panel's sums: its loads are read while it holds its members.
        VWFC::VWObjects::VWPanelObj::LoadsChange loads;
        if (VWFC::Definitions::sSystem circuit;
            fDiscipline == MEP::kElectrical && Systems::Get(fDiscipline, uint32_t(fActiveSystem.id), circuit))
            loads.MoveCircuit(circuit, circuit.panelId, -1);
        if (service->RemoveActiveSystem(fDiscipline)) {
            // The panel sums change only once the removal has succeeded, using the loads collected
            // beforehand; after a refusal the collected change is simply dropped.
            VWFC::VWObjects::PanelLoadsBatch::Change(loads);
            // The members belonged to the removed system, so they are cleared before ShowSystem
            // counts them.
            fMembers.clear();
            fActiveSystem = service->GetActiveSystem(fDiscipline);
            if (fDiscipline == MEP::kElectrical)
                fPanels = VWFC::VWObjects::VWPanelObj::GetPanels(fActiveSystem);
            ShowSystem();
        } else {
            undo.SetState(false);
        }
    }
    gSDK->RefreshModeBar();
}

// Item 0 takes the circuit off its panel, item k puts it on the k-th panel listed. The systems service's
// active circuit takes the panel too, so that the next set-up and an edit of the circuit keep it. A refusal
// (the service's own alert) leaves no undo step; it, or no service, puts the pull-down back on the
// circuit's panel.
void CMEPSystemToolDef_EventSink::AssignPanel(size_t item, size_t previousItem) {
    VCOMPtr<IElectricalSystemSupport> panels(IID_IElectricalSystemSupport);
    // Item numbers run one past the panel indexes, so an item equal to the list's size is valid:
    // with three panels, item 3 is the last panel and item 4 is refused.
    if (!panels || item > fPanels.size()) {
        SetModeGroupValue(HostGroup(kGroupPanel), previousItem);
        return;
    }
    // A panel id of -1 stands for no panel. Item 2 takes the panel at index 1.
    const int32_t panelId = item == 0 ? -1 : fPanels[item - 1].panelId;
    // The circuit as stored: an undo or another command may have moved it since the tool read it.
    VWFC::Definitions::sSystem circuit = fActiveSystem;
    VWFC::Definitions::Systems::Get(fDiscipline, uint32_t(fActiveSystem.id), circuit);
    CUndoSupport undo(kUndoMethod, "Assign panel");
    if (panels->AssignCircuitToPanel(circuit, panelId) != IElectricalSystemSupport::kDone) {
        undo.SetState(false);
        // The host already shows the new item, so it has to be set back to match the unchanged
        // circuit.
        SetModeGroupValue(HostGroup(kGroupPanel), previousItem);
        return;
    }
    // The panel being left comes from the stored circuit and is kept apart, because the next two
    // lines replace the sink's copy and its panel id, while the load change below needs both the
    // old and the new panel.
    const int32_t leftPanel = circuit.panelId;
    fActiveSystem = circuit;
    fActiveSystem.panelId = panelId;
    if (VCOMPtr<IMEPSystemSupport> systems(IID_IMEPSystemSupport); systems)
        systems->SetActiveSystem(fDiscipline, fActiveSystem);
    // The circuit's loads leave the sums of the panel it was on and join those of its new panel.
    if (fDiscipline == MEP::kElectrical) {
        VWFC::VWObjects::VWPanelObj::LoadsChange loads;
        loads.MoveCircuit(fActiveSystem, leftPanel, panelId);
        VWFC::VWObjects::PanelLoadsBatch::Change(loads);
    }
}

} // namespace Zeruzid
