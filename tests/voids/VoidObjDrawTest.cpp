// A void's geometry: along its path a body, a copy of it to pick the void by and a cutting body twice the
// path's length handed to the host; from a profile group copies of its members; three loci when it has
// neither. Making voids through Create: nothing without path and profile group, the values written, the
// document's identifier, the creation comment and the next number of the document's counter.

#include "VoidObjFixture.h"
#include "host/VWExtrudeObj.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class VoidObjDrawTest : public VoidObjFixture {
protected:
    static inline const Overrides kRectangular{
        {"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "2"}};

    // A group in the active layer holding a rectangle of 300 × 200 around the origin.
    MCObjectHandle ProfileGroup() {
        const MCObjectHandle group = sdk.CreateGroup();
        sdk.AddObjectToContainer(sdk.CreateRectangle({-150, 100}, {150, -100}), group);
        return group;
    }
    MCObjectHandle CreateVoid(MCObjectHandle path, MCObjectHandle profileGroup,
                              const VWFC::VWObjects::sVoid& description) {
        MCObjectHandle made = nullptr;
        InEvent([&] { made = Void::Create(path, profileGroup, description, Settings()); });
        return made;
    }
    static VWFC::VWObjects::sVoid Description() {
        VWFC::VWObjects::sVoid description;
        description.shape = MEP::kRectangular;
        description.netWidth = 200;
        description.netHeight = 100;
        description.discipline = MEP::kPiping;
        return description;
    }
    static std::vector<ObjectKind> KindsIn(const HostObject* group) {
        std::vector<ObjectKind> kinds;
        if (group)
            for (const HostObject* member : Standin::Document::Members(group))
                kinds.push_back(member->kind);
        return kinds;
    }
};

// The path of 600 mm gets a cutting body from 300 below its start to 300 beyond its end.
TEST_F(VoidObjDrawTest, AVoidOnAPathHasABodyItsCopyToPickAndACuttingBody) {
    const MCObjectHandle opening = PlaceVoid(kRectangular);
    EXPECT_THAT(DrawnOf(opening, ObjectKinds::Group), SizeIs(1)) << "the body built along the path";
    EXPECT_THAT(KindsIn(SelectionGroupOf(opening)), ElementsAre(ObjectKinds::Group));
    const MCObjectHandle cut = sdk.GetCustomObjectWallHoleGeometry(opening);
    ASSERT_TRUE(VWFC::VWObjects::VWExtrudeObj::IsExtrudeObject(cut));
    EXPECT_DOUBLE_EQ(std::abs(VWFC::VWObjects::VWExtrudeObj(cut).GetThickness()), 1200);
}

TEST_F(VoidObjDrawTest, AVoidWithoutPathCopiesItsProfileGroup) {
    const MCObjectHandle opening = CreateVoid(nullptr, ProfileGroup(), Description());
    ASSERT_NE(opening, nullptr);
    EXPECT_THAT(DrawnOf(opening, ObjectKinds::Rectangle), SizeIs(1));
    EXPECT_THAT(KindsIn(SelectionGroupOf(opening)), ElementsAre(ObjectKinds::Rectangle));
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(opening), nullptr) << "a pending void cuts nothing";
}

// Accepted with its clip there, a void without path hands its members over and is picked by them and a locus.
TEST_F(VoidObjDrawTest, AnAcceptedVoidWithAClipHandsItsProfileGroupToTheHost) {
    const MCObjectHandle clip = sdk.CreateRectangle({0, 0}, {10, -10});
    VWFC::VWObjects::sVoid description = Description();
    description.clipper = Utility::AssignOrGetRefNumber(clip);
    const MCObjectHandle opening = CreateVoid(nullptr, ProfileGroup(), description);
    ASSERT_NE(opening, nullptr);
    Set(opening, {{"Status", "1"}});
    EXPECT_THAT(DrawnOf(opening, ObjectKinds::Rectangle), IsEmpty()) << "moved into the selection group";
    EXPECT_THAT(KindsIn(SelectionGroupOf(opening)), ElementsAre(ObjectKinds::Rectangle, ObjectKinds::Locus));
    EXPECT_NE(sdk.GetCustomObjectWallHoleGeometry(opening), nullptr);
}

