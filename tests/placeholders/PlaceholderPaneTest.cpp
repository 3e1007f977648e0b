// The Object-Info pane of the placeholder types as a user works it through the stand-in host's pane: the
// rows of each discipline in their order, the rows that follow the object's type, shape, insulation,
// lining and display, the default record, a new family, the sizes of a nominal listed twice and a width
// chosen with other objects selected.

#include "PlaceholderFixture.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/FamilyTypes.h"
#include "definitions/MEPMaterialSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/VWStringConv.h"
#include "placeholders/IProvider_MEPPlaceholder.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "support/DrawingChanges.h"
#include "support/NamedPaneRows.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Zeruzid::IProvider_MEPPlaceholder;

class PlaceholderPaneTest : public PlaceholderFixture, protected NamedPaneRows<IProvider_MEPPlaceholder> {
protected:
    // Base classes are constructed in the order they are listed, so the fixture that holds app is
    // ready before NamedPaneRows receives it. PlaceholderFixture must stay first in that list.
    PlaceholderPaneTest() : NamedPaneRows(app) {}

    void SetUp() override {
        PlaceholderFixture::SetUp();
        VerifyDisciplineSettings();
    }
    void TearDown() override {
        // The pane is stopped before the base fixture tears down the host that the shown object
        // lives in.
        pane.Stop();
        PlaceholderFixture::TearDown();
    }

    // A duct 1000 long, parallel to x. Ducts at different y neither touch nor cross, so an edit
    // can only reach a second one through the selection. Without overrides it is rectangular, 400
    // wide and 200 high.
    MCObjectHandle Duct(double y, const Overrides& overrides = kRectangularDuct400x200) {
        return CreatePlaceholder(MEP::kDucting, {{0, y, 0}, {1000, y, 0}}, overrides);
    }

    Standin::ObjectInfoPane& pane = app.ObjectInfo();
};

// ------------------------------------------------------------------------------------------------
// Rows

