// A void's review workflow on a slab host: accepting cuts one clip out of the slab and names it the
// void's clipper, leaving the accepted status (and accepting again) takes that clip back first, every change
// is commented, and a rejected void has no IFC entity. A host that is no slab, or gone, is cut by nothing.

#include "VoidObjFixture.h"
#include "support/DrawingChanges.h"

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// The tests change the status through SetStatus and read the outcome back from the void's
// parameters, the clips found in the slab and the comments stored on the void, so that the three
// can be checked against one another.
class VoidObjStatusTest : public VoidObjFixture {
protected:
    // The change and the reset share one event, so a single UndoLastEvent takes back both.
    void ChangeStatus(MCObjectHandle opening, MEP::eStatus status) {
        InEvent([&] {
            Void(opening).SetStatus(status, true);
            sdk.ResetObject(opening);
        });
    }
    // A failed lookup becomes "(none)", which lets the step table hold the missing entity as an
    // ordinary expected text.
    std::string Entity(MCObjectHandle opening) {
        TXString entity;
        return app.IFC().GetEntity(opening, entity) ? entity.GetStdString() : "(none)";
    }
    // Counts the flat shapes among the objects given. A profile that was made for a clip and not
    // used up would raise the count above the one taken before the first step.
    static size_t LoosePlanShapes(const std::vector<MCObjectHandle>& objects) {
        return std::count_if(objects.begin(), objects.end(), [](MCObjectHandle object) {
            const ObjectKind kind = object->kind;
            return kind == ObjectKinds::Rectangle || kind == ObjectKinds::Polygon ||
                   kind == ObjectKinds::Oval;
        });
    }
};

TEST_F(VoidObjStatusTest, AcceptingCutsOneClipAndLeavingTakesItBack) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle opening = PlaceSlabVoid(slab);
    EXPECT_EQ(Entity(opening), "IfcOpeningElement");
    const size_t looseBefore = LoosePlanShapes(LayerObjects());
    // The steps run in order on the same void, each starting from the state the one before left.
    // The second acceptance meets a clip that is already there and must end with one clip, not
    // two.
    const struct {
        MEP::eStatus status;
        size_t clips;
        const char* entity;
    } steps[] = {
        {MEP::kAccepted, 1, "IfcOpeningElement"}, {MEP::kAccepted, 1, "IfcOpeningElement"},
        {MEP::kPending, 0, "IfcOpeningElement"},  {MEP::kRejected, 0, "(none)"},
        {MEP::kPending, 0, "IfcOpeningElement"},
    };
    // A new void starts as pending. Accepting twice therefore expects __PrevStatus to be pending
    // after the first step and accepted after the second.
    MEP::eStatus previous = MEP::kPending;
    size_t comments = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << previous << " to " << step.status);
        ChangeStatus(opening, step.status);
        EXPECT_EQ(Param(opening, "Status"), std::to_string(step.status));
        EXPECT_EQ(Param(opening, "__PrevStatus"), std::to_string(previous));
        const std::vector<HostObject*> clips = ClipsOf(slab);
        // An ASSERT, because clips[0] is read just below.
        ASSERT_THAT(clips, SizeIs(step.clips));
        // The reference is compared with the clip that is in the slab now, so a void still naming
        // the clip of an earlier acceptance would fail here.
        if (step.clips)
            EXPECT_EQ(Param(opening, "__Clipper"), Reference(clips[0]));
        else
            EXPECT_EQ(Param(opening, "__Clipper"), "-1");
        const std::vector<VWFC::Definitions::sVoidComment> written =
            VWFC::Definitions::CVoidSettings::GetComments(opening);
        // The count grows by one in every step, the repeated acceptance included, and that comment
        // is marked as a status change too.
        ASSERT_THAT(written, SizeIs(++comments));
        EXPECT_TRUE(written.back().statusChanged);
        EXPECT_EQ(written.back().status, step.status);
        EXPECT_EQ(Entity(opening), step.entity);
        EXPECT_EQ(LoosePlanShapes(LayerObjects()), looseBefore) << "no profile left behind";
        previous = step.status;
    }
}

// The void's axis at (1000, 500) and 300 × 300 with the default clearances of 50: a clip of 400 × 400 around
// the axis, in the slab's coordinates (the void's own origin lies elsewhere).
TEST_F(VoidObjStatusTest, TheClipIsTheProfilePlacedInTheSlab) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle opening = PlaceSlabVoid(slab);
    ChangeStatus(opening, MEP::kAccepted);
    ASSERT_THAT(ClipsOf(slab), SizeIs(1));
    // 300 + 2 × 50 gives 400, half of it on either side of the axis: left is 1000 - 200 = 800 and
    // bottom is 500 - 200 = 300.
    const WorldRect box = sdk.GetObjectBounds(ClipsOf(slab)[0]);
    EXPECT_DOUBLE_EQ(box.left, 800) << "around the void's axis";
    EXPECT_DOUBLE_EQ(box.bottom, 300);
    EXPECT_DOUBLE_EQ(box.right - box.left, 400);
    EXPECT_DOUBLE_EQ(box.top - box.bottom, 400);
    EXPECT_TRUE(sdk.IsSelected(opening));
    InEvent([&] { sdk.DeleteObject(opening); });
    EXPECT_THAT(ClipsOf(slab), IsEmpty()) << "the clip goes with its void";
}

TEST_F(VoidObjStatusTest, AHostThatIsNoSlabOrIsGoneIsNotCut) {
    // The host is a plain rectangle, which has a valid reference but is no slab. Accepting finds
    // nothing to cut, and the clipper stays at "-1".
    const MCObjectHandle plate = sdk.CreateRectangle({0, 0}, {4000, -3000});
    const MCObjectHandle onPlate =
        PlaceVoid({{"Shape", "1"}, {"NetWidth", "300"}, {"__Host", Reference(plate)}});
    ChangeStatus(onPlate, MEP::kAccepted);
    EXPECT_EQ(Param(onPlate, "__Clipper"), "-1");

    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle opening = PlaceSlabVoid(slab);
    ChangeStatus(opening, MEP::kAccepted);
    // The slab is deleted while the void is accepted, so the next change has to leave that status
    // without a slab to give the clip back to, and must still reach pending.
    InEvent([&] { sdk.DeleteObject(slab); });
    ChangeStatus(opening, MEP::kPending);
    EXPECT_EQ(Param(opening, "Status"), "0");
}

TEST_F(VoidObjStatusTest, UndoingAnAcceptanceTakesTheClipBack) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle opening = PlaceSlabVoid(slab);
    ChangeStatus(opening, MEP::kAccepted);
    ASSERT_THAT(ClipsOf(slab), SizeIs(1));
    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    EXPECT_THAT(ClipsOf(slab), IsEmpty());
    EXPECT_EQ(Param(opening, "Status"), "0");
    EXPECT_EQ(Param(opening, "__Clipper"), "-1");
}

TEST_F(VoidObjStatusTest, UndoingAnAcceptanceLeavesNoProfileBehind) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle opening = PlaceSlabVoid(slab);
    // SetStatus is called directly here, without the reset that ChangeStatus adds, so what the
    // undo has to take back comes from SetStatus itself. An empty text means that no change is
    // left.
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { Void(opening).SetStatus(MEP::kAccepted, false); }), "");
}

} // namespace
