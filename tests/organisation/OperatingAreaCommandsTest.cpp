// The operating-area commands as a user runs them: "ManageOperationArea" giving the first selected object's
// edited list to the others in one undo event, and "ShowAllOperationArea", which the module does not
// register, through a module of the test's own.

#include "definitions/OperatingArea.h"
#include "host/ExtensionMenu.h"
#include "organisation/CMEPSettingsDialog_ManageOA.h"
#include "organisation/CMenu_ShowAllOA.h"
#include "support/DialogFixture.h"
#include "support/SingleExtensionModule.h"

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ListDialog = VWFC::VWUI::CMEPSettingsDialog_ManageOA;
using VWFC::Definitions::OperatingArea;
using VWFC::Definitions::sOperatingArea;

// Runs both menu commands against objects in a test document and checks the stored areas, the undo
// journal, the alerts and the redraws. Holder stores areas on a new object and Areas reads them
// back, so each test sets up objects, selects some, runs a command by name and compares the lists.
// A dialog opens while its command is running, so the responder has to be registered under the
// dialog's tag beforehand. Event and regeneration counts are taken after the set-up and compared
// as differences, which keeps the creation of the objects out of them.
constexpr char kHolder[] = "QV_AreaHolder";
constexpr char kDialogTag[] = "ManageOperatingAreas";

// The three areas differ in every value but the radius unit's scale, so a list shows which object
// it came from. kLampService is inactive, which lets it reveal whether a command has switched it
// on.
const sOperatingArea kLampReach{"Reach", sOperatingArea::kCircle, 1500, 0, 0, true, "Areas"};
const sOperatingArea kLampService{"Service", sOperatingArea::kSector, 800, 90, 180, false, ""};
const sOperatingArea kLampOld{"Old", sOperatingArea::kDiamond, 300, 45, 0, true, ""};

class OperatingAreaCommands : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Holder creates objects of this type, so it has to be defined before a test body runs.
        app.Doc().DefineParametricType({kHolder, "Area holder", {}});
    }

    // A plug-in object holding the areas, in the container (the active layer by default).
    HostObject* Holder(const std::vector<sOperatingArea>& areas, HostObject* container = nullptr) {
        HostObject* object = app.Doc().CreateParametric(kHolder, container);
        // With an empty list nothing is saved at all, so the object is one that has never held
        // areas, not one with an empty list stored.
        if (!areas.empty())
            OperatingArea::Save(object, areas);
        return object;
    }
    static std::vector<sOperatingArea> Areas(HostObject* object) {
        // Starts empty, so an object without stored areas reads as an empty list.
        std::vector<sOperatingArea> areas;
        OperatingArea::Get(object, areas);
        return areas;
    }
    // Replaces the current selection; an empty list leaves nothing selected.
    void Select(const std::vector<HostObject*>& objects) {
        app.Doc().DeselectAll();
        for (HostObject* object : objects)
            app.SDK().SetSelected(object, true);
    }
    size_t EventCount() { return app.Doc().Journal().Events().size(); }
    size_t ShownCount() { return Dialogs().Shown().size(); }
    // Takes the alert away after checking it, so a later check for no alerts sees only what came
    // afterwards.
    void ExpectNoObjectsSelectedAlert() {
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].text, TXResStr("Global", "Alert_NoObjectsSelected_Title"));
        app.ClearAlerts();
    }
};

// The user removes the first row and confirms.
void RemoveFirstAreaAndConfirm(Standin::DialogUser& user) {
    // In the test that uses this, row 0 is kLampReach, so kLampService is the list that remains.
    EXPECT_TRUE(user.SelectRows(ListDialog::kList, {0}));
    EXPECT_TRUE(user.Press(ListDialog::kRemove));
    EXPECT_TRUE(user.OK());
}

