// Confirming the electrical settings dialog: the circuit settings stored, only the changed tables written
// and only at OK, the circuits renumbered when the numbering choice changed, and every circuit object
// regenerated once when their display or their family types may have changed.

#include "ElectricalSettingsFixture.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/Families.h"
#include "definitions/Systems.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "standin/document/Document.h"
#include "support/DrawingChanges.h"

#include <gmock/gmock.h>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::ElectricalSettings;

// Drives the electrical settings dialog on a small drawing and then reads back what OK left
// behind: table files, circuit numbers, the stored record and the redraw count of each circuit
// object. Most tests go through Confirm, which applies a change, presses OK and returns the
// redraws that this one run caused. SetUp reads the tables into `shipped` in the order of these
// names, and ChangedFiles compares by the same position, so its result comes in this order too.
const char* const kElectricalTableFiles[] = {"Demand factors.csv", "Load classifications.csv",
                                             "Voltage definitions.csv", "Distribution systems.csv",
                                             "Circuit breakers.csv"};

// Three circuits of two family types, numbered by family type: "A 1" 1, "B 1" 1, "A 2" 2, each drawn.
class ElectricalConfirm : public ElectricalSettingsFixture {
protected:
    // The numbering choice is set before the circuits are created, so that they start as 1, 1, 2.
    // The two family types alternate on purpose: numbering by family type gives 1, 1, 2 and
    // numbering through the whole family gives 1, 2, 3, so the tests can tell the two apart.
    void SetUp() override {
        ElectricalSettingsFixture::SetUp();
        ChangeSettings<ElectricalSettings>([](ElectricalSettings& settings) { settings.CircuitRange = 1; });
        const int32_t typeA = ElectricalFamilyType("Lighting", 0, true);
        const int32_t typeB = ElectricalFamilyType("Power", 0, true);
        CircuitObject(System(MEP::kElectrical, "A 1", 0, typeA), "A 1");
        CircuitObject(System(MEP::kElectrical, "B 1", 0, typeB), "B 1");
        CircuitObject(System(MEP::kElectrical, "A 2", 0, typeA), "A 2");
        // The table contents are read last, as the baseline for ChangedFiles.
        for (const char* file : kElectricalTableFiles)
            shipped.push_back(ReadTable(file));
    }

    // The circuits' numbers in stored order.
    static std::vector<int32_t> Numbers() {
        std::vector<int32_t> numbers;
        for (const VWFC::Definitions::sSystem& circuit : VWFC::Definitions::Systems::Get(MEP::kElectrical))
            numbers.push_back(circuit.number);
        return numbers;
    }

    // How often OK regenerated each circuit object.
    std::vector<size_t> Confirm(const std::function<void(DialogUser&)>& change) {
        // The reset counts run on over the whole test, so the counts before the dialog are
        // subtracted from those after it. This lets a test call Confirm several times and judge
        // each run alone.
        const std::vector<size_t> before = CircuitResets();
        EXPECT_EQ(RunSettings(MEP::kElectrical,
                              [&](DialogUser& user) {
                                  // The change is made while the dialog is open, and OK must then
                                  // be accepted; a test that needs Cancel calls RunSettings
                                  // itself.
                                  change(user);
                                  EXPECT_TRUE(user.OK());
                              }),
                  kDialogResult_OK);
        std::vector<size_t> after = CircuitResets();
        for (size_t circuit = 0; circuit < after.size(); ++circuit)
            after[circuit] -= before[circuit];
        return after;
    }
    // The order is that in which SetUp creates the circuits, the same as in Numbers, so position 1
    // means "B 1" in both.
    std::vector<size_t> CircuitResets() const { return {Resets("A 1"), Resets("B 1"), Resets("A 2")}; }

    // The table files that differ from what they held when the test began.
    std::vector<std::string> ChangedFiles() {
        // Compares whole file contents, so a file rewritten with the same text does not count as
        // changed. A test that must notice such a write has to remove the file first.
        std::vector<std::string> changed;
        for (size_t file = 0; file < std::size(kElectricalTableFiles); ++file)
            if (ReadTable(kElectricalTableFiles[file]) != shipped[file])
                changed.push_back(kElectricalTableFiles[file]);
        return changed;
    }

