#pragma once
// Components as the user edits them through the host's object events: pipe runs made on paths, the pipe
// type's event sink as the host keeps it, and the placed paths of components.

#include "ComponentFixture.h"

#include "components/MEPComponent_EventSink.h"
#include "components/VWPathObj.h"

#include <string>
#include <vector>

class ComponentEventsFixture : public ComponentFixture {
protected:
    MCObjectHandle Group(const std::vector<WorldPt3>& vertices) {
        return Create(MEP::kPiping, MEP::kSegmentGroup, vertices);
    }

    // The pipe type's sink, which the host keeps.
    Zeruzid::MEPComponent_EventSink& PipeSink() {
        IExtensionParametric* extension = app.ParametricTypes().Find(UniversalName(MEP::kPiping));
        IParametricEventSink* sink = extension->GetEventSink();
        sink->Release(); // the extension keeps its own reference
        return dynamic_cast<Zeruzid::MEPComponent_EventSink&>(*sink);
    }

    // The component's path in world coordinates.
    static std::vector<WorldPt3> Placed(MCObjectHandle object) {
        VWFC::Math::VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(object).GetPolygon(path, true);
        std::vector<WorldPt3> vertices;
        for (size_t i = 0; i < path.GetVertexCount(); ++i)
            vertices.push_back(path.GetVertexAt(i).AsWorldPt3());
        return vertices;
    }

    static void ExpectPlaced(MCObjectHandle object, const std::vector<WorldPt3>& expected,
                             const std::string& what) {
        const std::vector<WorldPt3> placed = Placed(object);
        ASSERT_EQ(placed.size(), expected.size()) << what;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].x, expected[i].x, 1e-6) << what << ", vertex " << i;
            EXPECT_NEAR(placed[i].y, expected[i].y, 1e-6) << what << ", vertex " << i;
            EXPECT_NEAR(placed[i].z, expected[i].z, 1e-6) << what << ", vertex " << i;
        }
    }
};
