// A void's body is the cut of its run through the host: the run's section between the host's faces, a prism
// of as many corners as the section has twice over, wherever the building stands and whatever openings the
// host already carries beside it. A run crossing square keeps it as the extrusion of its section.

#include "VoidRunCrossingFixture.h"

#include "standin/solids/ObjectBodies.h"
#include "voids/VWVoidObj.h"

namespace {

class VoidBodyTest : public VoidRunCrossingFixture {
protected:
    static inline const Overrides kSteelPipeDN65{
        {"Material", "Steel tube medium series"}, {"Width", "DN65"}, {"Display", "1"}};

    // The bodies of the void's profile group, each its count of corners; each is kept as the extrusion of
    // the run's section.
    static std::vector<size_t> BodyCorners(MCObjectHandle opening) {
        std::vector<size_t> corners;
        const HostObject* group = Standin::Document::RoleMember(opening, Standin::MemberRole::ProfileGroup);
        for (const HostObject* member : Standin::Document::Members(group)) {
            EXPECT_EQ(member->kind, ObjectKinds::Extrude);
            const std::optional<Standin::TriangleMesh> body = Standin::ObjectBodies::Body(*member);
            corners.push_back(body ? body->points.size() : 0);
        }
        return corners;
    }

    // The void the pipe made, after a duct's void in the same slab was accepted and the voids updated.
    std::vector<size_t> PipeBodyAfterAcceptedDuct(const WorldPt3& at) {
        ClearDrawing();
        const auto place = [&at](double x, double y, double z) {
            return WorldPt3{at.x + x, at.y + y, at.z + z};
        };
        const MCObjectHandle slab = PlaceTurnedSlab(0, place(0, 0, 3000));
        const MCObjectHandle duct =
            Run(MEP::kDucting, place(1000, 1000, 2000), place(1000, 1000, 4500), kRectangularDuct400x200);
        Run(MEP::kPiping, place(3000, 1500, 2000), place(3000, 1500, 4500), kSteelPipeDN65);
        StoreBuilding();
        Generate();
        EXPECT_EQ(Counts(), "2/0");
        MCObjectHandle ductVoid = nullptr;
        MCObjectHandle pipeVoid = nullptr;
        for (MCObjectHandle made : AllVoids())
            (Param(made, "__Source") == Reference(duct) ? ductVoid : pipeVoid) = made;
        EXPECT_NE(ductVoid, nullptr);
        EXPECT_NE(pipeVoid, nullptr);
        if (!ductVoid || !pipeVoid)
            return {};
        EXPECT_EQ(BodyCorners(pipeVoid), std::vector<size_t>{128}) << "as made";
        InEvent([&] {
            Void(ductVoid).SetStatus(MEP::kAccepted, true);
            sdk.ResetObject(ductVoid);
            sdk.ResetObject(slab);
        });
        Generate();
        EXPECT_EQ(AllVoids().size(), 2u);
        return BodyCorners(pipeVoid);
    }
};

TEST_F(VoidBodyTest, APipesVoidStaysAPrismOfItsSectionBesideAnAcceptedOpeningWhereverTheBuildingStands) {
    for (const WorldPt3& at : {WorldPt3{0, 0, 0}, WorldPt3{2.5e9, 5.8e9, 0}}) {
        SCOPED_TRACE(at.x);
        EXPECT_EQ(PipeBodyAfterAcceptedDuct(at), std::vector<size_t>{128});
    }
}

} // namespace
