#pragma once
// The event sink of the routing placeholders: a regenerate event builds the full wrapper on the object and
// regenerates it; when the host defines the type it declares the type's extended properties; asked for its
// tool, it names the discipline's placeholder tool. It fills the placeholder's context menu and runs its
// slope items (MEPPlaceholder_EventSinkMenu.cpp), and keeps the route joined while a placeholder is
// dragged (MEPPlaceholder_EventSinkDrag.cpp). The three placeholder types each hand out a sink of their
// discipline.

#include "components/PathContextMenu.h"
#include "definitions/MEPTypes.h"
#include "host/ParametricEventSink.h"
#include "host/VWPoint3D.h"
#include "host/VWPolygon3D.h"
#include "placeholders/PlaceholderRecords.h"

#include <unordered_map>
#include <vector>

namespace Zeruzid {

class MEPPlaceholder_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    // A placeholder joined to the dragged run at an angle, stretched so that it stays joined: its vertex
    // moves to the point (world coordinates); the path is the placeholder's world path with that vertex
    // moved, raised by the active layer's elevation, as the feedback shows it.
    struct sVertexMove {
        MCObjectHandle object = nullptr;
        size_t vertex = 0;
        WorldPt3 point;
        VWFC::Math::VWPolygon3D path;
    };
    // What one drag message filed for the move that ends the drag.
    struct sDragState {
        MCObjectHandle dragged = nullptr; // the object of the drag message
        bool moveWith = true; // the run has an angled joint: its members move and the joined ones stretch
        std::vector<MCObjectHandle> movedAlong; // the run's other placeholders
        std::vector<sVertexMove> vertexMoves;
    };

    MEPPlaceholder_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline)
        : VWParametric_EventSink(parent), fDiscipline(discipline) {}

    // The wrapper's result: 0, or -2 for a degenerate path.
    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override;

    // The separator, the five items (select upwards, select downwards, the host's reverse, divide slope,
    // apply slope) and a closing separator; nothing without a provider.
    void OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) override;
    // Divide slope and apply slope change the path and answer 0; the other items do nothing and answer
    // the chosen id, as does an id of no item.
    EventResult OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) override;

    // While the host's drag state is 1: marks the crossings the dragged placeholder makes, files its
    // straight run to move along and the placeholders joined to the run at an angle to stretch, and draws
    // them where they will be (green when the run has such a joint, red otherwise). Answers the result the
    // message carries.
    EventResult OnDrag(const ParametricMessage& message) override;
    // On the move of the dragged placeholder that ends a drag: moves and stretches what the drag filed when
    // the run has an angled joint, and cuts the dragged and the crossed placeholders at the marked
    // crossings, in the open undo event. Every state empties the drag's filing, so a move of another
    // object after a cancelled drag applies nothing of it.
    EventResult OnAddState(const ParametricObjectState& state) override;

    // The crossing marks of the dragged placeholder shifted by the offset; fills the crossing list.
    void DrawSmartSnap(const VWFC::Math::VWPoint3D& offset);
    // The object's world path shifted by the offset, edge by edge, as feedback lines.
    static void DragLine(MCObjectHandle object, const VWFC::Math::VWPoint3D& offset);
    // Moves every placeholder of the placeholder's straight run (the dragged one too when the run leads
    // back to it) by the offset; nothing for an offset of no length or an object that is no placeholder.
    static void OnMove(MCObjectHandle object, const VWFC::Math::VWPoint3D& offset);

    // What the last drag message filed, and what the sink keeps between the messages of a drag.
    const sDragState& DragState() const { return fDrag; }
    const std::vector<VWFC::VWObjects::sIntersection>& Crossings() const { return fCrossings; }
    MCObjectHandle TrackedObject() const { return fTrackedObject; }
    int32_t LastStateType() const { return fLastState; }

protected:
    MEP::eDiscipline fDiscipline;

private:
    // Files the vertex moves of a placeholder (or connector) `other` joined to the run; true when it lists
    // a placeholder of the run. `runPlaces` maps the internal index of each placeholder of the run to its
    // place in the run.
    bool FileStretches(MCObjectHandle other, const std::vector<MCObjectHandle>& run,
                       const std::unordered_map<int32_t, size_t>& runPlaces,
                       const VWFC::Math::VWPoint3D& offset, double elevation);
    // Applies the moves and stretches of a drag ended by the move.
    static void ApplyDrag(const sDragState& drag, const WorldPt3& move, double elevation);

    int32_t fLastState = -1; // the type of the last object state received
    PathContextMenu fMenu;   // the ids the host gave the menu items
    sDragState fDrag;
    std::vector<VWFC::VWObjects::sIntersection>
        fCrossings; // two per crossing: the dragged one's, the crossed one's
    MCObjectHandle fTrackedObject =
        nullptr; // under the cursor when a crossing lies at an end of the dragged one
};

class PipePlaceholder_EventSink : public MEPPlaceholder_EventSink {
public:
    explicit PipePlaceholder_EventSink(IVWUnknown* parent) : MEPPlaceholder_EventSink(parent, MEP::kPiping) {}
};

class DuctPlaceholder_EventSink : public MEPPlaceholder_EventSink {
public:
    explicit DuctPlaceholder_EventSink(IVWUnknown* parent)
        : MEPPlaceholder_EventSink(parent, MEP::kDucting) {}
};

class CableCarrierPlaceholder_EventSink : public MEPPlaceholder_EventSink {
public:
    explicit CableCarrierPlaceholder_EventSink(IVWUnknown* parent)
        : MEPPlaceholder_EventSink(parent, MEP::kElectrical) {}
};

} // namespace Zeruzid
