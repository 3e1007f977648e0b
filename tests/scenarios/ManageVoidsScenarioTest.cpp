// The chapters of the voids' building, each after the first played on a drawing an earlier chapter saved,
// print what their pages show: the generation, in walls along x and one at 30 degrees, updated and following
// a widened duct; the manage-voids dialog's pages and what OK and Cancel keep; the architect's exchange file
// written by another installation; the engineer's import of it; the record mapping stored in the user's
// settings, which new objects follow only from the next start on the same root of the host's folders; and
// the default IFC data mapping installed, then installed again, replacing.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using nlohmann::json;

class ManageVoidsScenario : public VzhostRun {
protected:
    // Plays a chapter of scenarios/voids into out/voids-N.
    void PlayChapter(int chapter, const std::string& file, const std::string& options) {
        const std::string scenario = "../../../scenarios/voids/" + file;
        ASSERT_EQ(Run(scenario, ChapterFolder(chapter), options), 0) << console;
    }

    std::filesystem::path ChapterFolder(int chapter) const {
        return out / ("voids-" + std::to_string(chapter));
    }

    std::string DrawingOf(int chapter) const { return (ChapterFolder(chapter) / "drawing.json").string(); }

    // W3 runs at 30 degrees from (10,000, 0); Supply-2 runs along y at x 12,000, 2,500 up. The void that W3
    // holds stands where the duct's axis meets the wall's line, 2,000 / cos 30 along it, at the duct's
    // height and turned with the wall.
    static void ExpectVoidAlongTheTurnedWall(const json& drawing) {
        const double turn = std::numbers::pi / 6;
        const json* wall = nullptr;
        for (const json& layer : drawing["layers"]) {
            if (!layer.contains("objects"))
                continue;
            for (const json& object : layer["objects"])
                if (object.value("name", "") == "W3")
                    wall = &object;
        }
        ASSERT_NE(wall, nullptr);
        const std::vector<json> held = MembersOfKind(*wall, 86);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_NEAR(held[0]["wallBreak"]["offset"].get<double>(), 2000 / std::cos(turn), 1e-6);
        EXPECT_NEAR(held[0]["wallBreak"]["height"].get<double>(), 2500, 1e-6);
        const json& matrix = held[0]["matrix"];
        EXPECT_NEAR(matrix["offset"][0].get<double>(), 12000, 1e-6);
        EXPECT_NEAR(matrix["offset"][1].get<double>(), 2000 * std::tan(turn), 1e-6);
        EXPECT_NEAR(matrix["rows"][0][0].get<double>(), std::cos(turn), 1e-9);
        EXPECT_NEAR(matrix["rows"][0][1].get<double>(), std::sin(turn), 1e-9);
    }

    // A break of a wall: its offset along the wall and where its void stands in plan, 2,500 up.
    struct HeldVoid {
        std::string wall;
        double offset;
        std::array<double, 2> at;
    };
    // The first voids the walls hold, in order of the walls and of their breaks.
    static void ExpectBreaks(const json& drawing, const std::vector<HeldVoid>& expected) {
        std::vector<HeldVoid> held;
        for (const json& layer : drawing["layers"])
            for (const json& object : layer.value("objects", json::array()))
                for (const json& member :
                     object["kind"] == 68 ? MembersOfKind(object, 86) : std::vector<json>{})
                    held.push_back({object.value("name", ""),
                                    member["wallBreak"]["offset"].get<double>(),
                                    {member["matrix"]["offset"][0].get<double>(),
                                     member["matrix"]["offset"][1].get<double>()}});
        ASSERT_GE(held.size(), expected.size());
        for (size_t index = 0; index < expected.size(); ++index) {
            SCOPED_TRACE(expected[index].wall);
            EXPECT_EQ(held[index].wall, expected[index].wall);
            EXPECT_NEAR(held[index].offset, expected[index].offset, 1e-6);
            EXPECT_NEAR(held[index].at[0], expected[index].at[0], 1e-6);
            EXPECT_NEAR(held[index].at[1], expected[index].at[1], 1e-6);
        }
    }
};

