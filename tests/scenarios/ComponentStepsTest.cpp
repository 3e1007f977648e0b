// vzhost draws components of the module's types, regenerates them through the module and prints their
// table in the drawing's display units; a family type the drawing lacks stops the run and names those it has,
// and a family type's settings take only the fields of its settings record.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

using ComponentSteps = VzhostRun;
namespace fs = std::filesystem;

TEST_F(ComponentSteps, ComponentsAreDrawnRegeneratedAndTabled) {
    ASSERT_EQ(Run("component-steps.json", out / "components"), 0) << console;
    const json report = Read(out / "components" / "report.json");
    const json& table = report["steps"].back()["components"];
    ASSERT_EQ(table.size(), 3u);

    // A 400 × 200 galvanised duct (inner 398.8 × 198.8) with 1800 m³/h runs at 6.3 m/s; with the
    // metric air of the settings its Reynolds number is 0.2653 m × 6.307 m/s / 1.663e-5 m²/s ≈ 100,600.
    const json& duct = RowWhere(table, "name", "SA-01");
    EXPECT_EQ(duct["kind"], "duct Segment");
    EXPECT_EQ(duct["size"], "400x200");
    EXPECT_EQ(duct["length"], "6000 mm");
    EXPECT_EQ(duct["flow"], "1800 m³/h");
    EXPECT_EQ(duct["velocity"], "6 m/s") << "shown at the settings' precision";
    EXPECT_NEAR(std::stod(duct["Re"].get<std::string>()), 100600, 300);
    EXPECT_EQ(duct["state"], "Turbulent") << "named as the Object-Info pane names it";

    const json& pipe = RowWhere(table, "name", "HS-01");
    EXPECT_EQ(pipe["size"], "ØDN32");
    EXPECT_EQ(pipe["length"], "6000 mm") << "along the path, the rise included";
    EXPECT_GT(std::stod(pipe["friction"].get<std::string>()), 0.0);

    const json& tray = RowWhere(table, "name", "CT-01");
    EXPECT_EQ(tray["size"], "300x60");
    EXPECT_EQ(tray["flow"], "") << "cable carriers have no hydraulic results";
    EXPECT_THAT(console, HasSubstr("SA-01"));

    const json drawing = Read(out / "components" / "drawing.json");
    const json& ventilation = Named(drawing["layers"], "Ventilation");
    const json& values = Named(ventilation["objects"], "SA-01")["records"][0]["values"];
    EXPECT_EQ(values["strFamilyType"], "Supply Air");
    EXPECT_EQ(values["FamilyTypeAbbreviation"], "SA");
}

TEST_F(ComponentSteps, ARegenerationPassesOverAnObjectAnEarlierResetOfTheStepDeleted) {
    ASSERT_EQ(Run("regenerate-deleted-connector.json", out / "deleted"), 0) << console;
    const json report = Read(out / "deleted" / "report.json");
    const json& step = report["steps"].back();
    EXPECT_EQ(step["regenerated"], json::array({"Pump-1"}));
    EXPECT_EQ(step["deleted"], json::array({"Inlet"})) << "the pump's rebuild deleted its connector";
    EXPECT_EQ(report["leaks"], json::array());
}

TEST_F(ComponentSteps, AnUnknownFamilyTypeStopsTheRunAndNamesTheKnownOnes) {
    EXPECT_EQ(Run("unknown-family-type.json", out / "bad"), 1);
    EXPECT_THAT(console, HasSubstr("no duct family type \"Chilled beams\""));
    EXPECT_THAT(console, HasSubstr("Supply Air"));
}

// The settings of a family type are written field by field into its settings record, each value checked as
// the record holds it; a field the record lacks, a value it cannot hold and a record the module has not made
// stop the run.
TEST_F(ComponentSteps, AFamilyTypesSettingsTakeOnlyTheFieldsOfItsRecord) {
    const json pipe = {{"step", "create-component"},
                       {"discipline", "pipe"},
                       {"name", "HS-01"},
                       {"points", {{0, 0, 0}, {1000, 0, 0}}}};
    const auto settings = [](const char* discipline, const char* type, json values) {
        return json{{"step", "set-family-type"},
                    {"discipline", discipline},
                    {"familyType", type},
                    {"settings", std::move(values)}};
    };
    const struct {
        const char* what;
        json steps;
        const char* message; // empty: the run goes through
    } cases[] = {
        {"a field of the record",
         {pipe, settings("pipe", "Hydronic Supply", {{"DegreeOfFilling", 0.8}})},
         ""},
        {"a field the record lacks",
         {pipe, settings("pipe", "Hydronic Supply", {{"CircuitPrefix", "C"}})},
         "values: no field \"CircuitPrefix\" in \"FTSettings_Piping_0\""},
        {"a value the field cannot hold",
         {pipe, settings("pipe", "Hydronic Supply", {{"DegreeOfFilling", "full"}})},
         "values: \"DegreeOfFilling\" of \"FTSettings_Piping_0\" holds a number, not \"full\""},
        {"no settings record yet",
         {{{"step", "create-component"},
           {"discipline", "duct"},
           {"name", "SA-01"},
           {"points", {{0, 0, 0}, {1000, 0, 0}}}},
          settings("duct", "Supply Air", {{"Any", 1}})},
         "settings: the drawing has no FTSettings_Ducting_0 yet"},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = out / ("case-" + std::to_string(++number));
        WriteText(folder / "scenario.json",
                  json{{"document", {{"file", "/projects/Office.vwx"}, {"answers", {0}}}}, {"steps", c.steps}}
                      .dump());
        const int status = Vzhost("run " + (folder / "scenario.json").string() + " --out " + folder.string());
        if (std::string(c.message).empty()) {
            ASSERT_EQ(status, 0) << console;
            const json drawing = Read(folder / "drawing.json");
            EXPECT_EQ(Named(drawing["definitions"], "FTSettings_Piping_0")["format"]["fields"][2]["default"],
                      "0.8");
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_THAT(console, HasSubstr(c.message));
        }
    }
}

} // namespace
