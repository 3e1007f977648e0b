// The script-routine scenario prints what its page shows, the moves it makes are in the drawing, and
// the workspace command it runs saves the Zeruzid copy of the current workspace and makes it current.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class CommandsScenario : public VzhostRun {
protected:
    static std::vector<std::string> ObjectsOf(const json& drawing, const std::string& layer) {
        std::vector<std::string> names;
        for (const json& object : Named(drawing["layers"], layer).value("objects", json::array()))
            names.push_back(object.value("name", ""));
        return names;
    }
};

TEST_F(CommandsScenario, PrintsWhatTheReadmeShowsAndMovesTheLines) {
    ASSERT_EQ(Run("../../../scenarios/commands.json", out / "run"), 0) << console;
    const std::vector<std::string> block = DocBlock(
        "docs/scenarios/commands.md", "`scenarios/commands.json` calls the module's script routines");
    ASSERT_EQ(block.size(), 21u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json drawing = Read(out / "run" / "drawing.json");
    EXPECT_THAT(ObjectsOf(drawing, "Design Layer-1"), ::testing::IsEmpty());
    EXPECT_THAT(ObjectsOf(drawing, "Ground"), ElementsAre("Riser-1", "Line-1"));
    EXPECT_THAT(ObjectsOf(drawing, "Roof"), ElementsAre("Roof-1", "Line-2"));

    const json report = Read(out / "run" / "report.json");
    std::vector<std::string> moves;
    for (const json& event : report["undoEvents"])
        if (event["name"] == "Move objects to layer")
            moves.push_back(event["name"]);
    EXPECT_EQ(moves.size(), 2u);

    // The module registers every tool of the palette: the copy is saved beside the current workspace,
    // which it replaces as the current one.
    const std::vector<json> listed = StepsNamed(report, "list-workspaces");
    ASSERT_EQ(listed.size(), 2u);
    const json& workspaces = listed[0];
    EXPECT_EQ(workspaces["current"], "Standard_Zeruzid");
    ASSERT_EQ(workspaces["files"].size(), 2u);
    EXPECT_EQ(workspaces["files"][0]["file"], "Standard.vww");
    EXPECT_EQ(workspaces["files"][0]["menus"], json({"File", "Edit"}));
    EXPECT_EQ(workspaces["files"][1]["file"], "Standard_Zeruzid.vww");
    EXPECT_EQ(workspaces["files"][1]["menus"], json({"File", "Edit", "Zeruzid"}));
    ASSERT_EQ(workspaces["files"][1]["palettes"].size(), 1u);
    EXPECT_EQ(workspaces["files"][1]["palettes"][0]["toolSets"].size(), 6u);
    // Run again from "Standard", the host asks before it saves over the copy; kept, it is as it was and
    // "Standard" stays current.
    EXPECT_EQ(listed[1]["current"], "Standard");
    EXPECT_EQ(listed[1]["files"], workspaces["files"]);
    ASSERT_EQ(report["alerts"].size(), 3u) << "the questions only, no alert of a tool not registered";
    for (const json& alert : report["alerts"])
        EXPECT_EQ(alert["kind"], "question");
    EXPECT_THAT(report["alerts"][2]["text"].get<std::string>(),
                ::testing::HasSubstr("\"Standard_Zeruzid.vww\""));
    ExpectPageBlocks("docs/scenarios/commands.md", {"The host asks before it replaces a file."});
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

} // namespace
