// The settings scenario prints what its page shows: "DuctingSettings" confirmed with a friction-factor
// method for the duct's family type, flow in litres per second, a longer size and the extrude choice
// switched gives the duct its hydraulic results in l/s and writes the size into the user's material file;
// a second run that adds an insulation and a family type and is cancelled leaves the drawing as it was.
// "PipingSettings" stores a copied fluid with an edited row at once, writes a new correction factor at OK and
// gives the heating pipe its fluid; its cancelled second run keeps neither its fluid nor its factor.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using SettingsScenario = VzhostRun;

TEST_F(SettingsScenario, PrintsWhatThePageShowsAndKeepsOnlyWhatOKStored) {
    const std::filesystem::path root = out / "root";
    ASSERT_EQ(Run("../../../scenarios/settings.json", out / "run", "--root " + root.string()), 0) << console;
    for (const char* introduction :
         {"`scenarios/settings.json` opens the ducting settings", "The second run adds an insulation",
          "The scenario then draws a heating pipe", "The second run of \"PipingSettings\"",
          "before its editor opens: the user learns why"}) {
        SCOPED_TRACE(introduction);
        const std::vector<std::string> block = DocBlock("docs/scenarios/settings.md", introduction);
        ASSERT_FALSE(block.empty());
        std::string text;
        for (const std::string& line : block)
            text += line + "\n";
        EXPECT_THAT(console, ::testing::HasSubstr(text));
    }

    const json report = Read(out / "run" / "report.json");
    std::vector<json> tables;
    std::vector<json> definitions;
    for (const json& step : report["steps"]) {
        if (step["step"] == "component-table")
            tables.push_back(step["components"][0]);
        if (step["step"] == "list-definitions")
            definitions.push_back(step["definitions"]);
    }
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0]["friction"], "0.0000");
    EXPECT_NE(tables[1]["friction"], "0.0000") << "OK regenerated the duct with its family type's method";
    EXPECT_THAT(tables[1]["flow"].get<std::string>(), ::testing::EndsWith(" l/s"));
    ASSERT_EQ(definitions.size(), 4u);
    EXPECT_EQ(definitions[1], definitions[0]) << "Cancel took the insulation and the family type back";

    const auto heating = [&](size_t table) {
        for (const json& step : StepsNamed(report, "component-table"))
            if (table-- == 0)
                for (const json& component : step["components"])
                    if (component["name"] == "Heating-1")
                        return component;
        return json();
    };
    EXPECT_EQ(heating(2)["friction"], "0.0000");
    EXPECT_NE(heating(3)["friction"], "0.0000") << "the pipe takes the glycol and the method after OK";
    std::vector<std::string> fluids;
    for (const json& fluid : definitions[2]["fluids"])
        fluids.push_back(fluid["name"].get<std::string>());
    EXPECT_THAT(fluids, ::testing::ElementsAre("Water", "Glycol 25%"));
    for (const json& fluid : definitions[2]["fluids"])
        if (fluid["name"] == "Glycol 25%") {
            ASSERT_EQ(fluid["rows"].size(), 12u);
            EXPECT_EQ(fluid["rows"][7]["viscosity"], 0.00095);
            EXPECT_EQ(fluid["rows"][7]["density"], 1020.0);
        }
    EXPECT_EQ(definitions[3], definitions[2]) << "Cancel took the fluid back";
    const std::string factors =
        ReadText(root / "user/Plug-ins/Zeruzid/Piping/FloorHeating/CorrectionFactors.csv");
    EXPECT_THAT(factors, ::testing::EndsWith("\n6;Tiles;;1.1\n"))
        << "and the cancelled factor is not written";

    const std::string userMaterial =
        ReadText(root / "user/Plug-ins/Zeruzid/Ducting - Materials/Galvanised rectangular duct.csv");
    EXPECT_THAT(userMaterial, ::testing::HasSubstr("\nREC-0400;400;400;398.8;0.6;3000;"));
    const std::string shippedMaterial =
        ReadText(root / "application/Plug-ins/Zeruzid/Ducting - Materials/Galvanised rectangular duct.csv");
    EXPECT_THAT(shippedMaterial, ::testing::HasSubstr("\nREC-0400;400;400;398.8;0.6;1500;"));

    std::vector<std::string> closed;
    for (const json& dialog : report["dialogs"]["shown"])
        closed.push_back(dialog["title"].get<std::string>() + " " + dialog["closedBy"].get<std::string>());
    EXPECT_THAT(closed, ::testing::ElementsAre(
                            "Ducting Settings OK", "Family Type OK", "Size OK", "Ducting Settings Cancel",
                            "New Insulation OK", "Family Type OK", "Piping Settings OK", "Fluid OK",
                            "Temperature Row OK", "Factor OK", "Family Type OK", "Piping Settings Cancel",
                            "Fluid OK", "Factor OK", "Piping Settings Cancel"))
        << "the factor added to a file that will not be written opens no editor";
    EXPECT_THAT(report["dialogs"]["rejectedActions"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

} // namespace
