// The command "qf_ManageInsulation" run as the host runs it: what each item writes to the selected
// components of the first one's discipline, the size it gives the chooser, and what Cancel, an empty
// selection and an unknown item leave.

#include "InsulationTestFixture.h"
#include "definitions/MEPMaterialSupport.h"

namespace {

using Standin::DialogUser;

// Fixture for tests that draw components, select some, run a menu item and then read back the
// parameters and the undo journal. Items 1 and 2 open the chooser for an insulation or a lining,
// items 3 and 4 take them off again. An answer to a dialog has to be queued before the menu item
// runs, because the dialog opens and closes within that call.
class ManageInsulation : public InsulationFixture {
protected:
    // The extra values go behind the defaults and the later entry of a name wins, so {"Width",
    // "200"} in a test replaces the default width.
    MCObjectHandle Duct(const char* name, double y, const Overrides& more = {}) {
        Overrides values = kRectangularDuct400x200;
        values.insert(values.end(), more.begin(), more.end());
        return Named(Create(MEP::kDucting, MEP::kSegment, {{0, y, 0}, {3000, y, 0}}, values), name);
    }
    // A 400 x 200 duct placeholder or a DN32 pipe placeholder, made as the routing tool makes one.
    MCObjectHandle Placeholder(MEP::eDiscipline discipline, double y) {
        return CreatePlaceholder(
            discipline, {{0, y, 0}, {3000, y, 0}},
            discipline == MEP::kDucting
                ? kRectangularDuct400x200
                : Overrides{{"Material", "Steel tube medium series"}, {"Width", "DN32"}});
    }
    MCObjectHandle Named(MCObjectHandle object, const char* name) {
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns a handle.
        EXPECT_TRUE(Doc().SetName(static_cast<HostObject*>(object), name));
        return object;
    }
    void Select(std::initializer_list<MCObjectHandle> objects) {
        // Clearing first makes each call replace the selection instead of adding to it. The tests
        // list their objects in the order they were created, so they do not tell selection order
        // from drawing order.
        sdk.DeselectAll();
        for (MCObjectHandle object : objects)
            sdk.SetSelected(object, true);
    }
    size_t ModifyEvents() {
        size_t count = 0;
        // Each event adds 0 or 1, whether the name is its own or that of an event nested in it;
        // three nested entries of the name in one event still count once.
        for (const Standin::UndoEvent& event : Doc().Journal().Events())
            count += event.name == "Modify Insulation" ||
                     std::ranges::count(event.nestedNames, TXString("Modify Insulation")) > 0;
        return count;
    }
    // The size the chooser shows for the first selected object, for an insulation or a lining; the chooser
    // is cancelled.
    std::string ChooserSize(int32_t item) {
        std::string size;
        // The size field can only be read while the dialog is up, so the answer copies it out
        // before cancelling. The string stays empty if no dialog opens, which makes the caller's
        // comparison fail. Since Cancel writes nothing, a test can call this several times on the
        // same selection.
        app.Dialogs().Respond([&](DialogUser& user) {
            size = user.Value(10);
            user.Cancel();
        });
        EXPECT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", item));
        return size;
    }
};

// The pipe is selected and the third duct is not, so the two untouched objects cover both reasons
// to be left out: the wrong discipline and not being selected.
TEST_F(ManageInsulation, ALiningGoesToTheSelectedComponentsOfTheFirstOnesDisciplineOnly) {
    AddLining(MEP::kDucting, "Felt");
    AddLining(MEP::kDucting, "Foil");
    const int32_t third = AddLining(MEP::kDucting, "Acoustic");
    // The parameter is compared with the literal "3" further down, so the test stops here if the
    // definition got another id.
    ASSERT_EQ(third, 3);
    // Only the first duct has the by-range setting. When the second one has it afterwards, the
    // value must have come through the dialog.
    const MCObjectHandle first = Duct("Duct-1", 0, {{"LiningThicknessByRange", "True"}});
    const MCObjectHandle second = Duct("Duct-2", 1000);
    const MCObjectHandle unselected = Duct("Duct-3", 2000);
    const MCObjectHandle pipe =
        Named(Create(MEP::kPiping, MEP::kSegment, {{0, 3000, 0}, {3000, 3000, 0}}), "Pipe");
    Select({first, second, pipe});

    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Add Lining");
        // Field 11 is read but never set, so OK confirms the value the chooser took from the first
        // duct.
        EXPECT_EQ(user.Value(11), "on") << "the first object's by-range setting";
        EXPECT_TRUE(user.SetValue(4, "Acoustic"));
        EXPECT_TRUE(user.SetValue(6, "25"));
        user.OK();
    });
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 2));

    for (const MCObjectHandle duct : {first, second}) {
        EXPECT_EQ(Param(duct, "LiningID"), "3");
        EXPECT_DOUBLE_EQ(Real(duct, "LiningThickness"), 25);
        // The stored text is compared between the two ducts and the value itself is read as a
        // boolean below, so the test does not depend on how a true value is spelled.
        EXPECT_EQ(Param(duct, "LiningThicknessByRange"), Param(first, "LiningThicknessByRange"));
        EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(duct).GetParamBool("LiningThicknessByRange"));
    }
    // A component without a lining has the id -1 and the thickness 0.
    for (const MCObjectHandle untouched : {unselected, pipe}) {
        EXPECT_EQ(Param(untouched, "LiningID"), "-1");
        EXPECT_DOUBLE_EQ(Real(untouched, "LiningThickness"), 0);
    }
    // Two ducts were changed in one run and the user gets one step to undo.
    EXPECT_EQ(ModifyEvents(), 1u);
}

