// Numbers in messages as the user meets them elsewhere: a flow read outside its limits is reported in the
// flow unit the pane shows, with its mark, not in the unit it is stored in; limits are written in short
// form; and a unit mark the row does not take is quoted shortened, so that a mark of 100,000 letters makes
// an alert of one line.

#include "frame/ParameterLimits.h"
#include "frame/ShownUnits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "support/DuctFlowsPerHour.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"
#include "support/RecordEditorRun.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using MessageUnits = HostFixture;

TEST_F(MessageUnits, AFlowReadOutsideItsLimitsIsReportedInTheUnitThePaneShows) {
    StoreDuctFlowsPerHour();
    HostObject* duct = RegisteredPluginObject(app, "QV_DuctComponent", {{"AdditionalFlow", "1e300"}});
    app.ClearAlerts();
    VWFC::PluginSupport::ReadWithinTypeLimits(duct);
    EXPECT_EQ(VWFC::Tools::CGenericParamProvider(duct).GetParamReal("AdditionalFlow"),
              VWFC::PluginSupport::LargestQuantity::kFlow);
    const std::vector<std::string> reported = ReadingsReported(app);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_THAT(reported.front(), HasSubstr("to 1000000 m³/h"));
    EXPECT_THAT(reported.front(), HasSubstr("taken as 1000000 m³/h"));
    EXPECT_THAT(reported.front(), Not(HasSubstr("277777777777")));
}

// The limits every door states, in short form: a whole number in full, any other without the zeros of the
// document's precision and a huge one with its exponent, not "-0.1000" or 309 digits; a quantity's in the
// unit the drawing shows it in, each number with the unit's mark.
TEST_F(MessageUnits, LimitsAreStatedInShortFormAndInTheDrawingsUnit) {
    StoreDuctFlowsPerHour();
    const double inf = std::numeric_limits<double>::infinity();
    const VWFC::PluginSupport::ShownUnit stored;
    const VWFC::PluginSupport::ShownUnit flow =
        VWFC::PluginSupport::ShownUnitOf("QV_DuctComponent", "AdditionalFlow");
    const struct {
        double least;
        double greatest;
        const VWFC::PluginSupport::ShownUnit& unit;
        const char* stated;
    } cases[] = {
        {-0.1, 1e308, stored, "from -0.1 to 1e+308"},
        {0, 1e6, stored, "from 0 to 1000000"},
        {1e-7, 1000, stored, "from 1e-07 to 1000"},
        {0.30000000000000004, inf, stored, "at least 0.3"},
        {-inf, -273.15, stored, "at most -273.15"},
        {0, VWFC::PluginSupport::LargestQuantity::kFlow, flow, "from 0 m³/h to 1000000 m³/h"},
        {-1, inf, flow, "at least -3.6e-06 m³/h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stated);
        EXPECT_EQ(VWFC::PluginSupport::LimitsText(c.least, c.greatest, c.unit).GetStdString(), c.stated);
        if (&c.unit == &stored)
            EXPECT_EQ(VWFC::PluginSupport::LimitsText(c.least, c.greatest).GetStdString(), c.stated);
    }
}

// A number that is no quantity of the discipline is reported as stored.
TEST_F(MessageUnits, ANumberOfNoUnitIsReportedAsStored) {
    StoreDuctFlowsPerHour();
    HostObject* duct = RegisteredPluginObject(app, "QV_DuctComponent", {{"numElbowSegments", "500"}});
    app.ClearAlerts();
    VWFC::PluginSupport::ReadWithinTypeLimits(duct);
    EXPECT_THAT(ReadingsReported(app), ElementsAre(HasSubstr("taken as 100 (from 0 to 100)")));
}

} // namespace