TEST_F(VoidObjDrawTest, AVoidWithNeitherPathNorProfileGroupDrawsThreeLoci) {
    const MCObjectHandle opening = sdk.CreateCustomObjectPath(Void::kUniversalName, nullptr);
    ASSERT_NE(opening, nullptr);
    sdk.ResetObject(opening);
    std::vector<WorldPt3> points;
    for (const HostObject* locus : DrawnOf(opening, ObjectKinds::Locus))
        points.push_back(locus->matrix.offset);
    EXPECT_THAT(points, ElementsAre(WorldPt3{0, 0, 0}, WorldPt3{100, 0, 0}, WorldPt3{100, 100, 0}));
    EXPECT_NE(SelectionGroupOf(opening), nullptr);
}

TEST_F(VoidObjDrawTest, CreateMakesNothingWithoutPathAndProfileGroup) {
    const size_t before = LayerObjects().size();
    EXPECT_EQ(CreateVoid(nullptr, nullptr, Description()), nullptr);
    EXPECT_EQ(LayerObjects().size(), before);
}

TEST_F(VoidObjDrawTest, CreateWritesTheDescriptionTheDocumentAndACreationComment) {
    const MCObjectHandle slab = sdk.CreateRectangle({0, 0}, {1000, -1000});
    const MCObjectHandle source = sdk.CreateRectangle({0, 0}, {10, -10});
    VWFC::VWObjects::sVoid description = Description();
    description.host = Utility::AssignOrGetRefNumber(slab);
    description.collider = Utility::AssignOrGetRefNumber(source);
    const MCObjectHandle first = CreateVoid(Path(kThroughSlab), nullptr, description);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Param(first, "NetWidth"), "200");
    EXPECT_EQ(Param(first, "Shape"), "1");
    EXPECT_EQ(Param(first, "Discipline"), "1");
    EXPECT_EQ(Param(first, "__Host"), Reference(slab));
    EXPECT_EQ(Param(first, "__Source"), Reference(source));
    EXPECT_DOUBLE_EQ(Real(first, "GrossWidth"), 300) << "regenerated";
    const Settings document = VWFC::Definitions::CVoidSettings::Get(nullptr);
    EXPECT_FALSE(document.identifier.IsEmpty());
    EXPECT_EQ(Param(first, "__DocumentIdentifier"), document.identifier.GetStdString());
    const std::vector<VWFC::Definitions::sVoidComment> comments =
        VWFC::Definitions::CVoidSettings::GetComments(first);
    ASSERT_THAT(comments, SizeIs(1));
    EXPECT_EQ(comments[0].text, "Created");
    EXPECT_FALSE(comments[0].statusChanged);
    EXPECT_EQ(comments[0].status, 3);

    const MCObjectHandle second = CreateVoid(nullptr, ProfileGroup(), description);
    EXPECT_EQ(Param(first, "ID"), "1");
    EXPECT_EQ(Param(first, "strID"), "1");
    EXPECT_EQ(Param(second, "ID"), "2");

    InEvent([&] { sdk.DeleteObject(slab); });
    EXPECT_FALSE(Doc().Contains(first)) << "deleted with its host";
}

TEST_F(VoidObjDrawTest, NoCreationCommentWhenTheSettingsAskForNone) {
    ChangeDocumentSettings([](Settings& settings) { settings.commentOnCreate = false; });
    const MCObjectHandle opening = CreateVoid(Path(kThroughSlab), nullptr, Description());
    ASSERT_NE(opening, nullptr);
    EXPECT_THAT(VWFC::Definitions::CVoidSettings::GetComments(opening), IsEmpty());
}

} // namespace
