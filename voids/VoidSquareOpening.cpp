#include "voids/VoidSquareOpening.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWTransformMatrix.h"
#include "voids/VoidCubes.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

// How closely the section's prism must match the piece, as a share of the piece's largest extent (its box)
// and of its volume: far above the noise a boolean leaves at national-grid coordinates (a millionth of a
// millimetre), far below a run that leans by any angle a user draws or a neighbouring opening's notch.
constexpr double kSameShape = 1e-6;

enum class eSection { kRectangular, kRound };

// The prism of the section across the normal (`across` its extents along the frame's x and, in a wall, z or,
// in a slab, y) over `depth`, centred on the point, its axis along the frame's y in a wall and z in a slab;
// made right after the piece, in its container. Null when the host makes none.
MCObjectHandle Prism(MCObjectHandle piece, eSection section, double width, double height, double depth,
                     bool inWall, const VWPoint3D& centre) {
    const WorldPt corner{-width / 2, height / 2}, opposite{width / 2, -height / 2};
    const MCObjectHandle outline = section == eSection::kRound ? gSDK->CreateOval(corner, opposite)
                                                               : gSDK->CreateRectangle(corner, opposite);
    const MCObjectHandle prism = outline ? gSDK->CreateExtrude(outline, -depth / 2, depth / 2) : nullptr;
    if (!prism) {
        gSDK->DeleteObjectNoUndo(outline);
        return nullptr;
    }
    if (!gSDK->InsertObjectAfter(prism, piece)) {
        gSDK->DeleteObjectNoUndo(prism);
        return nullptr;
    }
    // In a wall the outline's x runs along the wall and its y down, the extrusion across the wall.
    VWTransformMatrix placed =
        inWall ? VWTransformMatrix(VWPoint3D(1, 0, 0), VWPoint3D(0, 0, -1), VWPoint3D(0, 1, 0), true)
               : VWTransformMatrix();
    placed.SetOffset(centre);
    gSDK->SetEntityMatrix(prism, placed);
    // Recorded as made in the open event, so that deleting it there costs no search of the event.
    CUndoSupport().AddAfterSwapObject(prism);
    return prism;
}

bool SameCube(const WorldCube& a, const WorldCube& b, double tolerance) {
    const VWPoint3D lowA = VoidCubeLow(a), lowB = VoidCubeLow(b);
    const VWPoint3D highA = lowA + VoidCubeExtents(a), highB = lowB + VoidCubeExtents(b);
    return lowA.DistanceTo(lowB) <= tolerance && highA.DistanceTo(highB) <= tolerance;
}

} // namespace

MCObjectHandle VoidSquareOpeningOf(MCObjectHandle piece, const VoidHostFrame& frame) {
    const bool inWall = frame.lineAcross.has_value();
    if (!inWall && !frame.inPlan)
        return nullptr;
    const WorldCube cube = gSDK->GetObjectCube(piece);
    const VWPoint3D extents = VoidCubeExtents(cube);
    const double width = VoidMeasured(extents.x);
    const double height = VoidMeasured(inWall ? extents.z : extents.y);
    const double depth = VoidMeasured(inWall ? extents.y : extents.z);
    const double volume = gSDK->GetObjectVolume(piece);
    if (!(width > 0 && height > 0 && depth > 0 && volume > 0))
        return nullptr;
    const VWPoint3D centre = VoidMeasured(VoidCubeLow(cube) + extents * 0.5);
    const double tolerance = kSameShape * std::max({width, height, depth});
    // A body within its box and as large is the box; a round section is as large as the host's circle,
    // which only the host can tell (as it tells volumes, in the drawing's units).
    std::vector<eSection> sections{eSection::kRectangular};
    if (std::abs(width - height) <= tolerance)
        sections.push_back(eSection::kRound);
    for (const eSection section : sections) {
        const double across = VoidMeasured((width + height) / 2);
        const MCObjectHandle prism = section == eSection::kRound
                                         ? Prism(piece, section, across, across, depth, inWall, centre)
                                         : Prism(piece, section, width, height, depth, inWall, centre);
        if (!prism)
            continue;
        if (std::abs(gSDK->GetObjectVolume(prism) - volume) <= kSameShape * volume &&
            SameCube(gSDK->GetObjectCube(prism), cube, tolerance))
            return prism;
        gSDK->DeleteObject(prism);
    }
    return nullptr;
}

} // namespace VWFC::VWObjects
