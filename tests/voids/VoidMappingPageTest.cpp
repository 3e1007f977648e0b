// The "Mapping" pane of the manage-voids dialog as a user meets it: the mappings in a list, the definitions
// grouped under their disciplines with a "Use" column that moves a definition's identifier between the
// selected mapping's hosts and colliders, new, edited, duplicated and removed definitions, new mappings
// under unused names only, removed mappings, and nothing of it written before OK.

#include "VoidDefinitionExamples.h"
#include "host/TXResStr.h"
#include "support/DialogFixture.h"
#include "voids/CMEPSettingsDialog_ManageVoidDefinition.h"
#include "voids/CMEPSettingsDialog_ManageVoids.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using DefinitionDialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoidDefinition;
using ManageVoidsDialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoids;
using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::Definitions::CVoidDefinitions;
using VWFC::Definitions::CVoidMappings;
using VWFC::Definitions::sVoidDefinition;
using VWFC::Definitions::sVoidMap;

// Pane handed to Choose on the tab control; Run switches to it before a test's own steps begin.
constexpr int32_t kMappingPagePane = 1;
// Column 0 holds the names, where a click opens or closes a discipline; a click in this column
// changes the use instead.
constexpr int32_t kMappingPageUseColumn = 1;
// The text-entry dialog's label and field.
constexpr TControlID kMappingPageTextLabel = 4;
constexpr TControlID kMappingPageTextField = 3;

