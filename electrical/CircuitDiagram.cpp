/*
 * Draws a horizontal bus for each panel with a vertical branch for each of its circuits, the
 * panels stacked downwards from the origin. Recalculate starts only when BeginRegeneration agrees,
 * then walks along each bus and hands every branch's foot to DrawCircuit, which builds upwards
 * from it. Positions are carried in the running points a, b and q, so each advance decides where
 * the next piece lands.
 */
#include "electrical/CircuitDiagram.h"

#include "definitions/FamilyTypes.h"
#include "host/ISDK.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityResources.h"

#include <algorithm>

namespace Zeruzid {

namespace {

using VWFC::Definitions::sSystem;

// A branch, from its foot on the bus: the breaker between 100 and 150, the wire up to the devices at 1000,
// one device symbol every 100 above.
constexpr double kBreakerFoot = 100;
constexpr double kBreakerHead = 150;
constexpr double kBreakerStroke = 25;
constexpr double kDevicesFoot = 1000;
constexpr double kDeviceStep = 100;
constexpr double kTextGap = 10;
constexpr double kCableTextHeight = 300;
// The distance between two buses.
constexpr double kPanelStep = 2000;

// The breaker and cable texts are not read from the circuit: every branch shows the same.
constexpr const char* kBreakerText = "20A";
constexpr const char* kCableText = "XVB 3 x 2.5 mm2";

void AddLine(const WorldPt& start, const WorldPt& end) {
    gSDK->CreateLine(start, end);
}

// The circuit's label: the prefix and separator of its family type, when the type has its settings, and its
// number.
TXString CircuitLabel(const sSystem& circuit) {
    VWFC::Definitions::sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(circuit.familyType, settings);
    const TXString number = TXString::ToStringInt(circuit.number);
    // An id of -1 counts as no settings and leaves the bare number; with prefix L, separator - and
    // number 7 the label is L-7.
    return settings.id == -1 ? number : settings.circuitPrefix + settings.circuitSeparator + number;
}

} // namespace

EventResult CircuitDiagram_EventSink::Recalculate() {
    VCOMPtr<IElectricalSystemSupport> service;
    if (!BeginRegeneration(service))
        return kParametricEventResult_Done;
    const MCObjectHandle diagram = GetParametricHandle();
    const double w = fWidth;
    WorldPt a{0, 0};
    for (const MEP::Electrical::sPanel& panel : fPanels) {
        VWFC::Definitions::TSystems circuits = service->GetPanelCircuits(panel.panelId);
        std::ranges::sort(circuits, sSystem::compareBySystemPanelOrder);
        WorldPt b = a;
        for (const sSystem& circuit : circuits) {
            DrawCircuit(*service, diagram, circuit, b);
            b.x += w;
        }
        // The loop leaves b one spacing past the last foot: with w = 200 and three circuits the
        // feet are at 0, 200 and 400, and b comes back from 600 to 400. Without circuits b still
        // equals a and must not move.
        if (!circuits.empty())
            b.x -= w;
        AddLine(a, b);
        const MCObjectHandle frame = gSDK->CreatePolygon();
        for (const WorldPt& corner : {WorldPt{a.x - w, a.y + w}, WorldPt{b.x + w, b.y + w},
                                      WorldPt{b.x + w, b.y - w}, WorldPt{a.x - w, a.y - w}})
            gSDK->AddVertex(frame, {corner.x, corner.y, 0});
        gSDK->SetPolyClosed(frame, true);
        AddLine({a.x - w, a.y - w / 2}, {b.x + w, b.y - w / 2});
        AddText(panel.name, {(a.x + b.x) / 2, a.y - w / 2}, kCentre, kTop);
        a = {0, a.y - kPanelStep};
    }
    return kParametricEventResult_Done;
}

void CircuitDiagram_EventSink::DrawCircuit(IElectricalSystemSupport& service, MCObjectHandle diagram,
                                           const sSystem& circuit, const WorldPt& foot) {
    const double x = foot.x;
    const double y = foot.y;
    AddLine({x, y}, {x, y + kBreakerFoot});
    // The stroke leans 25 to the left while the wire resumes at 150 straight above the foot, so
    // the breaker shows as a gap.
    AddLine({x, y + kBreakerFoot}, {x - kBreakerStroke, y + kBreakerHead});
    AddLine({x, y + kBreakerHead}, {x, y + kDevicesFoot});
    AddText(CircuitLabel(circuit), {x, y - kTextGap}, kCentre, kTop);
    AddText(kBreakerText, {x + kTextGap, y + kBreakerFoot}, kLeft, kBottom);
    const WorldPt cableAt{x - kTextGap, y + kCableTextHeight};
    const MCObjectHandle cable = AddText(kCableText, cableAt, kLeft, kBottom);
    VWFC::Math::VWTransformMatrix upright;
    // Turning about the text's own insertion point keeps it anchored beside the wire.
    upright.RotateRoundPoint(0, 0, 90, {cableAt.x, cableAt.y, 0});
    gSDK->TransformObject(cable, upright);

    WorldPt q{x, y + kDevicesFoot};
    for (const auto& [symbolName, count] : service.GetUniqueCircuitEquipment(circuit)) {
        // An unnamed entry is skipped before the step and leaves no gap, while a name without a
        // symbol definition still gets its count and its place.
        if (symbolName.IsEmpty())
            continue;
        if (const MCObjectHandle definition = Utility::SymbolDefinitionNamed(symbolName))
            if (const MCObjectHandle instance = gSDK->PlaceSymbol(definition, q, 0))
                gSDK->AddObjectToContainer(instance, diagram);
        AddText(TXString::ToStringInt(count), {q.x - kTextGap, q.y}, kRight, kMiddle);
        q.y += kDeviceStep;
    }
}

} // namespace Zeruzid
