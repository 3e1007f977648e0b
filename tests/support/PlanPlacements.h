#pragma once
// Objects placed after they were drawn, as a user places them with the host's rotate and mirror commands:
// turned about a centre and, for a mirrored case, then mirrored across an axis at a slant, so that no axis
// of the objects runs along the same axis in their own and the layer's coordinates. Where a point lands is
// worked out here apart from the host's edits.

#include "host/HostTypes.h"
#include "standin/application/Application.h"
#include "standin/tools/SelectionEdits.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

struct PlanPlacement {
    std::string name;
    double degrees; // counter-clockwise about kPlacementCentre
    bool mirrored;  // across the axis from kMirrorAxisStart to kMirrorAxisEnd, after the turn
};

inline const WorldPt kPlacementCentre{700, -400};
inline const WorldPt kMirrorAxisStart{-300, 200};
inline const WorldPt kMirrorAxisEnd{1700, 900};

// The point turned about the centre and then, for a mirrored case, mirrored across the axis.
inline WorldPt3 PlacedBy(const PlanPlacement& c, const WorldPt3& point) {
    const double radians = c.degrees * std::numbers::pi / 180;
    const double dx = point.x - kPlacementCentre.x, dy = point.y - kPlacementCentre.y;
    const WorldPt3 turned{kPlacementCentre.x + dx * std::cos(radians) - dy * std::sin(radians),
                          kPlacementCentre.y + dx * std::sin(radians) + dy * std::cos(radians), point.z};
    if (!c.mirrored)
        return turned;
    const double ux = kMirrorAxisEnd.x - kMirrorAxisStart.x, uy = kMirrorAxisEnd.y - kMirrorAxisStart.y;
    const double length = std::hypot(ux, uy);
    const double ax = turned.x - kMirrorAxisStart.x, ay = turned.y - kMirrorAxisStart.y;
    const double along = (ax * ux + ay * uy) / length;
    return {kMirrorAxisStart.x + 2 * along * ux / length - ax,
            kMirrorAxisStart.y + 2 * along * uy / length - ay, point.z};
}

// The host's edits, each in an undo event of its own, over the objects in the order given. A mirrored case
// without a turn is mirrored alone.
inline void PlaceObjects(Standin::Application& app, const PlanPlacement& c,
                         const std::vector<MCObjectHandle>& objects) {
    if (c.degrees != 0 || !c.mirrored)
        Standin::RotateObjects(app, objects, c.degrees, kPlacementCentre, "Rotate");
    if (c.mirrored)
        Standin::MirrorObjects(app, objects, kMirrorAxisStart, kMirrorAxisEnd, "Mirror");
}

// Each of the turns 0, 15, 90, 120 and 179 degrees alone, then each followed by the mirror.
inline std::vector<PlanPlacement> TurnsThenMirrored() {
    std::vector<PlanPlacement> placements;
    for (const bool mirrored : {false, true})
        for (const double degrees : {0.0, 15.0, 90.0, 120.0, 179.0}) {
            std::string name =
                degrees == 0 ? "not turned" : "turned " + std::to_string(int(degrees)) + " degrees";
            placements.push_back({mirrored ? name + ", mirrored" : name, degrees, mirrored});
        }
    return placements;
}
