// Custom pop-up rows of Object-Info panes: their rows, the value transfer, the choices each kind builds from
// the drawing's definitions, the plug-in's tables and the material service, when they are rebuilt, and how
// the current value is checked against them.

#include "ShapePaneTestType.h"
#include "definitions/CustomLevel.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DistributionSystem.h"
#include "definitions/FHCorrectionFactor.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/LoadClassification.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/CShapePaneWidgetCustomPopup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ShapePaneTesting;
using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IMEPMaterialSupport;

using Choice = std::pair<std::string, std::string>;

// Copies the row's choices in row order into plain string pairs, so that one expectation compares
// and prints a whole list. The fixture below has a member of the same name that takes a widget and
// hides this function, so inside the tests it has to be called as ::Offered.
std::vector<Choice> Offered(const Standin::ObjectInfoRow& row) {
    std::vector<Choice> offered;
    for (const Standin::PaneChoice& choice : row.Choices())
        offered.emplace_back(choice.key.GetStdString(), choice.text.GetStdString());
    return offered;
}

// What UpdatePopupIfNeeded answered and the value it left.
struct Outcome {
    // True also when nothing was compared, because the widget was not marked for a rebuild or its
    // list came out empty; false does not prove a replacement either, as a widget without a pop-up
    // row answers false and leaves the text.
    bool kept;
    std::string value;
    // Comparing flag and text together catches a call that answers "kept" but has changed the
    // text, and the reverse.
    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
        return out << (o.kept ? "kept " : "replaced by ") << '"' << o.value << '"';
    }
};

// Fixture that puts custom pop-ups into one container and refreshes them directly, without a
// pane's Update. The widgets' ids follow the order of adding, and the rows are looked up by these
// ids.
class CustomPopupTest : public ShapePaneFixture {
protected:
    // Members are destroyed only after TearDown has run, so without this Release the reference to
    // the material service would outlive the base fixture's own teardown.
    void TearDown() override {
        service.Release();
        ShapePaneFixture::TearDown();
    }

    // Adds the widget as the pane's next row.
    CShapePaneWidgetCustomPopup* Add(CShapePaneWidgetCustomPopup* popup, int indent = 0) {
        // The counter is raised before use, which gives the distinct names "Popup1", "Popup2" and
        // so on within one test.
        const std::string name = "Popup" + std::to_string(++fRowCount);
        // From here on the container holds the pointer; the tests go on using it but do not delete
        // it, so it is valid only as long as the container keeps the widget.
        widgets.AddWidget(*edit, indent, name.c_str(), popup, 0);
        return popup;
    }
    // A free pop-up of the kind whose value is the parameter "Note".
    CShapePaneWidgetCustomPopup* AddFree(eCustomPopup kind, MEP::eDiscipline discipline = MEP::kPiping,
                                         bool widthList = false) {
        // This constructor takes the kind before the discipline, then the width flag and last the
        // flag for a free row. The five-argument form used in other tests takes the discipline
        // before the kind and has no width flag.
        return Add(new CShapePaneWidgetCustomPopup("Note", "List", kind, discipline, widthList, true));
    }

    // Runs one update on a local copy of the text, because UpdatePopupIfNeeded changes its
    // argument in place. The parameter "Note" is neither read nor written here, so each call
    // states the current value itself.
    Outcome Refresh(CShapePaneWidgetCustomPopup& popup, const char* value) {
        TXString text(value);
        const bool kept = popup.UpdatePopupIfNeeded(rows.get(), text);
        return {kept, text.GetStdString()};
    }
    // Reads what has arrived in the row, not the list the widget keeps; GetChoices gives the
    // latter, and the two can be compared.
    std::vector<Choice> Offered(const CShapePaneWidgetCustomPopup& popup) {
        return ::Offered(Row(popup.GetWidgetID()));
    }

