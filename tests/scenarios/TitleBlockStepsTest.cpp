// A scenario's title blocks: the host's "Drawing Border - Universal" made by create-object on a sheet layer
// and on a design layer, regenerated with its frame and one row a revision shown after set-parameters.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using json = nlohmann::json;

// The rectangles among the members of the saved object named so.
size_t TitleBlockRectangles(const json& drawing, const std::string& name) {
    for (const json& layer : drawing["layers"])
        for (const json& object : layer["objects"])
            if (object.value("name", "") == name)
                return size_t(
                    std::ranges::count_if(object.value("objects", json::array()), [](const json& member) {
                        return member.value("kind", 0) == ObjectKinds::Polygon;
                    }));
    ADD_FAILURE() << "no object " << name;
    return 0;
}

class TitleBlockSteps : public VzhostRun {};

TEST_F(TitleBlockSteps, ATitleBlockStandsOnAnyLayerAndDrawsItsRowsWhenReset) {
    ASSERT_EQ(PlaySteps(R"({"step": "set-layer", "layer": "Sheet-1", "type": "sheet", "description": "Plans"},
        {"step": "create-object", "universalName": "Drawing Border - Universal", "name": "TB-1",
         "layer": "Sheet-1", "location": [0, 0]},
        {"step": "create-object", "universalName": "Drawing Border - Universal", "name": "TB-Design"},
        {"step": "set-parameters", "object": "TB-1", "values": {"__numRevsToShow": 3}, "reset": true},
        {"step": "set-parameters", "object": "TB-Design", "values": {"showZone": true}, "reset": true})"),
              0)
        << console;
    const json drawing = Read(out / "run" / "drawing.json");
    EXPECT_EQ(TitleBlockRectangles(drawing, "TB-1"), 5u) << "the frame, its border and three rows";
    EXPECT_EQ(TitleBlockRectangles(drawing, "TB-Design"), 2u) << "no revision shown";
}

} // namespace
