// Family types and their settings: the defaults of a new drawing, the id rules of adding, editing and
// removing, and what a damaged or blocked format does.

#include "DefinitionsFixture.h"
#include "definitions/GlobalSettings.h"
#include "support/FieldList.h"

#include <functional>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The tests add, edit, remove and read family types and their settings, then check both the
// returned records and the record formats in the drawing. Each discipline has one format for its
// types, with a group of five fields per type whose names start with the type's id. Settings live
// in a separate format for each type id. Add writes the new id into the caller's record, and the
// later Edit, Remove and lookup calls rely on it. Snapshots from Doc().Save() taken before and
// after a call show whether it changed the drawing.
sFamilyType Type(const char* name, int32_t family, const char* abbreviation = "") {
    sFamilyType type;
    type.name = name;
    type.family = family;
    type.abbreviation = abbreviation;
    return type;
}

// A new drawing of either installation profile starts with the same types and settings.
class DefaultFamilyTypes : public DefinitionsFixture,
                           public ::testing::WithParamInterface<eInstallationProfile> {
protected:
    // The profile is set after the base setup and before the test body, so it is in place when the
    // first defaults are asked for.
    void SetUp() override {
        DefinitionsFixture::SetUp();
        GlobalSettings::SetProfile(GetParam());
    }
};

TEST_P(DefaultFamilyTypes, OneTypePerFamilyNamedLikeIt) {
    for (MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        SCOPED_TRACE(discipline);
        std::vector<std::string> expected;
        const std::vector<std::string> keys = FamilyKeys(discipline);
        // Each default type has an id equal to its family value, no abbreviation, class -1 and no
        // calculation method; id 3 gives 3||3|name|-1| with the family's name.
        for (size_t id = 0; id < keys.size(); ++id)
            expected.push_back(std::to_string(id) + "||" + std::to_string(id) + "|" + Text(keys[id]) +
                               "|-1|");
        // The order of the three reads matters: Query has to answer the defaults while no format
        // exists, Get then creates it, and the last Query has to read the same rows from the
        // stored fields.
        const auto before = Doc().Save();
        EXPECT_THAT(Rows(FamilyTypes::Query(discipline)), ElementsAreArray(expected));
        EXPECT_EQ(Doc().Save(), before) << "a query makes no format";
        EXPECT_THAT(Rows(FamilyTypes::Get(discipline)), ElementsAreArray(expected));
        EXPECT_THAT(Rows(FamilyTypes::Query(discipline)), ElementsAreArray(expected))
            << "read from the format";
    }
    const HostObject* piping = Doc().Find("FamilyTypes_Piping");
    ASSERT_NE(piping, nullptr);
    EXPECT_EQ(VisibilityOf(Doc(), piping), false);
    const std::vector<FieldRow> fields = FieldsOf(piping);
    // Twelve piping types with five fields each make 60.
    ASSERT_EQ(fields.size(), 60u);
    // Groups are stored in id order, so the fields of id 2 start at 2 * 5 = 10.
    EXPECT_THAT(std::vector<FieldRow>(fields.begin() + 10, fields.begin() + 15),
                ElementsAre(FieldRow{"2", 4, Text("PipeFamily_Sanitary")}, FieldRow{"2_Abbreviation", 4, ""},
                            FieldRow{"2_ClassIndex", 1, "-1"}, FieldRow{"2_CAT", 1, "2"},
                            FieldRow{"2_CalculationMethod", 4, ""}));
}

TEST_P(DefaultFamilyTypes, PipingTypesCarryFluidRowAndFilling) {
    // This call also creates the settings formats of the default types; GetSettings only reads
    // them.
    FamilyTypes::GetCreateRF_PipingFamilyTypes();
    std::vector<std::string> rows;
    for (int id = 0; id < 12; ++id) {
        sFTSettings_Piping settings;
        FamilyTypes::GetSettings(id, settings);
        rows.push_back(Row(settings));
    }
    // A row shows id, fluid, fluid data row and degree of filling. Hydronic supply uses data row
    // 9, hydronic return and domestic hot water use 7 and the others 2, and only sanitary, id 2,
    // is filled to 0.6 instead of 1.
    EXPECT_THAT(rows, ElementsAre("0|1|9|1", "1|1|7|1", "2|1|2|0.6", "3|1|2|1", "4|1|7|1", "5|1|2|1",
                                  "6|1|2|1", "7|1|2|1", "8|1|2|1", "9|1|2|1", "10|1|2|1", "11|1|2|1"));
    EXPECT_THAT(FieldsOf(Doc().Find("FTSettings_Piping_0")),
                ElementsAre(FieldRow{"FluidIndex", 1, "1"}, FieldRow{"FluidDataIndex", 1, "9"},
                            FieldRow{"DegreeOfFilling", 3, "1"}));
}