    // The level goes in with the id -1 and its number is read back from the same struct after Add.
    // Callers use the returned number as the key they expect in the list.
    static int32_t AddLevel(const char* name, double offset) {
        sReferenceLevel level{-1, name, offset};
        CustomLevel::Add(level);
        return level.id;
    }

    // The material service's lists of piping materials and floor-heating materials.
    void UseMaterials() {
        service.Query(Zeruzid::IID_IMEPMaterialSupport);
        // A failing ASSERT leaves only this helper, which must return void for it; the calling
        // test is not stopped by it.
        ASSERT_TRUE(service);
        *service->LinkMaterials(MEP::kPiping) = {
            {"Copper",
             0.0015,
             {Size("10"), Size("20", true, false), Size("30", false, true), Size("40", true, true, false)}},
            {"Steel", 0.045, {Size("50")}},
        };
        *service->LinkFHMaterials(MEP::kPiping) = {
            {"Screed.csv",
             {{{10, 20.5, 5}, 100}, {{0, 3, 7}, 70}, {{0, 0, 0}, 50}, {{10, 25, 5}, 110}, {{0, 3, 0}, 60}}},
            {"Dry system.csv", {}},
        };
    }

    CShapePaneWidgetContainer widgets;
    // Filled by UseMaterials and released in TearDown; tests that do not need materials leave it
    // null.
    VCOMPtr<IMEPMaterialSupport> service;

private:
    int fRowCount = 0;
};

TEST_F(CustomPopupTest, TheRowIsLabelledAndBoundAsAsked) {
    struct Case {
        const char* param;
        const char* label;
        // Takes effect only together with a label: with an empty label the row is the parameter's
        // own and keeps its index, whatever this flag says.
        bool unbound;
        EWidgetType type;
        const char* shownLabel;
        int32_t paramIndex;
    };
    // "Shape" is a pop-up parameter and "Note" a text parameter. A bound row takes the parameter's
    // row type, so the last case gives a text field although the widget is a custom pop-up; the
    // labelled free row is a pop-up with parameter index 0.
    const Case cases[] = {
        {"Shape", "Form", false, kWidgetPopUp, "Form", 5},
        {"Shape", "Form", true, kWidgetPopUp, "Form", 0},
        {"Shape", "", false, kWidgetPopUp, "Rectangular", 5},
        {"Shape", "", true, kWidgetPopUp, "Rectangular", 5}, // without a label: the parameter's own row
        {"Note", "Remark", false, kWidgetEditText, "Remark", 3},
    };
    for (const Case& c : cases) {
        auto* popup = Add(
            new CShapePaneWidgetCustomPopup(c.param, c.label, MEP::kPiping, eCustomPopup_Shapes, c.unbound),
            2);
        SCOPED_TRACE(popup->GetWidgetID());
        const SShapePaneWidget& row = Row(popup->GetWidgetID()).Record();
        EXPECT_EQ(row.fType, c.type);
        EXPECT_EQ(row.fLabel, c.shownLabel);
        EXPECT_EQ(row.fParamIndex, c.paramIndex);
        EXPECT_EQ(row.fIndent, 2);
        // The widget's name is the label as passed in, so it stays empty where the row shows the
        // parameter's own label "Rectangular".
        EXPECT_EQ(popup->GetLocalizedName(), c.label);
    }
}

TEST_F(CustomPopupTest, TheValueMovesBetweenTheParameterAndTheRowAndTheWalkGoesOn) {
    const int32_t id = AddFree(eCustomPopup_Materials)->GetWidgetID();
    // Both widgets use the same parameter "Note", so a transfer that served the wrong row would
    // show up in the value or in the other row.
    const int32_t other = AddFree(eCustomPopup_Shapes)->GetWidgetID();
    SetParam("Note", "Copper");
    // False means that the widget does not end the container's walk over its widgets, even when
    // the request was for its own row.
    EXPECT_FALSE(Transfer(widgets, id, true));
    EXPECT_EQ(Text(id), "Copper");
    EXPECT_EQ(Text(other), "") << "a request for one row fills no other";

    Row(id).SetText(0, "Steel");
    EXPECT_FALSE(Transfer(widgets, id, false));
    EXPECT_EQ(Param("Note"), "Steel");
    Row(other).SetText(0, "2");
    // Both rows now hold a text that differs from the parameter. Only the one of the requested row
    // may arrive, although the other widget comes first in the container.
    Row(id).SetText(0, "ignored");
    EXPECT_FALSE(Transfer(widgets, other, false));
    EXPECT_EQ(Param("Note"), "2") << "only the requested row is stored";
}

