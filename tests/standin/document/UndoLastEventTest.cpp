// The user's undo of the last event that ended: what it recorded comes back as it was, what it created goes,
// and the event leaves the journal. The events before are undone one after the other, as many as the host's
// undo levels.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UndoLastEvent : public DocumentFixture {
protected:
    void SetUp() override {
        moved = Named(ObjectKinds::Line, "Moved");
        moved->points = {{0, 0, 0}, {10, 0, 0}};
        deleted = Named(ObjectKinds::Polygon, "Deleted");
        Named(ObjectKinds::Locus, "Last");
    }

    // One ended event named "Edit": the line moved by (100, 50), a line created, the polygon deleted.
    HostObject* Edit() {
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("Edit");
        sdk.AddBeforeSwapObject(moved);
        sdk.MoveObject(moved, {100, 50, 0});
        HostObject* created = Named(ObjectKinds::Line, "Created");
        sdk.AddAfterSwapObject(created);
        sdk.DeleteObject(deleted);
        sdk.EndUndoEvent();
        return created;
    }

    // One ended event named "Rename": the line renamed "Renamed".
    void Rename() {
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("Rename");
        sdk.AddBothSwapObject(moved);
        doc.SetName(moved, "Renamed");
        sdk.EndUndoEvent();
    }

    std::vector<std::string> LayerContents() const { return Labels(doc.Members(doc.ActiveLayer())); }

    HostObject* moved = nullptr;
    HostObject* deleted = nullptr;
};

TEST_F(UndoLastEvent, TheLastEventIsUndoneAndLeavesTheJournal) {
    Edit();
    ASSERT_TRUE(doc.Journal().LastIsUndoable());
    ASSERT_THAT(LayerContents(), ElementsAre("Moved", "Last", "Created"));

    EXPECT_EQ(doc.UndoLastEvent(), TXString("Edit"));

    EXPECT_THAT(LayerContents(), ElementsAre("Moved", "Deleted", "Last"));
    EXPECT_EQ(doc.Find("Deleted"), deleted) << "the same object, back in its place";
    EXPECT_EQ(moved->points, (std::vector<WorldPt3>{{0, 0, 0}, {10, 0, 0}}));
    EXPECT_EQ(moved->matrix, TransformMatrix{});
    EXPECT_EQ(doc.Find("Created"), nullptr);
    EXPECT_THAT(doc.Journal().Events(), IsEmpty());
    EXPECT_FALSE(doc.Journal().LastIsUndoable());
    EXPECT_EQ(doc.UndoLastEvent(), std::nullopt) << "nothing is left to undo";
}

// The levels as they are when the second event ends, or lowered afterwards: the events beyond them keep no
// snapshots, and the polygon the first one deleted is freed with them.
TEST_F(UndoLastEvent, EarlierEventsAreUndoneAsFarAsTheLevelsReach) {
    struct Case {
        const char* what;
        size_t levels;
        size_t levelsAfter;
        std::vector<TXString> undone;
        std::vector<std::string> contents;
    };
    const std::vector<std::string> edited{"Moved", "Last", "Created"};
    const std::vector<std::string> original{"Moved", "Deleted", "Last"};
    for (const Case& c : {
             Case{"the host's levels",
                  Standin::kDefaultUndoLevels,
                  Standin::kDefaultUndoLevels,
                  {"Rename", "Edit"},
                  original},
             Case{"two levels", 2, 2, {"Rename", "Edit"}, original},
             Case{"one level", 1, 1, {"Rename"}, edited},
             Case{"lowered to one", 2, 1, {"Rename"}, edited},
             Case{"none", 0, 0, {}, {"Renamed", "Last", "Created"}},
         }) {
        SCOPED_TRACE(c.what);
        for (HostObject* object : doc.Members(doc.ActiveLayer()))
            doc.DeleteWithoutUndo(object);
        SetUp();
        doc.SetUndoLevels(c.levels);
        Edit();
        Rename();
        doc.SetUndoLevels(c.levelsAfter);
        EXPECT_EQ(doc.Journal().UndoableEvents(), c.undone.size());
        EXPECT_EQ(doc.Owns(deleted), c.undone.size() == 2) << "kept while an undoable event names it";

        std::vector<TXString> undone;
        while (const std::optional<TXString> name = doc.UndoLastEvent())
            undone.push_back(*name);
        EXPECT_EQ(undone, c.undone);
        EXPECT_EQ(LayerContents(), c.contents);
        if (c.undone.size() == 2)
            EXPECT_EQ(doc.Find("Deleted"), deleted) << "the same object, back in its place";
    }
}