// Each test starts from the same five definitions and two mappings in the document. Answers for
// the smaller dialogs are queued first, then Run plays the user's steps, and afterwards the test
// reads the stored definitions and mappings back to see what OK or Cancel left there.
class VoidMappingPage : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The third argument differs in each of the five, so each definition lands under a
        // discipline of its own: Walls with 4 under Architectural, Pipes with 1 under Plumbing.
        // They are stored out of the order in which the list shows them, so a list that merely
        // followed the store would fail.
        given = {VoidDefinitionSelecting("Walls", 68, 4, "Wall"),
                 VoidDefinitionSelecting("Slabs", 86, 5, "Slab"),
                 VoidDefinitionSelecting("Ducts", 86, 2, "QV_DuctComponent"),
                 VoidDefinitionSelecting("Pipes", 86, 1, "QV_PipeComponent"),
                 VoidDefinitionSelecting("Markers", 86, 0, "QV_Marker")};
        CVoidDefinitions::Save(given);
        // Identifiers looks names up in given, so given must be filled before this line. The
        // overlaps matter: Slabs is a host in both mappings, Markers is used by neither, and Pipes
        // stands twice among Roof's colliders so that a change of use has to deal with repeated
        // entries.
        CVoidMappings::Set({{"Building", Identifiers({"Walls", "Slabs"}), Identifiers({"Ducts"})},
                            {"Roof", Identifiers({"Slabs"}), Identifiers({"Pipes", "Pipes"})}});
    }
    void TearDown() override {
        // The journal belongs to the fixture's app, so it is read before the base class tears
        // down. The check runs after each test, whether its dialog ended in OK or Cancel.
        EXPECT_TRUE(app.Doc().Journal().OpenEvents().empty()) << "every undo event closed";
        DialogFixture::TearDown();
    }

    // Runs the dialog on its "Mapping" pane; answers its result.
    int16_t Run(std::function<void(DialogUser&)> user) {
        // The response has to be registered before the dialog runs, because RunDialogLayout
        // returns only once the user's steps have closed it. That is also why tests may capture
        // their locals by reference. The steps must end in OK or Cancel.
        Dialogs().RespondTo("Voids", [user = std::move(user)](DialogUser& shown) {
            EXPECT_TRUE(shown.Choose(ManageVoidsDialog::kTabs, kMappingPagePane));
            user(shown);
        });
        // A new dialog object for each run, so a test that calls Run in a loop carries nothing
        // over except what is stored in the document.
        ManageVoidsDialog dialog;
        return dialog.RunDialogLayout("");
    }

    // Reads back through CVoidDefinitions rather than from the dialog, so it shows only what was
    // really written.
    static std::vector<sVoidDefinition> Stored() {
        std::vector<sVoidDefinition> definitions;
        CVoidDefinitions::Load(definitions);
        return definitions;
    }
    static std::vector<sVoidMap> StoredMappings() {
        std::vector<sVoidMap> mappings;
        CVoidMappings::Get(mappings);
        return mappings;
    }
    // The result points into the vector passed in and is valid only as long as that vector, so
    // tests that use the definition keep the vector in a local. The answer is the first match, or
    // null when no definition has the name.
    static const sVoidDefinition* StoredNamed(const std::vector<sVoidDefinition>& definitions,
                                              const char* name) {
        for (const sVoidDefinition& definition : definitions)
            if (definition.name == name)
                return &definition;
        return nullptr;
    }

    // One string per row, in the form "name | use <image>". Definitions are indented by two
    // spaces, a discipline has nothing after the bar, and a selected row is marked with a star, as
    // in "* Structural | ".
    static std::vector<std::string> Definitions(const DialogUser& user) {
        return user.Browser(ManageVoidsDialog::kDefinitionList)->RowLines();
    }
    static std::vector<std::string> Mappings(const DialogUser& user) {
        return user.Browser(ManageVoidsDialog::kMappingList)->RowLines();
    }
    // The row of a definition, named by its discipline and name.
    static int32_t DefinitionRow(DialogUser& user, const char* discipline, const char* name) {
        // Rows are addressed by their path, with a plain dash between the levels: "Architectural"
        // and "Walls" become "Architectural-Walls". Rows move when the list is refilled, so the
        // number is looked up for each step and not kept.
        return user.RowNamed(ManageVoidsDialog::kDefinitionList, TXString(discipline) + "-" + name);
    }
    static std::string UseOf(DialogUser& user, const char* discipline, const char* name) {
        const Standin::ListBrowser::Cell* cell =
            user.Browser(ManageVoidsDialog::kDefinitionList)
                ->CellAt(DefinitionRow(user, discipline, name), kMappingPageUseColumn);
        // A missing cell answers a readable text, so the comparison fails with a message instead
        // of dereferencing null.
        return cell ? cell->text.GetStdString() : "(no cell)";
    }
    // Each click moves the use one step round the circle None, Host, Collider and back to None.
    // The number of clicks needed therefore depends on the present use: Ducts, a collider of
    // Building, becomes None after one click and Host after two.
    static void ClickUse(DialogUser& user, const char* discipline, const char* name) {
        EXPECT_TRUE(user.ClickCell(ManageVoidsDialog::kDefinitionList, DefinitionRow(user, discipline, name),
                                   kMappingPageUseColumn));
    }
    static void SelectDefinition(DialogUser& user, const char* discipline, const char* name) {
        EXPECT_TRUE(
            user.SelectRows(ManageVoidsDialog::kDefinitionList, {DefinitionRow(user, discipline, name)}));
    }
    // The row counts in the list as it stands at that moment: 0 is Building and 1 is Roof until a
    // mapping is added or removed. Selecting a mapping also refills the definition list, which
    // opens its disciplines.
    static void SelectMapping(DialogUser& user, int32_t row) {
        EXPECT_TRUE(user.SelectRows(ManageVoidsDialog::kMappingList, {row}));
    }
    // The name must be one of the definitions set up in given; any other makes StoredNamed answer
    // null, which is dereferenced here.
    const sVoidDefinition& Given(const char* name) const { return *StoredNamed(given, name); }
    // The identifiers of the example definitions of these names, in order.
    std::vector<TXString> Identifiers(const std::vector<const char*>& names) const {
        // Order and repeats are kept, so {"Pipes", "Pipes"} gives two equal identifiers. The
        // stored lists are compared entry by entry, which makes both count.
        std::vector<TXString> identifiers;
        for (const char* name : names)
            identifiers.push_back(Given(name).identifier);
        return identifiers;
    }
    // The definition dialog's answer to come: the name typed, then OK.
    void NameDefinition(const char* name) {
        // New and Edit open the same dialog, so this one answer serves both. Only the name is
        // typed; the other fields stay as the dialog offers them. It must be queued before Run.
        Dialogs().RespondTo("ManageVoidDefinitionTypes", [name](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kName, name));
            EXPECT_TRUE(user.OK());
        });
    }
    // The text-entry dialog's answer to come: the name typed and OK, or Cancel without a name.
    void AnswerMappingName(const char* name) {
        // Queued answers are used in the order of the calls, one for each time the dialog opens.
        // The lambda keeps the bare pointer, so the name must outlive the run, as a string literal
        // does.
        Dialogs().RespondTo(TXResStr("ProvisionForVoids", "Mapping"), [name](DialogUser& user) {
            EXPECT_EQ(user.Control(kMappingPageTextLabel)->label, TXResStr("Global", "param_Name"));
            EXPECT_EQ(user.Control(kDefaultButtonID)->label, TXResStr("Dialog", "Ok"));
            EXPECT_EQ(user.Control(kCancelButtonID)->label, TXResStr("Dialog", "Cancel"));
            EXPECT_EQ(user.Value(kMappingPageTextField), "") << "asked with an empty name";
            if (!name) {
                EXPECT_TRUE(user.Cancel());
                return;
            }
            EXPECT_TRUE(user.SetValue(kMappingPageTextField, name));
            EXPECT_TRUE(user.OK());
        });
    }

    // The definitions stored before the dialog opens, each of another discipline.
    std::vector<sVoidDefinition> given;
};