TEST_F(ManageVoidsScenario, GeneratesManagesExportsAndImportsAsThePagesShow) {
    PlayChapter(1, "1-generate.json", "--clock 1767225600");
    ExpectPageBlocks("docs/scenarios/voids/1-generate.md",
                     {"pass through them:", "The report counts them:", "no wall a second break:",
                      "those of W3 and the riser stay as they were:"});
    // Each wall holds exactly one break after the three runs, and the slab's void stays a free object.
    const json drawing = Read(ChapterFolder(1) / "drawing.json");
    const std::string saved = drawing.dump();
    size_t breaks = 0;
    for (size_t at = saved.find("\"wallBreak\""); at != std::string::npos;
         at = saved.find("\"wallBreak\"", at + 1))
        ++breaks;
    EXPECT_EQ(breaks, 3u);
    const std::vector<json> generations = StepsNamed(Read(ChapterFolder(1) / "report.json"), "void-table");
    ASSERT_EQ(generations.size(), 3u);
    for (const json& table : generations)
        EXPECT_EQ(table["voids"].size(), 4u);
    ExpectVoidAlongTheTurnedWall(drawing);

    PlayChapter(2, "2-manage.json", "--open " + DrawingOf(1) + " --clock 1767312000");
    ExpectPageBlocks("docs/scenarios/voids/2-manage.md",
                     {"so the radio \"Mechanical\" is set and cannot be changed:",
                      "removed again, it is gone:", "OK stores the definitions and the mapping:",
                      "W2 holds its void again:", "W1's void, accepted, is left as it is:"});

    PlayChapter(3, "3-architect.json",
                "--open " + DrawingOf(2) + " --serial ZZ1111-111111-111111 --clock 1767398400");
    ExpectPageBlocks(
        "docs/scenarios/voids/3-architect.md",
        {"names herself \"Ann\" of \"Bee Ltd\" and confirms:", "followed by the date and time):"});
    std::string file;
    for (const std::string& line : DocBlock("docs/scenarios/voids/3-architect.md", "her status change last:"))
        file += line + "\n";
    EXPECT_EQ(ReadText(ChapterFolder(3) / "Voids.xml"), file);

    PlayChapter(4, "4-engineer.json", "--open " + DrawingOf(2) + " --clock 1767484800");
    ExpectPageBlocks("docs/scenarios/voids/4-engineer.md", {"it cuts its hole in the slab (its clipper):"});

    // The import added no comment of the engineer's own: the slab's void's latest comment is Ann's.
    const std::vector<json> tables = StepsNamed(Read(ChapterFolder(4) / "report.json"), "void-table");
    ASSERT_EQ(tables.size(), 1u);
    const json& voids = tables[0]["voids"];
    const auto slabVoid =
        std::find_if(voids.begin(), voids.end(), [](const json& row) { return row["host"] == "Floor"; });
    ASSERT_NE(slabVoid, voids.end());
    EXPECT_EQ((*slabVoid)["status"], "Accepted");
    EXPECT_EQ((*slabVoid)["owner"], "Ann");

    const std::filesystem::path root = out / "voids-root";
    const std::string onRoot = " --root " + root.string();
    PlayChapter(5, "5-records.json", "--open " + DrawingOf(4) + onRoot + " --clock 1767571200");
    ExpectPageBlocks("docs/scenarios/voids/5-records.md",
                     {"says when it takes effect:", "a wall \"Partition\" made now receives nothing."});
    const json filed = Read(ChapterFolder(5) / "report.json")["hostFolders"]["writtenFiles"];
    EXPECT_EQ(filed, json::array({"user/Settings/Zeruzid/RecordMapping.xml"}));
    std::string mapping;
    for (const std::string& line :
         DocBlock("docs/scenarios/voids/5-records.md", "with the object types as typed:"))
        mapping += line + "\n";
    EXPECT_EQ(ReadText(root / "user/Settings/Zeruzid/RecordMapping.xml"), mapping);

    PlayChapter(6, "6-restart.json", "--open " + DrawingOf(5) + onRoot + " --clock 1767657600");
    ExpectPageBlocks("docs/scenarios/voids/6-restart.md",
                     {"neither do the walls and ducts that were there before:"});
    const std::vector<json> records = StepsNamed(Read(ChapterFolder(6) / "report.json"), "record-table");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["objects"].size(), 2u) << "only the wall and the duct made after the start";

    PlayChapter(7, "7-ifc.json", "--open " + DrawingOf(6) + " --clock 1767744000");
    ExpectPageBlocks(
        "docs/scenarios/voids/7-ifc.md",
        {"have entities of their own:", "so the mapping stays as listed above:", "when they were made:"});
    // The routine's run removes each of the 39 entities of the first run before it sets them again.
    const json calls = Read(ChapterFolder(7) / "report.json")["hostRequests"]["ifcMappingCalls"];
    const auto routine =
        std::find_if(calls.begin(), calls.end(), [](const json& call) { return call["call"] == "Finish"; });
    ASSERT_NE(routine, calls.end());
    const auto removed = std::count_if(routine, calls.end(), [](const json& call) {
        return call["call"] == "RemoveEntity" && call["result"] == 0;
    });
    EXPECT_EQ(removed, 39);

    PlayChapter(8, "8-follow.json", "--open " + DrawingOf(7) + " --clock 1767830400");
    ExpectPageBlocks("docs/scenarios/voids/8-follow.md", {"passes through it:"});
    const double turn = std::numbers::pi / 6;
    ExpectBreaks(Read(ChapterFolder(8) / "drawing.json"),
                 {{"W1", 3000, {3000, 0}},
                  {"W2", 4000, {4000, 5000}},
                  {"W2", 1000, {1000, 5000}},
                  {"W3", 2500 / std::cos(turn), {12500, 2500 * std::tan(turn)}}});
}

} // namespace