TEST_F(CustomPopupTest, EachKindListsItsSource) {
    app.Doc().OpenUndoEvent();
    AddLevel("Ground", 0);
    AddLevel("Roof", 3000);
    // The levels get the ids 1, 2 and 3 in the order of adding, but are expected from the highest
    // offset down: Roof 3000, Ground 0, Basement -500, thus the keys 2, 1, 3 after the none
    // choice.
    AddLevel("Basement", -500);
    // The names are chosen so that neither the order of adding nor a case-sensitive sort gives the
    // expected list: "elastomer" must come before "Mineral wool", though a capital M sorts before
    // a small e by character code.
    sInsulation wool{-1, "Mineral wool", -1}, elastomer{-1, "elastomer", -1};
    TInsulationRanges noRanges;
    Insulation::Add(MEP::kPiping, wool, noRanges);
    Insulation::Add(MEP::kPiping, elastomer, noRanges);
    sLining acoustic{-1, "Acoustic", -1, 0.1};
    Lining::Add(MEP::kDucting, acoustic, noRanges);
    sFamilyType zone{-1, "ZB", MEP::Ducting::kFamilySupplyAir, "Zone B", -1, ""};
    sFamilyType annex{-1, "AN", MEP::Ducting::kFamilySupplyAir, "annex", -1, ""};
    FamilyTypes::Add(MEP::kDucting, zone);
    FamilyTypes::Add(MEP::kDucting, annex);
    app.Doc().EndUndoEvent();
    std::vector<MEP::Electrical::sLoadClassification> classes{{-1, MEP::Electrical::kLoadOther, "Lighting"},
                                                              {-1, MEP::Electrical::kLoadOther, "Motors"}};
    // The vector is passed as a variable because the new indexes are read from it afterwards; the
    // entries go in with -1. The distribution systems and correction factors below work the same
    // way.
    MEP::Electrical::sLoadClassification::SetLoadClassifications(classes);
    std::vector<MEP::Electrical::sDistributionSystem> systems{{-1, "230 V"}, {-1, "400 V"}};
    MEP::Electrical::sDistributionSystem::Set(systems);
    std::vector<sFHCorrectionFactor> factors{{-1, "Carpet", "soft", 0.8}, {-1, "Tiles", "hard", 1.0}};
    ASSERT_TRUE(sFHCorrectionFactor::Set(factors));
    // The expected lists below are built from these indexes. An entry left at -1 or numbered out
    // of order would make them meaningless, so the test stops here instead.
    for (const auto& [first, second] :
         {std::pair{classes[0].index, classes[1].index}, std::pair{systems[0].index, systems[1].index},
          std::pair{factors[0].index, factors[1].index}}) {
        ASSERT_GT(first, 0) << "written rows are numbered";
        ASSERT_GT(second, first);
    }
    UseMaterials();
    const auto id = [](int32_t number) { return std::to_string(number); };

    struct Case {
        // A plain int, so that the table can also hold 16, a number for which the widget builds no
        // list; it is cast to the enumeration when the widget is made.
        int kind;
        MEP::eDiscipline discipline;
        std::vector<Choice> offered;
        // Null means that SetSelectedMaterial is not called at all for the case.
        const char* selected = nullptr;
    };
    // The floor-heating lists follow from "Screed.csv" sorted by key: {0,0,0} 50, {0,3,0} 60,
    // {0,3,7} 70, {10,20.5,5} 100, {10,25,5} 110. The first values are 0, 0, 0, 10, 10 with
    // repeats kept. The second values are taken where the first is 0, giving 0, 3, 3; the column
    // values where both are 0, giving 0; the capacity where all three are 0, giving 50.
    const Case cases[] = {
        {eCustomPopup_Families,
         MEP::kDucting,
         {{"0", "Supply Air"},
          {"1", "Return Air"},
          {"2", "Exhaust Air"},
          {"3", "Other Ducting"},
          {"4", "Undefined"}}},
        // New rows take indexes above every index the shipped table held (the lists replace its rows).
        {eCustomPopup_LoadClassifications,
         MEP::kElectrical,
         {{id(classes[0].index), "Lighting"}, {id(classes[1].index), "Motors"}}},
        {eCustomPopup_DistributionSystems,
         MEP::kElectrical,
         {{id(systems[0].index), "230 V"}, {id(systems[1].index), "400 V"}}},
        {eCustomPopup_ReferenceLevels,
         MEP::kPiping,
         {{"-1", "None"}, {"2", "Roof"}, {"1", "Ground"}, {"3", "Basement"}}},
        {eCustomPopup_Materials, MEP::kPiping, {{"Copper", "Copper"}, {"Steel", "Steel"}}},
        {eCustomPopup_Shapes,
         MEP::kPiping,
         {{"-1", "None"}, {"0", "Round"}, {"1", "Rectangular"}, {"2", "Oval"}}},
        {eCustomPopup_FHCorrectionFactors,
         MEP::kPiping,
         {{id(factors[0].index), "Carpet"}, {id(factors[1].index), "Tiles"}}},
        {eCustomPopup_FHMaterials,
         MEP::kPiping,
         {{"Screed.csv", "Screed.csv"}, {"Dry system.csv", "Dry system.csv"}}},
        // A floor-heating table lists one value per entry in key order; the filter values are all 0.
        {eCustomPopup_FHFirstRowValues,
         MEP::kPiping,
         {{"0", "0"}, {"0", "0"}, {"0", "0"}, {"10", "10"}, {"10", "10"}},
         "Screed.csv"},
        {eCustomPopup_FHSecondRowValues, MEP::kPiping, {{"0", "0"}, {"3", "3"}, {"3", "3"}}, "Screed.csv"},
        {eCustomPopup_FHColumnValues, MEP::kPiping, {{"0", "0"}}, "Screed.csv"},
        {eCustomPopup_FHCapacities, MEP::kPiping, {{"50", "50"}}, "Screed.csv"},
        {eCustomPopup_FHFirstRowValues, MEP::kPiping, {}, "Dry system.csv"},
        {eCustomPopup_Insulations,
         MEP::kPiping,
         {{"-1", "None"}, {id(elastomer.id), "elastomer"}, {id(wool.id), "Mineral wool"}}},
        {eCustomPopup_Insulations, MEP::kDucting, {{"-1", "None"}}},
        {eCustomPopup_Linings, MEP::kDucting, {{"-1", "None"}, {id(acoustic.id), "Acoustic"}}},
        {16, MEP::kPiping, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " discipline " << c.discipline);
        // Each case needs a fresh widget: a new one is marked for a rebuild, so its first refresh
        // builds the list and checks the value.
        CShapePaneWidgetCustomPopup* popup = AddFree(eCustomPopup(c.kind), c.discipline);
        if (c.selected)
            popup->SetSelectedMaterial(c.selected);
        // The text is a key of none of the lists, so a filled list has to replace it with its
        // first key, while an empty list has nothing to offer and leaves it.
        const Outcome outcome = Refresh(*popup, "no such key");
        EXPECT_THAT(Offered(*popup), ElementsAreArray(c.offered));
        const Outcome expected =
            c.offered.empty() ? Outcome{true, "no such key"} : Outcome{false, c.offered[0].first};
        EXPECT_EQ(outcome, expected) << "the first key replaces a value that is no choice";
        std::vector<Choice> built;
        for (const auto& [key, text] : popup->GetChoices())
            built.emplace_back(key.GetStdString(), text.GetStdString());
        // The widget's own list must agree with the row in content and order, since the value is
        // checked against the choices while the user picks from the row.
        EXPECT_EQ(built, c.offered);
    }

    // Family types stand apart from the table because they depend on a family index instead of a
    // material. The names sort without regard to case, so "annex", added last, comes first, and
    // the default type with key 0 stands between the two added ones.
    CShapePaneWidgetCustomPopup* types = AddFree(eCustomPopup_FamilyTypes, MEP::kDucting);
    types->SetFamilyIndex(MEP::Ducting::kFamilySupplyAir);
    Refresh(*types, "");
    EXPECT_THAT(Offered(*types), ElementsAre(Choice{id(annex.id), "annex"}, Choice{"0", "Supply Air"},
                                             Choice{id(zone.id), "Zone B"}))
        << "the family's types by name, the default type included";
}