// Disciplines come in alphabetical order, not in the order stored. Host and Collider carry the
// same image, so only the text tells them apart. Pipes reads None although Roof uses it, because
// the column follows the selected mapping, here Building.
TEST_F(VoidMappingPage, DefinitionsAreGroupedUnderTheNamesOfTheirDisciplines) {
    const int16_t result = Run([](DialogUser& user) {
        EXPECT_THAT(Mappings(user), ElementsAre("Building", "Roof"));
        SelectMapping(user, 0);
        EXPECT_THAT(Definitions(user), ElementsAre("Architectural | ", "  Walls | Host <Checkmark>",
                                                   "Mechanical | ", "  Ducts | Collider <Checkmark>",
                                                   "Other | ", "  Markers | None <WhiteCheckmark>",
                                                   "Plumbing | ", "  Pipes | None <WhiteCheckmark>",
                                                   "Structural | ", "  Slabs | Host <Checkmark>"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
}

TEST_F(VoidMappingPage, TheListsAreLaidOutInThePaneWithTheirColumnsAndButtons) {
    const struct {
        TControlID id;
        const char* placement;
        const char* label;
        const char* image;
        const char* edges;
    } cases[] = {
        {ManageVoidsDialog::kMappingGroup, "first in 23", "Mapping", "", "left right top bottom"},
        {ManageVoidsDialog::kMappingList, "first in 14", "", "", ""},
        {ManageVoidsDialog::kNewMapping, "below 32", "", "Zeruzid/Images/Dialog/Add.png", "left bottom"},
        {ManageVoidsDialog::kRemoveMapping, "right of 35", "", "Zeruzid/Images/Dialog/Remove.png",
         "left bottom"},
        {ManageVoidsDialog::kFiltersGroup, "right of 14", "Filters", "", "right top bottom"},
        {ManageVoidsDialog::kDefinitionList, "first in 30", "", "", ""},
        {ManageVoidsDialog::kNewDefinition, "below 7", "", "Zeruzid/Images/Dialog/Add.png", "left bottom"},
        {ManageVoidsDialog::kEditDefinition, "right of 8", "", "Zeruzid/Images/Dialog/Edit.png",
         "left bottom"},
        {ManageVoidsDialog::kDuplicateDefinition, "right of 9", "", "Zeruzid/Images/Dialog/Duplicate.png",
         "left bottom"},
        {ManageVoidsDialog::kRemoveDefinition, "right of 10", "", "Zeruzid/Images/Dialog/Remove.png",
         "left bottom"},
    };
    // The controls are read while the dialog is open; the trace names the control whose row of the
    // table failed.
    Run([&cases](DialogUser& user) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.id);
            const Standin::DialogControl& control = *user.Control(c.id);
            EXPECT_EQ(control.placement, c.placement);
            EXPECT_EQ(control.label, c.label);
            EXPECT_EQ(control.image, c.image);
            EXPECT_EQ(control.edges, c.edges);
        }
        EXPECT_TRUE(user.Cancel());
    });
    // The expected title comes from the same resource string as the column, so the check does not
    // depend on its wording.
    const std::string title = TXResStr("Global", "param_Description").GetStdString();
    // The columns are looked up after the dialog has closed. IsSupersetOf lets a list carry
    // further details and demands only the ones named here.
    EXPECT_THAT(
        Shown(ManageVoidsDialog::kMappingList).details,
        ::testing::IsSupersetOf(std::vector<std::string>{"column " + title + " [] width 250, type 0"}));
    EXPECT_THAT(Shown(ManageVoidsDialog::kDefinitionList).details,
                ::testing::IsSupersetOf(std::vector<std::string>{
                    "column " + title + " [" + title + "] width 200, type 0, list settings 3",
                    "column None | Host | Collider [Use] width 150, type 2, choices: None=WhiteCheckmark "
                    "Host=Checkmark Collider=Checkmark"}));
}

TEST_F(VoidMappingPage, WithoutASelectedMappingEveryUseReadsNoneAndAClickChangesNothing) {
    const std::vector<sVoidMap> before = StoredMappings();
    const int16_t result = Run([](DialogUser& user) {
        // With no mapping selected nothing has refilled the list, so the disciplines are still
        // closed. One click on the name in the first row opens them all.
        EXPECT_TRUE(user.ClickCell(ManageVoidsDialog::kDefinitionList, 0, 0)) << "opens the groups";
        // These three are the definitions Building uses, so an identifier slipping into or out of
        // a mapping by mistake would show in the comparison after OK.
        for (const char* name : {"Architectural-Walls", "Mechanical-Ducts", "Structural-Slabs"}) {
            const int32_t row = user.RowNamed(ManageVoidsDialog::kDefinitionList, name);
            EXPECT_TRUE(user.ClickCell(ManageVoidsDialog::kDefinitionList, row, kMappingPageUseColumn));
        }
        for (const std::string& line : Definitions(user))
            EXPECT_THAT(line, ::testing::AnyOf(::testing::EndsWith(" | "),
                                               ::testing::EndsWith("None <WhiteCheckmark>")))
                << "every definition reads None";
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(StoredMappings(), before);
}

TEST_F(VoidMappingPage, ChoosingAUseMovesTheIdentifierWithEveryEqualEntry) {
    // Clicks count from the use the definition has in that mapping. Walls starts as a host of
    // Building: one click takes it out of {Walls, Slabs} and appends it to the colliders, giving
    // {Ducts, Walls}; a second click leaves it in neither list. Pipes starts as a collider of
    // Roof, listed twice: one click drops both entries, and a second appends a single one to the
    // hosts, giving {Slabs, Pipes}.
    const struct {
        const char* name;
        int32_t mapping;
        const char* discipline;
        const char* definition;
        int clicks;
        const char* shown;
        std::vector<const char*> hosts;
        std::vector<const char*> colliders;
    } cases[] = {
        {"a host becomes a collider",
         0,
         "Architectural",
         "Walls",
         1,
         "Collider",
         {"Slabs"},
         {"Ducts", "Walls"}},
        {"a host becomes none", 0, "Architectural", "Walls", 2, "None", {"Slabs"}, {"Ducts"}},
        {"an unused one becomes a host",
         0,
         "Other",
         "Markers",
         1,
         "Host",
         {"Walls", "Slabs", "Markers"},
         {"Ducts"}},
        {"a collider twice over becomes none", 1, "Plumbing", "Pipes", 1, "None", {"Slabs"}, {}},
        {"a collider twice over becomes a host once",
         1,
         "Plumbing",
         "Pipes",
         2,
         "Host",
         {"Slabs", "Pipes"},
         {}},
    };
    const std::vector<sVoidMap> before = StoredMappings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int16_t result = Run([&](DialogUser& user) {
            SelectMapping(user, c.mapping);
            for (int click = 0; click < c.clicks; ++click)
                ClickUse(user, c.discipline, c.definition);
            EXPECT_EQ(UseOf(user, c.discipline, c.definition), c.shown);
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // Starting from the full earlier state and replacing two lists of one mapping also proves
        // that the other mapping, the names and the order stayed the same.
        std::vector<sVoidMap> expected = before;
        expected[size_t(c.mapping)].hostDefinitions = Identifiers(c.hosts);
        expected[size_t(c.mapping)].colliderDefinitions = Identifiers(c.colliders);
        EXPECT_EQ(StoredMappings(), expected);
        // Each case ends in OK and so writes its change; without this the next case would count
        // its clicks from the wrong use.
        CVoidMappings::Set(before);
    }
}

// Mappings refer to definitions by identifier, not by name. The renamed row therefore still reads
// Host, and no mapping has to be rewritten.
TEST_F(VoidMappingPage, ARenamedDefinitionKeepsItsIdentifierAndSoItsUse) {
    NameDefinition("Partitions");
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        SelectDefinition(user, "Architectural", "Walls");
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kEditDefinition));
        EXPECT_EQ(UseOf(user, "Architectural", "Partitions"), "Host");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    const std::vector<sVoidDefinition> stored = Stored();
    // An assertion that stops the test, because the next line dereferences the result.
    ASSERT_NE(StoredNamed(stored, "Partitions"), nullptr);
    EXPECT_EQ(StoredNamed(stored, "Partitions")->identifier, Given("Walls").identifier);
    EXPECT_EQ(StoredNamed(stored, "Walls"), nullptr);
    // Entry 0 is Walls because SetUp lists it first among Building's hosts.
    EXPECT_EQ(StoredMappings()[0].hostDefinitions[0], Given("Walls").identifier);
}

// Removing a definition does not tidy the mappings: Building still lists the identifier of Walls
// among its hosts after OK, so code that reads mappings can meet identifiers with no definition.
TEST_F(VoidMappingPage, ARemovedDefinitionsIdentifierStaysInTheMappings) {
    const std::vector<sVoidMap> before = StoredMappings();
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        SelectDefinition(user, "Architectural", "Walls");
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kRemoveDefinition));
        EXPECT_EQ(user.Browser(ManageVoidsDialog::kDefinitionList)->FindRowNamed("Architectural-Walls"), -1);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(StoredNamed(Stored(), "Walls"), nullptr);
    EXPECT_EQ(Stored().size(), 4u);
    EXPECT_EQ(StoredMappings(), before);
}