TEST_F(OperatingAreaCommands, TheFirstObjectsEditedListReplacesTheOthersInOneEventThatUndoesAll) {
    HostObject* first = Holder({kLampReach, kLampService});
    HostObject* second = Holder({kLampOld});
    // The third object has no areas and the group is not a plug-in object; both must still receive
    // the list. The unselected holder is the one that must not change.
    HostObject* third = Holder({});
    HostObject* group = app.Doc().CreateObject(ObjectKinds::Group);
    HostObject* unselected = Holder({kLampOld});
    Select({first, second, third, group});
    const size_t events = EventCount();
    // The index follows the order of this loop: 0 to 2 are the selected holders and 3 is the
    // unselected one.
    std::vector<int32_t> regenerations;
    for (HostObject* object : {first, second, third, unselected})
        regenerations.push_back(object->regenerations);

    Dialogs().RespondTo(kDialogTag, RemoveFirstAreaAndConfirm);
    ASSERT_TRUE(app.RunExtensionMenu("ManageOperationArea", 1));

    // Four objects are selected, but the user sees one dialog.
    EXPECT_EQ(ShownCount(), 1u);
    for (HostObject* object : {first, second, third, group})
        EXPECT_THAT(Areas(object), ElementsAre(kLampService)) << Standin::Document::Label(object);
    EXPECT_THAT(Areas(unselected), ElementsAre(kLampOld));
    EXPECT_EQ(first->regenerations, regenerations[0] + 1) << "the edited object draws its new list too";
    EXPECT_EQ(second->regenerations, regenerations[1] + 1);
    EXPECT_EQ(third->regenerations, regenerations[2] + 1);
    EXPECT_EQ(unselected->regenerations, regenerations[3]);
    // The host's event of the menu command holds the dialog's storing, then the command's own event with the
    // storing on each other object.
    ASSERT_EQ(EventCount(), events + 1);
    const TXString stored = TXResStr("MEPSettings", "OperatingArea_Manage");
    // Five names: the dialog storing on the first object, the command's own event, then one
    // storing each for the second, the third and the group.
    EXPECT_THAT(app.Doc().Journal().Events().back().nestedNames,
                ElementsAre(stored, "Mange Operating Area", stored, stored, stored));

    // A single undo must take back all of it, including the lists given to the third object and
    // the group, which had none before.
    EXPECT_TRUE(app.Doc().UndoLastEvent());
    EXPECT_THAT(Areas(first), ElementsAre(kLampReach, kLampService));
    EXPECT_THAT(Areas(second), ElementsAre(kLampOld));
    EXPECT_THAT(Areas(third), IsEmpty());
    EXPECT_THAT(Areas(group), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(OperatingAreaCommands, NothingSelectedOrACancelledDialogChangesNothing) {
    HostObject* first = Holder({kLampReach, kLampService});
    HostObject* second = Holder({kLampOld});
    // Counted after the holders exist, so any difference at the end comes from the two command
    // runs.
    const size_t events = EventCount();

    // Nothing has been selected yet, so the command must stop at its alert without opening the
    // dialog.
    ASSERT_TRUE(app.RunExtensionMenu("ManageOperationArea", 1));
    ExpectNoObjectsSelectedAlert();
    EXPECT_EQ(ShownCount(), 0u);

    Select({first, second});
    const int32_t regenerated = second->regenerations;
    // The row is really removed inside the dialog before Cancel, so the test shows that the edit
    // stays there and reaches neither object.
    Dialogs().RespondTo(kDialogTag, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(ListDialog::kList, {0}));
        EXPECT_TRUE(user.Press(ListDialog::kRemove));
        EXPECT_TRUE(user.Cancel());
    });
    ASSERT_TRUE(app.RunExtensionMenu("ManageOperationArea", 1));
    EXPECT_EQ(ShownCount(), 1u);
    EXPECT_THAT(Areas(first), ElementsAre(kLampReach, kLampService));
    EXPECT_THAT(Areas(second), ElementsAre(kLampOld));
    EXPECT_EQ(second->regenerations, regenerated);
    EXPECT_EQ(EventCount(), events) << "no event is left behind";
    // An event left open would not be in the count above, so the journal is checked for that
    // separately.
    EXPECT_FALSE(app.Doc().Journal().IsOpen());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// Keeps the object helpers of the base fixture and adds a module holding just the one command,
// registered after the base set-up so that RunExtensionMenu can find it by name.
class ShowAllOperatingAreas : public OperatingAreaCommands {
protected:
    void SetUp() override {
        OperatingAreaCommands::SetUp();
        app.Register(app.LoadLinked(
            "ShowAllTests", &SingleExtensionModuleMain<Zeruzid::CMenu_ShowAllOA, GROUPID_ExtensionMenu>,
            &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }
};

TEST_F(ShowAllOperatingAreas, EveryPlugInObjectOfTheViewportsGroupOfKind4IsSwitchedOn) {
    // With its active flag off this is the counterpart of kLampReach, so both areas of the object
    // in the group start switched off and both must end switched on.
    sOperatingArea reachOff = kLampReach;
    reachOff.active = false;
    sOperatingArea serviceOn = kLampService;
    serviceOn.active = true;
    HostObject* viewport = app.Doc().CreateObject(ObjectKinds::Viewport);
    HostObject* shown = app.Doc().ViewportGroup(viewport, 4);
    HostObject* inGroup = Holder({reachOff, kLampService}, shown);
    HostObject* withoutAreas = Holder({}, shown);
    // Holds an inactive area inside the right group, but is not a plug-in object. The annotation
    // is in a group of kind 1 and the last holder in no viewport at all, so each of the three
    // fails a different condition.
    HostObject* notPlugIn = app.Doc().CreateObject(ObjectKinds::Group, shown);
    OperatingArea::Save(notPlugIn, {kLampService});
    HostObject* annotation = Holder({kLampService}, app.Doc().ViewportGroup(viewport, 1));
    HostObject* elsewhere = Holder({kLampService});
    Select({viewport});
    const size_t events = EventCount();
    const int32_t regenerated = inGroup->regenerations;

    ASSERT_TRUE(app.RunExtensionMenu("ShowAllOperationArea", 1));
    EXPECT_THAT(Areas(inGroup), ElementsAre(kLampReach, serviceOn));
    EXPECT_THAT(Areas(withoutAreas), IsEmpty());
    for (HostObject* untouched : {notPlugIn, annotation, elsewhere})
        EXPECT_THAT(Areas(untouched), ElementsAre(kLampService)) << Standin::Document::Label(untouched);
    ASSERT_EQ(EventCount(), events + 1) << "the host's event of the menu command";
    EXPECT_THAT(app.Doc().Journal().Events().back().nestedNames, IsEmpty()) << "no event of its own";
    // The areas change without a redraw, unlike with the other command, where the count goes up by
    // one.
    EXPECT_EQ(inGroup->regenerations, regenerated);
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(ShowAllOperatingAreas, ASelectionThatIsNoViewportIsRefusedAndAViewportWithoutTheGroupIgnored) {
    HostObject* viewport = app.Doc().CreateObject(ObjectKinds::Viewport);
    HostObject* annotation = Holder({kLampService}, app.Doc().ViewportGroup(viewport, 1));
    HostObject* holder = Holder({kLampService});
    struct Case {
        const char* what;
        std::vector<HostObject*> selected;
        bool alert;
    };
    // The viewport exists in all three cases but is selected only in the last, so the alert
    // depends on the selection and not on the document. The last case passes silently: its only
    // group is of kind 1.
    const Case cases[] = {
        {"nothing selected", {}, true},
        {"a plug-in object", {holder}, true},
        {"a viewport without a group of kind 4", {viewport}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        ASSERT_TRUE(app.RunExtensionMenu("ShowAllOperationArea", 1));
        if (c.alert)
            ExpectNoObjectsSelectedAlert();
        // Holds for each case, because the helper has already cleared the expected alert.
        EXPECT_THAT(app.Alerts(), IsEmpty());
        EXPECT_THAT(Areas(holder), ElementsAre(kLampService));
        EXPECT_THAT(Areas(annotation), ElementsAre(kLampService));
    }
}

} // namespace
