#pragma once
// The event sink shared by the three system tools (pipe, duct, electrical): with it the user chooses or
// edits the active system of the tool's discipline, clicks equipment (and electrical devices) to add it to
// the system or take it out, looks at the members, removes the system and, with the electrical tool,
// assigns the circuit to a panel. While the tool is active the members are selected and the tool draws a
// frame round them and lines joining them.
//
// The active system lives in the systems service; the sink works on a copy taken at set-up and renewed
// after a choice, an edit or a removal. Set-up, mode bar and mode events: CMEPSystemToolDef_EventSink.cpp;
// hovering, cursor and clicks: CMEPSystemToolHover.cpp; drawing: CMEPSystemToolDraw.cpp, from the members'
// picture kept between redraws (SystemMembersPicture.h).

#include "connectors/SystemMembersPicture.h"
#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "host/VWToolDefault_EventSink.h"
#include "services/DrawColors.h"

#include <vector>

namespace Zeruzid {

class CMEPSystemToolDef_EventSink : public VWFC::PluginSupport::VWToolDefault_EventSink {
public:
    // The mode-bar groups as the sink counts them (the host counts from 1).
    enum ModeGroup : size_t {
        kGroupSystem = 0,
        kGroupMode = 1,
        kGroupCounter = 2,
        kGroupPanel = 3,
        kGroupEdit = 4
    };
    // The items of the mode group; the last two are momentary commands, never kept as the mode.
    enum Mode : size_t { kAddEquipment = 0, kRemoveEquipment = 1, kViewEquipment = 2, kRemoveSystem = 3 };

    CMEPSystemToolDef_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline);

    void Init(const TXString& toolName) override;
    bool DoSetUp(bool restore, bool withModeBar) override;
    void DoSetDown(bool restore) override;
    TXString GetCursorSpecifier() override;
    ToolStatus GetStatus() override;
    void PointAdded() override;
    void Draw(IToolDrawProvider& provider) override;
    void MouseMove() override;
    void HandleComplete() override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void DoDoubleClick() override;
    bool OnRefreshModeBar() override;

    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    const VWFC::Definitions::sSystem& GetSystem() const { return fActiveSystem; }
    const std::vector<MCObjectHandle>& GetMembers() const { return fMembers; }
    size_t GetMode() const { return fMode; }

private:
    // Selects the members alone, recorded into the undo event that is open, and redraws the view.
    void SelectEquipment();
    // Selects the equipment when it is a member, else deselects it, recorded into the undo event that is
    // open, and redraws the view.
    void SelectAsMember(MCObjectHandle equipment);
    // The members counted: every entry, or for the electrical tool the devices that count in the system's
    // family.
    int64_t GetDeviceCount() const;
    // Writes the member counter, with "/" and the circuit's limit for an electrical circuit that has one.
    void SetCounter();
    // Runs the system chooser; then reloads the members (and the electrical tool's panels).
    void SelectSystem();
    void Edit();
    void BuildModeBar();
    // The mode bar follows the active system whenever it changes: the help line shows it, the electrical
    // tool's panel pull-down lists the panels it may take with its own chosen, the counter counts its
    // members, and the mode, panel and edit groups are enabled while it is valid.
    void ShowSystem();
    void SetHelpLine();
    // The device limit of the electrical system's family type; 0 for none or another discipline.
    int32_t MaxComponents() const;
    bool CreatesCircuits() const;
    bool IsMember(MCObjectHandle object) const;
    // In remove mode the object must be a member, in add mode it must not be; no other mode passes.
    bool PassesMembershipTest(MCObjectHandle object) const;
    bool IsEquipmentName(MCObjectHandle object) const;
    // The highlight colour for an object passing the membership test.
    TRGBColor HoverColor(MCObjectHandle object) const;
    bool HasFreeConnector(MCObjectHandle object) const;
    // Centres the view on the members' frame.
    void ViewMembers();
    void RemoveSystem();
    void AssignPanel(size_t item, size_t previousItem);
    // The electrical system's circuit object regenerated, recorded into the undo event that is open.
    void ResetCircuit();
    // Reads the members of the active system from its record.
    void ReadMembers();
    // Reads them again when the drawing changed since (an undo, a delete, another command), so that the tool
    // never acts on or draws a member the record no longer lists.
    void FollowMembers();

    std::vector<MEP::Electrical::sPanel> fPanels;
    MCObjectHandle fHoveredEquipment = nullptr;
    size_t fMode = kAddEquipment;
    VWFC::Definitions::sSystem fActiveSystem;
    CDrawColorManagement fColors;
    std::vector<MCObjectHandle> fMembers;
    // The drawing's change count when the members were read from the system's record.
    uint64_t fMembersRead = 0;
    SystemMembersPicture fPicture;
    MEP::eDiscipline fDiscipline;
};

} // namespace Zeruzid
