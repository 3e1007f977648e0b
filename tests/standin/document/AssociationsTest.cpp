// Associations made through the host's numbered request 3463: what each object lists, and resets and
// deletions that follow them.

#include "standin/DocumentFixture.h"

#include "host/HostRequests.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test two named objects of one parametric type and no associations between them. Tests
// change associations through Request and read them back through Listed, so the numbered request
// is checked against what the SDK calls report.
class AssociationsTest : public DocumentFixture {
protected:
    void SetUp() override {
        // The type comes first because both objects are created from it by name.
        doc.DefineParametricType({"QV_Pipe", "Pipe", {}});
        pipe = doc.CreateParametric("QV_Pipe");
        label = doc.CreateParametric("QV_Pipe");
        doc.SetName(pipe, "Pipe");
        doc.SetName(label, "Label");
    }

    // Packs the call into slots 0 to 2 as first object, kind and second object. The direction
    // counts: the first object is the one whose reset or deletion the second is tied to. Returns 0
    // when the request is carried out and another number when it is refused.
    int32_t Request(int16_t operation, MCObjectHandle first, int16_t kind, MCObjectHandle second) {
        SVariantRequest request;
        request.operation = operation;
        request.arguments[0] = first;
        request.arguments[1] = kind;
        request.arguments[2] = second;
        return app.NumberedRequest(kHostRequest_Association, &request, nullptr);
    }

    // Pairs each kind, as seen from the given object, with the name of the object at the other
    // end. Entries keep the host's order, which the tests compare too.
    std::vector<std::pair<int16_t, std::string>> Listed(MCObjectHandle object) {
        std::vector<std::pair<int16_t, std::string>> listed;
        for (int32_t i = 0; i < sdk.GetNumAssociations(object); ++i) {
            int16_t kind = 0;
            MCObjectHandle other = nullptr;
            EXPECT_TRUE(sdk.GetAssociation(object, i, kind, other));
            listed.emplace_back(kind, Standin::Document::Label(other));
        }
        return listed;
    }

    MCObjectHandle pipe = nullptr;
    MCObjectHandle label = nullptr;
};

// One reset association appears under two kinds: 17 in the first object's list and 6 in the
// second's.
TEST_F(AssociationsTest, BothObjectsListAResetAssociation) {
    ASSERT_EQ(Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, label), 0);
    EXPECT_THAT(Listed(pipe), ElementsAre(std::pair<int16_t, std::string>{17, "Label"}));
    EXPECT_THAT(Listed(label), ElementsAre(std::pair<int16_t, std::string>{6, "Pipe"}));

    ASSERT_EQ(Request(kAssociationOperation_Add, pipe, kAssociationKind_Delete, label), 0);
    EXPECT_THAT(Listed(label), ElementsAre(std::pair<int16_t, std::string>{6, "Pipe"}))
        << "the second object of a delete association lists nothing";

    // The refusal concerns the same pair with the same kind; the delete association between these
    // two objects was accepted beside the reset one.
    EXPECT_NE(Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, label), 0) << "already there";
    // Removal names the kind as well, so the delete association stays with the pipe, and the
    // label, being its second object, lists nothing.
    ASSERT_EQ(Request(kAssociationOperation_Remove, pipe, kAssociationKind_Reset, label), 0);
    EXPECT_THAT(Listed(label), IsEmpty());
    EXPECT_NE(Request(kAssociationOperation_Remove, pipe, kAssociationKind_Reset, label), 0) << "gone";
}

TEST_F(AssociationsTest, MalformedRequestsAreRefused) {
    EXPECT_NE(Request(kAssociationOperation_Add, pipe, 3, label), 0) << "an unknown kind";
    EXPECT_NE(Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, pipe), 0) << "itself";
    EXPECT_NE(Request(kAssociationOperation_Add, nullptr, kAssociationKind_Reset, label), 0);
    EXPECT_NE(Request(21, pipe, kAssociationKind_Reset, label), 0) << "an unknown operation";
    // Built by hand because Request takes the kind as an int16_t, while this case needs a double
    // in that slot.
    SVariantRequest wrongSlots;
    wrongSlots.operation = kAssociationOperation_Add;
    wrongSlots.arguments[0] = pipe;
    wrongSlots.arguments[1] = 17.0;
    wrongSlots.arguments[2] = label;
    EXPECT_NE(app.NumberedRequest(kHostRequest_Association, &wrongSlots, nullptr), 0)
        << "the kind is a number";
    // None of the refused requests may leave an association behind on the pipe.
    EXPECT_THAT(Listed(pipe), IsEmpty());
}

