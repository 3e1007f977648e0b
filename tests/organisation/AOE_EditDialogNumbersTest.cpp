// The record field editor's numbers as a user meets them: a flow of a plug-in object shown and typed in the
// unit the discipline's settings choose, with its mark in the label; a number outside the limits of the
// object's type refused where typed, naming the field and its limits, with nothing written; and a field left
// alone writing nothing, not even its value rounded to what the field shows.

#include "AoeEditFixture.h"

#include "support/DuctFlowsPerHour.h"
#include "support/LimitAlerts.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;

class AoeEditNumbers : public AoeEditFixture {
protected:
    void SetUp() override {
        AoeEditFixture::SetUp();
        StoreDuctFlowsPerHour();
    }

    // An object of the plug-in type with its parameters set to the texts given.
    HostObject* Plugin(const char* type, const Values& values) {
        return RegisteredPluginObject(app, type, values);
    }

    // The number the object's parameter holds.
    double Number(const HostObject* object, const char* field) const {
        return std::stod(ValueOf(object, field));
    }
};

constexpr double kFlow2400 = 2400e9 / 3600; // 2,400 m³/h in mm³/s

TEST_F(AoeEditNumbers, AFlowIsShownAndTypedInTheDocumentsUnitWithItsMark) {
    HostObject* duct =
        Plugin("QV_DuctComponent",
               {{"AdditionalFlow", Standin::FormatDialogNumber(kFlow2400).GetStdString().c_str()}});
    EXPECT_EQ(RunEditor({{"QV_DuctComponent", {"AdditionalFlow"}}}, {duct},
                        [&](DialogUser& user) {
                            EXPECT_EQ(user.Control(Id("AdditionalFlow") - 1)->label, "AdditionalFlow (m³/h)");
                            EXPECT_EQ(user.Value(Id("AdditionalFlow")), "2400");
                            EXPECT_TRUE(user.SetValue(Id("AdditionalFlow"), "3600"));
                            EXPECT_TRUE(user.OK());
                        }),
              kDialogResult_OK);
    EXPECT_DOUBLE_EQ(Number(duct, "AdditionalFlow"), 1e9);
    EXPECT_THAT(RefusalsShown(app), ::testing::IsEmpty());
}

// A flow below 0 or elbow segments below 0 would be cut by the next regeneration with an alert that says
// they were read from the drawing: they are refused where typed, and nothing of the run is written.
TEST_F(AoeEditNumbers, ANumberOutsideTheTypesLimitsIsRefusedWhereTyped) {
    const struct {
        const char* type;
        const char* field;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"QV_DuctComponent", "AdditionalFlow", "-5", "AdditionalFlow (m³/h): from 0 m³/h to 1000000 m³/h"},
        {"QV_DuctComponent", "AdditionalFlow", "1e308", "AdditionalFlow (m³/h): from 0 m³/h to 1000000 m³/h"},
        {"QV_DuctComponent", "numElbowSegments", "-3", "numElbowSegments: from 0 to 100"},
        {"QV_DuctComponent", "numElbowSegments", "1000000", "numElbowSegments: from 0 to 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        app.ClearAlerts();
        HostObject* object = Plugin(c.type, {});
        app.Doc().AttachRecord(object, app.Doc().Find(kAsset));
        const std::string before = ValueOf(object, c.field);
        EXPECT_EQ(RunEditor({{kAsset, {"Tag"}}, {c.type, {c.field}}}, {object},
                            [&](DialogUser& user) {
                                EXPECT_TRUE(user.SetValue(Id("Tag"), "changed"));
                                EXPECT_TRUE(user.SetValue(Id(c.field), c.typed));
                                EXPECT_FALSE(user.OK());
                                EXPECT_THAT(RefusalsShown(app), ElementsAre(c.refusal));
                                EXPECT_EQ(user.Value(Id(c.field)), c.typed) << "the entry stays";
                                EXPECT_TRUE(user.Cancel());
                            }),
                  kDialogResult_Cancel);
        EXPECT_EQ(ValueOf(object, c.field), before);
        EXPECT_EQ(ValueOf(object, "Tag"), "");
    }
}

// OK without a change writes nothing: neither a flow shown rounded in its unit (400 m³/h would come back as
// 399.99...) nor a number with more digits than the field shows.
TEST_F(AoeEditNumbers, FieldsLeftAloneWriteNothing) {
    HostObject* duct = Plugin("QV_DuctComponent", {{"AdditionalFlow", "111111111.11111111"}});
    app.Doc().AttachRecord(duct, app.Doc().Find(kAsset));
    EXPECT_TRUE(Standin::Document::SetFieldValue(
        Standin::Document::RecordByName(duct, kAsset),
        Standin::Document::FieldIndex(Standin::Document::RecordByName(duct, kAsset), "Width"),
        "3.14159265358979"));
    const std::string flow = ValueOf(duct, "AdditionalFlow");
    EXPECT_EQ(RunEditor({{kAsset, {"Width"}}, {"QV_DuctComponent", {"AdditionalFlow"}}}, {duct},
                        [&](DialogUser& user) {
                            EXPECT_EQ(user.Value(Id("AdditionalFlow")), "400");
                            EXPECT_EQ(user.Value(Id("Width")), "3.14159265359");
                            EXPECT_TRUE(user.OK());
                        }),
              kDialogResult_OK);
    EXPECT_EQ(ValueOf(duct, "AdditionalFlow"), flow);
    EXPECT_EQ(ValueOf(duct, "Width"), "3.14159265358979");
}

// A field locked by differing values and unlocked writes, unchanged, the first object's value as it holds
// it, not as the field shows it rounded.
TEST_F(AoeEditNumbers, AnUnlockedFieldLeftAloneWritesTheFirstObjectsValueUnrounded) {
    HostObject* first = Rectangle("R1", {{"Width", "3.14159265358979"}});
    HostObject* second = Rectangle("R2", {{"Width", "2"}});
    EXPECT_EQ(RunEditor({{kAsset, {"Width"}}}, {first, second},
                        [&](DialogUser& user) {
                            EXPECT_FALSE(user.Control(Id("Width"))->enabled);
                            EXPECT_TRUE(user.Press(Zeruzid::AOE_EditDialog::kUnlock));
                            EXPECT_TRUE(user.OK());
                        }),
              kDialogResult_OK);
    EXPECT_THAT(ValuesOf({first, second}, "Width"), ElementsAre("3.14159265358979", "3.14159265358979"));
}

} // namespace
