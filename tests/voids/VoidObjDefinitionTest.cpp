// The void type as the host sees it: a path object without tool, its parameter table and choice lists, the
// extended properties it declares around program variable 590, its providers made once, and the
// select-similar lists by which voids of one discipline are alike.

#include "VoidObjFixture.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "standin/tools/HostSelectSimilar.h"
#include "support/FieldList.h"
#include "voids/CProviderSelectSimilar_VoidObject.h"
#include "voids/CProviderShapePane_VoidObject.h"

namespace {

using ::testing::ElementsAre;

// Checks the void type through what the host can ask of it: the type registry, the parameter
// table, the recorded extended properties and the two providers. The tests address the type by
// Void::kUniversalName and stop early when the registry does not yield it, since the later checks
// read through the returned pointers. Only the last two tests place voids, to run the
// select-similar lists on real objects and to read the values a void has when none are given.
class VoidObjDefinitionTest : public VoidObjFixture {};

TEST_F(VoidObjDefinitionTest, AVoidIsAPathObjectWithoutTool) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType(Void::kUniversalName));
    const ParametricObjectSettings* settings = app.ParametricTypes().Settings(Void::kUniversalName);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->localizedName, "Void");
    EXPECT_EQ(settings->behaviour.objectType, kParametricObjectType_3DPath);
    EXPECT_EQ(app.ParametricTypes().Find(Void::kUniversalName)->GetVersion(), 1);
    EXPECT_EQ(app.ParametricTypes().ToolName(Void::kUniversalName), "");
}

TEST_F(VoidObjDefinitionTest, TheTableHoldsNineteenRowsWithTheirStylesDefaultsAndLists) {
    ExpectEveryLabelAndChoiceText(Void::kUniversalName);
    // Each row holds a name, a style number and the default as text. Vectors compare element by
    // element, so a parameter that is moved, added or dropped fails just as a changed default
    // does.
    const std::vector<FieldRow> expected = {
        {"Class", 18, ""},
        {"ID", 1, "-1"},
        {"strID", 14, "-1"},
        {"Discipline", 8, "0"},
        {"CustomSettings", 2, "0"},
        {"__Host", 1, "-1"},
        {"__Source", 1, "-1"},
        {"__Clipper", 1, "-1"},
        {"Status", 8, "0"},
        {"__PrevStatus", 8, "0"},
        {"Length", 7, "0"},
        {"CustomDimensions", 2, "0"},
        {"Shape", 8, "-1"},
        {"GrossWidth", 7, "0"},
        {"GrossHeight", 7, "0"},
        {"NetWidth", 7, "0"},
        {"NetHeight", 7, "0"},
        {"__DocumentIdentifier", 14, ""},
        {"__Version", 14, "2023.04.01"},
    };
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat(Void::kUniversalName)), expected);
    // One list serves three parameters. For Shape the default "-1" lies outside it, so a new void
    // has no shape chosen, while the default "0" of Status is the first choice.
    const std::vector<std::string> statuses{"0", "1", "2"};
    EXPECT_EQ(ChoiceValues(Void::kUniversalName, "Shape"), statuses);
    EXPECT_EQ(ChoiceValues(Void::kUniversalName, "Status"), statuses);
    EXPECT_EQ(ChoiceValues(Void::kUniversalName, "__PrevStatus"), statuses);
    EXPECT_EQ(ChoiceValues(Void::kUniversalName, "Discipline"),
              (std::vector<std::string>{"0", "1", "2", "3"}));
    // Asked last, so that it also covers the label and choice lookups made above.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Seven properties before program variable 590 is set to 3, six after.