    // The choice is made by its displayed text, looked up by key. The tests show "ByFamily" stored
    // as CircuitRange 0 and "ByFamilyType" as 1.
    static void ChooseNumbering(DialogUser& user, const char* key) {
        EXPECT_TRUE(user.SetValue(Dialog::kCircuitRange, TXResStr("MEPSettings", key)));
    }

    std::vector<std::string> shipped;
};

// Redraws per circuit object in the order of CircuitResets. The expected 1 also catches a circuit
// redrawn twice in one confirmation.
const std::vector<size_t> kNoCircuitReset{0, 0, 0};
const std::vector<size_t> kEachCircuitOnce{1, 1, 1};

TEST_F(ElectricalConfirm, OKWithoutChangesWritesNoTableRenumbersNothingAndStoresTheRecord) {
    // The flag is set beforehand so that storing the record leaves a trace: it is false again
    // after OK, although the user changed nothing.
    ChangeSettings<ElectricalSettings>(
        [](ElectricalSettings& settings) { settings.DoResponsiveDragging = true; });
    // With the file gone, even a write of unchanged contents would show, since it would bring the
    // file back.
    std::filesystem::remove(TablePath("Circuit breakers.csv"));
    EXPECT_EQ(Confirm([](DialogUser&) {}), kNoCircuitReset);
    EXPECT_FALSE(std::filesystem::exists(TablePath("Circuit breakers.csv")));
    EXPECT_THAT(Numbers(), ElementsAre(1, 1, 2));
    EXPECT_FALSE(ElectricalSettings().DoResponsiveDragging);
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(ElectricalConfirm, TheCircuitSettingsAreStoredAsTyped) {
    Confirm([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Dialog::kPhase1, "R"));
        // An empty phase label is a valid entry and is stored empty, not replaced by a default.
        // Phase 2 is left alone and keeps "L2".
        EXPECT_TRUE(user.SetValue(Dialog::kPhase3, ""));
        // The order is stored as typed, even with characters that are not phase digits.
        EXPECT_TRUE(user.SetValue(Dialog::kTickMarkOrder, "x9"));
        EXPECT_TRUE(user.SetValue(Dialog::kSpacing, "12.5"));
        EXPECT_TRUE(user.SetValue(Dialog::kSlantedLine, "off"));
    });
    const ElectricalSettings stored;
    EXPECT_EQ(stored.PhaseLabel_L1, "R");
    EXPECT_EQ(stored.PhaseLabel_L2, "L2");
    EXPECT_EQ(stored.PhaseLabel_L3, "");
    EXPECT_EQ(stored.TickMarkOrder, "x9");
    EXPECT_EQ(stored.TickMark_Spacing, 12.5);
    EXPECT_FALSE(stored.SlantedLineAcrossTickMarks);
    EXPECT_EQ(stored.CircuitRange, 1);
}

