// Size texts, tooltips and flow bounds of the connectors.

#include "ConnectorFixture.h"

#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"
#include "definitions/Families.h"
#include "definitions/Units.h"
#include "services/UtilityNames.h"

namespace {

using VWFC::VWObjects::VWDuctConnectorObj;
using VWFC::VWObjects::VWMEPConnectorObj;
using VWFC::VWObjects::VWPipeConnectorObj;

// Size texts that tell each part apart.
struct SizeTexts : VWFC::Definitions::MEPSettings {
    // Gives each prefix, separator and suffix a mark of its own, so a result shows which settings
    // were used: "P50p" can only come from the round pipe texts and "[50x20]" only from the
    // rectangular duct texts.
    SizeTexts() {
        RectDuctSizePrefix = "[";
        RectDuctSizeSeparator = "x";
        RectDuctSizeSuffix = "]";
        RoundDuctSizePrefix = "D";
        RoundDuctSizeSuffix = "d";
        RoundPipeSizePrefix = "P";
        RoundPipeSizeSuffix = "p";
    }
    // Stores nothing, so the marks stay in this object and are handed to GetSizeString directly.
    // The tooltip test goes the other way and saves its settings with Update.
    void Update() override {}
};

class ConnectorTexts : public ConnectorFixture {
protected:
    void SetUp() override {
        ConnectorFixture::SetUp();
        VerifyDisciplineSettings();
    }