TEST_F(CustomPopupTest, TheElectricalConstructorListsElectricalFamilies) {
    // This constructor takes no discipline; the ten families it lists, against five for ducting,
    // show that the electrical ones are used.
    CShapePaneWidgetCustomPopup* popup =
        Add(new CShapePaneWidgetCustomPopup("Note", "Family", eCustomPopup_Families, true));
    EXPECT_EQ(Refresh(*popup, "3"), (Outcome{true, "3"}));
    const std::vector<Choice> offered = Offered(*popup);
    // An ASSERT rather than an EXPECT, because front and back must not be called on an empty
    // vector.
    ASSERT_EQ(offered.size(), 10u);
    EXPECT_EQ(offered.front(), (Choice{"0", "Power"}));
    EXPECT_EQ(offered.back(), (Choice{"9", "Undefined"}));
}

TEST_F(CustomPopupTest, AFamilyWithoutTypesOffersOnlyTheUndefinedType) {
    struct Case {
        int family;
        const char* value;
        Outcome outcome;
    };
    // The only key on offer is -1, so the type "0" is replaced and "-1" stays. The same list
    // results whether the undefined family was set or no family at all.
    const Case cases[] = {
        {MEP::Ducting::kFamilyUndefined, "0", {false, "-1"}},
        {MEP::Ducting::kFamilyUndefined, "-1", {true, "-1"}},
        {-1, "4", {false, "-1"}}, // a new widget's family
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " value " << c.value);
        CShapePaneWidgetCustomPopup* popup = AddFree(eCustomPopup_FamilyTypes, MEP::kDucting);
        // For -1 the setter is skipped, so that the case tests the state the constructor leaves.
        if (c.family != -1)
            popup->SetFamilyIndex(c.family);
        EXPECT_EQ(Refresh(*popup, c.value), c.outcome);
        EXPECT_THAT(Offered(*popup), ElementsAre(Choice{"-1", "Undefined"}));
    }
}