TEST_F(VoidObjDefinitionTest, ExtendedPropertiesAreDeclaredAroundProgramVariable590) {
    // Has to precede EnsureType, which brings about the declarations. The start value 7 differs
    // from the 3 set on the way, so each record shows on which side of the change it was declared.
    sdk.SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                           TVariableBlock(int16_t(7)));
    ASSERT_TRUE(app.ParametricTypes().EnsureType(Void::kUniversalName));
    const int32_t typeID = app.ParametricTypes().TypeID(Void::kUniversalName);
    // The last number is the variable's value at the declaration: property 17 still carries 7,
    // property 18 already 3. The order of the records counts too.
    const Standin::ExtendedPropertyRecord expected[] = {
        {typeID, 7, false, 0, 7},  {typeID, 30, false, 0, 7}, {typeID, 1, true, 1, 7},
        {typeID, 24, true, 0, 7},  {typeID, 8, false, 0, 7},  {typeID, 12, false, 0, 7},
        {typeID, 17, false, 0, 7}, {typeID, 18, false, 1, 3}, {typeID, 19, false, 1, 3},
        {typeID, 40, false, 0, 3}, {typeID, 45, false, 0, 3}, {typeID, 50, false, 0, 3},
        {typeID, 81, true, 2, 3},
    };
    const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
    EXPECT_THAT(declared, ::testing::ElementsAreArray(expected));
}

TEST_F(VoidObjDefinitionTest, EachProviderIsMadeOnceAndKeptByTheType) {
    IExtensionParametric* extension = app.ParametricTypes().Find(Void::kUniversalName);
    ASSERT_NE(extension, nullptr);
    for (const VWIID& iid :
         {VazavaZerev::Extension::IID_ProviderShapePane, VazavaZerev::Extension::IID_ProviderSelectSimilar}) {
        IVWUnknown* first = extension->QueryProvider(iid);
        IVWUnknown* second = extension->QueryProvider(iid);
        ASSERT_NE(first, nullptr);
        // Compared while both references are held. Had the first been released earlier, a newly
        // made provider could stand at the same address and the equality would prove nothing.
        EXPECT_EQ(first, second);
        first->Release();
        second->Release();
    }
    IVWUnknown* pane = extension->QueryProvider(VazavaZerev::Extension::IID_ProviderShapePane);
    EXPECT_NE(dynamic_cast<Zeruzid::CProviderShapePane_VoidObject*>(pane), nullptr);
    pane->Release();
}

TEST_F(VoidObjDefinitionTest, SelectSimilarMatchesOnDisciplineAndComparesDisciplineAndStatus) {
    IExtensionParametric* extension = app.ParametricTypes().Find(Void::kUniversalName);
    ASSERT_NE(extension, nullptr);
    IVWUnknown* offered = extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    // The cast gives another view of the same object and takes no reference, so the single Release
    // below balances the single query.
    auto* provider = dynamic_cast<Zeruzid::CProviderSelectSimilar_VoidObject*>(offered);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetSubTypeParameters(), (TXStringArray{"Discipline"}));
    EXPECT_EQ(provider->GetRecordParameters(), (TXStringArray{"Discipline", "Status"}));
    offered->Release();

    const MCObjectHandle mechanical = PlaceVoid({{"Discipline", "2"}});
    // Another place and a path of 500 instead of 600, so the match cannot rest on position or
    // length.
    const MCObjectHandle otherMechanical = PlaceVoid({{"Discipline", "2"}}, {{0, 0, 0}, {0, 0, 500}});
    PlaceVoid({{"Discipline", "1"}}, {{500, 0, 0}, {500, 0, 500}});
    // Leaves the first void as the only sample to search from.
    sdk.DeselectAll();
    sdk.SetSelected(mechanical, true);
    // The sample itself belongs to the result, and the void of discipline 1 stays out.
    EXPECT_THAT(Standin::HostSelectSimilar(app), ElementsAre(mechanical, otherMechanical));
}

// What the host makes without the generator.
TEST_F(VoidObjDefinitionTest, AVoidMadeByTheHostIsPendingWithoutShapeHostOrDocument) {
    // No values are passed, so what is read back are the table's defaults as they stand after the
    // regeneration.
    const MCObjectHandle opening = PlaceVoid({});
    EXPECT_EQ(Param(opening, "__DocumentIdentifier"), "");
    EXPECT_EQ(Param(opening, "Status"), "0");
    EXPECT_EQ(Param(opening, "Shape"), "-1");
    EXPECT_EQ(Param(opening, "__Host"), "-1");
}

} // namespace