TEST_P(DefaultFamilyTypes, ElectricalTypesCreateCircuitsDrawnByFamily) {
    FamilyTypes::GetCreateRF_ElectricalFamilyTypes();
    std::vector<std::string> rows;
    for (int id = 0; id < 9; ++id) {
        sFTSettings_Electrical settings;
        FamilyTypes::GetSettings(id, settings);
        rows.push_back(Row(settings));
    }
    // After the id come prefix, separator, circuit type, maximum components, the create flag, tag
    // alignment, circuits per breaker, minimum breaker size and spare factor. Types 0 and 8 have
    // circuit type 3, types 3 and 4 have 0 and the rest 1; only type 8 does not create circuits.
    EXPECT_THAT(rows, ElementsAre("0|||3|-1|1|-1|1|0|0", "1|||1|-1|1|-1|1|0|0", "2|||1|-1|1|-1|1|0|0",
                                  "3|||0|-1|1|-1|1|0|0", "4|||0|-1|1|-1|1|0|0", "5|||1|-1|1|-1|1|0|0",
                                  "6|||1|-1|1|-1|1|0|0", "7|||1|-1|1|-1|1|0|0", "8|||3|-1|0|-1|1|0|0"));
    EXPECT_THAT(FieldsOf(Doc().Find("FTSettings_Electrical_3")),
                ElementsAre(FieldRow{"CircuitType", 1, "0"}, FieldRow{"CircuitPrefix", 4, ""},
                            FieldRow{"CircuitSeparator", 4, ""}, FieldRow{"MaxComponents", 1, "-1"},
                            FieldRow{"CreateCircuits", 2, "TRUE"}, FieldRow{"TagAlignment", 1, "-1"},
                            FieldRow{"MaxCircuitsPerCircuitBreaker", 1, "1"},
                            FieldRow{"MinCircuitBreakerSize", 3, "0"},
                            FieldRow{"CircuitBreakerSpareFactor", 3, "0"}));
}

// Making the ducting types leaves settings formats out, unlike the other two disciplines.
TEST_P(DefaultFamilyTypes, DuctingTypesGetNoSettingsFormats) {
    FamilyTypes::GetCreateRF_DuctingFamilyTypes();
    EXPECT_EQ(Doc().Find("FTSettings_Ducting_0"), nullptr);
}

// Each TEST_P above runs once per profile against the same expectations, so a default that depends
// on the profile would fail one of the runs.
INSTANTIATE_TEST_SUITE_P(Profiles, DefaultFamilyTypes,
                         ::testing::Values(eInstallationProfile_Metric, eInstallationProfile_Imperial));

class FamilyTypesTest : public DefinitionsFixture {};

TEST_F(FamilyTypesTest, DefaultsAreWrittenOnlyIntoANewFormat) {
    // A format without fields counts as existing: it is returned as it is, gets no defaults and
    // lists no types.
    HostObject* existing = Doc().CreateRecordFormat("FamilyTypes_Ducting");
    const auto before = Doc().Save();
    EXPECT_EQ(FamilyTypes::GetCreateRF_DuctingFamilyTypes(), existing);
    EXPECT_THAT(FamilyTypes::Get(MEP::kDucting), IsEmpty());
    EXPECT_EQ(Doc().Save(), before);
}

