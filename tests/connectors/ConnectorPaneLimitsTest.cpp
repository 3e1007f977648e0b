// Every number a user types into a connector's pane, against the limits of its field: the values around
// and far beyond each limit, and texts no field takes, typed where the row is shown. A value outside is
// refused with one alert naming the field and its range and nothing stored changes; a value inside is
// stored.

#include "connectors/CProviderShapePane_MEPConnector.h"
#include "connectors/ConnectorFixture.h"
#include "connectors/ConnectorTypeNames.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "support/LimitAlerts.h"
#include "support/NamedPaneRows.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zeruzid::CProviderShapePane_MEPConnector;

class ConnectorPaneLimits : public ConnectorFixture,
                            protected NamedPaneRows<CProviderShapePane_MEPConnector> {
protected:
    ConnectorPaneLimits() : NamedPaneRows(app) {}

    void SetUp() override {
        ConnectorFixture::SetUp();
        VerifyDisciplineSettings();
    }
};

// Values that no field of a connector takes, whatever its limits: beyond the doubles (in the field's unit
// or once converted to the stored one), or no number at all. The row or the limits refuse them.
const std::vector<const char*> kNoNumbers{"1e308", "-1e308", "1e309", "inf", "-inf", "nan", "plenty"};

TEST_F(ConnectorPaneLimits, ANumberOutsideItsFieldsRangeIsRefusedWithTheRangeAndNothingStored) {
    const struct {
        const char* universalName;
        Overrides start; // makes the row visible and editable, its value none of those stored
        const char* parameter;
        std::vector<const char*> refused;
        std::vector<const char*> stored;
        const char* advice;
    } cases[] = {
        {kDuct,
         {{"Shape", "1"}, {"Width", "300"}},
         "Width",
         {"-400", "-1", "0", "0.5", "10000.5", "1e12", "1e308"},
         {"1", "400", "10000"},
         "Width: from 1 to 10000"},
        {kDuct,
         {{"Shape", "2"}, {"Height", "200"}},
         "Height",
         {"-1", "0", "10001", "1e12"},
         {"1", "10000"},
         "Height: from 1 to 10000"},
        {kPipe,
         {{"Radius", "25"}},
         "Radius",
         {"-25", "-1", "0", "5001", "1e308"},
         {"1", "5000"},
         "Radius: from 1 to 5000"},
        {kDuct,
         {{"ConnectorHeight", "50"}},
         "ConnectorHeight",
         {"-150", "-1", "10001", "1e12"},
         {"0", "10000"},
         "Depth: from 0 to 10000"},
        // Flows in the units shown, with their marks: m³/h for ducts, l/s for pipes.
        {kDuct,
         {{"MinFlow", "2"}},
         "MinFlow",
         {"-5", "-1", "1000001", "1e300"},
         {"0", "5", "1000000"},
         "Minimum flow: from 0 m³/h to 1000000 m³/h"},
        {kPipe,
         {{"MaxFlow", "2"}},
         "MaxFlow",
         {"-5", "-1e12", "277778", "1e12", "1e300"},
         {"0", "277777"},
         "Maximum flow: from 0 l/s to 277777.777778 l/s"},
        {kDuct,
         {{"FlowConfiguration", "1"}, {"Flow", "2"}},
         "Flow",
         {"-1", "-1e12", "1000001", "1e300"},
         {"0", "1000000"},
         "Flow: from 0 m³/h to 1000000 m³/h"},
        {kPipe,
         {{"LossMethod", "1"}, {"LossCoefficient", "2"}},
         "LossCoefficient",
         {"-1", "-0.5", "10001", "1e12"},
         {"0", "10000"},
         "Loss coefficient: from 0 to 10000"},
        {kDuct,
         {{"LossMethod", "2"}, {"PressureDrop", "2"}},
         "PressureDrop",
         {"-1", "-1e12", "1e12"},
         {"0", "1000"},
         "Pressure drop: from 0 Pa to 10000000 Pa"},
        {kElectrical,
         {{"__Family", "0"}, {"ApparentLoad_Balance", "0"}, {"ApparentLoad_Phase3", "2"}},
         "ApparentLoad_Phase3",
         {"-1", "-1e12", "1e12"},
         {"0", "1000"},
         "Apparent load, phase 3: from 0 VA to 1000000000 VA"},
        {kElectrical,
         {{"__Family", "0"}, {"Voltage", "2"}},
         "Voltage",
         {"-1", "-230", "1e12"},
         {"0", "400"},
         "Voltage: from 0 V to 1000000 V"},
        {kElectrical,
         {{"__Family", "0"}, {"PowerFactor", "0.5"}},
         "PowerFactor",
         {"-1.01", "1.5", "1e12"},
         {"-1", "0", "1"},
         "Power factor: from -1 to 1"},
        {kElectrical,
         {{"Shape", "1"}, {"Width", "300"}},
         "Width",
         {"0", "1e12"},
         {"10000"},
         "Width: from 1 to 10000"},
        {kCableCarrier,
         {{"Radius", "40"}},
         "Radius",
         {"0", "-40", "1e12"},
         {"5000"},
         "Radius: from 1 to 5000"},
        {kCableCarrier,
         {{"ConnectorHeight", "10"}},
         "ConnectorHeight",
         {"-1", "1e12"},
         {"0"},
         "Depth: from 0 to 10000"},
    };
    for (const auto& c : cases) {
        const auto type = [&](const char* typed) {
            app.ClearAlerts();
            const MCObjectHandle connector = Place(c.universalName, c.start);
            EXPECT_TRUE(Show(connector));
            EXPECT_TRUE(Visible(c.parameter) && Enabled(c.parameter));
            const std::string before = Param(connector, c.parameter);
            app.ObjectInfo().TypeText(Id(c.parameter), typed);
            return std::pair{before, Param(connector, c.parameter)};
        };
        for (const char* typed : c.refused) {
            SCOPED_TRACE(std::string(c.universalName) + " " + c.parameter + " " + typed);
            const auto [before, after] = type(typed);
            EXPECT_EQ(after, before);
            EXPECT_THAT(RefusalsShown(app), ElementsAre(c.advice));
        }
        for (const char* typed : c.stored) {
            SCOPED_TRACE(std::string(c.universalName) + " " + c.parameter + " " + typed);
            const auto [before, after] = type(typed);
            EXPECT_NE(after, before);
            EXPECT_THAT(app.Alerts(), IsEmpty());
        }
        for (const char* typed : kNoNumbers) {
            SCOPED_TRACE(std::string(c.universalName) + " " + c.parameter + " " + typed);
            const auto [before, after] = type(typed);
            EXPECT_EQ(after, before);
        }
    }
}

} // namespace
