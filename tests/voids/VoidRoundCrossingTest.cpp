// Round crossings: DN50 pipes through a wall and risers through a slab make their voids as rectangular
// ducts do, and a drawing holding them writes each body once and, saved, reopened and saved again, is the
// same file.

#include "VoidGenerationFixture.h"

#include "standin/drawing_files/JsonText.h"

#include <sstream>

namespace {

using ::testing::SizeIs;

class VoidRoundCrossingTest : public VoidGenerationFixture {
protected:
    static constexpr double kDN50 = 60.3;

    // A pipe of DN50 steel tube (an extrusion of its circle) from one point to the other.
    MCObjectHandle Pipe(const WorldPt3& from, const WorldPt3& to) {
        const MCObjectHandle section = sdk.CreateOval({-kDN50 / 2, kDN50 / 2}, {kDN50 / 2, -kDN50 / 2});
        return VWFC::VWObjects::VWExtrudeObj(section, from, to).GetThisObject();
    }
    // Walls and slabs as hosts of extrusions, in one mapping "Building".
    void StoreWallsSlabsAndPipes() {
        const Definition walls = Walls(), slabs = Selecting("Slabs", ObjectKinds::Parametric, 5, "Slab"),
                         pipes = Selecting("Pipes", ObjectKinds::Extrude, MEP::kPiping);
        Store({walls, slabs, pipes}, {Pairing("Building", {walls, slabs}, {pipes})});
    }
    // The meshes a saved drawing writes in full, wherever they lie in it.
    static std::vector<nlohmann::json> FullMeshes(const nlohmann::json& saved) {
        std::vector<nlohmann::json> meshes;
        std::vector<const nlohmann::json*> open{&saved};
        while (!open.empty()) {
            const nlohmann::json& value = *open.back();
            open.pop_back();
            if (value.is_object() && value.contains("mesh") && value["mesh"].contains("points"))
                meshes.push_back(
                    {{"points", value["mesh"]["points"]}, {"triangles", value["mesh"]["triangles"]}});
            if (value.is_structured())
                for (const nlohmann::json& member : value)
                    open.push_back(&member);
        }
        return meshes;
    }
    std::string Reopened(const std::string& saved) {
        std::istringstream text(saved);
        Doc().Load(Standin::ParseJsonText(text, Standin::Document::kMaxFileDepth));
        return Doc().SaveText();
    }
};

TEST_F(VoidRoundCrossingTest, ADrawingOfRoundVoidsSavesAndReopensAsTheSameFile) {
    Wall();
    for (const double x : {500.0, 1500.0, 2500.0})
        Pipe({x, -500, 1500}, {x, 500, 1500});
    PlaceSlab();
    Pipe({2000, 1500, 2500}, {2000, 1500, 3500});
    StoreWallsSlabsAndPipes();
    Generate();
    EXPECT_EQ(Counts(), "4/0");
    Generate();
    EXPECT_EQ(Counts(), "0/4");
    ASSERT_THAT(AllVoids(), SizeIs(4));
    for (const MCObjectHandle made : AllVoids()) {
        EXPECT_NEAR(Real(made, "NetWidth"), kDN50, 1e-6);
        EXPECT_NEAR(Real(made, "NetHeight"), kDN50, 1e-6);
    }
    // Each void holds its body three times over (profile group, itself, selection group): it is written once.
    const std::vector<nlohmann::json> full = FullMeshes(Doc().Save());
    for (size_t i = 0; i < full.size(); ++i)
        for (size_t k = i + 1; k < full.size(); ++k)
            EXPECT_NE(full[i], full[k]) << "meshes " << i << " and " << k << " are written in full twice";
    const std::string saved = Doc().SaveText();
    const std::string reopened = Reopened(saved);
    EXPECT_EQ(reopened, saved);
    EXPECT_THAT(AllVoids(), SizeIs(4)) << "the reopened drawing holds them";
}

} // namespace
