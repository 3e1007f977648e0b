// Saving the selection as a symbol definition under a name the user gives: the copies it holds, a name
// that is taken, a cancelled or empty answer, and the plug-in objects placed at its origin.

#include "services/UtilityContents.h"
#include "services/UtilityResources.h"
#include "support/DialogFixture.h"

namespace {

using ::testing::ElementsAre;

// SetUp leaves two of three objects selected, and Answer queues the user's reply before
// SaveResource opens the dialog.
class SaveResource : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The type has to be defined before an object of it can be created below.
        app.Doc().DefineParametricType({"QV_TestThing", "Thing", {}});
        first = Object(ObjectKinds::Line, "Line-1");
        second = Object(ObjectKinds::Polygon, "Shape-1");
        thing = app.Doc().CreateParametric("QV_TestThing");
        app.Doc().SetName(thing, "Thing-1");
        // An offset away from zero makes it visible whether a copy kept its place or was moved to
        // the origin.
        thing->matrix.offset = {500, 200, 0};
        // The polygon stays unselected: it must not be copied, and its name "Shape-1" serves as
        // the taken one.
        for (HostObject* object : {first, thing})
            app.SDK().SetSelected(object, true);
    }

    HostObject* Object(ObjectKind kind, const char* name) {
        HostObject* object = app.Doc().CreateObject(kind);
        app.Doc().SetName(object, name);
        return object;
    }

    // The user types the name and confirms, or cancels when the name is null.
    void Answer(const char* name) {
        // Each call queues a reply for one showing of the dialog, so a test that expects the
        // dialog twice calls Answer twice, in order.
        Dialogs().RespondTo("ResourceSave", [name](Standin::DialogUser& user) {
            if (!name) {
                user.Cancel();
                return;
            }
            // Item 3 holds the name being typed; item 4 is only its label.
            user.SetValue(3, name);
            user.OK();
        });
    }

    std::vector<ObjectKind> KindsIn(const HostObject* definition) {
        std::vector<ObjectKind> kinds;
        for (const HostObject* member : Standin::Document::Members(definition))
            kinds.push_back(member->kind);
        return kinds;
    }

    // Counts over all notifications since the test began, so repeated saves in one test would add
    // up. Each comparison adds 1 or 0.
    size_t RcChSent() const {
        size_t sent = 0;
        for (const SNotification& notification : app.Requests().notifications)
            sent += notification.code == MakeOSType("RcCh");
        return sent;
    }

    HostObject* first = nullptr;
    HostObject* second = nullptr;
    HostObject* thing = nullptr;
};

TEST_F(SaveResource, CopiesTheSelectedObjectsIntoANewSymbolDefinition) {
    Answer("Pump");
    // Only the line is passed, but the selected plug-in object is copied too: the selection
    // decides what goes in.
    const MCObjectHandle definition = Utility::SaveResource(first);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition, app.Doc().Find("Pump"));
    EXPECT_EQ(definition->kind, ObjectKinds::SymbolDefinition);
    EXPECT_THAT(KindsIn(definition), ElementsAre(ObjectKinds::Line, ObjectKinds::Parametric));
    // Without a change of placement mode the copy keeps the offset 500, 200 of its original.
    EXPECT_EQ(Standin::Document::Members(definition)[1]->matrix.offset, (WorldPt3{500, 200, 0}));
    TVariableBlock marked;
    ASSERT_TRUE(app.SDK().GetObjectVariable(definition, 127, marked));
    EXPECT_EQ(marked, TVariableBlock(true));
    EXPECT_EQ(RcChSent(), 1u);
    // The originals stay where they were.
    EXPECT_EQ(first->container, app.Doc().ActiveLayer());
    EXPECT_EQ(thing->container, app.Doc().ActiveLayer());

    ASSERT_EQ(Dialogs().Shown().size(), 1u);
    EXPECT_EQ(LastShown().title, "Create Symbol");
    EXPECT_EQ(LastShown().savedTag, "ResourceSave");
    EXPECT_EQ(Shown(4).label, "Name");
    EXPECT_EQ(Shown(1).label, "OK");
}

TEST_F(SaveResource, PlacesPlugInObjectsAtTheOriginWhenTheHostDoes) {
    app.SDK().SetSymbolPlacementMode(1);
    Answer("Pump");
    const MCObjectHandle definition = Utility::SaveResource(first);
    ASSERT_NE(definition, nullptr);
    const auto members = Standin::Document::Members(definition);
    ASSERT_EQ(members.size(), 2u);
    // The copy's offset goes from 500, 200 to zero, while the original in the drawing must keep
    // its own.
    EXPECT_EQ(members[1]->matrix.offset, (WorldPt3{0, 0, 0}));
    EXPECT_EQ(thing->matrix.offset, (WorldPt3{500, 200, 0}));
}

TEST_F(SaveResource, OffersATakenNameAgainMadeUnique) {
    // The polygon holds this name, so the first reply leads to a second dialog, which takes the
    // next one.
    Answer("Shape-1");
    Answer("Shape-1-1");
    const MCObjectHandle definition = Utility::SaveResource(first);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(app.Doc().Find("Shape-1-1"), definition);
    EXPECT_EQ(app.Doc().Find("Shape-1"), second);
    ASSERT_EQ(Dialogs().Shown().size(), 2u);
    EXPECT_EQ(Shown(3).value, "Shape-1-1");
}

struct NothingCase {
    const char* what;
    std::vector<const char*> answers; // null cancels
};

// The last entry has to stay last, because the check after the loop reads the notes of the last
// dialog shown.
const NothingCase kNothingCases[] = {
    {"cancelled", {nullptr}},
    {"a taken name, then cancelled", {"Line-1", nullptr}},
    {"an empty name, which cannot be confirmed", {""}},
};

TEST_F(SaveResource, ChangesNothingWhenTheUserGivesNoName) {
    for (const NothingCase& c : kNothingCases) {
        SCOPED_TRACE(c.what);
        for (const char* answer : c.answers)
            Answer(answer);
        // Counted anew for each case, so the comparison shows that this attempt added no
        // definition.
        const size_t definitions = Standin::Document::Members(app.Doc().Header()).size();
        EXPECT_EQ(Utility::SaveResource(first), nullptr);
        EXPECT_EQ(Standin::Document::Members(app.Doc().Header()).size(), definitions);
        EXPECT_EQ(RcChSent(), 0u);
        // No reply may be left over: the case of the taken name must have used both of its
        // replies, and a leftover would answer the next case's dialog.
        EXPECT_EQ(Dialogs().WaitingResponders(), 0u);
    }
    EXPECT_EQ(Dialogs().Shown().back().notes, std::vector<std::string>{"OK refused by the dialog"});
}

TEST_F(SaveResource, AsksNothingWithoutAnObject) {
    EXPECT_EQ(Utility::SaveResource(nullptr), nullptr);
    // The null object is turned away before any dialog opens; no reply is queued here.
    EXPECT_THAT(Dialogs().Shown(), ::testing::IsEmpty());
    EXPECT_EQ(RcChSent(), 0u);
}

TEST_F(SaveResource, ThePreferenceDialogOnlyTellsAPlugInObject) {
    // Of the three arguments only the plug-in object gives true, and no dialog is shown for any of
    // them.
    EXPECT_TRUE(Utility::OpenPreferenceDialog(thing));
    EXPECT_FALSE(Utility::OpenPreferenceDialog(first));
    EXPECT_FALSE(Utility::OpenPreferenceDialog(nullptr));
    EXPECT_THAT(Dialogs().Shown(), ::testing::IsEmpty());
}

} // namespace