    SizeTexts settings;
};

struct SizeCase {
    int32_t shape;
    MEP::eDiscipline discipline;
    const char* text;
};

// Round sizes show the first measure alone, so the 20 does not appear. The pipe texts are used
// only for a round shape in piping: a round electrical connector takes the round duct texts, and
// shape 2 takes the rectangular ones even in piping.
TEST_F(ConnectorTexts, SizeTextsByShapeAndDiscipline) {
    for (const SizeCase& c : {SizeCase{0, MEP::kPiping, "P50p"}, SizeCase{0, MEP::kDucting, "D50d"},
                              SizeCase{0, MEP::kElectrical, "D50d"}, SizeCase{1, MEP::kDucting, "[50x20]"},
                              SizeCase{2, MEP::kPiping, "[50x20]"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VWMEPConnectorObj::GetSizeString(c.shape, 50, 20, c.discipline, settings), c.text);
    }
}

TEST_F(ConnectorTexts, TooltipsShowTheChosenParts) {
    // GetTooltip is given no settings, so the texts it should use are saved first. The duct
    // prefixes and suffixes are emptied to leave plain sizes such as 400x200.
    InEvent([&] {
        VWFC::Definitions::DuctSettings stored;
        stored.RectDuctSizePrefix = "";
        stored.RectDuctSizeSeparator = "x";
        stored.RectDuctSizeSuffix = "";
        stored.RoundDuctSizePrefix = "";
        stored.RoundDuctSizeSuffix = "";
        stored.Update();
        VWFC::Definitions::PipingSettings piping;
        piping.RoundPipeSizePrefix = "DN";
        piping.RoundPipeSizeSuffix = "";
        piping.Update();
    });
    const MCObjectHandle rectangular = Place("QV_DuctConnector", {{"Shape", "1"},
                                                                  {"Width", "400"},
                                                                  {"Height", "200"},
                                                                  {"Description", "Inlet"},
                                                                  {"Flow", "1000000"},
                                                                  {"FlowDirection", "1"}});
    // Width and Radius disagree on purpose: the expected 315 is the width, not twice the radius,
    // which would be 200.
    const MCObjectHandle round =
        Place("QV_DuctConnector", {{"Shape", "0"}, {"Width", "315"}, {"Radius", "100"}});
    // Only the radius is given, and the expected DN50 is twice 25.
    const MCObjectHandle pipe = Place("QV_PipeConnector", {{"Radius", "25"}});
    const VWFC::Definitions::DuctSettings stored;
    // Builds the expected flow with the stored units and the same conversion, so the test does not
    // depend on which units the document starts with.
    const std::string flow =
        gSDK->NumberToText(VWFC::Definitions::Units::WorldFlowToDouble(
                               1000000, stored.Unit_Flow_Volume, stored.Unit_Flow_Time,
                               VWFC::Definitions::eUnitPrecision_NoRounding))
            .GetStdString() +
        " " +
        VWFC::Definitions::Units::GetFlowMark(stored.Unit_Flow_Volume, stored.Unit_Flow_Time).GetStdString();
    // No family is passed to Place, so this is the duct table's default, 4; without a system the
    // tooltip shows the family's name.
    const std::string family = VWFC::Definitions::Families::GetName(MEP::kDucting, 4).GetStdString();
    const std::string out = Utility::GetFlowDirectionName(MEP::kFlowOut).GetStdString();

    // The description is shown without a flag of its own and is followed by a separator, while
    // flow, direction and size bring theirs in front. That is why "Inlet |  | 400x200" has two
    // separators with nothing between them once the system part is off, and why an empty
    // description leaves " | 315".
    EXPECT_EQ(VWDuctConnectorObj(rectangular).GetTooltip(true, true, true, true).GetStdString(),
              "Inlet | " + family + " | " + flow + " | " + out + " | 400x200");
    EXPECT_EQ(VWDuctConnectorObj(rectangular).GetTooltip(false, false, false, true), "Inlet |  | 400x200");
    EXPECT_EQ(VWDuctConnectorObj(round).GetTooltip(false, false, false, true), " | 315");
    EXPECT_EQ(VWPipeConnectorObj(pipe).GetTooltip(false, false, false, true), " | DN50");
    EXPECT_EQ(VWFC::VWObjects::VWElectricalConnectorObj(
                  Place("QV_ElectricalConnector", {{"Description", "Socket"}}))
                  .GetTooltip(false, true, true, true),
              "Socket | ");
}

TEST_F(ConnectorTexts, TheSystemPartNamesFamilyTypeAndSystem) {
    // The type "Supply" belongs to family 0 and the system "North" refers to it, which gives
    // "Supply-North": type name, hyphen, system name.
    const int32_t named = AddFamilyType(MEP::kDucting, 0, "Supply", "");
    const int32_t system = AddSystem(MEP::kDucting, "North", 0, named);
    const MCObjectHandle inSystem =
        Place("QV_DuctConnector", {{"__Family", "0"}, {"__SystemIndex", std::to_string(system)}});
    EXPECT_EQ(VWDuctConnectorObj(inSystem).GetTooltip(true, false, false, false), "Supply-North");
    // Index 57 is not a system made here, so the text falls back to the name of the family.
    const MCObjectHandle unknownType =
        Place("QV_DuctConnector", {{"__Family", "0"}, {"__SystemIndex", "57"}});
    EXPECT_EQ(VWDuctConnectorObj(unknownType).GetTooltip(true, false, false, false),
              VWFC::Definitions::Families::GetName(MEP::kDucting, 0));
}

struct BoundsCase {
    double minimum, maximum, flow;
    bool within;
};

// The limits themselves are allowed: 10 passes a minimum of 10 and 20 a maximum of 20. With both
// bounds at -5 even -100 passes, because neither counts.
TEST_F(ConnectorTexts, FlowBoundsOfZeroOrBelowAreNoBounds) {
    for (const BoundsCase& c :
         {BoundsCase{0, 0, 1e9, true}, BoundsCase{10, 0, 5, false}, BoundsCase{10, 0, 10, true},
          BoundsCase{0, 20, 25, false}, BoundsCase{0, 20, 20, true}, BoundsCase{-5, -5, -100, true},
          BoundsCase{10, 20, 15, true}}) {
        SCOPED_TRACE(testing::Message() << c.minimum << " " << c.maximum << " " << c.flow);
        // Duct and pipe each have their own function, and both must give the same answers.
        EXPECT_EQ(VWDuctConnectorObj::sIsFlowWithinBoundaries(c.minimum, c.maximum, c.flow), c.within);
        EXPECT_EQ(VWPipeConnectorObj::sIsFlowWithinBoundaries(c.minimum, c.maximum, c.flow), c.within);
    }
    // Checks the form that reads the object's own fields. MaxFlow keeps its default of 0 and so
    // sets no limit; the flow of 5 fails on the minimum of 10 alone.
    const MCObjectHandle pipe = Place("QV_PipeConnector", {{"MinFlow", "10"}, {"Flow", "5"}});
    EXPECT_FALSE(VWPipeConnectorObj(pipe).IsFlowWithinBoundaries());
}

} // namespace