// The steps run in order on one drawing, and each expected id depends on the steps before it, so
// they cannot be reordered or run alone.
TEST_F(FamilyTypesTest, IdsFollowTheGroupsAndAreNeverUsedTwice) {
    struct Step {
        const char* what;
        std::function<int32_t()> run; // the id the step gives or looks up
        int32_t expectedId;
    };
    const Step steps[] = {
        {"the first added type follows the twelve defaults",
         [] {
             sFamilyType type = Type("Chilled Water", MEP::Piping::kFamilyHydronicSupply, "CHW");
             FamilyTypes::Add(MEP::kPiping, type);
             return type.id;
         },
         12},
        {"a removed type is no longer found",
         [] {
             // The vent type is looked up first so that Remove gets a record with its stored id,
             // 3; a failed lookup is recognised by the id -1.
             sFamilyType removed = FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyVent, 3);
             FamilyTypes::Remove(MEP::kPiping, removed);
             return FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyVent, 3).id;
         },
         -1},
        {"the next type does not take the removed id",
         [] {
             sFamilyType type = Type("Stack Vent", MEP::Piping::kFamilyVent);
             FamilyTypes::Add(MEP::kPiping, type);
             return type.id;
         },
         13},
        {"a name already used is accepted",
         [] {
             sFamilyType type = Type("chilled water", MEP::Piping::kFamilyHydronicSupply);
             FamilyTypes::Add(MEP::kPiping, type);
             return type.id;
         },
         14},
    };
    for (const Step& step : steps)
        EXPECT_EQ(step.run(), step.expectedId) << step.what;

    // Twelve defaults and three added types make 15 groups, or 75 fields. The removed type still
    // counts, because its group stays in the format.
    EXPECT_EQ(FieldsOf(Doc().Find("FamilyTypes_Piping")).size(), 75u);
    EXPECT_THAT(Rows(FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyHydronicSupply)),
                ElementsAre("0||0|" + Text("PipeFamily_HydronicSupply") + "|-1|",
                            "12|CHW|0|Chilled Water|-1|", "14||0|chilled water|-1|"))
        << "names compare without regard to case; equal ones keep their stored order";
    EXPECT_THAT(Rows(FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyVent)),
                ElementsAre("13||3|Stack Vent|-1|"));
}

TEST_F(FamilyTypesTest, RemoveBlanksOnlyTheTypeOfTheGivenIdWhateverItsName) {
    // The names differ only in case, so a removal that went by name could hit the wrong type. Add
    // gives these two the ids 12 and 13.
    sFamilyType first = Type("Heating", MEP::Piping::kFamilyHydronicSupply);
    sFamilyType second = Type("HEATING", MEP::Piping::kFamilyHydronicReturn);
    FamilyTypes::Add(MEP::kPiping, first);
    FamilyTypes::Add(MEP::kPiping, second);

    FamilyTypes::Remove(MEP::kPiping, first);

    EXPECT_EQ(FamilyTypes::Get(MEP::kPiping, first.family, first.id).id, -1);
    EXPECT_EQ(FamilyTypes::Get(MEP::kPiping, second.family, second.id).name, "HEATING");
    // The group of id 12 starts at field 12 * 5 = 60. Its fields remain with an empty name and
    // family -1, which keeps the id occupied so that no later type receives it.
    const std::vector<FieldRow> fields = FieldsOf(Doc().Find("FamilyTypes_Piping"));
    EXPECT_THAT(std::vector<FieldRow>(fields.begin() + 60, fields.begin() + 65),
                ElementsAre(FieldRow{"12", 4, ""}, FieldRow{"12_Abbreviation", 4, ""},
                            FieldRow{"12_ClassIndex", 1, "-1"}, FieldRow{"12_CAT", 1, "-1"},
                            FieldRow{"12_CalculationMethod", 4, ""}));
}

TEST_F(FamilyTypesTest, EditRewritesTheGroupAndTheListFollowsFamilyThenName) {
    // Only the id ties the record to its group, so even the family can change in an edit. The new
    // name starts with a digit so that it sorts ahead of the default supply name.
    sFamilyType type = FamilyTypes::Get(MEP::kDucting, MEP::Ducting::kFamilyReturnAir, 1);
    type.name = "0 return";
    type.abbreviation = "RA";
    type.classIndex = 4;
    type.family = MEP::Ducting::kFamilySupplyAir;
    type.calculationMethod = "DB175FCE-6187-40F5-B901-783AC340013B";
    FamilyTypes::Edit(MEP::kDucting, type);

    // Type 1 now comes first because it moved to family 0, keeping its id; nothing is left in the
    // return air family.
    EXPECT_THAT(Rows(FamilyTypes::Get(MEP::kDucting)),
                ElementsAre("1|RA|0|0 return|4|DB175FCE-6187-40F5-B901-783AC340013B",
                            "0||0|" + Text("DuctFamily_SupplyAir") + "|-1|",
                            "2||2|" + Text("DuctFamily_ExhaustAir") + "|-1|",
                            "3||3|" + Text("DuctFamily_Other") + "|-1|"));
    EXPECT_EQ(FamilyTypes::GetName(MEP::kDucting, MEP::Ducting::kFamilySupplyAir, 1), "0 return");
    EXPECT_EQ(FamilyTypes::GetName(MEP::kDucting, MEP::Ducting::kFamilyReturnAir, 1), "")
        << "the family must match";
    // GetNames keeps the order of the list it is given.
    EXPECT_THAT(FamilyTypes::GetNames(FamilyTypes::Get(MEP::kDucting, 0)),
                ElementsAre("0 return", Text("DuctFamily_SupplyAir")));
}