// A journal bound by memory: past the bound, as the second event ends or once the bound is lowered, the
// oldest events drop their snapshots whole. Those left are undone exactly; where none is left there is
// nothing to undo, and no event is half undone.
TEST_F(UndoLastEvent, PastItsMemoryTheJournalDropsTheOldestEventsWhole) {
    struct Case {
        const char* what;
        int dropped; // the events the bound leaves out, oldest first: 0, 1 or 2
        bool lowered;
    };
    for (const Case& c : {Case{"within the bound", 0, false}, Case{"the first beyond it", 1, false},
                          Case{"both beyond it", 2, false}, Case{"lowered past the first", 1, true},
                          Case{"lowered past both", 2, true}}) {
        SCOPED_TRACE(c.what);
        for (HostObject* object : doc.Members(doc.ActiveLayer()))
            doc.DeleteWithoutUndo(object);
        SetUp();
        doc.SetUndoMemory(Standin::kDefaultUndoMemory);
        const nlohmann::json original = doc.Save();
        Edit();
        const size_t edit = doc.Journal().UndoableBytes();
        const nlohmann::json edited = doc.Save();
        Rename();
        const size_t both = doc.Journal().UndoableBytes();
        ASSERT_GT(edit, 0u);
        ASSERT_GT(both, edit);
        const size_t bound = c.dropped == 0 ? both : c.dropped == 1 ? both - 1 : both - edit - 1;
        if (c.lowered) {
            doc.SetUndoMemory(bound);
        } else { // the same events again under the bound
            while (doc.UndoLastEvent()) {
            }
            ASSERT_EQ(doc.Save(), original);
            doc.SetUndoMemory(bound);
            Edit();
            Rename();
        }
        EXPECT_EQ(doc.Journal().UndoableEvents(), size_t(2 - c.dropped));
        EXPECT_LE(doc.Journal().UndoableBytes(), bound);

        std::vector<TXString> undone;
        while (const std::optional<TXString> name = doc.UndoLastEvent())
            undone.push_back(*name);
        EXPECT_EQ(undone.size(), size_t(2 - c.dropped));
        if (c.dropped == 0)
            EXPECT_EQ(doc.Save(), original);
        if (c.dropped == 1)
            EXPECT_EQ(doc.Save(), edited) << "the rename undone, the edit whole";
        if (c.dropped == 2)
            EXPECT_THAT(LayerContents(), ElementsAre("Renamed", "Last", "Created"));
        EXPECT_EQ(doc.UndoLastEvent(), std::nullopt) << "nothing to undo";
    }
}

// An event that moved an object keeps its record's values by reference, unchanged: written since outside any
// event, they still come back from the undo as they were when the event began.
TEST_F(UndoLastEvent, ARecordsValuesWrittenOutsideAnyEventComeBackAsTheEventFoundThem) {
    HostObject* format = sdk.CreateRecordFormat("Sizes", 1);
    ASSERT_EQ(sdk.AddField(format, "Width", 4, "200", true), 0);
    HostObject* record = doc.AttachRecord(moved, format);
    ASSERT_TRUE(doc.SetFieldValue(record, 0, "400"));
    Edit();
    ASSERT_TRUE(doc.SetFieldValue(record, 0, "500"));

    EXPECT_EQ(doc.UndoLastEvent(), TXString("Edit"));
    EXPECT_EQ(doc.FieldValue(record, 0), TXString("400"));
    EXPECT_EQ(moved->matrix, TransformMatrix{});
}

TEST_F(UndoLastEvent, NothingIsUndoneWhileAnEventIsOpen) {
    Edit();
    sdk.SupportUndoAndRemove();
    EXPECT_FALSE(doc.Journal().LastIsUndoable());
    EXPECT_EQ(doc.UndoLastEvent(), std::nullopt);
    sdk.EndUndoEvent();
    EXPECT_THAT(LayerContents(), ElementsAre("Moved", "Last", "Created"));
}

