// The circuits assigned to a panel: only electrical systems, by place in the panel and then by number.

#include "electrical/VWPanelObj.h"
#include "support/CircuitRecords.h"
#include "support/HostFixture.h"

namespace {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::VWObjects::VWPanelObj;

// Reduces the systems to their names in the order given, so that one comparison checks both
// selection and order.
std::vector<std::string> Names(const VWFC::Definitions::TSystems& systems) {
    std::vector<std::string> names;
    for (const sSystem& system : systems)
        names.push_back(system.name.GetStdString());
    return names;
}

class PanelCircuits : public HostFixture {};

TEST_F(PanelCircuits, ArePanelOrderedElectricalSystemsOfThePanel) {
    // The last three values are number, panel and place. On panel 4, "two" and "nine" share place
    // 0 and go by number, while "late" has the lowest number, 1, but comes last with place 3.
    Systems::Save_(MEP::kElectrical,
                   {CircuitRecord(0, "late", 1, 4, 3), CircuitRecord(1, "nine", 9, 4, 0),
                    CircuitRecord(2, "two", 2, 4, 0), CircuitRecord(3, "free", 5, -1, 0),
                    CircuitRecord(4, "other panel", 6, 8, 0), CircuitRecord(5, "free too", 3, -1, 1)});
    // Also on panel 4, but a piping system, so it must not appear among that panel's circuits.
    Systems::Save_(MEP::kPiping, {CircuitRecord(0, "pipe", 1, 4, 0)});
    struct Case {
        int32_t panel;
        std::vector<std::string> names;
    };
    // Asking for -1 gives the circuits without a panel, where place again wins: "free" (number 5,
    // place 0) precedes "free too" (number 3, place 1). No record names panel 0, so its list is
    // empty.
    const Case cases[] = {
        {4, {"two", "nine", "late"}},
        {-1, {"free", "free too"}},
        {8, {"other panel"}},
        {0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(VWPanelObj::GetAssignedCircuits(c.panel)), c.names) << c.panel;
}

} // namespace
