// Reference levels: their fields, their order, the pop-up map, ids that are never used twice, and moving an
// object to the level one of its parameters names.

#include "definitions/CustomLevel.h"
#include "host/VWParametricObj.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::Pair;
using VWFC::VWObjects::VWParametricObj;

// Runs CustomLevel against a fresh host document and checks both sides of it: what its calls
// answer, and what they leave in the "CustomLevels" record format. Cases that must change nothing
// compare whole saved drawings instead of single fields.
class CustomLevelTest : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }

    // The level goes in with id -1 and CustomLevel::Add writes the new id back into it. When
    // nothing is added the id stays -1, so -1 from this helper means failure.
    static int32_t Add(const char* name, double offset) {
        sReferenceLevel level{-1, name, offset};
        CustomLevel::Add(level);
        return level.id;
    }

    // Keeps the order CustomLevel::Get answers in, so the tests can check sorting as well as
    // content.
    static std::vector<std::pair<int32_t, double>> Listed() {
        std::vector<std::pair<int32_t, double>> listed;
        for (const sReferenceLevel& level : CustomLevel::Get())
            listed.emplace_back(level.id, level.offset);
        return listed;
    }
};

TEST_F(CustomLevelTest, LevelsAreListedHighestFirst) {
    EXPECT_EQ(Add("Ground", 0), 1);
    EXPECT_EQ(Add("Roof", 3000), 2);
    EXPECT_EQ(Add("Basement", -500), 3);
    // Ids follow the order of adding and the list follows height, so ids 1, 2, 3 at 0, 3000 and
    // -500 come back as 2, 1, 3.
    EXPECT_THAT(Listed(), ElementsAre(Pair(2, 3000.0), Pair(1, 0.0), Pair(3, -500.0)));

    const HostObject* format = Doc().Find("CustomLevels");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(VisibilityOf(Doc(), format), false);
    // A level takes two fields: its id as a text field holding the name, and the id with "_OFFSET"
    // as a number field. The fields stay in the order of adding; sorting happens on reading.
    EXPECT_THAT(FieldsOf(format), ElementsAre(FieldRow{"1", 4, "Ground"}, FieldRow{"1_OFFSET", 3, "0"},
                                              FieldRow{"2", 4, "Roof"}, FieldRow{"2_OFFSET", 3, "3000"},
                                              FieldRow{"3", 4, "Basement"}, FieldRow{"3_OFFSET", 3, "-500"}));
}

TEST_F(CustomLevelTest, TheMapStartsWithNoneAndADash) {
    const auto none = CustomLevel::GetMap();
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].first, "-1");
    EXPECT_EQ(none[0].second, "None");
    EXPECT_EQ(none[1].first, "0");
    EXPECT_EQ(none[1].second, "-");

    Add("Ground", 0);
    Add("Roof", 3000);
    const auto map = CustomLevel::GetMap();
    ASSERT_EQ(map.size(), 4u);
    // Levels follow the two fixed entries, highest first. The key is the id as text, the same form
    // an object's level parameter holds.
    EXPECT_EQ(map[2].first, "2");
    EXPECT_EQ(map[2].second, "Roof");
    EXPECT_EQ(map[3].first, "1");
    EXPECT_EQ(map[3].second, "Ground");
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Removal blanks the two fields of a level but does not delete them. They keep id 2 occupied, so
// the next level gets 3 and an object still naming 2 cannot end up on a different level.
TEST_F(CustomLevelTest, RemovedLevelsKeepTheirIdReserved) {
    Add("Ground", 0);
    Add("First", 3000);
    sReferenceLevel first = CustomLevel::Get(2);
    EXPECT_TRUE(CustomLevel::Remove(first));
    // Remove also clears the caller's struct, not just the record.
    EXPECT_TRUE(first.name.IsEmpty());
    EXPECT_EQ(CustomLevel::Get(2).id, -1);
    EXPECT_THAT(FieldsOf(Doc().Find("CustomLevels")),
                ElementsAre(FieldRow{"1", 4, "Ground"}, FieldRow{"1_OFFSET", 3, "0"}, FieldRow{"2", 4, ""},
                            FieldRow{"2_OFFSET", 3, "0"}));
    EXPECT_EQ(Add("Second", 6000), 3);
    EXPECT_EQ(Add("Second", 6000), 4) << "names are not checked";
    // Levels 3 and 4 share the offset 6000 and are listed in id order.
    EXPECT_THAT(Listed(), ElementsAre(Pair(3, 6000.0), Pair(4, 6000.0), Pair(1, 0.0)));
}

TEST_F(CustomLevelTest, EditFindsTheLevelByTheValueOfItsFieldName) {
    Add("Ground", 0);
    EXPECT_TRUE(CustomLevel::Edit({1, "Street", -150}));
    const sReferenceLevel edited = CustomLevel::Get(1);
    EXPECT_EQ(edited.name, "Street");
    EXPECT_EQ(edited.offset, -150.0);

    const nlohmann::json before = Doc().Save();
    // Only id 1 exists, so both calls fail, and the saved drawing shows that neither wrote a
    // field.
    EXPECT_FALSE(CustomLevel::Edit({5, "Nowhere", 10}));
    sReferenceLevel missing{5, "Nowhere", 10};
    EXPECT_FALSE(CustomLevel::Remove(missing));
    EXPECT_EQ(Doc().Save(), before);
}