TEST_F(CustomPopupTest, ANewFamilyIsListedOnlyAfterTheNextMark) {
    CShapePaneWidgetCustomPopup* popup = AddFree(eCustomPopup_FamilyTypes, MEP::kDucting);
    popup->SetFamilyIndex(MEP::Ducting::kFamilyExhaustAir);
    // The first refresh builds the list of the exhaust family and uses up the mark a new widget
    // starts with; the steps below depend on that.
    EXPECT_EQ(Refresh(*popup, "2"), (Outcome{true, "2"}));
    const std::vector<Choice> exhaust{{"2", "Exhaust Air"}};
    EXPECT_EQ(Offered(*popup), exhaust);

    popup->SetFamilyIndex(MEP::Ducting::kFamilyOther);
    // Key 2 is not a type of the family just set, yet it is kept, because without a mark neither
    // the list nor the value is looked at.
    EXPECT_EQ(Refresh(*popup, "2"), (Outcome{true, "2"}));
    EXPECT_EQ(Offered(*popup), exhaust) << "the family alone does not mark a rebuild";

    popup->SetNeedsUpdate();
    // Now the list is built for the new family and holds only key 3, so the old value 2 gives way
    // to it. A caller that changes the family therefore has to mark the widget as well.
    EXPECT_EQ(Refresh(*popup, "2"), (Outcome{false, "3"}));
    EXPECT_THAT(Offered(*popup), ElementsAre(Choice{"3", "Other Ducting"}));
}

