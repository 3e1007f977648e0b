// A panel's circuit limit against the circuits the panel holds, typed into its pane or set by a script or
// another module: a limit in force below them is refused with one alert naming the range and the circuits
// held, and the panel keeps the limit it had; switching the limit on over fewer raises it to them.

#include "PanelFixture.h"
#include "support/LimitAlerts.h"
#include "support/NamedPaneRows.h"

#include "electrical/CPSP_ElectricalDevice.h"
#include "standin/application/UpdateSupports.h"
#include "standin/object_info/ObjectInfoPane.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PanelCircuitLimit : public PanelFixture, protected NamedPaneRows<Zeruzid::CPSP_ElectricalDevice> {
protected:
    PanelCircuitLimit() : NamedPaneRows(app) {}

    std::string Param(MCObjectHandle object, const char* name) const {
        return VWFC::VWObjects::VWParametricObj(object).GetParamString(name).GetStdString();
    }
};

TEST_F(PanelCircuitLimit, ALimitBelowTheCircuitsThePanelHoldsIsRefusedNamingHowManyItHolds) {
    const char* const advice = "Maximum number of circuits: from 2 to 1000 (the panel holds 2 circuits)";
    const struct {
        const char* what;
        Overrides start;
        const char* parameter;
        const char* value;
        const char* refusal; // empty when the value is stored
        const char* maximum; // the limit afterwards
    } cases[] = {
        {"a limit of 1",
         {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "24"}},
         "MaxCircuits",
         "1",
         advice,
         "24"},
        {"a limit of 2", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "24"}}, "MaxCircuits", "2", "", "2"},
        {"a limit of 1 not in force",
         {{"LimitCircuits", "FALSE"}, {"MaxCircuits", "24"}},
         "MaxCircuits",
         "1",
         "",
         "1"},
        {"a limit of 0, outside its range first",
         {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "24"}},
         "MaxCircuits",
         "0",
         "Maximum number of circuits: from 1 to 1000",
         "24"},
        // The box is ticked before the maximum, which it shows, is typed: the maximum rises to the count.
        {"the limit switched on over 1",
         {{"LimitCircuits", "FALSE"}, {"MaxCircuits", "1"}},
         "LimitCircuits",
         "TRUE",
         "",
         "2"},
        {"the limit switched on over 3",
         {{"LimitCircuits", "FALSE"}, {"MaxCircuits", "3"}},
         "LimitCircuits",
         "TRUE",
         "",
         "3"},
    };
    for (const bool typed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (typed ? ", typed" : ", set by a script"));
            const MCObjectHandle panel = Panel(kDataPanelType, "DP", c.start);
            Circuit("D1", PanelId(panel), 1);
            Circuit("D2", PanelId(panel), 1);
            const std::string before = Param(panel, c.parameter);
            app.ClearAlerts();
            if (typed) {
                ASSERT_TRUE(Show(panel));
                EXPECT_TRUE(std::string(c.parameter) == "LimitCircuits"
                                ? app.ObjectInfo().Tick(Id(c.parameter), true)
                                : app.ObjectInfo().TypeText(Id(c.parameter), c.value));
            } else {
                const std::vector<TXString> former = Standin::UpdateSupports::ParameterValues(panel);
                InEvent([&] {
                    Set(panel, {{c.parameter, c.value}}, false);
                    app.ObjectUpdates().ParametersChanged(panel, former);
                });
            }
            EXPECT_EQ(Param(panel, "MaxCircuits"), c.maximum);
            if (*c.refusal == '\0') {
                EXPECT_EQ(Param(panel, c.parameter), c.value);
                EXPECT_THAT(app.Alerts(), IsEmpty());
                continue;
            }
            EXPECT_EQ(Param(panel, c.parameter), before);
            EXPECT_THAT(RefusalsShown(app), ElementsAre(c.refusal));
        }
    }
}

} // namespace
