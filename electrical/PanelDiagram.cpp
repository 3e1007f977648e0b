/*
 * Lays out the feeding tree depth first, one column of fWidth for each level and rows of fHeight
 * going down. Recalculate draws each root and hands its fed panels to Draw, which calls itself for
 * the panels these feed. The row passed by reference carries the progress down the page from one
 * branch to the next, so the order of the calls sets the layout.
 */
#include "electrical/PanelDiagram.h"

#include "host/HostTypes.h"
#include "host/ISDK.h"
#include "host/VWObject.h"
#include "services/MathUtilsExt.h"
#include "services/UtilityNumbers.h"

#include <algorithm>
#include <cmath>

namespace Zeruzid {

namespace {

using MEP::Electrical::sPanel;

// Rows closer than this are one row: the connector runs straight.
constexpr double kSameRow = 0.1 * kWorldCoordsPerMM;

VWFC::Math::VWPoint3D InsertionPoint(MCObjectHandle panel) {
    return VWFC::VWObjects::VWObject(panel).GetTransformMatrix().GetOffset();
}

// The distance between the panels along the axes in the document's length unit, cut down to the decimals it
// shows lengths with, with the unit's mark.
TXString DistanceText(const sPanel& feeding, const sPanel& fed) {
    double distance = VWFC::Math::MathUtilsExt::GetRectDistance(InsertionPoint(feeding.handle),
                                                                InsertionPoint(fed.handle)) /
                      gSDK->GetLengthUnitScale();
    // A negative precision becomes 0 first, as the cast to unsigned would turn it into a huge
    // number of decimals.
    Utility::SetPrecision(distance, unsigned(std::max<int16_t>(gSDK->GetLengthUnitPrecision(), 0)));
    const TXString text = gSDK->NumberToText(distance);
    return text.IsEmpty() ? text : text + " " + gSDK->GetLengthUnitMark();
}

} // namespace

MCObjectHandle PanelDiagram_EventSink::CreateTextBlock(const TXString& text, const WorldPt& at) {
    return AddText(text, at, kLeft, kTop);
}

EventResult PanelDiagram_EventSink::Recalculate() {
    VCOMPtr<IElectricalSystemSupport> service;
    if (!BeginRegeneration(service))
        return kParametricEventResult_Done;
    WorldPt row{0, 0};
    for (const sPanel& panel : fPanels) {
        // A fed panel is drawn under the panel feeding it, so starting a tree from it as well
        // would show it twice.
        if (std::ranges::find(fFedPanels, panel.handle) != fFedPanels.end())
            continue;
        row.x = 0;
        gSDK->SetTextJustification(CreateTextBlock(panel.name, row), kRight);
        Draw(panel.fedPanels, row, row, panel);
        row.y -= fHeight;
    }
    return kParametricEventResult_Done;
}

void PanelDiagram_EventSink::Draw(const IElectricalSystemSupport::THandles& fed, WorldPt& row, WorldPt from,
                                  const sPanel& feeding) {
    for (const MCObjectHandle handle : fed) {
        const auto found = std::ranges::find(fPanels, handle, &sPanel::handle);
        // A fed panel missing from the list is left out with everything it feeds, and takes up no
        // row.
        if (found == fPanels.end())
            continue;
        const sPanel& panel = *found;
        row.x += fWidth;
        // The branch below moves its own copy, so this panel's column is kept and only the row
        // reached is taken back. When A feeds B and C, and B feeds D, then B stands at (fWidth,
        // 0), D at (2 fWidth, 0) and C at (fWidth, -2 fHeight).
        WorldPt subtree = row;
        CreateTextBlock(panel.name, row);
        CreateTextBlock(DistanceText(feeding, panel), {(row.x + from.x) / 2, row.y});
        const MCObjectHandle connector = gSDK->CreatePolyline();
        gSDK->AddVertex(connector, {from.x, from.y, 0});
        // Only a panel on a lower row needs the corner: the line goes down at the feeding panel's
        // column, then across to the fed one.
        if (std::abs(from.y - row.y) > kSameRow)
            gSDK->AddVertex(connector, {from.x, row.y, 0});
        gSDK->AddVertex(connector, {row.x, row.y, 0});
        gSDK->ResetObject(connector);
        if (!panel.fedPanels.empty()) {
            Draw(panel.fedPanels, subtree, subtree, panel);
            row.y = subtree.y;
        }
        row = {row.x - fWidth, row.y - fHeight};
    }
}

} // namespace Zeruzid
