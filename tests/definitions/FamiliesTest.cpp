// The fixed families of the three disciplines and their names.

#include "definitions/Families.h"
#include "DefinitionsFixture.h"

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The tests compare the family lists, names and popup entries of piping, ducting and electrical
// with one table of string keys, where a key's position is its family value. Text turns a key into
// the expected name. A second fixture, built directly on the host fixture, checks that the real
// lookups find a text for each key they ask for. A change to the families must be matched in the
// key table, since both fixtures read it.
class FamiliesTest : public DefinitionsFixture {};

// Position carries the meaning: PipeFamily_Vent is at 3 because that is its family value, so
// inserting or moving a key shifts the values expected after it.
struct DisciplineKeys {
    MEP::eDiscipline discipline;
    std::vector<std::string> keys; // by value; the undefined family last
};

// The table is built on the first call and then shared by reference. The undefined family has
// value 12 for piping, 4 for ducting and 9 for electrical, one past the last real family.
const std::vector<DisciplineKeys>& AllKeys() {
    static const std::vector<DisciplineKeys> all = {
        {MEP::kPiping,
         {"PipeFamily_HydronicSupply", "PipeFamily_HydronicReturn", "PipeFamily_Sanitary", "PipeFamily_Vent",
          "PipeFamily_DomesticHotWater", "PipeFamily_DomesticColdWater", "PipeFamily_FireProtectionWet",
          "PipeFamily_FireProtectionDry", "PipeFamily_FireProtectionPreAction",
          "PipeFamily_FireProtectionOther", "PipeFamily_Other", "PipeFamily_Gas", "FamilyType_Undefined"}},
        {MEP::kDucting,
         {"DuctFamily_SupplyAir", "DuctFamily_ReturnAir", "DuctFamily_ExhaustAir", "DuctFamily_Other",
          "FamilyType_Undefined"}},
        {MEP::kElectrical,
         {"ElectricalFamily_Power", "ElectricalFamily_Data", "ElectricalFamily_Telephone",
          "ElectricalFamily_Security", "ElectricalFamily_FireAlarm", "ElectricalFamily_Nurse",
          "ElectricalFamily_Controls", "ElectricalFamily_Coms", "ElectricalFamily_Other",
          "FamilyType_Undefined"}},
    };
    return all;
}

TEST_F(FamiliesTest, EachDisciplineListsItsFamiliesInValueOrderAndThePopupAlsoTheUndefinedOne) {
    for (const DisciplineKeys& expected : AllKeys()) {
        SCOPED_TRACE(expected.discipline);
        std::vector<std::string> names;
        std::vector<std::pair<std::string, std::string>> pairs;
        for (size_t value = 0; value < expected.keys.size(); ++value) {
            names.push_back(Text(expected.keys[value]));
            pairs.emplace_back(std::to_string(value), Text(expected.keys[value]));
        }
        // Dropping the last key removes the undefined family, which Get and GetNames must leave
        // out and the popup must include.
        const std::vector<std::string> defined(names.begin(), names.end() - 1);

        std::vector<std::string> listed;
        for (const sFamily& family : Families::Get(expected.discipline)) {
            // The size is read before the name is added, so it equals the position of the current
            // family, starting at 0.
            EXPECT_EQ(family.index, int32_t(listed.size()));
            listed.push_back(family.name.GetStdString());
        }
        EXPECT_EQ(listed, defined);

        std::vector<std::string> namesOnly;
        for (const TXString& name : Families::GetNames(expected.discipline))
            namesOnly.push_back(name.GetStdString());
        EXPECT_EQ(namesOnly, defined);

        // The pairs are collected in the order they are returned, so the comparison checks the
        // order of the popup as well as its content.
        std::vector<std::pair<std::string, std::string>> popup;
        for (const auto& [value, name] : Families::GetUnorderedMap(expected.discipline))
            popup.emplace_back(value.GetStdString(), name.GetStdString());
        EXPECT_EQ(popup, pairs);
    }
}

TEST_F(FamiliesTest, NamesByValue) {
    struct Case {
        MEP::eDiscipline discipline;
        int family;
        std::string expected;
    };
    // For piping, 11 is the last real family, 12 the undefined one with its own text, and 13 and
    // -1 give an empty name. The casts to eDiscipline and kDisciplineNone try disciplines that
    // have no families.
    const Case cases[] = {
        {MEP::kPiping, 0, Text("PipeFamily_HydronicSupply")},
        {MEP::kPiping, 11, Text("PipeFamily_Gas")},
        {MEP::kPiping, 12, Text("FamilyType_Undefined")},
        {MEP::kPiping, 13, ""},
        {MEP::kPiping, -1, ""},
        {MEP::kDucting, 3, Text("DuctFamily_Other")},
        {MEP::kDucting, 7, ""},
        {MEP::kElectrical, 5, Text("ElectricalFamily_Nurse")},
        {MEP::kElectrical, 10, ""},
        {MEP::kDisciplineNone, 0, ""},
        {MEP::eDiscipline(4), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.discipline << "/" << c.family);
        EXPECT_EQ(Families::GetName(c.discipline, c.family).GetStdString(), c.expected);
        const sFamily family = Families::Get(c.discipline, c.family);
        // The record repeats the value asked for even when there is no such family: piping 13
        // returns index 13 with an empty name.
        EXPECT_EQ(family.index, c.family);
        EXPECT_EQ(family.name.GetStdString(), c.expected);
    }
    // The shortcuts for one discipline must agree with the general lookup.
    EXPECT_EQ(Families::GetPipeFamilyName(MEP::Piping::kFamilyVent).GetStdString(), Text("PipeFamily_Vent"));
    EXPECT_EQ(Families::GetDuctFamilyName(MEP::Ducting::kFamilyExhaustAir).GetStdString(),
              Text("DuctFamily_ExhaustAir"));
    EXPECT_EQ(Families::GetElectricalFamilyName(MEP::Electrical::kFamilyComs).GetStdString(),
              Text("ElectricalFamily_Coms"));
}

TEST_F(FamiliesTest, AnotherDisciplineHasNoFamilies) {
    EXPECT_THAT(Families::Get(MEP::kDisciplineNone), IsEmpty());
    EXPECT_THAT(Families::GetNames(MEP::kDisciplineNone), IsEmpty());
    EXPECT_THAT(Families::GetUnorderedMap(MEP::eDiscipline(5)), IsEmpty());
}

// The shipped string tables hold every key that the families, fluids and systems ask for.
class ShippedDefinitionStrings : public HostFixture {};

TEST_F(ShippedDefinitionStrings, EveryKeyHasItsText) {
    // The popup map is used because it also holds the undefined family, so that text is checked
    // too.
    for (const DisciplineKeys& discipline : AllKeys())
        for (const auto& [value, name] : Families::GetUnorderedMap(discipline.discipline))
            EXPECT_FALSE(name.IsEmpty()) << discipline.discipline << "/" << value.GetStdString();
    EXPECT_EQ(Fluids::Get().size(), 1u);
    for (MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        // A system left at its defaults and one with name, family and type filled in must both
        // give a text.
        sSystem none;
        EXPECT_FALSE(Systems::GetSystemString(discipline, none).IsEmpty());
        sSystem valid;
        valid.name = "S";
        valid.family = 0;
        valid.familyType = 0;
        EXPECT_FALSE(Systems::GetSystemString(discipline, valid).IsEmpty());
    }
    // This check comes last so that it covers the keys requested by all the calls above.
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

} // namespace
