#pragma once
// The circuit object of an electrical circuit: the "QV_ElectricalCircuit" object that draws the circuit over
// its devices. Every circuit has at most one; it is made on demand when the circuit's family type has
// "CreateCircuits" set. The lookups ask the host for the circuit objects, or those naming the circuits, which
// it finds without a walk of the drawing; nothing is kept between them.

#include "definitions/Systems.h"
#include "host/HostTypes.h"
#include "host/VWParametricObj.h"
#include "host/VWPoint2D.h"
#include "host/VWPolygon2DObj.h"

#include <cstdint>
#include <map>
#include <vector>

namespace VWFC::Definitions {
class ElectricalSettings;
}

namespace VazavaZerev::Objects {
class IMEPSystemSupport;
}

namespace VWFC::VWObjects {

namespace CircuitDrawing {
struct DrawFrame;
}

class VWCircuitObj : public VWParametricObj {
public:
    // Reads "SystemID", "RefreshControlpoints" and "AutoAlignTag" where the object has them.
    explicit VWCircuitObj(MCObjectHandle object);
    virtual ~VWCircuitObj() = default;

    // Loads the circuit (a number of poles stored outside its range written back as read, and reported) and
    // its family type's settings, writes "Type" and, when the family type fixes the
    // tag alignment, "AutoAlignTag" and "TagAlignment"; with `redraw` then regenerates the contents in 2D
    // plan. Always 0.
    virtual int32_t RecalculateObject(bool redraw);
    // Regenerates the contents from the loaded circuit: a tag per connector, the circuit lines with their
    // tick marks, the control points and the selection group (tags, leaders, lines). An object whose
    // circuit is not valid is emptied. Always 0.
    virtual int32_t ReDrawObject();

    // Appends the tick-mark symbol names of one digit of the tick-mark order: 1 a hot wire per pole, 2 the
    // neutral wire when the circuit has one, 3 the ground wire when it has one, nothing for another digit.
    static void FillTickmarkOrder(std::vector<TXString>& names,
                                  const VWFC::Definitions::ElectricalSettings& settings,
                                  const VWFC::Definitions::sSystem& circuit, int32_t digit);
    // A new open polyline from start to end shaped by the circuit type: straight through the midpoint,
    // squared along y then x, or curved (hidden too) through an arc vertex bowed toward the centre.
    VWPolygon2DObj CreateCircuitLine(const VWFC::Math::VWPoint2D& start, const VWFC::Math::VWPoint2D& end,
                                     const VWFC::Math::VWPoint2D& centre) const;

    int32_t GetSystemIndex() const { return fSystemIndex; }
    // The system id the circuit object draws, -1 for none, read without building a wrapper: what a search
    // among every circuit object of the drawing asks of each.
    static int32_t SystemIndexOf(MCObjectHandle object);
    void SetSystemIndex(int32_t systemId);
    // True makes the next regeneration put the object's control points back on its devices.
    void SetRefreshControlpoints(bool refresh);

    // Whether circuits of the family type are drawn by circuit objects ("CreateCircuits").
    static bool CreatesCircuits(int32_t familyType);
    // The circuit objects of the drawing, in the host's traversal order.
    static std::vector<MCObjectHandle> GetCircuitObjects();
    // The circuit objects of the system ids, the first naming each in traversal order, by system id; none
    // for -1. The host answers from its index of the circuit objects by "SystemID": the cost follows the
    // objects found, not the circuit objects of the drawing.
    static std::map<int32_t, MCObjectHandle> FindCircuitObjects(const std::vector<int32_t>& systemIds);
    // The circuit object of the circuit with that system id: the first one naming it, else a new one when
    // the family type has "CreateCircuits" set; null for system id -1 (without searching) and otherwise.
    static MCObjectHandle GetCircuitObject(int32_t familyType, int32_t systemId);
    // The object regenerated with its control points put back on its devices, recorded into the undo event
    // that is open. Callers switch to 2D plan, where circuit objects draw.
    static void Redraw(MCObjectHandle object);
    // A new circuit object of the circuit at the origin of the active layer, "SystemID" set, not selected,
    // and reset; null when there is no active layer or the host makes no such object.
    static MCObjectHandle Create(int32_t systemId);
    // Under the undo event that is open and in 2D plan: with no ids, every circuit object is reset; with
    // ids, the objects of those circuits are reset when their family type draws circuits and deleted when
    // it does not. Objects of other circuits stay untouched.
    static void ResetAll(const std::vector<int32_t>& systemIds);

private:
    // The contents of a valid circuit: tags, control points, lines and tick marks.
    void DrawCircuit(CircuitDrawing::DrawFrame& frame, VazavaZerev::Objects::IMEPSystemSupport& systems);
    // The circuit lines between the device points, a chain without hubs, else a star round the hubs (indexes
    // into the points), each with a copy of the tick marks when there are some.
    void DrawLines(const CircuitDrawing::DrawFrame& frame, const std::vector<VWFC::Math::VWPoint2D>& points,
                   const std::vector<size_t>& hubs, MCObjectHandle tickmarks) const;

    VWFC::Definitions::sSystem fCircuit;
    // 0 hidden, 1 straight, 2 squared, 3 curved.
    int32_t fCircuitType = 3;
    int32_t fSystemIndex = -1;
    bool fRefreshControlpoints = false;
    bool fAutoAlignTag = false;
};

} // namespace VWFC::VWObjects
