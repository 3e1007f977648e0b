// The canned alerts: each shows a critical alert with the text and advice of its own table and key, and
// every key it names exists.

#include "services/Alerts.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "support/HostFixture.h"

#include <string>

namespace {

using VWFC::Definitions::Alerts;

// One row of the table-driven test below. The label goes into the failure trace, the function
// pointer raises the alert, and the two table and key pairs are looked up afterwards to build the
// expected text and advice.
struct AlertCase {
    const char* what;
    void (*show)();
    const char* titleTable; // a path of the host's or a table of the plug-in
    const char* titleKey;
    const char* adviceTable; // null: empty advice
    const char* adviceKey;
};

// The host's table is keyed by numbers written as text, such as "12", while the plug-in's tables
// use names.
constexpr const char* kHostAlerts = "Vazavazerev/Strings/600 VanillaAlert.vwstrings";
constexpr const char* kGlobal = "Zeruzid/Strings/Global.vwstrings";
constexpr const char* kSystem = "Zeruzid/Strings/MEPSystem.vwstrings";
constexpr const char* kSettings = "Zeruzid/Strings/MEPSettings.vwstrings";
constexpr const char* kCreateSystem = "Zeruzid/Strings/CreateSystem.vwstrings";

// Most rows take title and advice from one table. CircuitIsMaxed borrows the title of
// CircuitIsFull but reads its advice from a third table, and CircularChain has no advice, so both
// its advice fields are null. The loop sees only what is listed here: a new alert stays unchecked
// until it gets a row.
const AlertCase kAlerts[] = {
    {"InvalidObjectsSelected", &Alerts::InvalidObjectsSelected, kHostAlerts, "12", kHostAlerts, "498"},
    {"NoObjectsSelected", &Alerts::NoObjectsSelected, kGlobal, "Alert_NoObjectsSelected_Title", kGlobal,
     "Alert_SelectObject_Advice"},
    {"ShortedNetwork", &Alerts::ShortedNetwork, kGlobal, "Alert_ShortedNetwork_Title", kGlobal,
     "Alert_ShortedNetwork_Advice"},
    {"NoConnectorsFound", &Alerts::NoConnectorsFound, kSystem, "Alert_NoConnectorsFound_Title", kSystem,
     "Alert_NoConnectorsFound_Advice"},
    {"FlowNotWithinBoundary", &Alerts::FlowNotWithinBoundary, kSystem, "Alert_FlowNotWithinBoundary_Title",
     kSystem, "Alert_FlowNotWithinBoundary_Advice"},
    {"DemandFactorInUse", &Alerts::DemandFactorInUse, kSettings, "Alert_DemandfactorInUse_Title", kSettings,
     "Alert_DemandfactorInUse_Advice"},
    {"NoDemandFactorsFound", &Alerts::NoDemandFactorsFound, kSettings, "Alert_NoDemandfactorsFound_Title",
     kSettings, "Alert_NoDemandfactorsFound_Advice"},
    {"NoVoltageDefinitionsFound", &Alerts::NoVoltageDefinitionsFound, kSettings,
     "Alert_NoVoltageDefinitionsFound_Title", kSettings, "Alert_NoVoltageDefinitionsFound_Advice"},
    {"VoltageInUse", &Alerts::VoltageInUse, kSettings, "Alert_VoltageInUse_Title", kSettings,
     "Alert_VoltageInUse_Advice"},
    {"DuplicatePrimaryRemoved", &Alerts::DuplicatePrimaryRemoved, kSystem,
     "Alert_DuplicatePrimaryConnector_Title", kSystem, "Alert_DuplicatePrimaryConnector_Advice"},
    {"CircuitIsFull", &Alerts::CircuitIsFull, kSettings, "Alert_CircuitFull_Title", kSettings,
     "Alert_CircuitFull_Advice"},
    {"CircuitIsMaxed", &Alerts::CircuitIsMaxed, kSettings, "Alert_CircuitFull_Title", kCreateSystem, "menu3"},
    {"PanelIsMaxed", &Alerts::PanelIsMaxed, kSettings, "Alert_PanelFull_Title", kSettings,
     "Alert_PanelFull_Advice"},
    {"CircularChain", &Alerts::CircularChain, kSystem, "Alert_CircularReference_Title", nullptr, nullptr},
    {"ResourceNotPartOfSystem", &Alerts::ResourceNotPartOfSystem, kSystem, "Alert_ResourceNoSystem_Title",
     kSystem, "Alert_ResourceNoSystem_Advice"},
    {"NotEnoughRoomForMEPComponents", &Alerts::NotEnoughRoomForMEPComponents, kGlobal,
     "Alert_NoRoomForObjects_Title", kGlobal, "Alert_NoRoomForObjects_Advice"},
};

class AlertsTest : public HostFixture {
protected:
    // Looks the expected string up through the SDK. The check for an empty text matters because an
    // alert that showed nothing would otherwise equal a lookup that found nothing. EXPECT is used
    // since ASSERT cannot return from a function that yields a value.
    std::string Text(const char* table, const char* key) {
        TXString text;
        EXPECT_TRUE(gSDK->GetResourceString(table, key, text)) << table << " / " << key;
        EXPECT_FALSE(text.IsEmpty()) << table << " / " << key;
        return text.GetStdString();
    }
};

TEST_F(AlertsTest, EachAlertShowsItsOwnTexts) {
    for (const AlertCase& alert : kAlerts) {
        SCOPED_TRACE(alert.what);
        // Records pile up over the loop, so the count is taken before each call and must grow by
        // exactly one.
        const size_t shown = app.Alerts().size();
        alert.show();
        // Must stop the test on failure: back() below needs a record, and without a new one it
        // would return that of the previous row.
        ASSERT_EQ(app.Alerts().size(), shown + 1);
        const auto& record = app.Alerts().back();
        EXPECT_EQ(record.kind, Standin::AlertRecord::Kind::Critical);
        EXPECT_EQ(record.text, Text(alert.titleTable, alert.titleKey));
        EXPECT_EQ(record.advice, alert.adviceTable ? Text(alert.adviceTable, alert.adviceKey) : "");
    }
    // Read once after the loop, so it answers for the lookups of all rows together and its failure
    // names no row.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Compares the two records with each other instead of with the tables. It therefore also fails if
// both advice entries came to hold the same words, which the table test would accept.
TEST_F(AlertsTest, FullAndMaxedCircuitsShareTheTitleOnly) {
    Alerts::CircuitIsFull();
    Alerts::CircuitIsMaxed();
    ASSERT_EQ(app.Alerts().size(), 2u);
    EXPECT_EQ(app.Alerts()[0].text, app.Alerts()[1].text);
    EXPECT_NE(app.Alerts()[0].advice, app.Alerts()[1].advice);
}

} // namespace
