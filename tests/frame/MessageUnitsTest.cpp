// Numbers in messages as the user meets them elsewhere: a flow read outside its limits is reported in the
// flow unit the pane shows, with its mark, not in the unit it is stored in; and a unit mark the row does not
// take is quoted shortened, so that a mark of 100,000 letters makes an alert of one line.

#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "support/DuctFlowsPerHour.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"
#include "support/RecordEditorRun.h"

#include <gmock/gmock.h>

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

// A number that is no quantity of the discipline is reported as stored.
TEST_F(MessageUnits, ANumberOfNoUnitIsReportedAsStored) {
    StoreDuctFlowsPerHour();
    HostObject* duct = RegisteredPluginObject(app, "QV_DuctComponent", {{"numElbowSegments", "500"}});
    app.ClearAlerts();
    VWFC::PluginSupport::ReadWithinTypeLimits(duct);
    EXPECT_THAT(ReadingsReported(app), ElementsAre(HasSubstr("taken as 100 (from 0 to 100)")));
}

} // namespace