TEST_F(CustomPopupTest, ChoicesAreRebuiltOnlyWhenMarked) {
    CShapePaneWidgetCustomPopup* popup = AddFree(eCustomPopup_ReferenceLevels);
    // A new widget is marked, so this call builds the list, replaces 7 by the none key -1 and
    // clears the mark.
    EXPECT_EQ(Refresh(*popup, "7"), (Outcome{false, "-1"}));
    EXPECT_THAT(Offered(*popup), ElementsAre(Choice{"-1", "None"})) << "no level: only the none choice";

    // Adding a level to the drawing does not reach the widget: its list stays as built until
    // somebody marks it.
    const int32_t ground = AddLevel("Ground", 0);
    EXPECT_EQ(Refresh(*popup, "7"), (Outcome{true, "7"})) << "an unmarked widget checks nothing";
    EXPECT_THAT(Offered(*popup), ElementsAre(Choice{"-1", "None"})) << "and leaves its row alone";

    popup->SetNeedsUpdate();
    EXPECT_EQ(Refresh(*popup, std::to_string(ground).c_str()), (Outcome{true, std::to_string(ground)}));
    EXPECT_THAT(Offered(*popup), ElementsAre(Choice{"-1", "None"}, Choice{std::to_string(ground), "Ground"}));
}

TEST_F(CustomPopupTest, AMaterialIsMatchedWhateverItsLetterCase) {
    UseMaterials();
    struct Case {
        const char* value;
        Outcome outcome;
    };
    // A match that differs only in letter case keeps the spelling of the value: "sTEEL" is not
    // rewritten to "Steel". "Steel tube" only begins with a choice, so it is replaced by the first
    // one.
    const Case cases[] = {
        {"Steel", {true, "Steel"}},
        {"sTEEL", {true, "sTEEL"}},
        {"COPPER", {true, "COPPER"}},
        {"Steel tube", {false, "Copper"}}, // equal texts have equal lengths
    };
    // A new widget per case, since a second refresh of the same one would be unmarked and keep any
    // value.
    for (const Case& c : cases)
        EXPECT_EQ(Refresh(*AddFree(eCustomPopup_Materials), c.value), c.outcome) << c.value;
}

TEST_F(CustomPopupTest, WidthAndHeightListsOfferTheSizesFlaggedForThem) {
    UseMaterials();
    CShapePaneWidgetCustomPopup* widths = AddFree(eCustomPopup_MaterialSizes, MEP::kPiping, true);
    // The constructor without a width flag gives the height list; the final true only asks for a
    // free row.
    CShapePaneWidgetCustomPopup* heights = Add(
        new CShapePaneWidgetCustomPopup("Note", "Height", MEP::kPiping, eCustomPopup_MaterialSizes, true));
    for (CShapePaneWidgetCustomPopup* popup : {widths, heights})
        popup->SetSelectedMaterial("Copper");
    EXPECT_EQ(Refresh(*widths, "20"), (Outcome{true, "20"}));
    // "20" is flagged for widths only, so the same value that the width list keeps is replaced
    // here by the first height, 10.
    EXPECT_EQ(Refresh(*heights, "20"), (Outcome{false, "10"}));
    EXPECT_THAT(Offered(*widths), ElementsAre(Choice{"10", "10"}, Choice{"20", "20"}));
    EXPECT_THAT(Offered(*heights), ElementsAre(Choice{"10", "10"}, Choice{"30", "30"}));

    widths->SetSelectedMaterial("Steel");
    // Unlike SetFamilyIndex, SetSelectedMaterial marks the widget by itself: no SetNeedsUpdate is
    // called, and yet the list is rebuilt to Steel's only size, 50.
    EXPECT_EQ(Refresh(*widths, "20"), (Outcome{false, "50"})) << "a new material marks a rebuild";
}

