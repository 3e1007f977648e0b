// How a void's body is stored in the drawing: a run crossing square keeps its opening as the extrusion of
// its section over its depth, so that a pipe's void costs what a duct's does; a run crossing aslant keeps
// the polyhedron of its cut, its corners written in the void's own coordinates to the digits they need,
// wherever the building stands; a drawing saved with a polyhedral body for a square crossing reopens with it
// and the next generation keeps the section instead.

#include "VoidRunCrossingFixture.h"

#include "standin/drawing_files/JsonText.h"

#include <iostream>
#include <sstream>

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class VoidStoredBodyTest : public VoidRunCrossingFixture {
protected:
    // The saved nodes of the drawing's voids, wherever they lie in it (a wall holds its voids).
    static std::vector<nlohmann::json> SavedVoids(const nlohmann::json& saved) {
        std::vector<nlohmann::json> voids;
        std::vector<const nlohmann::json*> open{&saved};
        while (!open.empty()) {
            const nlohmann::json& value = *open.back();
            open.pop_back();
            if (value.is_object() && value.value("universalName", "") == "QV_Void")
                voids.push_back(value);
            if (value.is_structured())
                for (const nlohmann::json& member : value)
                    open.push_back(&member);
        }
        return voids;
    }
    // Every coordinate of the meshes written in full in the saved value.
    static std::vector<nlohmann::json> MeshCoordinates(const nlohmann::json& saved) {
        std::vector<nlohmann::json> coordinates;
        std::vector<const nlohmann::json*> open{&saved};
        while (!open.empty()) {
            const nlohmann::json& value = *open.back();
            open.pop_back();
            if (value.is_object() && value.contains("mesh") && value["mesh"].contains("points"))
                for (const nlohmann::json& point : value["mesh"]["points"])
                    for (const nlohmann::json& coordinate : point)
                        coordinates.push_back(coordinate);
            if (value.is_structured())
                for (const nlohmann::json& member : value)
                    open.push_back(&member);
        }
        return coordinates;
    }

    // The run drawn through a wall along x or a slab whose origin is the point, alone in the drawing, and the
    // voids generated.
    void GenerateThrough(bool throughWall, MEP::eDiscipline discipline, const Overrides& run,
                         const WorldPt3& at, double slope = 0) {
        ClearDrawing();
        const auto place = [&at](double x, double y, double z) {
            return WorldPt3{at.x + x, at.y + y, at.z + z};
        };
        if (throughWall) {
            Wall(place(0, 0, 0), place(4000, 0, 0));
            Run(discipline, place(1000, -1000, 1500), place(1000 + slope, 1000, 1500), run);
        } else {
            PlaceTurnedSlab(0, place(0, 0, 3000));
            Run(discipline, place(1000, 1000, 2000), place(1000 + slope, 1000, 4500), run);
        }
        StoreBuilding();
        Generate();
        EXPECT_EQ(Counts(), "1/0");
    }
    // The bytes of the saved node of the one void of the drawing, which holds no mesh: its body is kept as
    // the extrusion of its section.
    size_t StoredBytesOfVoid() {
        const std::vector<nlohmann::json> voids = SavedVoids(Doc().Save());
        EXPECT_THAT(voids, SizeIs(1));
        if (voids.empty())
            return 0;
        EXPECT_THAT(MeshCoordinates(voids.front()), IsEmpty());
        return voids.front().dump().size();
    }
    HostObject* ProfileGroupOfVoid() {
        const std::vector<MCObjectHandle> voids = AllVoids();
        return voids.size() == 1
                   ? Standin::Document::RoleMember(voids.front(), Standin::MemberRole::ProfileGroup)
                   : nullptr;
    }
    void Reopen() {
        std::istringstream text(Doc().SaveText());
        Doc().Load(Standin::ParseJsonText(text, Standin::Document::kMaxFileDepth));
    }
};

// How far a body's volume may move when its corners are written to a millionth of a millimetre.
constexpr double kRounding = 1e-7;

struct StoredPlace {
    const char* what;
    WorldPt3 at;
};
const StoredPlace kPlaces[] = {{"at the origin", {0, 0, 0}}, {"far from the origin", {2.5e9, 5.8e9, 0}}};