TEST_F(VoidMappingPage, DuplicatesAreNumberedOnWithIdentifiersOfTheirOwnAndUsedByNoMapping) {
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        // Walls is selected anew for each copy, since the refilled list is expected to show
        // neither it nor a copy as selected. The second copy becomes Walls-2 because Walls-1 is
        // taken by then.
        for (int copy = 0; copy < 2; ++copy) {
            SelectDefinition(user, "Architectural", "Walls");
            EXPECT_TRUE(user.Press(ManageVoidsDialog::kDuplicateDefinition));
        }
        // A definition's own dash shows as a non-breaking hyphen: each copy is one row of its discipline.
        EXPECT_THAT(Definitions(user),
                    ::testing::IsSupersetOf({"Architectural | ", "  Walls | Host <Checkmark>",
                                             "  Walls\u20111 | None <WhiteCheckmark>",
                                             "  Walls\u20112 | None <WhiteCheckmark>"}));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    const std::vector<sVoidDefinition> stored = Stored();
    // The stored name has the plain dash; the non-breaking hyphen exists only in the list.
    const sVoidDefinition* first = StoredNamed(stored, "Walls-1");
    const sVoidDefinition* second = StoredNamed(stored, "Walls-2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (const sVoidDefinition* copy : {first, second}) {
        EXPECT_EQ(copy->objectType, Given("Walls").objectType);
        EXPECT_EQ(copy->objectName, Given("Walls").objectName);
        EXPECT_EQ(copy->discipline, Given("Walls").discipline);
        EXPECT_NE(copy->identifier, Given("Walls").identifier);
        // A copy takes over what Walls selects but not its use: Walls is a host of Building, yet
        // the new identifiers appear in no mapping.
        for (const sVoidMap& mapping : StoredMappings()) {
            EXPECT_THAT(mapping.hostDefinitions, ::testing::Not(::testing::Contains(copy->identifier)));
            EXPECT_THAT(mapping.colliderDefinitions, ::testing::Not(::testing::Contains(copy->identifier)));
        }
    }
    EXPECT_NE(first->identifier, second->identifier);
}

