// CUndoSupport: which undo calls reach the host over the object's life, and what undo-and-remove brings
// back in the stand-in's journal.

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "support/HostFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// CUndoSupport is checked from two sides: by the host's call log, where each life is a
// constructor, some steps and the destructor, and by the journal, where real changes to a drawing
// are kept or taken back. The object opens its event when constructed with a method and name, and
// settles it on Close or, failing that, on destruction. SetState only chooses which of the two
// endings that will be.
enum class Step { Close, Keep, Discard };

struct LifeCase {
    const char* what;
    std::optional<std::pair<int16_t, const char*>> opened; // none: default-constructed
    std::vector<Step> steps;
    std::vector<std::string> calls; // the undo calls the host receives, in order
};

// Discard followed by Keep logs just EndUndoEvent, so SetState itself sends nothing and the last
// state set before closing decides. Once closed, a further state, Close or the destructor adds no
// call.
const LifeCase kLives[] = {
    {"an empty name is not passed on",
     {{21, ""}},
     {},
     {"SupportUndoAndRemove", "SetUndoMethod(21)", "EndUndoEvent"}},
    {"a named event",
     {{26, "Create MEP Component"}},
     {},
     {"SupportUndoAndRemove", "SetUndoMethod(26)", "NameUndoEvent(Create MEP Component)", "EndUndoEvent"}},
    {"Close and then the destructor end the event once",
     {{21, "A"}},
     {Step::Close},
     {"SupportUndoAndRemove", "SetUndoMethod(21)", "NameUndoEvent(A)", "EndUndoEvent"}},
    {"SetState(false) undoes instead of ending",
     {{21, "A"}},
     {Step::Discard},
     {"SupportUndoAndRemove", "SetUndoMethod(21)", "NameUndoEvent(A)", "UndoAndRemove"}},
    {"SetState(true) after SetState(false) keeps the event",
     {{21, "A"}},
     {Step::Discard, Step::Keep},
     {"SupportUndoAndRemove", "SetUndoMethod(21)", "NameUndoEvent(A)", "EndUndoEvent"}},
    {"SetState(false) after Close changes nothing at the host",
     {{21, "A"}},
     {Step::Close, Step::Discard, Step::Close},
     {"SupportUndoAndRemove", "SetUndoMethod(21)", "NameUndoEvent(A)", "EndUndoEvent"}},
    {"a default-constructed object opens and ends nothing", std::nullopt, {Step::Discard, Step::Close}, {}},
};

// Logged calls carry their arguments, as in "SetUndoMethod(21)", so only the start is compared. A
// call whose name is missing from this list drops out of the comparison unnoticed.
bool IsUndoCall(const std::string& call) {
    for (const char* name :
         {"SupportUndoAndRemove", "SetUndoMethod", "NameUndoEvent", "EndUndoEvent", "UndoAndRemove"})
        if (call.rfind(name, 0) == 0)
            return true;
    return false;
}

class UndoSupportTest : public HostFixture {
protected:
    // The undo calls logged since the mark.
    std::vector<std::string> UndoCalls() {
        std::vector<std::string> calls;
        for (size_t index = fMark; index < app.CallLog().size(); ++index)
            if (IsUndoCall(app.CallLog()[index]))
                calls.push_back(app.CallLog()[index]);
        return calls;
    }
    // The log keeps growing over the test, so each life sets the mark first and sees only its own
    // calls.
    void Mark() { fMark = app.CallLog().size(); }

    Standin::Document& Doc() { return app.Doc(); }

private:
    size_t fMark = 0;
};

TEST_F(UndoSupportTest, HostCallsOverTheObjectsLife) {
    for (const LifeCase& life : kLives) {
        SCOPED_TRACE(life.what);
        Mark();
        {
            // The optional lets the constructor be chosen at run time. The block around it ends
            // the object's life, so that what the destructor sends is in the log before it is
            // compared.
            std::optional<CUndoSupport> undo;
            if (life.opened)
                undo.emplace(life.opened->first, life.opened->second);
            else
                undo.emplace();
            for (Step step : life.steps) {
                if (step == Step::Close)
                    undo->Close();
                else
                    undo->SetState(step == Step::Keep);
            }
        }
        // The match is exact in order and number, so an extra call fails as well as a missing one.
        EXPECT_THAT(UndoCalls(), ElementsAreArray(life.calls));
        EXPECT_FALSE(Doc().Journal().IsOpen());
    }
}

