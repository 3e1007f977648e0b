// The scenario step "list-definitions" of vzhost reads the insulations, linings, levels and operating areas
// of a drawing from the formats and tagged data the module wrote: a drawing made here through the
// definitions is saved, opened by vzhost and listed.

#include "definitions/CustomLevel.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/OperatingArea.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace VWFC::Definitions;

// Gives a test its own folder for the drawing, the scenario and what vzhost leaves behind, on top
// of the host that HostFixture runs.
class ListDefinitionsStep : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The process id in the name keeps test processes that run at the same time apart. Ids are
        // reused, so a folder left by an earlier process is removed before a new one is made.
        folder = fs::path(testing::TempDir()) / ("vzhost-definitions-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        HostFixture::TearDown();
    }

    // Saves the drawing, lists its definitions with vzhost and answers the step's report.
    json ListWithVzhost() {
        app.Doc().SaveFile((folder / "drawing.json").string());
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the scenario before vzhost is started.
        std::ofstream(folder / "scenario.json") << R"({"steps": [{"step": "list-definitions"}]})";
        const std::string command =
            std::string(ZERUZID_VZHOST_PATH) + " run " + (folder / "scenario.json").string() + " --open " +
            (folder / "drawing.json").string() + " --out " + (folder / "out").string() + " --root " +
            (folder / "root").string() + " > " + (folder / "console.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first. EXPECT
        // is used because ASSERT cannot return from a function with a result. After a failed run
        // the code goes on, and parsing a missing report throws.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "vzhost failed";
        std::ifstream report(folder / "out" / "report.json");
        return json::parse(report).at("steps").at(0).at("definitions");
    }

    fs::path folder;
};

TEST_F(ListDefinitionsStep, ListsWhatTheDefinitionsStored) {
    sInsulation foam{-1, "Foam", 2};
    sInsulation gone{-1, "Gone", -1};
    // The ranges are given with 50 before 0, while the report is expected to list 0 with thickness
    // 20 first and then 50 with 30.
    TInsulationRanges foamRanges{{50, 30, -1}, {0, 20, -1}};
    TInsulationRanges none;
    Insulation::Add(MEP::kPiping, foam, foamRanges);
    Insulation::Add(MEP::kPiping, gone, none);
    // Removed again before the save, so the piping list must hold Foam alone.
    Insulation::Remove(MEP::kPiping, gone);
    sLining rubber{-1, "Rubber", -1, 0.15};
    TInsulationRanges rubberRanges{{200, 25, -1}};
    Lining::Add(MEP::kDucting, rubber, rubberRanges);
    sReferenceLevel roof{-1, "Roof", 3000};
    CustomLevel::Add(roof);
    HostObject* device = app.Doc().CreateObject(ObjectKinds::Group);
    app.Doc().SetName(device, "Device");
    OperatingArea::Save(device, {{"Door", 2, 900, 90, 180, false, ""}});

    const json listed = ListWithVzhost();

    // Foam was added with the id -1 and is listed with 1, so adding assigns the id. Rubber and
    // Roof get 1 as well, which shows that the numbering is separate for insulations, linings and
    // levels.
    EXPECT_EQ(listed["insulations"], json::parse(R"({"piping": [{"id": 1, "name": "Foam", "class": 2,
        "ranges": [{"from": 0.0, "thickness": 20.0}, {"from": 50.0, "thickness": 30.0}]}]})"));
    EXPECT_EQ(listed["linings"], json::parse(R"({"ducting": [{"id": 1, "name": "Rubber", "class": -1,
        "roughness": 0.15, "ranges": [{"from": 200.0, "thickness": 25.0}]}]})"));
    EXPECT_EQ(listed["levels"], json::parse(R"([{"id": 1, "name": "Roof", "offset": 3000.0}])"));
    EXPECT_EQ(listed["operatingAreas"], json::parse(R"([{"object": "Device", "areas": [{"name": "Door",
        "type": 2, "radius": 900.0, "angle": 90.0, "direction": 180.0, "active": false, "className": ""}]}])"));
}

} // namespace
