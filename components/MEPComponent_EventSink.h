#pragma once
// The event sink shared by the pipe, duct and cable-carrier component objects. The object definitions make
// it through one derived class per discipline, which only sets the discipline; the host keeps one sink per
// component type and hands it each event's object. On a regenerate event it builds the component's
// wrapper, hands it the discipline's materials and recalculates and redraws it. It declares the type's
// extended properties, names the discipline's tool, keeps worksheets off the parameters that decide the
// component, fills the component's context menu and runs its items
// (MEPComponent_EventSinkMenu.cpp), and keeps the connected runs together when a component is dragged
// (MEPComponent_EventSinkDrag.cpp).

#include "components/MEPAdjacency.h"
#include "components/PathContextMenu.h"
#include "definitions/MEPTypes.h"
#include "host/ParametricEventSink.h"
#include "host/VWPoint3D.h"

#include <vector>

namespace Zeruzid {

class MEPComponent_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    MEPComponent_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline);

    // Regenerates the object; 0 and nothing else for an object that gets no wrapper.
    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override;
    // False for the parameters that decide what a component is and carries ("ComponentType", "Flow",
    // "AdditionalFlow", "Material", "strFamily", "strFamilyType"; letter case ignored).
    bool AllowWorksheetEdit(const TXString& parameterName) override;

    // The separator, the five items (select upwards, select downwards, reverse, divide slope, apply slope)
    // and a closing separator; nothing without a provider.
    void OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) override;
    // Runs the chosen item: 0 after divide slope and apply slope, the chosen id unchanged for an id of no
    // item.
    EventResult OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) override;

    // Files the neighbours that follow the drag: segment groups in line with the drag (not selected) to
    // stretch, every other component reached to move; draws them moved as feedback. Answers the result the
    // message carries.
    EventResult OnDrag(const ParametricMessage& message) override;
    // On the move that ends a drag, moves and stretches what the drag filed, when it filed anything to
    // stretch; every state empties the drag's filing.
    EventResult OnAddState(const ParametricObjectState& state) override;

    // Whether the neighbour's path, as its matrix places it in the layer, runs along the direction (|dot|
    // of the direction and the path's unit direction at least 1 - 1e-9: parallel for a unit direction, at
    // least 1 mm along the path for an offset); `sameSense` then tells whether they point the same way, and
    // is left alone otherwise.
    static bool IsInDirection(const sAdjacentComponent& record, const VWFC::Math::VWPoint3D& direction,
                              bool& sameSense);

    // What the last drag filed.
    bool DragPending() const { return fDragPending; }
    const std::vector<MCObjectHandle>& ObjectsToMove() const { return fObjectsToMove; }
    const std::vector<sAdjacentComponent>& ComponentsToStretch() const { return fComponentsToStretch; }
    int32_t LastStateType() const { return fLastState; }

protected:
    MEP::eComponentType fComponentType = MEP::kComponentNone; // as the factory last identified it
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    int32_t fLastState = -1; // type of the last object state received

private:
    // Appends the handle unless the list holds it; true when appended.
    static bool AddToList(MCObjectHandle object, std::vector<MCObjectHandle>& list);
    // The components met by the object other than `from`, then those WalkBeyond finds beyond them.
    std::vector<sAdjacentComponent> GetNextAdjacent(MCObjectHandle object, MCObjectHandle from,
                                                    std::vector<MCObjectHandle>& visited,
                                                    const VWFC::Math::VWPoint3D& direction);
    // Beyond each component met (reached from `from`) that is visited for the first time and does not run
    // along the direction: what GetNextAdjacent finds from it. A component running along the drag keeps
    // its far end, so the walk stops there.
    std::vector<sAdjacentComponent> WalkBeyond(const std::vector<sAdjacentComponent>& met,
                                               MCObjectHandle from, std::vector<MCObjectHandle>& visited,
                                               const VWFC::Math::VWPoint3D& direction);
    // Files the neighbour to stretch or to move and draws it moved by the offset.
    void DrawDragLine(const sAdjacentComponent& record, const WorldPt3& offset,
                      const VWFC::Math::VWPoint3D& direction);

    PathContextMenu fMenu;    // the ids the host gave the menu items
    bool fDragPending = true; // the last drag filed a component to stretch (true before any drag)
    std::vector<MCObjectHandle> fObjectsToMove;
    std::vector<sAdjacentComponent> fComponentsToStretch;
};

} // namespace Zeruzid