// A spacing not above 0 is 10 mm; that is no change when 10 mm was stored.
TEST_F(ElectricalConfirm, ASpacingNotAbove0Becomes10MillimetresAndRedrawsOnlyWhenThatIsNew) {
    const struct {
        double stored;
        const char* typed;
        std::vector<size_t> resets;
    } cases[] = {
        {7, "0", kEachCircuitOnce},
        {7, "-5", kEachCircuitOnce},
        {10, "0", kNoCircuitReset},
        {10, "-5", kNoCircuitReset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, " + c.typed + " typed");
        // The starting value is stored anew for each case, because the case before has left 10 mm
        // behind. With 7 stored, typing "0" gives 10, a change that redraws; with 10 stored, the
        // same entry gives 10 again and redraws nothing.
        ChangeSettings<ElectricalSettings>(
            [&c](ElectricalSettings& settings) { settings.TickMark_Spacing = c.stored; });
        EXPECT_EQ(Confirm([&c](DialogUser& user) { EXPECT_TRUE(user.SetValue(Dialog::kSpacing, c.typed)); }),
                  c.resets);
        EXPECT_EQ(ElectricalSettings().TickMark_Spacing, 10 * kWorldCoordsPerMM);
    }
}

TEST_F(ElectricalConfirm, EachTickMarkSettingRedrawsEveryCircuitObjectOnce) {
    const std::function<void(DialogUser&)> changes[] = {
        [](DialogUser& user) { EXPECT_TRUE(user.SetValue(Dialog::kTickMarkOrder, "213")); },
        [](DialogUser& user) { EXPECT_TRUE(user.Press(Dialog::kSlantedLine)); },
        [](DialogUser& user) { EXPECT_TRUE(user.Press(Dialog::kShowTickMarks)); },
        [](DialogUser& user) { EXPECT_TRUE(user.SetValue(Dialog::kSpacing, "25")); },
    };
    // The changes build on each other: each run starts from the settings the previous one stored,
    // so every step differs from the stored state in just one setting.
    for (const auto& change : changes)
        EXPECT_EQ(Confirm(change), kEachCircuitOnce);
    // "213" has been stored since the first change, so typing it again must be compared by value
    // and not taken as a change because the field was touched.
    EXPECT_EQ(Confirm([](DialogUser& user) { EXPECT_TRUE(user.SetValue(Dialog::kTickMarkOrder, "213")); }),
              kNoCircuitReset)
        << "the order stored is no change";
}

// Circuit objects redrawn for their display keep the numbers their circuits have.
TEST_F(ElectricalConfirm, ANewTickMarkOrderWithANewNumberingKeepsTheNumbers) {
    // Both reasons to redraw occur in one confirmation, yet each object is redrawn once. The
    // numbering choice is stored as 0 while the numbers stay 1, 1, 2; without the new tick mark
    // order they would become 1, 2, 3, as the next test shows.
    EXPECT_EQ(Confirm([](DialogUser& user) {
                  ChooseNumbering(user, "ByFamily");
                  EXPECT_TRUE(user.SetValue(Dialog::kTickMarkOrder, "132"));
              }),
              kEachCircuitOnce);
    EXPECT_THAT(Numbers(), ElementsAre(1, 1, 2));
    EXPECT_EQ(ElectricalSettings().CircuitRange, 0);
}

TEST_F(ElectricalConfirm, ANewNumberingAloneNumbersTheCircuitsInStoredOrderAndRedrawsEachOnce) {
    // Both family types belong to the same family, so numbering by family counts all three
    // circuits in one run.
    EXPECT_EQ(Confirm([](DialogUser& user) { ChooseNumbering(user, "ByFamily"); }), kEachCircuitOnce);
    EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));

    // Back by family type, the numbers still run through all circuits in stored order.
    EXPECT_EQ(Confirm([](DialogUser& user) { ChooseNumbering(user, "ByFamilyType"); }), kEachCircuitOnce);
    EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));
    EXPECT_EQ(ElectricalSettings().CircuitRange, 1);
}

TEST_F(ElectricalConfirm, RenumberingIsRecordedForUndo) {
    // An empty text means that undo left no difference in the drawing. The numbers are checked as
    // well: had the renumbering not been recorded, they would still be 1, 2, 3.
    EXPECT_EQ(ChangesLeftAfterUndo(
                  Doc(), [&] { Confirm([](DialogUser& user) { ChooseNumbering(user, "ByFamily"); }); }),
              "");
    EXPECT_THAT(Numbers(), ElementsAre(1, 1, 2));
}

// A record holding a choice the pull-down does not offer selects none, and that is no change.
TEST_F(ElectricalConfirm, ANumberingChoiceNotOfferedIsKept) {
    ChangeSettings<ElectricalSettings>([](ElectricalSettings& settings) { settings.CircuitRange = 4; });
    EXPECT_EQ(Confirm([](DialogUser&) {}), kNoCircuitReset);
    // The 4 survives OK; having nothing selected must not be stored as the first choice, 0.
    EXPECT_EQ(ElectricalSettings().CircuitRange, 4);
    EXPECT_THAT(Numbers(), ElementsAre(1, 1, 2));
}

