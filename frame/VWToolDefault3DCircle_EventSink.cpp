/*
 * Turns two points and a mode into an upright circle, first as feedback and then as an oval in the
 * drawing. MouseMove and HandleComplete both get their geometry from Circle, so what is previewed
 * and what is made agree for the same points. The mode comes from the base class, and the tool
 * asks the host for two points. Circle itself is static and depends on its arguments alone.
 */
#include "frame/VWToolDefault3DCircle_EventSink.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWPoint2D.h"
#include "services/UtilityLayers.h"

namespace VWFC::PluginSupport {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

constexpr const char* kCircleHelpTable = "Vazavazerev/Strings/5106 Circle Tool Help.vwstrings";

} // namespace

bool VWToolDefault3DCircle_EventSink::DoSetUp(bool restore, bool withModeBar) {
    if (withModeBar)
        AddRadioModeGroup(GetMode(), {"Zeruzid/Images/ModeViewBar/Circle_Mode1.png",
                                      "Zeruzid/Images/ModeViewBar/Circle_Mode2.png",
                                      "Zeruzid/Images/ModeViewBar/Circle_Mode5.png"});
    // The help texts stand in the same order as the images, which is the order of the mode numbers
    // Circle switches on.
    SetButtonsHelpText({TXResource(kCircleHelpTable, "14"), TXResource(kCircleHelpTable, "15"),
                        TXResource(kCircleHelpTable, "9")});
    return VWToolDefault3DShape_EventSink::DoSetUp(restore, withModeBar);
}

ToolStatus VWToolDefault3DCircle_EventSink::GetStatus() {
    return kToolStatus_TwoPoint;
}

std::optional<sUprightCircle> VWToolDefault3DCircle_EventSink::Circle(size_t mode, const VWPoint3D& first,
                                                                      const VWPoint3D& second) {
    // For first (0,0,0) and second (6,0,8) the distance is 10: mode 0 gives centre (0,0,0) and
    // radius 10, mode 1 centre (3,0,4) and radius 5, mode 2 centre (6,0,8) and radius 10.
    const VWPoint3D along = second - first;
    sUprightCircle circle;
    switch (mode) {
    case 0:
        circle.center = first;
        circle.radius = along.Magnitude();
        break;
    case 1:
        circle.center = (first + second) / 2;
        circle.radius = along.Magnitude() / 2;
        break;
    case 2:
        circle.center = second;
        circle.radius = along.Magnitude();
        break;
    default:
        return std::nullopt;
    }
    if (circle.radius <= 0)
        return std::nullopt;
    // The plan circle turns about its plan centre into the vertical plane through both points, then rises to
    // the centre's height.
    const double turn =
        VWFC::Math::MathUtils::Rad2Deg(VWPoint2D(along.x, along.y).CalcAngleBetween({1, 0}, true));
    // The angles are in degrees, hence the conversion of turn. Points whose plan direction is
    // along the x axis have turn 0 and so a last angle of 90. The pivot lies at height 0, where
    // the plan circle is, so the centre's height has to be added to the offset afterwards.
    circle.placement.RotateRoundPoint(0, 90, 90 - turn, {circle.center.x, circle.center.y, 0});
    circle.placement.SetOffset(circle.placement.GetOffset() + VWPoint3D(0, 0, circle.center.z));
    return circle;
}

void VWToolDefault3DCircle_EventSink::MouseMove() {
    gSDK->ClearToolFeedback();
    const size_t points = GetToolPointsCount();
    if (points == 1 || points == 2) {
        // After one click the cursor stands in for the second point; after two the clicked point
        // is used, as in HandleComplete.
        const VWPoint3D second = points == 2 ? GetToolPt3D(1, false) : GetToolPtCurrent3D();
        if (const auto circle = Circle(GetMode(), GetToolPt3D(0, false), second)) {
            // The elevation is added for the feedback only; HandleComplete places the oval with
            // the centre's height as Circle gives it.
            const VWPoint3D raise(0, 0, Utility::GetLayerElevation(nullptr));
            gSDK->DrawFeedbackCircle3D((circle->center + raise).AsWorldPt3(),
                                       circle->placement.GetWVector().AsWorldPt3(), circle->radius);
        }
    }
    VWToolDefault3DShape_EventSink::MouseMove();
}

void VWToolDefault3DCircle_EventSink::HandleComplete() {
    if (GetToolPointsCount() != 2)
        return;
    const auto circle = Circle(GetMode(), GetToolPt3D(0, false), GetToolPt3D(1, false));
    // Leaving here, before the undo event is opened, means that two equal points make no event.
    if (!circle)
        return;
    CUndoSupport undo(kUndoMethod, "Create Circle");
    const VWPoint3D& center = circle->center;
    // The corners are the top left and bottom right of the plan circle's bounding box: centre
    // (3,0) with radius 5 gives (-2,5) and (8,-5). The oval must lie round the plan centre,
    // because the placement turns it about that point.
    const MCObjectHandle oval = gSDK->CreateOval({center.x - circle->radius, center.y + circle->radius},
                                                 {center.x + circle->radius, center.y - circle->radius});
    if (!oval)
        return;
    gSDK->SetEntityMatrix(oval, circle->placement);
    undo.AddAfterSwapObject(oval);
}

} // namespace VWFC::PluginSupport
