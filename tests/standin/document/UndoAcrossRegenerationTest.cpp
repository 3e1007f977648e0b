// The last event stays undoable while objects regenerate outside any event (a regeneration rebuilds an
// object's contents and records nothing) and while events that record nothing end; undoing it afterwards
// brings back the drawing as it was before it.

#include "standin/ParametricTestModule.h"

#include <optional>
#include <string>

namespace {

using namespace ParametricTesting;

class UndoAcrossRegeneration : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        // Every regeneration draws a new locus in the object.
        gSinkScript.onRecalculate = [this](MCObjectHandle) { sdk.CreateLocus3D({1, 2, 3}); };
        first = Create("First", {0, 0, 0});
        second = Create("Second", {1000, 0, 0});
        sdk.SetObjectName(sdk.CreateLine({0, 0}, {10, 0}), "Line");
    }

    // Ends a user's event of one step.
    void Event(const char* name, const std::function<void()>& step) {
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent(name);
        step();
        sdk.EndUndoEvent();
    }

    // The drawing saved before, but for the one object made outside any event since: the number it took,
    // which no undo gives back, and the counter beyond it. The object at the place given (a JSON pointer)
    // holds it; none when the undo took the object away again.
    static nlohmann::json NumberedSince(nlohmann::json before, std::optional<std::string> madeAt) {
        const int32_t taken = before["nextReferenceNumber"].get<int32_t>();
        if (madeAt)
            before[nlohmann::json::json_pointer(*madeAt)] = taken;
        before["nextReferenceNumber"] = taken + 1;
        return before;
    }

    MCObjectHandle first = nullptr;
    MCObjectHandle second = nullptr;
    Standin::Document& doc = app.Doc();
};

TEST_F(UndoAcrossRegeneration, ADeletionIsUndoneAfterAnotherObjectRegenerated) {
    const nlohmann::json before = doc.Save();
    Event("Delete", [this] { sdk.DeleteObject(first); });
    ASSERT_TRUE(doc.SetName(second->lastMember, "Drawn before"));
    sdk.ResetObject(second);
    ASSERT_EQ(doc.Find("Drawn before"), nullptr) << "the regeneration rebuilt the other object's contents";

    ASSERT_TRUE(doc.Journal().LastIsUndoable());
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Delete"));
    EXPECT_EQ(doc.Save(), NumberedSince(before, {"/layers/0/objects/1/objects/2/referenceNumber"}));
    EXPECT_EQ(doc.Find("First"), first);
}

// The regenerated object is the one the event recorded: the contents its snapshot names stay allocated, so
// that no new object takes their place, and come back with it.
TEST_F(UndoAcrossRegeneration, AMoveIsUndoneAfterTheMovedObjectRegenerated) {
    const nlohmann::json before = doc.Save();
    const HostObject* drawn = first->lastMember;
    Event("Move", [this] {
        sdk.AddBeforeSwapObject(first);
        sdk.MoveObject(first, {0, 500, 0});
    });
    sdk.ResetObject(first);
    ASSERT_NE(first->lastMember, drawn);

    EXPECT_EQ(doc.UndoLastEvent(), TXString("Move"));
    EXPECT_EQ(doc.Save(), NumberedSince(before, std::nullopt));
    EXPECT_EQ(first->lastMember, drawn) << "the contents the event recorded are back";
}

// A menu command's event that records nothing (its deletion made without undo) is dropped: it frees what it
// took out when it ends and leaves the last event undoable.
TEST_F(UndoAcrossRegeneration, AnEventThatRecordsNothingLeavesTheLastOneUndoable) {
    const nlohmann::json before = doc.Save();
    Event("Delete", [this] { sdk.DeleteObject(first); });
    const MCObjectHandle scratch = sdk.CreateLocus3D({5, 5, 5});
    doc.OpenUndoEvent();
    sdk.DeleteObjectNoUndo(scratch);
    doc.EndUndoEvent();
    ASSERT_FALSE(doc.Contains(scratch));
    ASSERT_EQ(doc.Journal().Events().back().name, TXString("Delete"));

    EXPECT_EQ(doc.UndoLastEvent(), TXString("Delete"));
    EXPECT_EQ(doc.Save(), NumberedSince(before, std::nullopt));
}

// Events are undone the last first, across a regeneration between them, as far back as the host's undo
// levels reach: an event beyond them can no longer be undone, and what it kept goes.
TEST_F(UndoAcrossRegeneration, EarlierEventsAreUndoneAsFarAsTheLevelsReach) {
    struct Case {
        size_t levels;
        std::vector<TXString> undone;
        bool firstBack;
    };
    for (const Case& c :
         {Case{Standin::kDefaultUndoLevels, {"Rename", "Delete"}, true}, Case{1, {"Rename"}, false}}) {
        SCOPED_TRACE(c.levels);
        doc.SetUndoLevels(c.levels);
        Event("Delete", [this] { sdk.DeleteObject(first); });
        sdk.ResetObject(second);
        Event("Rename", [this] {
            sdk.AddBothSwapObject(second);
            sdk.SetObjectName(second, "Renamed");
        });
        EXPECT_EQ(doc.Owns(first), c.firstBack) << "kept while an undoable event names it";

        std::vector<TXString> undone;
        while (const std::optional<TXString> name = doc.UndoLastEvent())
            undone.push_back(*name);
        EXPECT_EQ(undone, c.undone);
        EXPECT_EQ(second->name, TXString("Second"));
        EXPECT_EQ(doc.Find("First") == first, c.firstBack);
        if (!c.firstBack)
            first = Create("First", {0, 0, 0});
    }
}

} // namespace

// An object that regenerates during an event without being recorded (a label its run resets) is kept by
// the host as it was: undo gives it back with its own contents, not with both its old and new ones.
TEST_F(UndoAcrossRegeneration, AnObjectRegeneratedInAnEventComesBackWithTheContentsItHad) {
    const nlohmann::json before = doc.Save();
    const size_t members = Standin::Document::Members(second).size();
    Event("Change", [this] {
        sdk.AddBothSwapObject(first);
        sdk.MoveObject(first, {0, 500, 0});
        sdk.ResetObject(first);
        sdk.ResetObject(second);
    });
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Change"));
    EXPECT_EQ(doc.Save(), before);
    EXPECT_EQ(Standin::Document::Members(second).size(), members) << "its contents once";
}