// A changed, a created and a deleted object, all recorded in one event.
class UndoAndRemoveTest : public UndoSupportTest {
protected:
    // Both objects are made before any event opens, so undoing the event must leave them in the
    // drawing.
    void SetUp() override {
        UndoSupportTest::SetUp();
        changed = Doc().CreateObject(ObjectKinds::Locus);
        Doc().SetName(changed, "Changed");
        deleted = Doc().CreateObject(ObjectKinds::Line);
        Doc().SetName(deleted, "Deleted");
    }

    // The order matters: the existing object is recorded before its renaming, so that the old name
    // can be brought back, while the new group can be recorded only once it exists. The deletion
    // gets no record from here, yet cancelling is expected to restore it.
    void ChangeDrawing(CUndoSupport& undo) {
        undo.AddBothSwapObject(changed);
        gSDK->SetObjectName(changed, "Renamed");
        MCObjectHandle created = gSDK->CreateGroup();
        undo.AddAfterSwapObject(created);
        gSDK->SetObjectName(created, "Created");
        gSDK->DeleteObject(deleted);
    }

    HostObject* changed = nullptr;
    HostObject* deleted = nullptr;
};

TEST_F(UndoAndRemoveTest, CancelledEventBringsEverythingBack) {
    {
        CUndoSupport undo(21, "Edit");
        ChangeDrawing(undo);
        // This only sets the outcome; the undoing happens as the object leaves the block, which is
        // why the checks stand behind it.
        undo.SetState(false);
    }
    EXPECT_EQ(Doc().Find("Changed"), changed);
    EXPECT_EQ(Doc().Find("Renamed"), nullptr);
    EXPECT_EQ(Doc().Find("Created"), nullptr);
    // Only the name is looked up here, as the restored object need not have its old handle.
    EXPECT_NE(Doc().Find("Deleted"), nullptr);
    EXPECT_THAT(Doc().Journal().Events(), IsEmpty());
}

// No state is set, so this also shows that keeping the changes is the default.
TEST_F(UndoAndRemoveTest, KeptEventKeepsTheChangesAsOneNamedEvent) {
    {
        CUndoSupport undo(21, "Edit");
        ChangeDrawing(undo);
    }
    EXPECT_EQ(Doc().Find("Renamed"), changed);
    EXPECT_NE(Doc().Find("Created"), nullptr);
    EXPECT_EQ(Doc().Find("Deleted"), nullptr);
    ASSERT_EQ(Doc().Journal().Events().size(), 1u);
    EXPECT_EQ(Doc().Journal().Events()[0].name, "Edit");
    EXPECT_EQ(Doc().Journal().Events()[0].method, 21);
}

TEST_F(UndoAndRemoveTest, DefaultObjectRecordsIntoTheEventOpenAtTheHost) {
    {
        CUndoSupport outer(21, "Outer");
        {
            CUndoSupport inner;
            // The inner object has no event of its own, so the record goes to the outer one.
            // Discarding the outer event therefore takes back the inner renaming too.
            EXPECT_TRUE(inner.AddBothSwapObject(changed));
            gSDK->SetObjectName(changed, "Renamed");
        }
        EXPECT_TRUE(Doc().Journal().IsOpen()); // the default object did not end the outer event
        outer.SetState(false);
    }
    EXPECT_EQ(Doc().Find("Changed"), changed);
}

// Closing the object does not stop it from recording: both calls still succeed, and with no event
// open the journal holds their two records apart from its events.
TEST_F(UndoAndRemoveTest, RecordsWithoutAnEventAreKeptLoose) {
    CUndoSupport closed(21, "Done");
    closed.Close();
    EXPECT_TRUE(closed.AddBeforeSwapObject(changed));
    EXPECT_TRUE(closed.AddUndoSelectObj(changed));
    EXPECT_THAT(Doc().Journal().LooseRecords(), ::testing::SizeIs(2));
}

} // namespace