// A drawing's first duct from the duct tool makes the format during the tool's temporary run, while the
// host keeps no created objects; the format is the drawing's all the same, and undo takes back a method
// chosen later.
TEST_F(FamilyTypesTest, AMethodChosenForATypeOfAFormatMadeDuringATemporaryRunIsUndone) {
    // The switch is off only while the format is made and goes back on before the edit, which is
    // an ordinary user action.
    Doc().SetKeepCreatedObjects(false);
    FamilyTypes::GetCreateRF_DuctingFamilyTypes();
    Doc().SetKeepCreatedObjects(true);
    sFamilyType supply = FamilyTypes::Get(MEP::kDucting, MEP::Ducting::kFamilySupplyAir, 0);
    // The method is empty at the start, so empty is also what undo has to restore.
    ASSERT_EQ(supply.calculationMethod, "");

    supply.calculationMethod = "D7782366-DD9C-4801-ADD5-C8FAE17BA8EF";
    // The edit runs inside its own event, which is the one UndoLastEvent takes back.
    InEvent([&] { FamilyTypes::Edit(MEP::kDucting, supply); });
    ASSERT_TRUE(Doc().UndoLastEvent());
    EXPECT_EQ(FamilyTypes::Get(MEP::kDucting, MEP::Ducting::kFamilySupplyAir, 0).calculationMethod, "");
}

TEST_F(FamilyTypesTest, AddRefusesATypeWithoutNameOrFamilyOrDiscipline) {
    // The format is made before the snapshot, so its creation cannot show up as a change caused by
    // a refused Add.
    FamilyTypes::GetCreateRF_ElectricalFamilyTypes();
    const auto before = Doc().Save();
    struct Case {
        const char* what;
        MEP::eDiscipline discipline;
        sFamilyType type;
    };
    const Case cases[] = {
        {"no name", MEP::kElectrical, Type("", 0)},
        {"no family", MEP::kElectrical, Type("Lights", -1)},
        {"no discipline", MEP::kDisciplineNone, Type("Lights", 0)},
    };
    // Each case is copied because Add takes a record it can write the new id into, while the table
    // is const. An id still at -1 means the type was refused.
    for (Case c : cases) {
        FamilyTypes::Add(c.discipline, c.type);
        EXPECT_EQ(c.type.id, -1) << c.what;
    }
    EXPECT_EQ(Doc().Save(), before);
    EXPECT_THAT(FamilyTypes::Get(MEP::kDisciplineNone), IsEmpty());
    EXPECT_EQ(FamilyTypes::GetCreateRF_Settings(MEP::kDisciplineNone, 0), nullptr);
}

TEST_F(FamilyTypesTest, AGroupLackingFieldsIsNotInUseAndTheOthersStay) {
    // Group 0 has all five fields, but group 1 has only its name and abbreviation, so just the
    // first is listed.
    HostObject* format = Doc().CreateRecordFormat("FamilyTypes_Electrical");
    for (const FieldRow& field : std::vector<FieldRow>{{"0", 4, "Lights"},
                                                       {"0_Abbreviation", 4, "L"},
                                                       {"0_ClassIndex", 1, "2"},
                                                       {"0_CAT", 1, "0"},
                                                       {"0_CalculationMethod", 4, ""},
                                                       {"1", 4, "Sockets"},
                                                       {"1_Abbreviation", 4, "S"}})
        Doc().AddField(format, Field(field.name.c_str(), field.style, field.defaultValue.c_str()));
    EXPECT_THAT(Rows(FamilyTypes::Get(MEP::kElectrical)), ElementsAre("0|L|0|Lights|2|"));
}