// The family-type editor may change how circuits are drawn; whatever it did, every circuit object is redrawn.
TEST_F(ElectricalConfirm, AFamilyTypeEditedEvenCancelledOrRemovedRedrawsEveryCircuitObject) {
    // No circuit uses this family type, so the redraws below cannot come from a circuit whose own
    // type was changed.
    ElectricalFamilyType("Spare", 0, false);
    const auto selectType = [](DialogUser& user, const char* name) {
        const TXString family = VWFC::Definitions::Families::GetName(MEP::kElectrical, 0);
        const int32_t group = user.RowNamed(Dialog::kFamilyTypeList, family);
        // Family types are rows below their family's group row. The group is clicked only when
        // collapsed, since a click on an expanded one would close it and hide the row to select.
        if (!user.Browser(Dialog::kFamilyTypeList)->IsRowExpanded(group))
            EXPECT_TRUE(user.ClickCell(Dialog::kFamilyTypeList, group, 0));
        EXPECT_TRUE(user.SelectRows(
            Dialog::kFamilyTypeList,
            {user.RowNamed(Dialog::kFamilyTypeList, family + "-" + name + " (" + name + ")")}));
    };
    // The nested editor is cancelled, so opening it is the only thing that can cause the redraw.
    app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    EXPECT_EQ(Confirm([&](DialogUser& user) {
                  selectType(user, "Spare");
                  EXPECT_TRUE(user.Press(Dialog::kEditFamilyType));
              }),
              kEachCircuitOnce);
    EXPECT_EQ(Confirm([&](DialogUser& user) {
                  selectType(user, "Spare");
                  EXPECT_TRUE(user.Press(Dialog::kRemoveFamilyType));
              }),
              kEachCircuitOnce);
    // Counter-check: the earlier edit and removal have no effect on a later confirmation that
    // touches no family type.
    EXPECT_EQ(Confirm([](DialogUser&) {}), kNoCircuitReset);
}

TEST_F(ElectricalConfirm, OnlyTheChangedTableIsWrittenAndOnlyAtOK) {
    const auto removeFirstSize = [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kCircuitBreakerSizesSubPage);
        EXPECT_TRUE(user.SelectRows(Dialog::kCircuitBreakerSizeList, {0}));
        EXPECT_TRUE(user.Press(Dialog::kRemoveRow));
    };
    // The cancelled run comes first, while the files still equal the baseline; after the confirmed
    // run the breaker table would differ anyway.
    RunSettings(MEP::kElectrical, [&](DialogUser& user) {
        removeFirstSize(user);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_THAT(ChangedFiles(), IsEmpty());

    Confirm(removeFirstSize);
    EXPECT_THAT(ChangedFiles(), ElementsAre("Circuit breakers.csv"));
    // The 16 characters cover the heading line and the first row. The remaining rows keep their
    // indexes after the removal, so the table now begins with 2 and is not renumbered from 1.
    EXPECT_EQ(ReadTable("Circuit breakers.csv").substr(0, 16), "Index;Value\n2;10");
}

// The dialog closes as if all were stored, so the user learns which table is lost; the record and the
// resets are not held back by it.
TEST_F(ElectricalConfirm, ATableThatCannotBeWrittenIsToldByItsFileAndTheRestIsStored) {
    EXPECT_EQ(Confirm([&](DialogUser& user) {
                  OpenLoadPage(user, Dialog::kLoadClassificationsSubPage);
                  EXPECT_TRUE(user.SelectRows(Dialog::kLoadClassificationList, {4}));
                  EXPECT_TRUE(user.Press(Dialog::kRemoveRow));
                  EXPECT_TRUE(user.SetValue(Dialog::kTickMarkOrder, "321"));
                  // Space runs out only after the edits and just before OK, so the write at OK is
                  // the one that fails.
                  app.Filing().SetFreeSpace(0);
              }),
              kEachCircuitOnce);
    // The limit is lifted again before the results are read back.
    app.Filing().SetFreeSpace(std::nullopt);

    ExpectFileNotWrittenAlert(TablePath("Load classifications.csv").string());
    // The failed write leaves the old table file whole, neither emptied nor cut short.
    EXPECT_THAT(ChangedFiles(), IsEmpty());
    EXPECT_EQ(ElectricalSettings().TickMarkOrder, "321");
}

} // namespace
