// Resets of plug-in objects through the host: the type's sink regenerates the object, members regenerate
// nested, other objects after, no object inside its own regeneration, and an object that keeps asking for
// regenerations is stopped with an alert naming it.

#include "standin/ParametricTestModule.h"

namespace {

using namespace ParametricTesting;
using ::testing::ElementsAre;

class RegenerationTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        a = Create("A");
        b = Create("B");
        c = Create("C");
        gSinkScript.log.clear();
    }
    MCObjectHandle a = nullptr;
    MCObjectHandle b = nullptr;
    MCObjectHandle c = nullptr;
};

TEST_F(RegenerationTest, CreationSendsTheStatesToTheSinkThenRegeneratesOnce) {
    gSinkScript.log.clear();
    MCObjectHandle d = sdk.CreateCustomObject("QV_TestRun", {}, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->regenerations, 1);
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("state 13 kind 86", "state 0 kind 86", "recalculate kind 86", "end kind 86"));
}

// Objects made without a regeneration: the sink their type's objects share hears of one's creation right
// before that object's own first regeneration, not with another object's, or before the next state sent
// for it, in the order sent. Undoing the event of that regeneration gives back an object whose sink is yet
// to hear of it, so that the sink hears it again.
TEST_F(RegenerationTest, TheSinkHearsOfACreationWithTheObjectsOwnRegenerationAndUndoGivesThatBack) {
    Standin::Document& document = app.Doc();
    const auto made = [&](const char* name) {
        HostObject* object = app.ParametricTypes().Create("QV_TestRun", document.ActiveLayer());
        sdk.SetObjectName(object, name);
        app.ObjectUpdates().ObjectAdded(object);
        return object;
    };
    HostObject* d = made("D");
    sdk.ResetObject(a);
    const auto regenerateD = [&] {
        document.OpenUndoEvent();
        document.RecordUndo(Standin::UndoRecordKind::BothSwap, d);
        sdk.ResetObject(d);
        document.EndUndoEvent();
    };
    regenerateD();
    ASSERT_TRUE(document.UndoLastEvent().has_value());
    regenerateD();
    app.ObjectUpdates().ObjectChanged(made("E"));
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("state 13 D", "recalculate A", "end A", "state 0 D", "recalculate D", "end D",
                            "state 0 D", "recalculate D", "end D", "state 13 E", "state 0 E", "state 1 E"));
}

TEST_F(RegenerationTest, ResetCallsRecalculateAndWhatItDrawsLandsInTheObject) {
    gSinkScript.onRecalculate = [this](MCObjectHandle) { sdk.CreateLocus3D({1, 2, 3}); };
    sdk.ResetObject(a);
    EXPECT_THAT(gSinkScript.log, ElementsAre("recalculate A", "end A"));
    EXPECT_EQ(a->regenerations, 2);
    const std::vector<HostObject*> members = Standin::Document::Members(a);
    ASSERT_FALSE(members.empty());
    EXPECT_EQ(members.back()->kind, ObjectKinds::Locus);
    EXPECT_EQ(sdk.CreateLocus3D({0, 0, 0})->container, app.Doc().ActiveLayer()) << "after the regeneration";
}

TEST_F(RegenerationTest, TheHostEmptiesTheDrawnContentsBeforeTheRegenerateEvent) {
    using Standin::MemberRole;
    ASSERT_TRUE(sdk.SetCustomObjectPath(a, sdk.Create3DPolygon()));
    ASSERT_TRUE(sdk.SetCustomObjectProfileGroup(a, sdk.CreateGroup()));
    ASSERT_TRUE(sdk.SetCustomObjectSelectionGroup(a, sdk.CreateGroup()));
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(a, sdk.CreateLocus3D({0, 0, 0})));
    ASSERT_TRUE(sdk.AddObjectToContainer(sdk.CreateLine({0, 0}, {10, 0}), a));
    std::vector<MemberRole> seen;
    gSinkScript.onRecalculate = [&](MCObjectHandle object) {
        for (const HostObject* member : Standin::Document::Members(object))
            seen.push_back(member->role);
        sdk.CreateLocus3D({1, 2, 3});
    };
    sdk.ResetObject(a);
    EXPECT_THAT(seen,
                ElementsAre(MemberRole::PathOwner, MemberRole::ProfileGroup, MemberRole::SelectionGroup));
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(a), nullptr) << "it goes with the drawn contents";

    seen.clear();
    sdk.ResetObject(a);
    EXPECT_THAT(seen,
                ElementsAre(MemberRole::PathOwner, MemberRole::ProfileGroup, MemberRole::SelectionGroup))
        << "what the last regeneration drew is gone too";
}