// Mixes a finished duct with a duct placeholder and a pipe placeholder: the discipline decides
// what is lined, not the kind of object.
TEST_F(ManageInsulation, RoutingPlaceholdersOfTheDisciplineAreTreatedLikeComponents) {
    AddLining(MEP::kDucting, "Felt");
    AddLining(MEP::kDucting, "Foil");
    ASSERT_EQ(AddLining(MEP::kDucting, "Acoustic"), 3);
    const MCObjectHandle segment = Duct("Duct-1", 0);
    const MCObjectHandle ductPlaceholder = Placeholder(MEP::kDucting, 1000);
    const MCObjectHandle pipePlaceholder = Placeholder(MEP::kPiping, 2000);
    Select({segment, ductPlaceholder, pipePlaceholder});
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(4, "Acoustic"));
        EXPECT_TRUE(user.SetValue(6, "25"));
        user.OK();
    });
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 2));
    for (const MCObjectHandle lined : {segment, ductPlaceholder}) {
        EXPECT_EQ(Param(lined, "LiningID"), "3");
        EXPECT_DOUBLE_EQ(Real(lined, "LiningThickness"), 25);
    }
    EXPECT_EQ(Param(pipePlaceholder, "LiningID"), "-1");

    // A placeholder first: the chooser gets its sizes, and the command runs on it.
    Select({ductPlaceholder});
    // The larger side of 400 x 200 is shown. The chooser is cancelled here, so the placeholder
    // keeps lining 3 and the next call has something to remove.
    EXPECT_EQ(ChooserSize(1), "400");
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 4));
    EXPECT_EQ(Param(ductPlaceholder, "LiningID"), "-1");
}

// Removal resets the id and the thickness together but leaves the by-range setting, so all three
// values are given at creation to make each outcome visible.
TEST_F(ManageInsulation, RemovingAsksNothingAndKeepsTheByRangeFlag) {
    const int32_t wool = AddInsulation(MEP::kDucting, "Wool");
    const Overrides insulated{{"InsulationID", std::to_string(wool)},
                              {"InsulationThickness", "50"},
                              {"InsulationThicknessByRange", "True"}};
    const MCObjectHandle first = Duct("Duct-1", 0, insulated);
    const MCObjectHandle second = Duct("Duct-2", 1000, insulated);
    // Insulated like the others but not selected; it has to keep its definition.
    const MCObjectHandle unselected = Duct("Duct-3", 2000, insulated);
    Select({first, second});
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 3));
    EXPECT_TRUE(app.Dialogs().Shown().empty());
    for (const MCObjectHandle duct : {first, second}) {
        EXPECT_EQ(Param(duct, "InsulationID"), "-1");
        EXPECT_DOUBLE_EQ(Real(duct, "InsulationThickness"), 0);
        EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(duct).GetParamBool("InsulationThicknessByRange"));
    }
    EXPECT_EQ(Param(unselected, "InsulationID"), std::to_string(wool));
}

// The pipe size has different outer and inner diameters, 60 and 54, so the number shown tells
// which of the two the chooser was given.
TEST_F(ManageInsulation, TheChooserGetsTheOuterSizeForAnInsulationAndTheInnerForALining) {
    std::vector<sMEPMaterial>* piping = nullptr;
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    ASSERT_TRUE(service);
    // The size is added through the returned pointer to the list the service keeps, and before the
    // pipe is created that names the material and its nominal size.
    piping = service->LinkMaterials(MEP::kPiping);
    sMEPSize dn50;
    dn50.nominal = "DN50";
    dn50.outer = 60;
    dn50.inner = 54;
    piping->push_back({"Test steel", 0.045, {dn50}});
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {3000, 0, 0}},
                                       {{"Material", "Test steel"}, {"Width", "DN50"}});
    Select({pipe});
    EXPECT_EQ(ChooserSize(1), "60");
    EXPECT_EQ(ChooserSize(2), "54");
}

// A round duct keeps the height it had as a rectangle; its section is the width's alone.
TEST_F(ManageInsulation, ARoundComponentGivesTheChooserItsWidthAlone) {
    const MCObjectHandle round = Duct("Round", 0, {{"Shape", "0"}, {"Width", "200"}, {"Height", "600"}});
    Select({round});
    EXPECT_EQ(ChooserSize(1), "200");
    // The inner width is 1.2 less than the outer 200, so 0.6 goes off on each side.
    EXPECT_EQ(ChooserSize(2), "198.8");
    // The counterpart without the round shape: with the same 200 and 600 the larger side counts,
    // here the height.
    const MCObjectHandle flat = Duct("Flat", 1000, {{"Width", "200"}, {"Height", "600"}});
    Select({flat});
    EXPECT_EQ(ChooserSize(1), "600");
}

