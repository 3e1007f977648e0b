#pragma once
// A stand-in document with the host's 3D objects that have bodies: boxes (plain extrusions), walls and
// round ducts (extruded along a path or between two points), and the checks of the boxes around bodies.

#include "standin/DocumentFixture.h"

#include "host/SDKSolids.h"

#include <cmath>

// The ways a round duct is made from a circle and the ends of its axis: a polygon of the circle extruded
// along the axis, or the circle extruded between the two ends.
enum class SolidDuctMake { AlongPath, TwoPoints };

class SolidFixture : public DocumentFixture {
protected:
    // A plain extrusion of the plan rectangle between the heights of the two corners.
    HostObject* Box(const WorldPt3& lower, const WorldPt3& upper) {
        HostObject* box =
            sdk.CreateExtrude(sdk.CreateRectangle({lower.x, lower.y}, {upper.x, upper.y}), lower.z, upper.z);
        EXPECT_NE(box, nullptr);
        return box;
    }

    HostObject* Wall(const WorldPt3& start, const WorldPt3& end, double thickness, double height) {
        HostObject* wall = doc.CreateObject(ObjectKinds::Wall);
        wall->points = {start, end};
        wall->wall = {thickness, height};
        return wall;
    }

    HostObject* RoundDuct(SolidDuctMake make, const WorldPt3& from, const WorldPt3& to, double diameter) {
        const double r = diameter / 2;
        if (make == SolidDuctMake::TwoPoints) { // standing on its axis from `from`
            const WorldPt3 axis{to.x - from.x, to.y - from.y, to.z - from.z};
            HostObject* duct =
                sdk.CreateExtrude(sdk.CreateOval({-r, -r}, {r, r}), 0, std::hypot(axis.x, axis.y, axis.z));
            EXPECT_NE(duct, nullptr);
            duct->matrix = Standin::Document::AxisMatrix(from, axis);
            return duct;
        }
        HostObject* axis = sdk.Create3DPolygon();
        sdk.AddVertex(axis, from);
        sdk.AddVertex(axis, to);
        HostObject* path = sdk.ConvertToNurbs(axis, false);
        HostObject* profile = sdk.ConvertToPolygon(sdk.CreateOval({-r, -r}, {r, r}));
        HostObject* duct = sdk.ExtrudeAlongPath(path, profile);
        EXPECT_NE(duct, nullptr);
        sdk.DeleteObject(path);
        sdk.DeleteObject(profile);
        return duct;
    }

    static void ExpectCubeNear(const WorldCube& actual, const WorldCube& expected, double tolerance = 1e-6) {
        EXPECT_NEAR(actual.lower.x, expected.lower.x, tolerance);
        EXPECT_NEAR(actual.lower.y, expected.lower.y, tolerance);
        EXPECT_NEAR(actual.lower.z, expected.lower.z, tolerance);
        EXPECT_NEAR(actual.upper.x, expected.upper.x, tolerance);
        EXPECT_NEAR(actual.upper.y, expected.upper.y, tolerance);
        EXPECT_NEAR(actual.upper.z, expected.upper.z, tolerance);
    }
};
