#pragma once
// The pieces a circuit object is drawn from: where a tag stands for an alignment code, which devices the
// circuit lines join, the tick-mark group and where its copies stand on a line.

#include "definitions/Systems.h"
#include "host/HostTypes.h"
#include "host/VWPoint2D.h"
#include "host/VWRectangle2D.h"
#include "host/VWTransformMatrix.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace VWFC::VWObjects::CircuitDrawing {

// Host text justification (1 left, 2 centre, 3 right) and vertical alignment (1 top, 3 centre, 5 bottom).
inline constexpr int16_t kJustifyLeft = 1;
inline constexpr int16_t kJustifyCentre = 2;
inline constexpr int16_t kJustifyRight = 3;
inline constexpr int16_t kAlignTop = 1;
inline constexpr int16_t kAlignCentre = 3;
inline constexpr int16_t kAlignBottom = 5;

// Where a tag stands for a tag alignment code: an anchor of the device's plan box and the text alignment
// that keeps the tag outside the box on that side. A code outside 11-13, 21-23, 31-33 names no anchor and
// centres the text.
struct TagAnchor {
    bool hasAnchor = false;
    VWFC::Math::VWPoint2D anchor;
    int16_t justification = kJustifyCentre;
    int16_t verticalAlignment = kAlignCentre;
};
TagAnchor AnchorForCode(int32_t code, const VWFC::Math::VWRectangle2D& box);

// A circuit line from one device point to another, as indexes into the device points.
using Joins = std::vector<std::pair<size_t, size_t>>;
// Chain layout: from the farthest point from the origin down, each point joins its nearest point among
// those not farther from the origin.
Joins ChainJoins(const std::vector<VWFC::Math::VWPoint2D>& points);
// Star layout: every point that is not a hub joins its nearest hub, in point order; hubs in the given
// order, the first of equal distances winning.
Joins StarJoins(const std::vector<VWFC::Math::VWPoint2D>& points, const std::vector<size_t>& hubs);

// Where a copy of the tick-mark group stands on a circuit line of first vertex a, middle vertex b and last
// vertex c, and its turn in degrees.
struct TickPlacement {
    VWFC::Math::VWPoint2D at;
    double angle = 0;
};
TickPlacement PlaceTicks(int32_t circuitType, const VWFC::Math::VWPoint2D& a, const VWFC::Math::VWPoint2D& b,
                         const VWFC::Math::VWPoint2D& c, bool starLayout);

// The tick-mark group of a power circuit, built at the origin along +x; null when the settings show no
// tick marks or no tick symbol is in the drawing.
MCObjectHandle CreateTickmarkGroup(const VWFC::Definitions::sSystem& circuit);
// Puts a copy of the tick-mark group into the circuit object on the line (a polyline of 3 vertices).
void PlaceTickmarkCopy(MCObjectHandle tickmarks, MCObjectHandle line, MCObjectHandle circuitObject,
                       int32_t circuitType, bool starLayout);

} // namespace VWFC::VWObjects::CircuitDrawing

namespace VWFC::VWObjects::CircuitDrawing {

// What the tags and control points of one regeneration share.
struct DrawFrame {
    MCObjectHandle object = nullptr;
    MCObjectHandle selection = nullptr;
    VWFC::Math::VWTransformMatrix matrix;
    int32_t alignmentCode = -1;
    bool autoAlignTag = false;
    InternalIndex classIndex = -1;
};

// Gives a drawn object the family type's class, without fill, when that class exists.
void ApplyClass(MCObjectHandle drawn, InternalIndex classIndex);
// Sets custom control point k: 2D only, hidden while tags align themselves.
void SetControlPoint(const DrawFrame& frame, int32_t index, const VWFC::Math::VWPoint2D& position);
// Replaces the custom control points by one per position, client id its number.
void ReplaceControlPoints(const DrawFrame& frame, const std::vector<VWFC::Math::VWPoint2D>& positions);
// One tag per connector with its leader line and control point; `tagStem` is the text before the number.
void DrawTags(const DrawFrame& frame, const std::vector<MCObjectHandle>& connectors, const TXString& tagStem);

} // namespace VWFC::VWObjects::CircuitDrawing