TEST_F(CustomLevelTest, ANameHeldByAnotherObjectIsLeftAlone) {
    // A layer takes the name the record format needs, so the format cannot be made: adding leaves
    // the id at -1, and reading gives an empty list.
    Doc().CreateLayer("CustomLevels");
    const nlohmann::json before = Doc().Save();
    EXPECT_EQ(Add("Ground", 0), -1);
    EXPECT_FALSE(CustomLevel::Edit({1, "Ground", 0}));
    EXPECT_TRUE(CustomLevel::Get().empty());
    EXPECT_EQ(Doc().Save(), before);
}

TEST_F(CustomLevelTest, AnIncompleteFormatKeepsItsLevelsAndTakesNoNewOne) {
    HostObject* format = Doc().CreateRecordFormat("CustomLevels");
    Doc().AddField(format, Field("1", 4, "Ground"));
    Doc().AddField(format, Field("1_OFFSET", 3, "0"));
    // Level 2 gets its name field but no "2_OFFSET", which leaves the format with three fields
    // instead of pairs.
    Doc().AddField(format, Field("2", 4, "Roof"));
    const nlohmann::json before = Doc().Save();
    EXPECT_THAT(Listed(), ElementsAre(Pair(1, 0.0), Pair(2, 0.0))) << "the missing offset reads as 0";
    EXPECT_EQ(Add("Attic", 6000), -1);
    EXPECT_EQ(Doc().Save(), before);
}

// One object and one call: the parameter and height it starts with, and those it must end with.
struct LevelCase {
    const char* label;
    const char* parameter;
    double z;
    // False puts the object inside a group, where neither its height nor its parameter may change.
    bool onLayer;
    double expectedZ;
    const char* expectedParameter;
};

// Levels: 1 "Ground" at 0, 2 "Roof" at 3000, 3 "Gone" removed.
const std::vector<LevelCase> kLevelCases = {
    {"moved to its level", "2", 0, true, 3000, "2"},
    {"moved down to its level", "1", 450, true, 0, "1"},
    {"within the tolerance", "2", 2999.9995, true, 2999.9995, "2"},
    {"just outside the tolerance", "2", 2999.99, true, 3000, "2"},
    {"a removed level", "3", 120, true, 120, "-1"},
    {"a level that never existed", "9", 120, true, 120, "-1"},
    {"no level", "-1", 120, true, 120, "-1"},
    {"not on a layer", "2", 120, false, 120, "2"},
};

TEST_F(CustomLevelTest, AnObjectMovesToTheLevelItsParameterNames) {
    Doc().DefineParametricType({"QV_Device", "Device", {{"Level", 4, "-1", {}, {}, "Level"}}});
    Add("Ground", 0);
    Add("Roof", 3000);
    // The third level added gets id 3. Add stores that id in the struct, which is how Remove then
    // finds the level.
    sReferenceLevel gone{-1, "Gone", 500};
    CustomLevel::Add(gone);
    CustomLevel::Remove(gone);

    for (const LevelCase& level : kLevelCases) {
        SCOPED_TRACE(level.label);
        HostObject* container = level.onLayer ? nullptr : Doc().CreateObject(ObjectKinds::Group);
        VWParametricObj device(Doc().CreateParametric("QV_Device", container));
        device.SetParamString("Level", level.parameter);
        TransformMatrix matrix;
        matrix.offset = {10, 20, level.z};
        device.SetObjectMatrix(matrix);

        // Reads the parameter and the matrix set above, so both must be in place before this call.
        CustomLevel::HandleReferenceLevel(&device, "Level");

        ASSERT_TRUE(device.GetObjectMatrix(matrix));
        EXPECT_EQ(matrix.offset.x, 10);
        EXPECT_EQ(matrix.offset.y, 20);
        // Compared exactly: 2999.9995 is 0.0005 below level 2 and must stay as it is, while
        // 2999.99 is 0.01 below and must become 3000.
        EXPECT_EQ(matrix.offset.z, level.expectedZ);
        // A level that is removed or never existed resets the parameter to "-1" and leaves the
        // height alone.
        EXPECT_EQ(device.GetParamString("Level"), level.expectedParameter);
    }
}

TEST_F(CustomLevelTest, ObjectsWithoutTheParameterAreLeftAlone) {
    // The type has a field holding "2", but under another name, so the call must find nothing to
    // act on. A null object must be accepted as well.
    Doc().DefineParametricType({"QV_Device", "Device", {{"Other", 4, "2", {}, {}, "Other"}}});
    Add("Ground", 0);
    VWParametricObj device(Doc().CreateParametric("QV_Device"));
    const nlohmann::json before = Doc().Save();
    CustomLevel::HandleReferenceLevel(&device, "Level");
    CustomLevel::HandleReferenceLevel(nullptr, "Level");
    EXPECT_EQ(Doc().Save(), before);
}

} // namespace
