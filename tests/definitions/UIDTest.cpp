// Unique-number counters: creation of the counter format, numbering of objects, independent counters that
// survive saving and loading the drawing, and names taken by other objects.

#include "definitions/UID.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"

#include <nlohmann/json.hpp>

namespace {

using VWFC::Definitions::UID;
using VWFC::VWObjects::VWParametricObj;

class UIDTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_Pump", "Pump", {{"UID", 1, "-1", {}, {}, "Number"}}});
    }

    int32_t Number(const char* counter) {
        VWParametricObj pump(app.Doc().CreateParametric("QV_Pump"));
        return UID::Provide(&pump, counter, "UID");
    }
};

TEST_F(UIDTest, FirstNumberCreatesTheHiddenCounterFormat) {
    EXPECT_EQ(app.Doc().Find("MEP_UID"), nullptr);
    VWParametricObj pump(app.Doc().CreateParametric("QV_Pump"));
    EXPECT_EQ(UID::Provide(&pump, "MEP_UID", "UID"), 1);
    EXPECT_EQ(pump.GetParamLong("UID"), 1);

    HostObject* counter = app.Doc().Find("MEP_UID");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->kind, ObjectKinds::RecordFormat);
    EXPECT_EQ(VisibilityOf(app.Doc(), counter), false);
    EXPECT_THAT(FieldsOf(counter), ::testing::ElementsAre(FieldRow{"UIDCounter", 1, "1"}));

    EXPECT_EQ(Number("MEP_UID"), 2);
    EXPECT_EQ(UID::Provide(&pump, "MEP_UID", "UID"), 1) << "an object keeps its number";
}

TEST_F(UIDTest, CountersAreIndependentAndPersistent) {
    EXPECT_EQ(Number("MEP_UID"), 1);
    EXPECT_EQ(Number("MEP_UID"), 2);
    EXPECT_EQ(Number("VoidCounter"), 1);

    const nlohmann::json saved = app.Doc().Save();
    app.Doc().Load(saved);

    EXPECT_EQ(UID::Get("VoidCounter"), 2);
    EXPECT_EQ(UID::Get("MEP_UID"), 3);
    EXPECT_EQ(UID::Get("MEP_UID"), 4) << "every call uses up a number";
}

TEST_F(UIDTest, AParameterAlreadyNumberedIsKept) {
    VWParametricObj pump(app.Doc().CreateParametric("QV_Pump"));
    pump.SetParamLong("UID", 17);
    EXPECT_EQ(UID::Provide(&pump, "MEP_UID", "UID"), 17);
    EXPECT_EQ(app.Doc().Find("MEP_UID"), nullptr) << "no number was asked for";
}

// A counter a script or a foreign drawing set below none: the counter is read within its row and told
// once, so that the next number is a whole number from 1 on.
TEST_F(UIDTest, ACounterBelowItsRowIsReadWithinItAndTold) {
    Number("MEP_UID");
    VWFC::VWObjects::VWRecordFormatObj counter("MEP_UID");
    ASSERT_TRUE(counter.SetParamString(int16_t{0}, "-5"));
    app.ClearAlerts();
    EXPECT_EQ(Number("MEP_UID"), 1);
    EXPECT_THAT(ReadingsReported(app), ::testing::ElementsAre(::testing::HasSubstr("MEP_UID: UIDCounter")));
}

// A counter at the top of its row hands out its last number, then none: every later object keeps -1 and
// the user is told, where each used to be given the greatest whole number, one number shared by all. A
// counter stored past its row is read within it and refuses too.
TEST_F(UIDTest, ACounterAtItsLastNumberGivesNoneAndSaysSo) {
    Number("MEP_UID");
    VWFC::VWObjects::VWRecordFormatObj counter("MEP_UID");
    const auto refused = [&] {
        app.ClearAlerts();
        VWParametricObj pump(app.Doc().CreateParametric("QV_Pump"));
        EXPECT_EQ(UID::Provide(&pump, "MEP_UID", "UID"), -1);
        EXPECT_EQ(pump.GetParamLong("UID"), -1);
        EXPECT_EQ(counter.GetParamString(int16_t{0}), "2147483646") << "the counter stays within its row";
        ASSERT_FALSE(app.Alerts().empty());
        EXPECT_EQ(app.Alerts().back().text, TXResStr("Global", "Alert_NoNumberLeft_Title"));
        EXPECT_EQ(app.Alerts().back().advice.GetStdString(),
                  "\"MEP_UID\" stands at 2147483646, the largest number it holds; the object keeps -1");
    };
    ASSERT_TRUE(counter.SetParamString(int16_t{0}, "2147483645"));
    EXPECT_EQ(Number("MEP_UID"), 2147483646) << "the last number";
    refused();
    refused();
    EXPECT_EQ(Number("VoidCounter"), 1) << "another counter goes on";

    ASSERT_TRUE(counter.SetParamString(int16_t{0}, "2147483647"));
    refused();
    ASSERT_EQ(app.Alerts().size(), 2u);
    EXPECT_EQ(app.Alerts().front().text, TXResStr("Global", "Alert_ValueReadWithinLimits_Title"));
    EXPECT_THAT(app.Alerts().front().advice.GetStdString(), ::testing::HasSubstr("MEP_UID: UIDCounter"));
}

TEST_F(UIDTest, BadInputAnswersMinusOneAndChangesNothing) {
    app.Doc().CreateLayer("MEP_UID");
    HostObject* taken = app.Doc().CreateSymbolDefinition("VoidCounter");
    VWParametricObj pump(app.Doc().CreateParametric("QV_Pump"));
    const auto before = app.Doc().Save();

    EXPECT_EQ(UID::GetCreateRF_UID("MEP_UID"), nullptr);
    EXPECT_EQ(UID::Get("MEP_UID"), -1);
    EXPECT_EQ(UID::Get("VoidCounter"), -1);
    EXPECT_EQ(UID::Get(""), -1);
    EXPECT_EQ(UID::Provide(nullptr, "Counter", "UID"), -1);
    EXPECT_EQ(UID::Provide(&pump, "Counter", "Missing"), -1);
    EXPECT_EQ(taken->kind, ObjectKinds::SymbolDefinition);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(UIDTest, AMissingCounterLeavesTheObjectAskingAgain) {
    app.Doc().CreateLayer("MEP_UID");
    VWParametricObj pump(app.Doc().CreateParametric("QV_Pump"));
    EXPECT_EQ(UID::Provide(&pump, "MEP_UID", "UID"), -1);
    EXPECT_EQ(pump.GetParamLong("UID"), -1);
}

} // namespace