// The number is added to the whole name of the definition copied, so copying Walls-1 gives
// Walls-1-1 and not Walls-2.
TEST_F(VoidMappingPage, ADuplicateOfANumberedCopyIsNumberedAfterItsOwnName) {
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        SelectDefinition(user, "Architectural", "Walls");
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kDuplicateDefinition));
        // The row has to be named as it is shown, with the non-breaking hyphen, because a plain
        // dash separates the levels of a row's path.
        EXPECT_TRUE(user.SelectRows(
            ManageVoidsDialog::kDefinitionList,
            {user.RowNamed(ManageVoidsDialog::kDefinitionList, "Architectural-Walls\u20111")}));
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kDuplicateDefinition));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    const std::vector<sVoidDefinition> stored = Stored();
    EXPECT_NE(StoredNamed(stored, "Walls-1"), nullptr);
    EXPECT_NE(StoredNamed(stored, "Walls-1-1"), nullptr);
}

TEST_F(VoidMappingPage, ANewDefinitionJoinsItsDisciplineWithAFreshIdentifier) {
    NameDefinition("Openings");
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kNewDefinition));
        EXPECT_THAT(Definitions(user), ::testing::Contains("  Openings | None <WhiteCheckmark>"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    const std::vector<sVoidDefinition> stored = Stored();
    const sVoidDefinition* made = StoredNamed(stored, "Openings");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(stored.size(), 6u);
    // made points into this same vector, so comparing addresses skips the new definition itself
    // and checks its identifier against the five others.
    for (const sVoidDefinition& other : stored)
        if (&other != made)
            EXPECT_NE(other.identifier, made->identifier);
}

TEST_F(VoidMappingPage, ANameInUseIsRefusedAndAskedForAgainUntilCancel) {
    // The first answer is refused because Building exists, which brings up the dialog again; the
    // second answer, null, cancels it. A single queued answer would not cover the second question.
    AnswerMappingName("Building");
    AnswerMappingName(nullptr);
    const std::vector<sVoidMap> before = StoredMappings();
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 1);
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kNewMapping));
        // Roof keeps its selection, so the abandoned attempt neither adds a row nor moves the user
        // to another mapping.
        EXPECT_THAT(Mappings(user), ElementsAre("Building", "* Roof"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // Exactly one alert: the refused name raises it, and cancelling raises none. The test stops
    // here on any other count, because the lines below index the first alert.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, TXResStr("ProvisionForVoids", "Mapping"));
    EXPECT_EQ(app.Alerts()[0].advice, "Name in use");
    EXPECT_EQ(StoredMappings(), before);
}

TEST_F(VoidMappingPage, ANewMappingIsSortedInSelectedAndShownUsingNothing) {
    // The blanks around the name are deliberate: the list and the stored mapping must both show
    // "Annex" without them.
    AnswerMappingName(" Annex ");
    const int16_t result = Run([this](DialogUser& user) {
        SelectMapping(user, 0);
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kNewMapping));
        EXPECT_THAT(Mappings(user), ElementsAre("* Annex", "Building", "Roof"));
        EXPECT_EQ(UseOf(user, "Architectural", "Walls"), "None") << "the new mapping's use, not Building's";
        ClickUse(user, "Architectural", "Walls");
        // Two clicks, because Ducts starts at None in the new mapping: the first makes it a host,
        // the second a collider. Walls above needs only one to become a host.
        ClickUse(user, "Mechanical", "Ducts");
        ClickUse(user, "Mechanical", "Ducts");
        EXPECT_TRUE(user.OK());
        EXPECT_TRUE(app.Alerts().empty());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    const std::vector<sVoidMap> stored = StoredMappings();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], (sVoidMap{"Annex", {Given("Walls").identifier}, {Given("Ducts").identifier}}));
}