TEST_F(AssociationsTest, AResetFollowsResetAssociationsOnceEach) {
    Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, label);
    Request(kAssociationOperation_Add, label, kAssociationKind_Reset, pipe);
    sdk.ResetObject(pipe);
    EXPECT_EQ(pipe->regenerations, 1) << "a loop of associations stops";
    EXPECT_EQ(label->regenerations, 1);

    // With this direction gone, the next reset of the pipe brings it to 2 and leaves the label at
    // 1. Resetting the label then reaches the pipe through the other association, which makes 3.
    Request(kAssociationOperation_Remove, pipe, kAssociationKind_Reset, label);
    sdk.ResetObject(pipe);
    EXPECT_EQ(label->regenerations, 1) << "removed";
    sdk.ResetObject(label);
    EXPECT_EQ(pipe->regenerations, 3) << "the association from the label still stands";
}

TEST_F(AssociationsTest, ADeleteAssociationTakesTheSecondObjectAlongAndUndoBringsBoth) {
    Request(kAssociationOperation_Add, pipe, kAssociationKind_Delete, label);
    // The undo event has to be open before the deletion, so that UndoAndRemove can bring the label
    // back for the second half of the test.
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(label);
    EXPECT_TRUE(doc.Contains(pipe)) << "deleting the second object leaves the first";
    sdk.UndoAndRemove();

    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(pipe);
    EXPECT_FALSE(doc.Contains(label));
    sdk.UndoAndRemove();
    EXPECT_TRUE(doc.Contains(pipe));
    EXPECT_TRUE(doc.Contains(label));
    EXPECT_THAT(Listed(pipe), ElementsAre(std::pair<int16_t, std::string>{5, "Label"}));

    // No undo event is opened this time, so the deletion stands and the pipe's entry goes with the
    // label.
    sdk.DeleteObject(label);
    EXPECT_THAT(Listed(pipe), IsEmpty()) << "an association ends with its object";
}

// An array and its copies: each copy holds a reset association with the array, which lists the copies.
class AssociationsFromTheSecondObjectTest : public AssociationsTest {
protected:
    // The base set-up runs first, since the copies need its type and its pipe, which serves as the
    // array here.
    void SetUp() override {
        AssociationsTest::SetUp();
        group = doc.CreateObject(ObjectKinds::Group);
        // The third copy stands in a group.
        for (int i = 1; i <= 3; ++i) {
            copies.push_back(doc.CreateParametric("QV_Pipe", i == 3 ? group : nullptr));
            doc.SetName(copies.back(), "Copy " + std::to_string(i));
            // The copy is the first object and the array the second, so a reset of the array does
            // not follow from these associations to the copies.
            Request(kAssociationOperation_Add, copies.back(), kAssociationKind_Reset, pipe);
        }
    }

    // Also checks that every entry is of the kind seen from the second object, so an association
    // listed under another kind fails the test.
    std::vector<std::string> ListedCopies() {
        std::vector<std::string> names;
        for (const auto& [kind, name] : Listed(pipe)) {
            EXPECT_EQ(kind, kAssociationKind_ResetBy) << name;
            names.push_back(name);
        }
        return names;
    }

    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Undo() { ASSERT_TRUE(doc.UndoLastEvent().has_value()); }

    MCObjectHandle group = nullptr;
    std::vector<MCObjectHandle> copies;
};

TEST_F(AssociationsFromTheSecondObjectTest, AddedAndRemovedAssociationsAreListedAtOnce) {
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 2", "Copy 3"));
    int16_t kind = 0;
    MCObjectHandle other = nullptr;
    // Three associations have the indexes 0 to 2, so 3 and -1 lie just outside either end.
    EXPECT_FALSE(sdk.GetAssociation(pipe, 3, kind, other));
    EXPECT_FALSE(sdk.GetAssociation(pipe, -1, kind, other));

    ASSERT_EQ(Request(kAssociationOperation_Remove, copies[1], kAssociationKind_Reset, pipe), 0);
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 3"));
    ASSERT_EQ(Request(kAssociationOperation_Add, copies[1], kAssociationKind_Reset, pipe), 0);
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 2", "Copy 3"))
        << "in the order of the copies' reference numbers, not of the requests";

    ASSERT_EQ(Request(kAssociationOperation_Add, copies[0], kAssociationKind_Delete, pipe), 0);
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 2", "Copy 3")) << "a delete association is not";
}

