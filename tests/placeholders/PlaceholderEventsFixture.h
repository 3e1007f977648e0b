#pragma once
// Placeholders as the user edits them through the host's object events: their placed paths.

#include "PlaceholderFixture.h"

#include <vector>

class PlaceholderEventsFixture : public PlaceholderFixture {
protected:
    // The placeholder's path in world coordinates.
    static std::vector<WorldPt3> Placed(MCObjectHandle object) {
        VWFC::Math::VWPolygon3D path;
        Placeholder(object, true).GetPolygon(path, true);
        std::vector<WorldPt3> vertices;
        for (const VWFC::Math::VWPoint3D& vertex : path.GetVertices())
            vertices.push_back(vertex.AsWorldPt3());
        return vertices;
    }
};