TEST_F(VoidMappingPage, RemovingAMappingSelectsTheOneThatMovesUpAndNoneAfterTheLast) {
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kRemoveMapping));
        // Roof moves up into row 0 and is selected there, so the next press removes it without
        // another selection.
        EXPECT_THAT(Mappings(user), ElementsAre("* Roof"));
        EXPECT_EQ(UseOf(user, "Plumbing", "Pipes"), "Collider") << "the definitions show Roof's use";
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kRemoveMapping));
        EXPECT_THAT(Mappings(user), ::testing::IsEmpty());
        EXPECT_FALSE(user.Control(ManageVoidsDialog::kRemoveMapping)->enabled);
        // With no mapping left to select, the column falls back to None, though Pipes read
        // Collider a moment before.
        EXPECT_EQ(UseOf(user, "Plumbing", "Pipes"), "None");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_TRUE(StoredMappings().empty());
}

TEST_F(VoidMappingPage, TheDefinitionButtonsNeedADefinitionRowSelected) {
    const int16_t result = Run([](DialogUser& user) {
        // Reads the buttons afresh on each call, in this order: new, edit, duplicate and remove
        // definition, then new and remove mapping. The expected lists below follow that order.
        const auto enabled = [&user] {
            std::vector<bool> states;
            for (TControlID id :
                 {ManageVoidsDialog::kNewDefinition, ManageVoidsDialog::kEditDefinition,
                  ManageVoidsDialog::kDuplicateDefinition, ManageVoidsDialog::kRemoveDefinition,
                  ManageVoidsDialog::kNewMapping, ManageVoidsDialog::kRemoveMapping})
                states.push_back(user.Control(id)->enabled);
            return states;
        };
        // With nothing selected only the two buttons that create something are enabled. Selecting
        // a mapping adds the last one, and selecting a definition adds the three in the middle.
        EXPECT_THAT(enabled(), ElementsAre(true, false, false, false, true, false));
        SelectMapping(user, 0);
        EXPECT_THAT(enabled(), ElementsAre(true, false, false, false, true, true));
        SelectDefinition(user, "Structural", "Slabs");
        EXPECT_THAT(enabled(), ElementsAre(true, true, true, true, true, true));
        // A discipline's row below the first is no definition either.
        EXPECT_TRUE(user.SelectRows(ManageVoidsDialog::kDefinitionList,
                                    {user.RowNamed(ManageVoidsDialog::kDefinitionList, "Structural")}));
        EXPECT_THAT(enabled(), ElementsAre(true, false, false, false, true, true));
        EXPECT_TRUE(user.ClickCell(ManageVoidsDialog::kDefinitionList,
                                   user.RowNamed(ManageVoidsDialog::kDefinitionList, "Structural"),
                                   kMappingPageUseColumn));
        EXPECT_THAT(Definitions(user), ::testing::Contains("* Structural | "))
            << "the discipline takes no use";
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
}

TEST_F(VoidMappingPage, DisciplinesStartClosedAClickClosesOneAndEveryRefillOpensThemAll) {
    const int16_t result = Run([](DialogUser& user) {
        Standin::ListBrowser& list = *user.Browser(ManageVoidsDialog::kDefinitionList);
        // A row in a closed discipline can still be found by name, so being listed and being
        // visible are separate questions; this asks the second.
        const auto shown = [&user, &list](const char* row) {
            return list.IsRowShown(user.RowNamed(ManageVoidsDialog::kDefinitionList, row));
        };
        EXPECT_FALSE(shown("Mechanical-Ducts"));
        EXPECT_FALSE(shown("Plumbing-Pipes"));
        // The first click on any discipline's name opens them all, as Plumbing shows here; the
        // same click repeated then closes Mechanical alone.
        EXPECT_TRUE(user.ClickCell(ManageVoidsDialog::kDefinitionList,
                                   user.RowNamed(ManageVoidsDialog::kDefinitionList, "Mechanical"), 0));
        EXPECT_TRUE(shown("Mechanical-Ducts"));
        EXPECT_TRUE(shown("Plumbing-Pipes"));
        EXPECT_TRUE(user.ClickCell(ManageVoidsDialog::kDefinitionList,
                                   user.RowNamed(ManageVoidsDialog::kDefinitionList, "Mechanical"), 0));
        EXPECT_FALSE(shown("Mechanical-Ducts"));
        EXPECT_TRUE(shown("Plumbing-Pipes"));
        // Selecting a mapping refills the list, and that opens Mechanical again although the user
        // had just closed it.
        SelectMapping(user, 1);
        EXPECT_TRUE(shown("Mechanical-Ducts"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
}

TEST_F(VoidMappingPage, CancelLeavesTheStoredDefinitionsAndMappingsAsTheyWere) {
    NameDefinition("Openings");
    AnswerMappingName("Annex");
    // Copies taken before the dialog opens, so the comparison at the end covers every field and
    // the order, not just the number of entries.
    const std::vector<sVoidDefinition> definitions = Stored();
    const std::vector<sVoidMap> mappings = StoredMappings();
    const int16_t result = Run([](DialogUser& user) {
        SelectMapping(user, 0);
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kNewDefinition));
        // Annex is selected as soon as it is made, so the click on Walls that follows changes the
        // new mapping and not Building. Together the steps add a definition and a mapping, change
        // a use and remove a definition before Cancel discards them.
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kNewMapping));
        ClickUse(user, "Architectural", "Walls");
        SelectDefinition(user, "Mechanical", "Ducts");
        EXPECT_TRUE(user.Press(ManageVoidsDialog::kRemoveDefinition));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_EQ(Stored(), definitions);
    EXPECT_EQ(StoredMappings(), mappings);
}

} // namespace