TEST_F(AssociationsFromTheSecondObjectTest, UndoingARecordedChangeRestoresWhatTheArrayLists) {
    sdk.SupportUndoAndRemove();
    // Each first object is recorded before its association changes. The array is not recorded, yet
    // undoing must restore its list too.
    sdk.AddBeforeSwapObject(copies[0]);
    Request(kAssociationOperation_Remove, copies[0], kAssociationKind_Reset, pipe);
    sdk.AddBeforeSwapObject(label);
    Request(kAssociationOperation_Add, label, kAssociationKind_Reset, pipe);
    sdk.EndUndoEvent();
    EXPECT_THAT(ListedCopies(), ElementsAre("Label", "Copy 2", "Copy 3")) << "the label was made first";

    Undo();
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 2", "Copy 3"));
}

// Deleting the group removes the third copy indirectly, as its content. Each case is undone before
// the next, so all of them start from three copies.
TEST_F(AssociationsFromTheSecondObjectTest, DeletingACopyOrTheGroupHoldingOneTakesItOffTheListUntilUndone) {
    const struct {
        MCObjectHandle deleted;
        std::vector<std::string> left;
    } cases[] = {
        {copies[0], {"Copy 2", "Copy 3"}}, {copies[1], {"Copy 1", "Copy 3"}}, {group, {"Copy 1", "Copy 2"}}};
    for (const auto& [deleted, left] : cases) {
        SCOPED_TRACE(Standin::Document::Label(deleted));
        sdk.SupportUndoAndRemove();
        sdk.DeleteObject(deleted);
        sdk.EndUndoEvent();
        EXPECT_EQ(ListedCopies(), left);

        Undo();
        EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 2", "Copy 3"))
            << "back in its place, not at the end";
    }

    // Deleted without an undo event, so nothing brings this copy back.
    sdk.DeleteObject(copies[1]);
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 3"));
}

// While the deletion can be undone, the copies' associations are merely hidden from the lists, and
// undoing shows them again. The second deletion has no undo event and ends them.
TEST_F(AssociationsFromTheSecondObjectTest, DeletingTheArrayEndsTheCopiesAssociationsOnceItCannotComeBack) {
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(pipe);
    sdk.EndUndoEvent();
    EXPECT_THAT(Listed(copies[0]), IsEmpty()) << "an object out of the drawing is not listed";
    EXPECT_EQ(sdk.GetNumAssociations(pipe), 0);

    Undo();
    EXPECT_THAT(Listed(copies[0]), ElementsAre(std::pair<int16_t, std::string>{17, "Pipe"}));
    EXPECT_THAT(ListedCopies(), ElementsAre("Copy 1", "Copy 2", "Copy 3"));

    sdk.DeleteObject(pipe);
    // Reads the stored associations directly: Listed also comes back empty while an association is
    // just hidden, so it could not tell the two states apart.
    for (MCObjectHandle copy : copies)
        EXPECT_THAT(copy->associations, IsEmpty()) << Standin::Document::Label(copy);
}

// The sizes of 1 at the end also show that the request without data and the one with an unknown
// number recorded nothing.
TEST_F(AssociationsTest, DashedSegmentsAndNotificationsAreRecorded) {
    SDashedSegment3D segment{{0, 0, 0}, {1, 2, 3}, 5, 2};
    EXPECT_EQ(app.NumberedRequest(kHostRequest_DashedSegment3D, &segment, nullptr), 0);
    SNotification notification{MakeOSType("QVRN"), 7};
    EXPECT_EQ(app.NumberedRequest(kHostRequest_Notify, &notification, nullptr), 0);
    EXPECT_NE(app.NumberedRequest(kHostRequest_Notify, nullptr, nullptr), 0);
    EXPECT_NE(app.NumberedRequest(4711, &notification, nullptr), 0) << "an unknown request";
    ASSERT_EQ(app.Requests().dashedSegments.size(), 1u);
    EXPECT_EQ(app.Requests().dashedSegments[0].end, (WorldPt3{1, 2, 3}));
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].code, MakeOSType("QVRN"));
    EXPECT_EQ(app.Requests().notifications[0].data, 7);
}

} // namespace
