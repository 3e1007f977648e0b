/*
 * Turns the stored parameters of a guideline into plan and 3D axis lines. The constructor copies
 * the axis choice, half length and class names into members, and DrawObject works from that copy,
 * so a parameter changed in between is not seen; only "Class" is read at drawing time.
 * LinesOfChoice gives the axes to draw, OnAxis gives the two ends of each, and the two line
 * helpers create the objects and set their class.
 */
#include "symbols/VWGuidelineObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "host/VWPoint3D.h"
#include "services/UtilityClasses.h"

#include <array>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::PluginSupport::sStyleParameter;

namespace {

// The order matters: DrawObject uses the value as an index into its class array, so X, Y and Z
// must stay 0, 1 and 2.
enum class eAxis { X, Y, Z };

// The axes a choice draws in plan and in 3D, each list in drawing order.
struct sAxisLines {
    std::vector<eAxis> plan;
    std::vector<eAxis> space;
};

sAxisLines LinesOfChoice(int32_t choice) {
    switch (choice) {
    case VWGuidelineObj::eAxis_XYZ:
        return {{eAxis::X, eAxis::Y}, {eAxis::X, eAxis::Y, eAxis::Z}};
    case VWGuidelineObj::eAxis_XY:
        return {{eAxis::X, eAxis::Y}, {eAxis::X, eAxis::Y}};
    case VWGuidelineObj::eAxis_X:
        return {{eAxis::X}, {eAxis::X}};
    case VWGuidelineObj::eAxis_Y:
        return {{eAxis::Y}, {eAxis::Y}};
    case VWGuidelineObj::eAxis_Z:
        return {{}, {eAxis::Z}};
    default:
        return {};
    }
}

// The point on the axis at that distance from the origin.
VWPoint3D OnAxis(eAxis axis, double distance) {
    switch (axis) {
    case eAxis::X:
        return {distance, 0, 0};
    case eAxis::Y:
        return {0, distance, 0};
    case eAxis::Z:
        break;
    }
    return {0, 0, distance};
}

// A line from minus to plus this half length stays within the drawing: false for NaN too.
bool IsLegalHalfLength(double halfLength) {
    return halfLength > 0 && halfLength <= kMaxLegalWorldCoord;
}

void DrawPlanLine(const VWPoint3D& start, const VWPoint3D& end, InternalIndex classIndex) {
    if (const MCObjectHandle line = gSDK->CreateLine({start.x, start.y}, {end.x, end.y}))
        gSDK->SetObjectClass(line, classIndex);
}

void Draw3DLine(const VWPoint3D& start, const VWPoint3D& end, InternalIndex classIndex) {
    const MCObjectHandle line = gSDK->Create3DPolygon();
    // A failed creation skips this line alone; the caller goes on with the remaining axes.
    if (!line)
        return;
    gSDK->AddVertex(line, start.AsWorldPt3());
    gSDK->AddVertex(line, end.AsWorldPt3());
    gSDK->SetObjectClass(line, classIndex);
}

} // namespace

VWGuidelineObj::VWGuidelineObj(MCObjectHandle object) : VWParametricObj(object) {
    if (!IsParametricObject(object))
        return;
    fAxisChoice = GetParamLong("Axis");
    fAxisLength = GetParamReal("AxisLength");
    fXClass = GetParamString("XClass");
    fYClass = GetParamString("YClass");
    fZClass = GetParamString("ZClass");
}

std::vector<sStyleParameter> VWGuidelineObj::GetStyleMap() {
    return {
        {"Class", 1},  {"Axis", 1},   {"AxisLength", 1}, {"XClass", 1},
        {"YClass", 1}, {"ZClass", 1}, {"__Version", 2},
    };
}

void VWGuidelineObj::DrawObject() {
    Utility::ForceClass(fObject, GetParamString("Class"), true);
    gSDK->CreateLocus({0, 0});
    gSDK->CreateLocus3D({0, 0, 0});
    // Zero or -5 becomes 1000 here, but NaN compares false and passes through to the check below.
    if (fAxisLength <= 0) {
        fAxisLength = kDefaultAxisLength;
        SetParamReal("AxisLength", fAxisLength);
    }
    // Made in X, Y, Z order whatever the choice draws; an empty name gives the host's "None".
    const std::array<InternalIndex, 3> classes = {
        VWClass(fXClass).GetClassIndex(), VWClass(fYClass).GetClassIndex(), VWClass(fZClass).GetClassIndex()};
    // Tested after the classes are fetched, so they are made even when no line is drawn.
    if (!IsLegalHalfLength(fAxisLength))
        return;
    const sAxisLines lines = LinesOfChoice(fAxisChoice);
    for (const eAxis axis : lines.plan)
        DrawPlanLine(OnAxis(axis, -fAxisLength), OnAxis(axis, fAxisLength), classes[size_t(axis)]);
    // With choice 4 and half length 1000 the plan loop is empty and this one draws from (0, 0,
    // -1000) to (0, 0, 1000) in classes[2].
    for (const eAxis axis : lines.space)
        Draw3DLine(OnAxis(axis, -fAxisLength), OnAxis(axis, fAxisLength), classes[size_t(axis)]);
}

} // namespace VWFC::VWObjects