// ChooserSize does the cancelled run, so the checks after it see what a cancelled chooser leaves:
// no id, by-range off and no undo event.
TEST_F(ManageInsulation, CancellingTheChooserChangesNothing) {
    AddInsulation(MEP::kDucting, "Wool");
    const MCObjectHandle duct = Duct("Duct-1", 0);
    Select({duct});
    EXPECT_EQ(ChooserSize(1), "400");
    EXPECT_EQ(Param(duct, "InsulationID"), "-1");
    EXPECT_EQ(Param(duct, "InsulationThicknessByRange"), "0");
    EXPECT_EQ(ModifyEvents(), 0u);
}

// The definition the chooser's new-definition entry made is stored when the editor confirms it, in its own
// undo event, whatever the chooser ends with.
TEST_F(ManageInsulation, ADefinitionMadeInTheChooserStaysWhenTheChooserIsCancelled) {
    AddInsulation(MEP::kDucting, "Wool");
    const MCObjectHandle duct = Duct("Duct-1", 0);
    Select({duct});
    // The editor opens from inside the chooser, so its answer is tied to the dialog's name and
    // registered before the menu item runs, next to the answer for the chooser.
    app.Dialogs().RespondTo("NewInsulation", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(4, "Cork"));
        user.OK();
    });
    app.Dialogs().Respond([](DialogUser& user) {
        // With one stored definition the list holds Wool at 0, the separator at 1 and the
        // new-definition entry at 2. A second definition in the setup would shift these positions.
        EXPECT_TRUE(user.Choose(4, 2));
        EXPECT_EQ(user.Value(4), "Cork");
        user.Cancel();
    });
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 1));
    const std::vector<VWFC::Definitions::sInsulation> stored =
        VWFC::Definitions::Insulation::Get(MEP::kDucting);
    // The size is asserted before the list is indexed. Cork stands first although Wool was added
    // earlier, so a position in this list does not give the order of adding.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, "Cork");
    EXPECT_EQ(Param(duct, "InsulationID"), "-1");
    EXPECT_EQ(ModifyEvents(), 0u);
    // The event may stand alone or be nested in another one, so both places are searched.
    EXPECT_TRUE(std::ranges::any_of(Doc().Journal().Events(), [](const Standin::UndoEvent& event) {
        return event.name == "New Insulation" ||
               std::ranges::count(event.nestedNames, TXString("New Insulation")) > 0;
    }));
}

// Confirmed on the separator: no definition is added, the thickness stays, only the by-range setting
// shown is taken.
TEST_F(ManageInsulation, AChooserConfirmedWithoutADefinitionAddsNone) {
    AddInsulation(MEP::kDucting, "Wool");
    const MCObjectHandle duct = Duct("Duct-1", 0, {{"InsulationThickness", "12"}});
    Select({duct});
    app.Dialogs().Respond([](DialogUser& user) {
        // Entry 1 is the separator, as Wool is the only definition and takes entry 0.
        EXPECT_TRUE(user.Choose(4, 1));
        // 30 differs from the stored 12 on purpose: if the typed thickness were written without a
        // definition, the last check would show it.
        EXPECT_TRUE(user.SetValue(6, "30"));
        user.OK();
    });
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 1));
    EXPECT_EQ(Param(duct, "InsulationID"), "-1");
    EXPECT_DOUBLE_EQ(Real(duct, "InsulationThickness"), 12);
}

// Covers two selections that give the command nothing to work on, nothing at all and a line ahead
// of a duct. The first selected object decides, so the duct behind the line does not help.
TEST_F(ManageInsulation, WithoutASelectedComponentTheUserIsToldAndNothingChanges) {
    const MCObjectHandle line = sdk.CreateLine({0, 5000}, {1000, 5000});
    const MCObjectHandle duct = Duct("Duct-1", 0);
    for (const std::vector<MCObjectHandle>& selection :
         {std::vector<MCObjectHandle>{}, std::vector<MCObjectHandle>{line, duct}}) {
        sdk.DeselectAll();
        for (MCObjectHandle object : selection)
            sdk.SetSelected(object, true);
        // Alerts add up over both rounds, so each round compares with the count just before its
        // own run.
        const size_t alerts = app.Alerts().size();
        ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 3));
        EXPECT_EQ(app.Alerts().size(), alerts + 1);
    }
    EXPECT_EQ(ModifyEvents(), 0u);
    // A valid selection, so that only the item number can be the reason nothing happens.
    Select({duct});
    ASSERT_TRUE(app.RunExtensionMenu("qf_ManageInsulation", 9));
    EXPECT_EQ(ModifyEvents(), 0u) << "an item of no action";
    // Covers every run of this test: neither the alerts nor the unknown item opened a dialog.
    EXPECT_TRUE(app.Dialogs().Shown().empty());
}

} // namespace