TEST_F(VoidStoredBodyTest, APipesVoidIsStoredAsADuctsIsThroughASlabOrAWall) {
    for (const StoredPlace& row : kPlaces)
        for (const bool throughWall : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (throughWall ? ", wall" : ", slab"));
            GenerateThrough(throughWall, MEP::kPiping, kSteelPipeDN50, row.at);
            const size_t pipe = StoredBytesOfVoid();
            GenerateThrough(throughWall, MEP::kDucting, kRectangularDuct400x200, row.at);
            const size_t duct = StoredBytesOfVoid();
            std::cout << "stored bytes of a void " << row.what << (throughWall ? " in a wall" : " in a slab")
                      << ": DN50 pipe " << pipe << ", 400 x 200 duct " << duct << "\n";
            // The same objects and values: a pipe's sizes (60.3, 160.3) take a few digits more than a duct's.
            EXPECT_LE(double(pipe), 1.02 * double(duct));
        }
}

TEST_F(VoidStoredBodyTest, AnAslantCrossingsBodyIsWrittenInTheVoidsOwnCoordinatesToTheDigitsItNeeds) {
    for (const StoredPlace& row : kPlaces)
        for (const bool throughWall : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (throughWall ? ", wall" : ", slab"));
            GenerateThrough(throughWall, MEP::kPiping, kSteelPipeDN50, row.at, 500);
            HostObject* group = ProfileGroupOfVoid();
            ASSERT_NE(group, nullptr);
            ASSERT_NE(group->firstMember, nullptr);
            EXPECT_EQ(group->firstMember->kind, ObjectKinds::GenericSolid);
            const double volume = sdk.GetObjectVolume(group);
            const std::vector<nlohmann::json> coordinates = MeshCoordinates(SavedVoids(Doc().Save()));
            ASSERT_FALSE(coordinates.empty());
            for (const nlohmann::json& coordinate : coordinates) {
                // Within the void, to a millionth of a millimetre: "-1234.123456" at most.
                EXPECT_LT(std::abs(coordinate.get<double>()), 2000) << coordinate;
                EXPECT_LE(coordinate.dump().size(), 12u) << coordinate;
            }
            Reopen();
            group = ProfileGroupOfVoid();
            ASSERT_NE(group, nullptr);
            EXPECT_NEAR(sdk.GetObjectVolume(group), volume, kRounding * volume) << "reopened";
        }
}

TEST_F(VoidStoredBodyTest,
       ADrawingHoldingASquareCrossingsPolyhedronReopensAndTheNextGenerationKeepsItsSection) {
    for (const StoredPlace& row : kPlaces) {
        SCOPED_TRACE(row.what);
        GenerateThrough(false, MEP::kPiping, kSteelPipeDN50, row.at);
        HostObject* group = ProfileGroupOfVoid();
        ASSERT_NE(group, nullptr);
        ASSERT_NE(group->firstMember, nullptr);
        ASSERT_EQ(group->firstMember->kind, ObjectKinds::Extrude);
        const double volume = sdk.GetObjectVolume(group);
        // As a drawing saved before kept it: the polyhedron of the crossing.
        InEvent([&] { ASSERT_NE(sdk.ConvertToGenericSolid(group->firstMember), nullptr); });
        sdk.ResetObject(AllVoids().front());
        Reopen();
        group = ProfileGroupOfVoid();
        ASSERT_NE(group, nullptr);
        ASSERT_NE(group->firstMember, nullptr);
        EXPECT_EQ(group->firstMember->kind, ObjectKinds::GenericSolid);
        EXPECT_NEAR(sdk.GetObjectVolume(group), volume, kRounding * volume);
        MCObjectHandle reopened = AllVoids().front();
        sdk.ResetObject(reopened);
        EXPECT_NEAR(sdk.GetObjectVolume(reopened), volume, kRounding * volume) << "drawn from its polyhedron";
        Generate();
        EXPECT_EQ(Counts(), "0/1");
        group = ProfileGroupOfVoid();
        ASSERT_NE(group, nullptr);
        ASSERT_NE(group->firstMember, nullptr);
        EXPECT_EQ(group->firstMember->kind, ObjectKinds::Extrude);
        EXPECT_NEAR(sdk.GetObjectVolume(group), volume, kRounding * volume);
    }
}

} // namespace