TEST_F(RegenerationTest, AMemberRegeneratesNestedAndOthersAfterOnceInRequestOrder) {
    MCObjectHandle member = nullptr;
    gSinkScript.onRecalculate = [&](MCObjectHandle object) {
        if (object != a)
            return;
        member = sdk.CreateCustomObject("QV_TestRun", {}, 0); // regenerated at once, in A's contents
        sdk.SetObjectName(member, "M");
        sdk.ResetObject(c);
        sdk.ResetObject(b);
        sdk.ResetObject(c);
        sdk.ResetObject(member);
    };
    sdk.ResetObject(a);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->container, a);
    EXPECT_THAT(gSinkScript.log, ElementsAre("recalculate A", "state 13 kind 86", "state 0 kind 86",
                                             "recalculate kind 86", "end kind 86", "recalculate M", "end M",
                                             "end A", "recalculate C", "end C", "recalculate B", "end B"));
    EXPECT_EQ(c->regenerations, 2) << "queued once";
}

TEST_F(RegenerationTest, AnObjectNeverRegeneratesInsideItsOwnRegeneration) {
    MCObjectHandle member = nullptr;
    gSinkScript.onRecalculate = [&](MCObjectHandle object) {
        sdk.ResetObject(object);
        if (object != a)
            sdk.ResetObject(a); // the member's container is regenerating
        else if (!member)
            member = sdk.CreateCustomObject("QV_TestRun", {}, 0);
    };
    sdk.ResetObject(a);
    EXPECT_EQ(a->regenerations, 2);
    EXPECT_EQ(member->regenerations, 1);
    EXPECT_TRUE(app.Regenerations().Errors().empty());
}

TEST_F(RegenerationTest, AChainThatDoesNotSettleStopsWithAnAlert) {
    gSinkScript.onRecalculate = [this](MCObjectHandle object) { sdk.ResetObject(object == a ? b : a); };
    sdk.ResetObject(a);
    EXPECT_EQ(b->regenerations - 1, Standin::Regeneration::kMaxRegenerations) << "as often as A may ask";
    ASSERT_EQ(app.Regenerations().Errors().size(), 1u);
    EXPECT_THAT(app.Regenerations().Errors()[0], ::testing::HasSubstr("A (QV_TestRun) keeps asking"));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);

    gSinkScript.onRecalculate = nullptr;
    sdk.ResetObject(c);
    EXPECT_EQ(c->regenerations, 2) << "the next chain starts afresh";
}

// A loft resets every section outline it is made of; however many, they regenerate nothing.
TEST_F(RegenerationTest, ResetsOfObjectsThatAreNoParametricObjectsDoNotCount) {
    gSinkScript.onRecalculate = [this](MCObjectHandle object) {
        if (object != a)
            return;
        for (int i = 0; i < Standin::Regeneration::kMaxRegenerations; ++i)
            sdk.ResetObject(sdk.CreateLocus3D({double(i), 0, 0}));
        sdk.ResetObject(b);
    };
    sdk.ResetObject(a);
    EXPECT_TRUE(app.Regenerations().Errors().empty());
    EXPECT_TRUE(app.Alerts().empty());
    EXPECT_EQ(b->regenerations, 2);
}

// A asks for C, then regenerates its member M, which resets its own member N over and over: M is named
// and stopped, what M asked for is dropped, A's request still runs.
TEST_F(RegenerationTest, AtTheLimitTheAlertNamesTheAskingObjectAndWhatOthersAskedForRuns) {
    constexpr int kMax = Standin::Regeneration::kMaxRegenerations;
    MCObjectHandle member = nullptr;
    MCObjectHandle inner = nullptr;
    gSinkScript.onRecalculate = [&](MCObjectHandle object) {
        if (object == a) {
            sdk.ResetObject(c);
            member = sdk.CreateCustomObject("QV_TestRun", {}, 0);
            sdk.SetObjectName(member, "M");
            sdk.ResetObject(member);
        } else if (object == member) {
            sdk.ResetObject(b);
            inner = sdk.CreateCustomObject("QV_TestRun", {}, 0);
            for (int i = 0; i < kMax; ++i)
                sdk.ResetObject(inner);
        }
    };
    sdk.ResetObject(a);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->regenerations, kMax - 1) << "M's allowance: B, N's creation and the resets of N";
    EXPECT_EQ(b->regenerations, 1) << "what M asked for is dropped";
    EXPECT_EQ(c->regenerations, 2) << "what A asked for runs";
    EXPECT_THAT(app.Regenerations().Errors(),
                ElementsAre("Regeneration stopped: M (QV_TestRun) keeps asking for resets and did not settle "
                            "within 1000 regenerations"));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
}

TEST_F(RegenerationTest, ResetAssociationsFollowAfterTheObject) {
    app.Doc().AddAssociation(a, kAssociationKind_Reset, b);
    app.Doc().AddAssociation(b, kAssociationKind_Reset, a);
    sdk.ResetObject(a);
    EXPECT_THAT(gSinkScript.log, ElementsAre("recalculate A", "end A", "recalculate B", "end B"));
}

} // namespace