TEST_F(CustomPopupTest, WithoutAKnownMaterialTheSizeListIsEmptyAndTheValueStays) {
    UseMaterials();
    CShapePaneWidgetCustomPopup* sizes = AddFree(eCustomPopup_MaterialSizes);
    EXPECT_EQ(Refresh(*sizes, "20"), (Outcome{true, "20"})) << "no material selected yet";
    EXPECT_THAT(Offered(*sizes), IsEmpty());

    sizes->SetSelectedMaterial("Copper");
    Refresh(*sizes, "20");
    // Makes sure that the row really held the two heights 10 and 30, so that the empty list
    // further down is the result of clearing and not of a list that was never filled.
    ASSERT_THAT(Offered(*sizes), testing::SizeIs(2));
    sizes->SetSelectedMaterial("Unobtainium");
    // An unknown material marks a rebuild too. It empties both the row and the widget's list, and
    // the value stays because there is no first key to put in its place.
    EXPECT_EQ(Refresh(*sizes, "20"), (Outcome{true, "20"}));
    EXPECT_THAT(Offered(*sizes), IsEmpty());
    EXPECT_THAT(sizes->GetChoices(), IsEmpty());

    CShapePaneWidgetCustomPopup* table = AddFree(eCustomPopup_FHCapacities);
    table->SetSelectedMaterial("Carpet.csv");
    EXPECT_EQ(Refresh(*table, "50"), (Outcome{true, "50"}));
    EXPECT_THAT(Offered(*table), IsEmpty());
}

TEST_F(CustomPopupTest, AWidgetWithoutDisciplineSettingsListsNoMaterials) {
    UseMaterials();
    // The service does have piping materials at this point; the list is empty because of the
    // discipline the widget was made with, and an empty list keeps the value.
    CShapePaneWidgetCustomPopup* popup = AddFree(eCustomPopup_Materials, MEP::kDisciplineNone);
    EXPECT_EQ(Refresh(*popup, "Brass"), (Outcome{true, "Brass"}));
    EXPECT_THAT(Offered(*popup), IsEmpty());
}

TEST_F(CustomPopupTest, WithoutAPopupRowTheValueIsLeftAlone) {
    // A second set of rows to which nothing is added, so that the ids of the widgets below are not
    // found in it.
    Standin::ObjectInfoRows otherPane(app.SDK(), app.SDK().GetParametricFormat("QV_PaneTest"));
    struct Case {
        const char* what;
        CShapePaneWidgetCustomPopup* popup;
        IWidgetsProvider* widgets;
    };
    // The first widget is bound to the text parameter "Note" and so has a text field as its row,
    // which cannot take choices.
    const Case cases[] = {
        {"a text row",
         Add(new CShapePaneWidgetCustomPopup("Note", "Remark", MEP::kPiping, eCustomPopup_Shapes, false)),
         rows.get()},
        {"no row of the id", AddFree(eCustomPopup_Shapes), &otherPane},
        {"no rows at all", AddFree(eCustomPopup_Shapes), nullptr},
    };
    for (const Case& c : cases) {
        TXString value("Hexagonal");
        // The answer is false although the text is untouched. A caller that stores the text on
        // false, as the pane's update below does, then writes back the value it has read.
        EXPECT_FALSE(c.popup->UpdatePopupIfNeeded(c.widgets, value)) << c.what;
        EXPECT_EQ(value, "Hexagonal") << c.what;
    }
}