TEST_F(FamilyTypesTest, ANameTakenByAnotherKindListsNothingAndIsLeftAlone) {
    // A symbol definition occupies each format's name, so neither the type format nor the settings
    // format of id 4 can be found or created.
    Doc().CreateSymbolDefinition("FamilyTypes_Piping");
    Doc().CreateSymbolDefinition("FTSettings_Piping_4");
    const auto before = Doc().Save();

    EXPECT_THAT(FamilyTypes::Get(MEP::kPiping), IsEmpty());
    sFamilyType type = Type("Chilled Water", 0);
    FamilyTypes::Add(MEP::kPiping, type);
    EXPECT_EQ(type.id, -1);
    // The refused Add left the id at -1, so Edit and Remove are tried with a type that was never
    // stored and must do nothing.
    FamilyTypes::Edit(MEP::kPiping, type);
    FamilyTypes::Remove(MEP::kPiping, type);

    sFTSettings_Piping settings;
    // The value 7 marks the caller's record, so any overwriting by GetSettings would show. The id
    // stays -1 as well, although 4 was asked for.
    settings.fluidIndex = 7;
    FamilyTypes::GetSettings(4, settings);
    EXPECT_EQ(Row(settings), "-1|7|-1|1") << "the caller's record is left as it was";
    // GetSettings did not fill in the id, so it is set by hand to aim Edit and Remove at the
    // blocked name.
    settings.id = 4;
    FamilyTypes::Edit(settings);
    FamilyTypes::Remove(settings);
    EXPECT_EQ(Doc().Save(), before);
}

// A read answers the defaults without making the format; the first write makes it.
TEST_F(FamilyTypesTest, SettingsLiveFromFirstWriteUntilRemoved) {
    sFTSettings_Electrical untouched;
    untouched.circuitPrefix = "keep";
    // A negative id is ignored: the record keeps its prefix and its id, and no format is made.
    FamilyTypes::GetSettings(-1, untouched);
    EXPECT_EQ(untouched.circuitPrefix, "keep");
    EXPECT_EQ(untouched.id, -1);
    EXPECT_EQ(Doc().Find("FTSettings_Electrical_-1"), nullptr);

    sFTSettings_Electrical settings;
    // No family type with id 20 has been added; settings are found by id alone, and the record
    // receives that id.
    FamilyTypes::GetSettings(20, settings);
    EXPECT_EQ(Row(settings), "20|||3|-1|0|-1|1|0|0") << "read with the defaults";
    EXPECT_EQ(Doc().Find("FTSettings_Electrical_20"), nullptr) << "a read makes nothing";

    // Each value differs from its default, so a field that is not written or read back shows up in
    // the row compared below.
    settings.circuitPrefix = "C";
    settings.circuitSeparator = "-";
    settings.circuitType = MEP::Electrical::kCircuitSquared;
    settings.maxComponents = 8;
    settings.createCircuits = true;
    settings.tagAlignment = 2;
    settings.maxCircuitsPerCircuitBreaker = 3;
    settings.minCircuitBreakerSize = 16;
    settings.circuitBreakerSpareFactor = 0.25;
    FamilyTypes::Edit(settings);
    ASSERT_NE(Doc().Find("FTSettings_Electrical_20"), nullptr);
    EXPECT_EQ(VisibilityOf(Doc(), Doc().Find("FTSettings_Electrical_20")), false);
    // Reading into a fresh record makes sure that the values come from the format and not from the
    // record that was edited.
    sFTSettings_Electrical read;
    FamilyTypes::GetSettings(20, read);
    EXPECT_EQ(Row(read), "20|C|-|2|8|1|2|3|16|0.25");

    // Removing settings deletes their whole format, unlike removing a family type, which only
    // blanks its group.
    FamilyTypes::Remove(settings);
    EXPECT_EQ(Doc().Find("FTSettings_Electrical_20"), nullptr);
    sFTSettings_Electrical again;
    FamilyTypes::GetSettings(20, again);
    EXPECT_EQ(Row(again), "20|||3|-1|0|-1|1|0|0") << "the defaults again";

    sFTSettings_Ducting ducting;
    FamilyTypes::GetSettings(2, ducting);
    EXPECT_EQ(ducting.id, 2);
    // Ducting settings bring no fields of their own, even after an edit.
    FamilyTypes::Edit(ducting);
    EXPECT_THAT(FieldsOf(Doc().Find("FTSettings_Ducting_2")), IsEmpty());
}

TEST_F(FamilyTypesTest, ASettingsFormatLackingFieldsKeepsTheCallersValuesForThem) {
    HostObject* format = Doc().CreateRecordFormat("FTSettings_Piping_30");
    // Only the fluid is stored, so the row combines 2 from the format with the caller's data row 5
    // and filling 0.5, and the id becomes 30.
    Doc().AddField(format, Field("FluidIndex", 1, "2"));
    sFTSettings_Piping settings;
    settings.fluidDataIndex = 5;
    settings.degreeOfFilling = 0.5;
    FamilyTypes::GetSettings(30, settings);
    EXPECT_EQ(Row(settings), "30|2|5|0.5");
}

} // namespace