TEST_F(PlaceholderPaneTest, EachDisciplineHasItsRowsInPaneOrder) {
    // The expected rows are put together from blocks that the disciplines share, with their own
    // rows joined in between. The position of a name in the list is part of what is tested, so a
    // new row has to be entered at its place in the pane.
    struct Case {
        MEP::eDiscipline discipline;
        std::vector<const char*> rows; // every row of the discipline, in pane order
    };
    using Rows = std::vector<const char*>;
    const auto join = [](std::initializer_list<Rows> parts) {
        Rows all;
        for (const Rows& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Ten rows that open the pane in each of the three disciplines.
    const Rows head{"DividerToolSettings",
                    "InheritConnectorSettings",
                    "ConstraintConnectorDirection",
                    "UID",
                    "ComponentType",
                    "DividerDisplay",
                    "Class",
                    "SchematicView",
                    "ShowDirection",
                    "ProfileRotation"};
    const Rows constraints{"Attach Tag", "DividerConstraints", "StartOffset",     "EndOffset",
                           "Slope",      "TopElevation",       "BottomElevation", "DividerClassification"};
    const Rows flowResults{"__Family",
                           "FamilyType",
                           "ConnectionType",
                           "DividerMechanical",
                           "EquivalentDiameter",
                           "LossCoefficient",
                           "HydraulicDiameter",
                           "Section",
                           "Area",
                           "DividerMechanicalFlow",
                           "AdditionalFlow",
                           "Flow",
                           "Velocity",
                           "ReynoldsNumber",
                           "FlowState"};
    const Rows widths{"FrictionFactor", "FrictionLoss", "PressureDrop", "DividerDimensions",
                      "Material",       "Roughness",    "Shape",        "Size",
                      "Width",          "OuterWidth",   "InnerWidth",   "LockWidth"};
    const Rows insulationAndLining{"Length",
                                   "DividerInsulation",
                                   "Insulation",
                                   "InsulationThickness",
                                   "InsulationThicknessByRange",
                                   "DividerLining",
                                   "Lining",
                                   "LiningRoughness",
                                   "LiningThickness",
                                   "LiningThicknessByRange"};
    // Piping and ducting differ by one row after the flow results and by the four height rows that
    // only ducting has: 56 rows against 60. Electrical has 38; it shares the first block and the
    // constraints, with two rows of its own between them, and lists the rest separately.
    const std::vector<Case> cases{
        {MEP::kPiping,
         join({head, constraints, flowResults, {"RelativeRoughness"}, widths, insulationAndLining})},
        {MEP::kDucting, join({head,
                              constraints,
                              flowResults,
                              {"VelocityPressure"},
                              widths,
                              {"Height", "OuterHeight", "InnerHeight", "LockHeight"},
                              insulationAndLining})},
        {MEP::kElectrical,
         join({head,
               {"NumCompartments", "CableTrayHasCover"},
               constraints,
               {"Type", "__Family", "FamilyType", "ConnectionType", "Section", "Area", "FrictionFactor",
                "FrictionLoss", "PressureDrop", "DividerDimensions", "Material", "Shape", "Size", "Width",
                "LockWidth", "Height", "LockHeight", "Length"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Placeholder::GetComponentName(c.discipline).GetStdString());
        ASSERT_TRUE(Show(CreatePlaceholder(c.discipline, kAlongX)));
        IProvider_MEPPlaceholder* provider =
            PaneProvider(Placeholder::GetComponentName(c.discipline).GetStdString());
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->GetComponentType(), MEP::kPlaceholder);
        // The identifiers must run on without a gap from the first row. The head takes first to
        // first + 9, so "Attach Tag" has first + 10 for a duct but first + 12 for the electrical
        // type, where two rows come before it.
        const int32_t first = provider->WidgetID(c.rows.front());
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(provider->WidgetID(c.rows[i]), first + int32_t(i)) << c.rows[i];
        // The loop finds a missing or misplaced row, and the count finds an extra one. Hidden rows
        // count too: "DividerToolSettings" is in the list although a placed object does not show
        // it.
        EXPECT_EQ(int32_t(pane.Rows().size()), int32_t(c.rows.size())) << "no other rows";
        // The lock is a bare check box; its label is empty.
        EXPECT_EQ(Row("LockWidth")->Record().fType, kWidgetCheckBox);
        EXPECT_EQ(Label("LockWidth"), "");
    }
}

TEST_F(PlaceholderPaneTest, RowsFollowTheObject) {
    // Each case names only the rows it is about. A row that is in none of the lists is not
    // checked, and an empty list checks nothing. A row can be in two lists: the cable tray shows
    // its UID but does not let it be edited, and the pipe's shape is both hidden and disabled.
    struct Case {
        const char* name;
        MEP::eDiscipline discipline;
        Overrides overrides;
        std::vector<const char*> visible;
        std::vector<const char*> hidden;
        std::vector<const char*> disabled;
        std::vector<std::pair<const char*, const char*>> labels;
    };
    // For the electrical type, the Type value decides which extra row is shown: 0 shows the cover,
    // 2 the number of compartments and 1 neither. For ducts the shape decides: rectangular (1 in
    // the Shape parameter) shows the height rows and calls the width a width, while round (0)
    // hides them and labels the same rows as diameters.
    const std::vector<Case> cases{
        {"cable tray",
         MEP::kElectrical,
         {{"Type", "0"}},
         {"CableTrayHasCover", "Section", "Area", "FrictionFactor", "PressureDrop", "UID"},
         {"NumCompartments", "DividerToolSettings", "InheritConnectorSettings"},
         {"UID", "Section", "Size"},
         {}},
        {"cable trunking",
         MEP::kElectrical,
         {{"Type", "2"}},
         {"NumCompartments"},
         {"CableTrayHasCover"},
         {},
         {}},
        {"cable ladder",
         MEP::kElectrical,
         {{"Type", "1"}},
         {},
         {"NumCompartments", "CableTrayHasCover"},
         {},
         {}},
        {"rectangular duct",
         MEP::kDucting,
         kRectangularDuct400x200,
         {"Height", "OuterHeight", "InnerHeight", "LockHeight", "Flow", "Velocity", "VelocityPressure"},
         {"InsulationThickness", "InsulationThicknessByRange", "LiningThickness", "LiningThicknessByRange",
          "LiningRoughness"},
         {"OuterWidth", "InnerWidth", "OuterHeight", "InnerHeight", "Roughness", "Flow", "StartOffset"},
         {{"Width", "Nominal width"}, {"OuterWidth", "Outer width"}, {"InnerWidth", "Inner width"}}},
        {"round duct",
         MEP::kDucting,
         {{"Shape", "0"}},
         {"Width", "OuterWidth"},
         {"Height", "OuterHeight", "InnerHeight", "LockHeight"},
         {},
         {{"Width", "Nominal diameter"}, {"OuterWidth", "Outer diameter"}, {"InnerWidth", "Inner diameter"}}},
        {"pipe",
         MEP::kPiping,
         {{"Shape", "0"}},
         {"Width", "OuterWidth"},
         {"Shape"},
         {"Shape"},
         {{"Width", "Nominal diameter"}}},
        {"shown as a line", MEP::kDucting, {{"Display", "1"}}, {}, {"ShowDirection"}, {}, {}},
        {"shown as a body", MEP::kDucting, {{"Display", "0"}}, {"ShowDirection"}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = CreatePlaceholder(c.discipline, kAlongX, c.overrides);
        ASSERT_TRUE(Show(object));
        for (const char* name : c.visible)
            EXPECT_TRUE(Visible(name)) << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(Visible(name)) << name;
        for (const char* name : c.disabled)
            EXPECT_FALSE(Enabled(name)) << name;
        for (const auto& [name, label] : c.labels)
            EXPECT_EQ(Label(name), label) << name;
        // The object goes before the next case, so that each pass works with a single placeholder.
        sdk.DeleteObject(object);
    }
}

TEST_F(PlaceholderPaneTest, InsulationAndLiningShowTheirRowsWhenChosen) {
    const MCObjectHandle duct = Duct(0);
    ASSERT_TRUE(Show(duct));
    // With nothing chosen the insulation reads "None", and the lining roughness still has a value,
    // 0, although its row is hidden.
    EXPECT_EQ(Shown("Insulation"), "None");
    EXPECT_EQ(Shown("LiningRoughness"), "0");

    const auto [insulation, lining] = AddRockWoolAndAcousticFelt(MEP::kDucting);
    // The duct is shown again because the two materials were added after the first showing; the
    // lists to choose from have to include them.
    ASSERT_TRUE(Show(duct));
    ASSERT_TRUE(pane.Choose(Id("Insulation"), "Rock wool"));
    ASSERT_TRUE(pane.Choose(Id("Lining"), "Acoustic felt"));
    // The row shows the name, but the object stores the identifier of the material in a parameter
    // of its own.
    EXPECT_EQ(Param(duct, "InsulationID"), std::to_string(insulation.id));
    EXPECT_EQ(Param(duct, "LiningID"), std::to_string(lining.id));
    for (const char* name : {"InsulationThickness", "InsulationThicknessByRange", "LiningThickness",
                             "LiningThicknessByRange", "LiningRoughness"})
        EXPECT_TRUE(Visible(name)) << name;
    // The roughness comes from the chosen lining, so the row shows it without letting it be
    // edited.
    EXPECT_EQ(Shown("LiningRoughness"), "0.9");
    EXPECT_FALSE(Enabled("LiningRoughness"));

    // A thickness taken from the range leaves nothing to type in: the tick disables the thickness
    // row and removing it enables the row again.
    ASSERT_TRUE(pane.Tick(Id("InsulationThicknessByRange"), true));
    EXPECT_FALSE(Enabled("InsulationThickness"));
    ASSERT_TRUE(pane.Tick(Id("InsulationThicknessByRange"), false));
    EXPECT_TRUE(Enabled("InsulationThickness"));
}

TEST_F(PlaceholderPaneTest, TheDefaultRecordShowsTheToolSettingsAndHidesObjectValues) {
    ASSERT_TRUE(ShowDefaults("QV_DuctPlaceholder"));
    // The tool settings rows are the reverse of a placed object's, where they are hidden. The flow
    // can be preset in the record and is shown.
    for (const char* name : {"DividerToolSettings", "InheritConnectorSettings",
                             "ConstraintConnectorDirection", "Flow", "AdditionalFlow", "Width"})
        EXPECT_TRUE(Visible(name)) << name;
    // These rows describe one placed object, such as its length, its elevations or the results
    // calculated for it. A default record has no path, so they are hidden.
    for (const char* name : {"Attach Tag",
                             "UID",
                             "ComponentType",
                             "DividerConstraints",
                             "StartOffset",
                             "EndOffset",
                             "Slope",
                             "TopElevation",
                             "BottomElevation",
                             "EquivalentDiameter",
                             "LossCoefficient",
                             "HydraulicDiameter",
                             "Section",
                             "Area",
                             "DividerMechanical",
                             "Velocity",
                             "FrictionFactor",
                             "FrictionLoss",
                             "PressureDrop",
                             "VelocityPressure",
                             "ReynoldsNumber",
                             "FlowState",
                             "Length"})
        EXPECT_FALSE(Visible(name)) << name;

    // A width chosen for the record goes to no selected object.
    const MCObjectHandle duct = Duct(0);
    // The selected duct is the bait: with a placed object shown, a chosen width goes to the
    // selected ducts, and here it must keep its 400.
    sdk.SetSelected(duct, true);
    // The material is written to the record first, and the record is shown again afterwards, so
    // that the width row has nominal sizes to offer. The second choice is used, so at least two
    // are needed.
    InEvent([&] {
        VWFC::Tools::CGenericParamProvider(sdk.GetParametricFormat("QV_DuctPlaceholder"))
            .SetParamString("Material", "Galvanised rectangular duct");
    });
    ASSERT_TRUE(ShowDefaults("QV_DuctPlaceholder"));
    const std::vector<Standin::PaneChoice> widths = Row("Width")->Choices();
    ASSERT_GE(widths.size(), 2u);
    ASSERT_TRUE(pane.Choose(Id("Width"), widths[1].key)) << pane.RefusedBecause().GetStdString();
    EXPECT_EQ(Param(duct, "Width"), "400");
}

// ------------------------------------------------------------------------------------------------
// Edits

TEST_F(PlaceholderPaneTest, ANewFamilyBringsItsFirstFamilyType) {
    const int32_t exhaust = AddFamilyType(MEP::kDucting, MEP::Ducting::kFamilyExhaustAir, "Exhaust A", "");
    const MCObjectHandle duct = Duct(0);
    ASSERT_TRUE(Show(duct));
    ASSERT_TRUE(pane.Tick(Id("LockWidth"), true)); // the edit's refresh stores a family type offered
    const std::string familyType = Param(duct, "FamilyType");
    // Choosing the family that the duct already has counts as no change. Without that check the
    // stored type would be replaced by the first one of the family.
    ASSERT_TRUE(pane.Choose(Id("__Family"), Param(duct, "Family").c_str()));
    EXPECT_EQ(Param(duct, "FamilyType"), familyType) << "the same family changes nothing";

    // The first type is looked up instead of assuming that it is the one added above, because the
    // family may already contain others. The added one only has to be among the choices.
    const int32_t first =
        VWFC::Definitions::FamilyTypes::Get(MEP::kDucting, MEP::Ducting::kFamilyExhaustAir).front().id;
    ASSERT_TRUE(pane.Choose(Id("__Family"), std::to_string(MEP::Ducting::kFamilyExhaustAir).c_str()));
    EXPECT_EQ(Param(duct, "Family"), std::to_string(MEP::Ducting::kFamilyExhaustAir));
    EXPECT_EQ(Param(duct, "FamilyType"), std::to_string(first));
    const std::vector<Standin::PaneChoice> types = Row("FamilyType")->Choices();
    EXPECT_TRUE(std::any_of(types.begin(), types.end(), [&](const auto& choice) {
        return choice.key == TXString::ToStringInt(exhaust);
    }));
}

TEST_F(PlaceholderPaneTest, TheFamilyListIsCheckedOnlyAtTheFirstRefresh) {
    // A family no choice offers is left as it is by the showing; the family list, built at the first refresh,
    // is kept afterwards, and a stored family is read as it is (its family types: the single choice -1, which
    // an edit writes).
    const MCObjectHandle first = Duct(0, {{"Family", "77"}});
    // The pane has never been refreshed for this type in the test, so this is the showing that
    // builds the family list. Even so, 77 stays in the object.
    ASSERT_TRUE(Show(first));
    EXPECT_EQ(Param(first, "Family"), "77");
    const MCObjectHandle second = Duct(1000, {{"Family", "77"}});
    ASSERT_TRUE(Show(second));
    // Any edit triggers the refresh that writes. The unknown family 77 survives it, while the
    // family type becomes -1, the only choice there is for a family without types.
    ASSERT_TRUE(pane.Tick(Id("LockWidth"), true));
    EXPECT_EQ(Param(second, "Family"), "77");
    EXPECT_EQ(Param(second, "FamilyType"), "-1");
}

// The placeholder is drawn with the first row of a nominal listed twice, and shows it.
TEST_F(PlaceholderPaneTest, ANominalListedTwiceShowsTheFirstSizesItIsDrawnWith) {
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(Zeruzid::IID_IMEPMaterialSupport);
    ASSERT_TRUE(materials);
    // The material is changed in place through this pointer, so the added sizes reach both the
    // pane and the drawing.
    sMEPMaterial* material =
        sMEPMaterial::GetMaterial(materials->LinkMaterials(MEP::kDucting), "Galvanised rectangular duct");
    ASSERT_NE(material, nullptr);
    // Two rows with the same nominal, 777: first 780 outside and 770 inside, then 790 and 780. A
    // lookup that took the last match would give 790, so the expected 780 tells the two apart.
    for (double outer : {780.0, 790.0}) {
        sMEPSize size;
        size.nominal = "777";
        size.outer = outer;
        size.inner = outer - 10;
        material->sizes.push_back(size);
    }
    // Width and height use the same nominal, so both directions go through the doubled entry.
    const MCObjectHandle duct = Duct(
        0,
        {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "777"}, {"Height", "777"}});
    ASSERT_TRUE(Show(duct));
    EXPECT_EQ(Param(duct, "Width"), "777");
    using VWFC::Tools::VWStringConv;
    EXPECT_EQ(Shown("OuterWidth"), VWStringConv::GetDimCoordString(780).GetStdString());
    EXPECT_EQ(Shown("InnerWidth"), VWStringConv::GetDimCoordString(770).GetStdString());
    EXPECT_EQ(Shown("OuterHeight"), VWStringConv::GetDimCoordString(780).GetStdString());
    // The pane's texts and the sizes in a full wrapper are found separately; both must settle on
    // the first row, or the pane would describe a duct other than the one drawn.
    sMEPDimension drawn;
    ASSERT_TRUE(Wrap(duct, false)->GetDimensions(drawn));
    EXPECT_EQ(drawn.width.outer, 780);
    EXPECT_EQ(drawn.height.inner, 770);
}

// Showing leaves the value as it is; the refresh after an edit replaces it within the edit's undo event.
TEST_F(PlaceholderPaneTest, AValueNoLongerAmongTheChoicesIsReplacedByAnEditAndTheObjectRegenerated) {
    const MCObjectHandle duct = Duct(0);
    // Writes the width directly into the parameter, which a user of the pane could not do, as
    // 123456 is not offered.
    InEvent([&] { Set(duct, {{"Width", "123456"}}, false); });
    ASSERT_TRUE(Show(duct));
    EXPECT_EQ(Param(duct, "Width"), "123456");
    // The edit has nothing to do with the width; its refresh is what finds the value missing from
    // the choices and replaces it.
    ASSERT_TRUE(pane.Tick(Id("LockWidth"), true));
    EXPECT_NE(Param(duct, "Width"), "123456");
    // The row must show the replacement that was stored, not the text it had before.
    EXPECT_EQ(Shown("Width"), Param(duct, "Width"));
    EXPECT_EQ(Param(duct, "Size").find("123456"), std::string::npos) << "the size text follows the new width";
}

TEST_F(PlaceholderPaneTest, AWidthGoesOnlyToTheSelectedPlaceholdersOfThePanesDiscipline) {
    struct Case {
        const char* name;
        std::vector<size_t> selected; // of duct a, pipe, connector, duct b in drawing order
        size_t shown;
        std::vector<std::string> widths; // of duct a and duct b afterwards
    };
    // Duct a comes first and duct b last in drawing order, so showing one or the other makes the
    // width travel in both directions past the pipe and the connector. In the last case only b is
    // selected, so a keeps its 400.
    const std::vector<Case> cases{
        {"forward from the first", {0, 1, 2, 3}, 0, {"300", "300"}},
        {"backward from the last", {0, 1, 2, 3}, 3, {"300", "300"}},
        {"one object alone", {3}, 3, {"400", "300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MCObjectHandle connector = nullptr;
        const MCObjectHandle a = Duct(0);
        const MCObjectHandle pipe =
            CreatePlaceholder(MEP::kPiping, {{0, 1000, 0}, {1000, 1000, 0}}, kCopperTube22);
        InEvent([&] { connector = sdk.CreateCustomObject("QV_DuctConnector", {0, 3000, 0}, 0); });
        const MCObjectHandle b = Duct(2000);
        const std::vector<MCObjectHandle> objects{a, pipe, connector, b};
        // The connector has a parameter of the same name. Its value is noted here rather than
        // assumed, to show that it is left alone.
        const std::string connectorWidth = Param(connector, "Width");
        sdk.DeselectAll();
        for (size_t index : c.selected)
            sdk.SetSelected(objects[index], true);
        ASSERT_TRUE(Show(objects[c.shown]));
        // The pipe and the connector are selected too in the first two cases, but the pipe is of
        // another discipline and the connector is no placeholder, so 300 must not be written to
        // them.
        ASSERT_TRUE(pane.Choose(Id("Width"), "300"));
        EXPECT_EQ(Param(a, "Width"), c.widths[0]);
        EXPECT_EQ(Param(b, "Width"), c.widths[1]);
        EXPECT_EQ(Param(pipe, "Width"), "22");
        EXPECT_EQ(Param(connector, "Width"), connectorWidth);
        // The size text is made when the object is regenerated, so finding the width in it shows
        // that the duct was redrawn and not merely given a new parameter.
        EXPECT_NE(Param(a, "Size").find(c.widths[0]), std::string::npos) << "regenerated";
        // Removes the four objects, since the next case creates its own at the same places.
        for (MCObjectHandle object : objects)
            sdk.DeleteObject(object);
    }
}

// The width goes into every selected placeholder of the pane's discipline; the undo of the choice brings
// each one back.
TEST_F(PlaceholderPaneTest, UndoingAWidthChosenWithOtherPlaceholdersSelectedBringsThemAllBack) {
    const std::vector<MCObjectHandle> ducts{Duct(0), Duct(1000), Duct(2000)};
    sdk.DeselectAll();
    for (MCObjectHandle duct : ducts)
        sdk.SetSelected(duct, true);
    // Once with the first duct shown and once with the last, as the width then spreads from a
    // different end of the drawing. The second pass uses the same ducts and so starts from what
    // the first undo restored.
    for (const MCObjectHandle shown : {ducts.front(), ducts.back()}) {
        ASSERT_TRUE(Show(shown));
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                       [&] {
                                           // A failed ASSERT_TRUE leaves only this lambda, not the
                                           // test. The widths are checked inside it because they
                                           // are back to their old values once the undo has run;
                                           // the empty text then says that no change is left.
                                           ASSERT_TRUE(pane.Choose(Id("Width"), "300"));
                                           for (MCObjectHandle duct : ducts)
                                               EXPECT_EQ(Param(duct, "Width"), "300");
                                       }),
                  "");
    }
}

} // namespace