// An object freed outside any event that the event's snapshots name (the deleted polygon's neighbour) stays
// allocated, so that no new object takes its address: the event is still undone, and the object stays gone.
TEST_F(UndoLastEvent, AnObjectFreedOutsideAnyEventLeavesTheUndo) {
    Edit();
    HostObject* neighbour = doc.Find("Last");
    sdk.DeleteObject(neighbour);
    HostObject* successor = Named(ObjectKinds::Locus, "Successor");
    EXPECT_NE(successor, neighbour);
    ASSERT_TRUE(doc.Journal().LastIsUndoable());

    EXPECT_EQ(doc.UndoLastEvent(), TXString("Edit"));
    EXPECT_THAT(LayerContents(), ElementsAre("Moved", "Deleted", "Successor"));
    EXPECT_FALSE(doc.Contains(neighbour));
}

// What an event changes beyond its recorded objects comes back too: a class made, the user origin moved, a
// format's default (a counter the module keeps there), and the definitions and worksheets made with the
// numbers they took, none of which the module records. The program variables, the host's preferences, stay.
TEST_F(UndoLastEvent, GivesBackTheWholeDocumentAsTheEventBegan) {
    HostObject* counter = doc.CreateRecordFormat("Counter", 0);
    Standin::FieldDefinition next;
    next.name = "Next";
    next.style = 1;
    next.defaultValue = "1";
    ASSERT_EQ(doc.AddField(counter, next), 0);
    nlohmann::json before = doc.Save();
    const int32_t firstFree = doc.NextReferenceNumber();

    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Edit");
    ASSERT_TRUE(doc.Classes().Add("Made"));
    ASSERT_TRUE(doc.SetProgramVariable(590, TVariableBlock(int16_t(3))));
    doc.SetUserOrigin({1000, 300});
    ASSERT_TRUE(sdk.SetFieldValue(counter, 0, "2"));
    ASSERT_EQ(doc.CreateRecordFormat("Made format")->referenceNumber, firstFree);
    ASSERT_TRUE(doc.CreateSymbolDefinition("Made symbol"));
    ASSERT_TRUE(doc.CreateWorksheet("Made worksheet", 2, 2));
    sdk.EndUndoEvent();
    ASSERT_NE(doc.Save(), before);

    EXPECT_EQ(doc.UndoLastEvent(), TXString("Edit"));
    nlohmann::json undone = doc.Save();
    TVariableBlock preference;
    EXPECT_TRUE(doc.GetProgramVariable(590, preference)) << "the host's preferences stay";
    undone.erase("programVariables");
    before.erase("programVariables");
    EXPECT_EQ(undone, before);
    EXPECT_EQ(doc.FindByReferenceNumber(firstFree), nullptr);
    EXPECT_EQ(doc.NextReferenceNumber(), firstFree) << "the counter is back where it was";
}

// A named event that recorded nothing (a tool's set-up that changed nothing) is dropped when it ends and
// takes no undo level: the user's undo reaches the edit before it. An event that only selected, only made a
// definition the host keeps track of, or only changed a format's default, is kept.
TEST_F(UndoLastEvent, AnEventThatRecordedNothingTakesNoUndoLevel) {
    HostObject* format = sdk.CreateRecordFormat("Defaults", 1);
    ASSERT_EQ(sdk.AddField(format, "Width", 4, "200", true), 0);
    Edit();
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Init");
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.Journal().Events().back().name, TXString("Edit"));
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Edit"));

    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Select");
    sdk.AddUndoSelect(moved);
    sdk.EndUndoEvent();
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Define");
    sdk.CreateRecordFormat("Made", 0);
    sdk.EndUndoEvent();
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Default");
    ASSERT_TRUE(sdk.SetFieldValue(format, 0, "250"));
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Default"));
    EXPECT_EQ(Standin::Document::FieldValue(format, 0), TXString("200"));
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Define"));
    EXPECT_EQ(doc.Find("Made"), nullptr);
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Select"));
}

} // namespace
