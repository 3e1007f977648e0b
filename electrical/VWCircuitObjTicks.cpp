// The tick marks of a power circuit: one symbol per conductor in the order the electrical settings give,
// built once per regeneration and copied onto every circuit line.

#include "definitions/ElectricalSettings.h"
#include "definitions/ElectricalTypes.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWCircuitObjParts.h"
#include "host/ISDK.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityResources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VWFC::VWObjects {

using VWFC::Definitions::ElectricalSettings;
using VWFC::Definitions::sSystem;
using VWFC::Math::VWPoint2D;

void VWCircuitObj::FillTickmarkOrder(std::vector<TXString>& names, const ElectricalSettings& settings,
                                     const sSystem& circuit, int32_t digit) {
    switch (digit) {
    case 1:
        names.insert(names.end(), size_t(circuit.numberOfPoles), settings.TickMark_HotWire);
        break;
    case 2:
        if (circuit.neutralWire)
            names.push_back(settings.TickMark_NeutralWire);
        break;
    case 3:
        if (circuit.groundWire)
            names.push_back(settings.TickMark_GroundWire);
        break;
    default:
        break;
    }
}

namespace CircuitDrawing {

namespace {

// The order's first three characters as digits; any other character stands for no conductor.
std::vector<TXString> TickmarkNames(const ElectricalSettings& settings, const sSystem& circuit) {
    std::vector<TXString> names;
    const std::string order = settings.TickMarkOrder.GetStdString();
    for (size_t i = 0; i < std::min<size_t>(order.size(), 3); ++i) {
        const char c = order[i];
        VWCircuitObj::FillTickmarkOrder(names, settings, circuit, c >= '0' && c <= '9' ? c - '0' : -1);
    }
    return names;
}

// A line across the ticks, from below the first to above the last, reaching a quarter of the group's
// width (at least 100 mm) beyond them.
void AddSlantedLine(MCObjectHandle group) {
    const WorldRect bounds = gSDK->GetObjectBounds(group);
    const double e = std::max(100 * kWorldCoordsPerMM, bounds.right - bounds.left) * 0.25;
    gSDK->AddObjectToContainer(
        gSDK->CreateLine({bounds.left - e, bounds.bottom}, {bounds.right + e, bounds.top}), group);
}

} // namespace

MCObjectHandle CreateTickmarkGroup(const sSystem& circuit) {
    const ElectricalSettings settings;
    if (!settings.ShowTickmarks)
        return nullptr;
    const std::vector<TXString> names = TickmarkNames(settings, circuit);
    if (names.empty())
        return nullptr;
    const MCObjectHandle group = gSDK->CreateGroup();
    double x = 0;
    bool placed = false;
    for (const TXString& name : names) {
        const MCObjectHandle definition = Utility::SymbolDefinitionNamed(name);
        if (!definition)
            continue;
        gSDK->AddObjectToContainer(gSDK->PlaceSymbol(definition, {x, 0}, 0), group);
        x += settings.TickMark_Spacing;
        placed = true;
    }
    // Without any tick symbol in the drawing there is nothing to copy onto the lines, not even the
    // slanted line.
    if (!placed) {
        gSDK->DeleteObject(group);
        return nullptr;
    }
    gSDK->ResetObject(group);
    if (settings.SlantedLineAcrossTickMarks)
        AddSlantedLine(group);
    return group;
}

TickPlacement PlaceTicks(int32_t circuitType, const VWPoint2D& a, const VWPoint2D& b, const VWPoint2D& c,
                         bool starLayout) {
    TickPlacement placement;
    VWPoint2D direction;
    if (circuitType == MEP::Electrical::kCircuitSquared) {
        const bool firstLonger = (b - a).MagnitudeSquared() > (c - b).MagnitudeSquared();
        const VWPoint2D& from = firstLonger ? a : b;
        const VWPoint2D& to = firstLonger ? b : c;
        placement.at = (from + to) / 2;
        direction = to - from;
    } else {
        direction = c - a;
        const VWPoint2D middle = (a + c) / 2;
        placement.at = middle + (b - middle) / 2;
    }
    if (direction.x < 0)
        direction = -direction;
    double angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
    // Tick marks read upright: a line straight down turns them over in the chain layout only.
    if (angle > 90 || angle < -90 || (!starLayout && angle == -90))
        angle += 180;
    placement.angle = angle;
    return placement;
}

void PlaceTickmarkCopy(MCObjectHandle tickmarks, MCObjectHandle line, MCObjectHandle circuitObject,
                       int32_t circuitType, bool starLayout) {
    const int32_t count = gSDK->GetVertexCount(line);
    if (count < 1)
        return;
    WorldPt3 a, b, c;
    gSDK->GetVertex(line, 0, a);
    gSDK->GetVertex(line, count / 2, b);
    gSDK->GetVertex(line, count - 1, c);
    const TickPlacement placement =
        PlaceTicks(circuitType, VWPoint2D(a.x, a.y), VWPoint2D(b.x, b.y), VWPoint2D(c.x, c.y), starLayout);
    const MCObjectHandle copy = gSDK->DuplicateObject(tickmarks);
    gSDK->ResetObject(copy);
    gSDK->AddObjectToContainer(copy, circuitObject);
    gSDK->MoveObject(copy, {placement.at.x, placement.at.y, 0});
    VWFC::Math::VWTransformMatrix turn;
    turn.RotateRoundPoint(0, 0, placement.angle, {placement.at.x, placement.at.y, 0});
    gSDK->TransformObject(copy, turn);
}

} // namespace CircuitDrawing

} // namespace VWFC::VWObjects