// A pane of the test type with two custom pop-ups, refreshed in the provider's Update as a plug-in's pane
// does: each gets its parameter's text and, when the value was no choice, the parameter gets the first key.
class CustomPopupPaneTest : public CustomPopupTest {
protected:
    void SetUp() override {
        CustomPopupTest::SetUp();
        // The materials must be in place before a test shows the object, because the material list
        // is built during the pane's update.
        UseMaterials();
        // The test type's pane calls these two hooks, so they are set before Show. "Shape" is
        // bound and has no label, and so uses the parameter's own row; "Note" is a free pop-up row
        // with its own label.
        gBuildPane = [](CShapePaneWidgetContainer& widgets, CWidgetsEditProvider& rows) {
            widgets.AddWidget(
                rows, 0, "Shape",
                new CShapePaneWidgetCustomPopup("Shape", "", MEP::kPiping, eCustomPopup_Shapes, false), 0);
            widgets.AddWidget(rows, 1, "Note",
                              new CShapePaneWidgetCustomPopup("Note", "Material", MEP::kPiping,
                                                              eCustomPopup_Materials, true),
                              0);
        };
        gUpdatePane = [](CShapePaneWidgetContainer& widgets, MCObjectHandle shown, IWidgetsProvider* rows) {
            VWFC::Tools::CGenericParamProvider params(shown);
            for (const char* name : {"Shape", "Note"}) {
                // The names must be those given to AddWidget above, and both widgets must be
                // custom pop-ups: the result is cast and used without a check.
                auto* popup = static_cast<CShapePaneWidgetCustomPopup*>(widgets.GetWidget(name));
                TXString value = params.GetParamString(name);
                // On false the text holds the first key, which is stored so that parameter and row
                // agree. On true nothing is written.
                if (!popup->UpdatePopupIfNeeded(rows, value))
                    params.SetParamString(name, value);
            }
        };
    }

    std::string Shown(int32_t widgetID) {
        // A row that does not exist gives a readable text instead of a null access, so a failing
        // expectation names the cause.
        const Standin::ObjectInfoRow* row = app.ObjectInfo().Row(widgetID);
        return row ? row->Shown().GetStdString() : "<no row>";
    }
};

TEST_F(CustomPopupPaneTest, AUsersChoiceReachesTheParameter) {
    // Showing the object builds the rows and runs the update once, which is why "Note" already has
    // a value before any choice is made.
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    ASSERT_EQ(app.ObjectInfo().Rows().size(), 2u);
    EXPECT_EQ(Param("Note"), "Copper") << "an empty material is no choice: the first one is stored";
    EXPECT_EQ(Param("Shape"), "1") << "a choice stays";
    EXPECT_EQ(Shown(1), "Rectangular");
    EXPECT_EQ(Shown(2), "Copper");
    EXPECT_EQ(::Offered(*app.ObjectInfo().Row(1)).size(), 4u)
        << "the widget's shapes replace the parameter's";
    EXPECT_EQ(app.ObjectInfo().Row(2)->Record().fLabel, "Material");

    EXPECT_TRUE(app.ObjectInfo().Choose(2, "Steel"));
    EXPECT_EQ(Param("Note"), "Steel");
    EXPECT_EQ(Shown(2), "Steel");
    // The choice is made by the text shown, while the parameter receives the key: "Oval" is stored
    // as 2. For materials the key and the text are the same.
    EXPECT_TRUE(app.ObjectInfo().Choose(1, "Oval"));
    EXPECT_EQ(Param("Shape"), "2");
    EXPECT_EQ(Shown(1), "Oval");
    // A text outside the list is refused before anything reaches the parameter, so the earlier
    // choice remains.
    EXPECT_FALSE(app.ObjectInfo().Choose(2, "Brass")) << "not on offer";
    EXPECT_EQ(Param("Note"), "Steel");
}

} // namespace
