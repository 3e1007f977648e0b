/*
 * Builds one polygon from the clicked points and the cursor, and uses it both for the lines drawn
 * during input and for the object made at the end. Shape works it out afresh on each call from the
 * tool's points and mode, so there is no stored copy to keep in step. GetStatus makes the host
 * collect two points for a rectangle and a free number for a polygon.
 */
#include "frame/VWToolDefault3DPolyline_EventSink.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"

namespace VWFC::PluginSupport {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

namespace {

constexpr const char* kPolylineHelpTable = "Vazavazerev/Strings/5106 Poly Tool Help.vwstrings";
constexpr size_t kModePolygon = 0;
constexpr size_t kModeRectangle = 1;
// Two corners within this height of each other make a flat rectangle.
constexpr double kSameHeight = 0.00001;

} // namespace

bool VWToolDefault3DPolyline_EventSink::DoSetUp(bool restore, bool withModeBar) {
    if (withModeBar)
        AddRadioModeGroup(GetMode(), {"Zeruzid/Images/ModeViewBar/Poly_Mode1.png",
                                      "Zeruzid/Images/ModeViewBar/Poly_Mode2.png"});
    SetButtonsHelpText({TXResource(kPolylineHelpTable, "14"), TXResource(kPolylineHelpTable, "15")});
    return VWToolDefault3DShape_EventSink::DoSetUp(restore, withModeBar);
}

ToolStatus VWToolDefault3DPolyline_EventSink::GetStatus() {
    return GetMode() == kModeRectangle ? kToolStatus_TwoPoint : kToolStatus_MultiPoint;
}

// From (0,0,0) to (4,3,0) the rectangle is flat, with (4,0,0) and (0,3,0) as the other corners.
// From (0,0,0) to (4,3,2) it is upright: the second corner (4,3,0) lies below the opposite one and
// the fourth, (0,0,2), above the first.
VWPolygon3D VWToolDefault3DPolyline_EventSink::Rectangle(const VWPoint3D& first, const VWPoint3D& opposite) {
    const bool flat = VWFC::Math::MathUtils::Equalish(first.z, opposite.z, kSameHeight);
    const VWPoint3D second =
        flat ? VWPoint3D(opposite.x, first.y, first.z) : VWPoint3D(opposite.x, opposite.y, first.z);
    const VWPoint3D fourth =
        flat ? VWPoint3D(first.x, opposite.y, first.z) : VWPoint3D(first.x, first.y, opposite.z);
    return VWPolygon3D({first, second, opposite, fourth, first}, true);
}

VWPolygon3D VWToolDefault3DPolyline_EventSink::Shape() const {
    const size_t count = GetToolPointsCount();
    if (count == 0)
        return {};
    const VWPoint3D current = GetToolPtCurrent3D();
    // The opposite corner is the current point even when a second point has been clicked.
    if (GetMode() == kModeRectangle)
        return Rectangle(GetToolPt3D(0, false), current);
    if (GetMode() != kModePolygon)
        return {};
    VWPolygon3D polygon;
    for (size_t i = 0; i < count; ++i)
        polygon.AddVertex(GetToolPt3D(i, false));
    // The cursor rests on the point just clicked until it moves on; that point is not taken twice.
    if (current != polygon.GetVertexAt(count - 1))
        polygon.AddVertex(current);
    return polygon;
}

void VWToolDefault3DPolyline_EventSink::Draw(IToolDrawProvider& provider) {
    // Starting at 1 draws nothing for an empty shape or a single vertex. No line joins the last
    // vertex to the first, so a rectangle looks closed only because its fifth vertex repeats the
    // first.
    const VWPolygon3D shape = Shape();
    for (size_t i = 1; i < shape.GetVertexCount(); ++i)
        provider.DrawLine3D(shape.GetVertexAt(i - 1).AsWorldPt3(), shape.GetVertexAt(i).AsWorldPt3());
}

void VWToolDefault3DPolyline_EventSink::HandleComplete() {
    const VWPolygon3D shape = Shape();
    // A single click with the cursor still on it gives one vertex, too few for a line, so neither
    // an object nor an undo event is made.
    if (shape.GetVertexCount() < 2)
        return;
    CUndoSupport undo(kUndoMethod, "Create Polyline");
    undo.AddAfterSwapObject(VWFC::VWObjects::VWPolygon3DObj(shape).GetThisObject());
}

} // namespace VWFC::PluginSupport
