// vzhost plays the document steps of a scenario and writes the drawing it built, starts from a saved
// drawing that the scenario's document or --open names, and stops at a step that names a missing object.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

using DocumentSteps = VzhostRun;

// The scenarios of tests/data/scenarios that several tests start from, played once for all of them (Played).
const std::string kDocumentSteps = kTestScenarios + "document-steps.json";
const std::string kJunctionRun = kTestScenarios + "junction-run.json";

TEST_F(DocumentSteps, TheDrawingHoldsWhatTheStepsBuilt) {
    const fs::path first = Played(kDocumentSteps);
    ASSERT_FALSE(first.empty());
    const json drawing = Read(first / "drawing.json");

    const json& level = Named(drawing["layers"], "Level 1");
    const json& probe = Named(level["objects"], "Probe-1");
    EXPECT_EQ(probe["kind"], 86);
    EXPECT_EQ(probe["universalName"], "QV_Probe");
    EXPECT_EQ(probe["class"], "Probes");
    EXPECT_EQ(probe["matrix"]["offset"], json::array({100.0, 50.0, 0.0}));
    EXPECT_EQ(probe["records"][0]["values"], (json{{"Flow", "2.5"}, {"Kind", "Base"}}));

    const json& line = Named(Named(drawing["layers"], "Design Layer-1")["objects"], "Line-1");
    EXPECT_EQ(line["selected"], true);
    EXPECT_EQ(line["points"][1], json::array({10.0, 0.0, 0.0}));
    EXPECT_EQ(line["records"][0], (json{{"format", "Asset"}, {"values", {{"Tag", "L-1"}}}}));

    const json& asset = Named(drawing["definitions"], "Asset");
    EXPECT_EQ(asset["variables"][0]["value"]["value"], false) << "created hidden";
    EXPECT_EQ(asset["format"]["fields"][1]["default"], "0");
    const json& probeFormat = Named(drawing["definitions"], "QV_Probe");
    EXPECT_EQ(probeFormat["format"]["parametric"], true);
    EXPECT_EQ(probeFormat["format"]["fields"][0]["localizedLabel"], "Flow rate");

    const json report = Read(first / "report.json");
    EXPECT_EQ(report["steps"].size(), 8u);
    EXPECT_EQ(report["steps"][4]["regenerations"], 1);
    EXPECT_EQ(report["drawing"], "drawing.json");
    EXPECT_EQ(report["alerts"], json::array());
    // Opening the new drawing stamps its version, and the parameters set as a script does are one undo
    // event; the set-up steps open none.
    ASSERT_EQ(report["undoEvents"].size(), 2u);
    EXPECT_EQ(report["undoEvents"][0]["name"], "Manage Zeruzid defaults");
    EXPECT_EQ(report["undoEvents"][1]["name"], "Run Script");
    EXPECT_EQ(report["document"], (json{{"file", nullptr}, {"drawingHeader", true}, {"lengthUnit", "mm"}}));
    EXPECT_EQ(report["missingStrings"], json::array());
    EXPECT_EQ(report["missingImages"], json::array());
    EXPECT_EQ(report["leaks"], json::array());
}

TEST_F(DocumentSteps, ASavedDrawingIsTheStartOfTheNextRun) {
    const fs::path first = Played(kDocumentSteps);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(Run("continue-drawing.json", out / "second", "--open " + (first / "drawing.json").string()), 0)
        << console;
    const json drawing = Read(out / "second" / "drawing.json");
    const json& level = Named(drawing["layers"], "Level 1");
    EXPECT_EQ(Named(level["objects"], "Probe-1")["records"][0]["values"]["Flow"], "2.5");
    const json& second = Named(level["objects"], "Probe-2");
    EXPECT_EQ(second["selected"], true);
    EXPECT_EQ(second["records"].size(), 2u) << "its parametric record and the attached one";
    EXPECT_EQ(Named(Named(drawing["layers"], "Design Layer-1")["objects"], "Line-1")["selected"], true);
}

TEST_F(DocumentSteps, TheScenarioNamesTheDrawingItStartsFromAndOpenOverridesIt) {
    const fs::path first = Played(kDocumentSteps);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(Run("nothing.json", out / "empty"), 0) << console;
    const fs::path folder = out / "project";
    fs::create_directories(folder);
    fs::copy_file(first / "drawing.json", folder / "office.vwx");
    const fs::path scenario = folder / "continue.json";
    WriteText(
        scenario,
        R"({"document": {"open": "office.vwx"}, "steps": [{"step": "select", "objects": ["Probe-1"]}]})");

    // Read from the scenario's folder, whatever the folder vzhost runs in.
    ASSERT_EQ(Vzhost("run " + scenario.string() + " --out " + (out / "second").string()), 0) << console;
    EXPECT_EQ(Read(out / "second" / "report.json")["steps"][0]["selected"], json::array({"Probe-1"}));

    EXPECT_EQ(Vzhost("run " + scenario.string() + " --open " + (out / "empty" / "drawing.json").string() +
                     " --out " + (out / "third").string()),
              1);
    EXPECT_THAT(console, HasSubstr("step 1 (select): objects: no object named \"Probe-1\""));

    fs::remove(folder / "office.vwx");
    EXPECT_EQ(Vzhost("run " + scenario.string() + " --out " + (out / "fourth").string()), 1);
    EXPECT_THAT(console,
                HasSubstr("vzhost: " + scenario.string() + ": the drawing to open " +
                          (folder / "office.vwx").string() + " (the scenario's document) does not exist"));
    EXPECT_THAT(console, Not(HasSubstr("vzhost: loaded"))) << "refused before the host starts";
    EXPECT_FALSE(fs::exists(out / "fourth"));
}

// Segment groups and a junction hold member components: the drawing they are in saves the same however
// often it is opened and saved, identifiers included.
TEST_F(DocumentSteps, ADrawingOpenedAndSavedTwiceSavesTheSame) {
    const fs::path drawn = Played(kJunctionRun);
    ASSERT_FALSE(drawn.empty());
    ASSERT_EQ(Run("nothing.json", out / "first", "--open " + (drawn / "drawing.json").string()), 0)
        << console;
    ASSERT_EQ(Run("nothing.json", out / "second", "--open " + (out / "first" / "drawing.json").string()), 0)
        << console;
    EXPECT_EQ(ReadText(out / "second" / "drawing.json"), ReadText(out / "first" / "drawing.json"));
}

// The host hands out the identifiers of its seed again in the next run; those the reopened drawing bears are
// passed over, so each new member of a regenerated group gets a name of its own, the same in every run. The
// members, made again at every regeneration, draw no unique numbers.
TEST_F(DocumentSteps, AReopenedDrawingRegeneratesAlikeInEveryRunAndNamesEachMember) {
    const fs::path played = Played(kJunctionRun);
    ASSERT_FALSE(played.empty());
    const std::string drawn = (played / "drawing.json").string();
    ASSERT_EQ(Run("regenerate-all.json", out / "first", "--open " + drawn), 0) << console;
    ASSERT_EQ(Run("regenerate-all.json", out / "second", "--open " + drawn), 0) << console;
    EXPECT_EQ(ReadText(out / "second" / "drawing.json"), ReadText(out / "first" / "drawing.json"));

    const json before = Read(played / "drawing.json");
    const json after = Read(out / "first" / "drawing.json");
    EXPECT_EQ(Named(after["definitions"], "MEP_UID"), Named(before["definitions"], "MEP_UID"));
    std::set<std::string> names;
    size_t members = 0;
    const std::function<void(const json&)> visit = [&](const json& objects) {
        for (const json& object : objects) {
            if (object.value("universalName", "") == "QV_DuctComponent") {
                EXPECT_TRUE(object.contains("name")) << object.dump().substr(0, 200);
                names.insert(object.value("name", ""));
                ++members;
            }
            visit(object.value("objects", json::array()));
        }
    };
    visit(Named(after["layers"], "Design Layer-1")["objects"]);
    EXPECT_EQ(members, 7u) << "three groups, each with its member, and the junction";
    EXPECT_EQ(names.size(), members) << "no two components share a name";
}

TEST_F(DocumentSteps, OpeningAndNotificationsReachTheUpdateSupports) {
    const fs::path notified = Played(kTestScenarios + "notification-steps.json");
    ASSERT_FALSE(notified.empty());
    const json report = Read(notified / "report.json");
    EXPECT_EQ(report["document"],
              (json{{"file", "/projects/Office.vwx"}, {"drawingHeader", true}, {"lengthUnit", "mm"}}));
    ASSERT_EQ(report["alerts"].size(), 1u) << "the profile is asked for once, when the document opens";
    EXPECT_EQ(report["alerts"][0]["answer"], 0);
    EXPECT_EQ(report["steps"][5]["activatedTool"], "qf_DuctConnector Tool");
    EXPECT_EQ(
        report["steps"][6],
        (json{{"step", "set-document"}, {"file", nullptr}, {"drawingHeader", true}, {"lengthUnit", "mm"}}));

    const json drawing = Read(notified / "drawing.json");
    EXPECT_NO_THROW(Named(drawing["definitions"], "DuctSettings"));
    const json& duct = Named(Named(drawing["layers"], "Design Layer-1")["objects"], "Duct-1");
    EXPECT_EQ(duct["records"][0]["values"]["UID"], "1");
}

// What the user saw of a progress dialog: a notification that updates every class legend shows one.
TEST_F(DocumentSteps, TheReportListsTheProgressDialogsShown) {
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "universalName": "QV_ClassLegend", "name": "Legend-1"},
                            {"step": "send-notification", "code": "CLAS"})"),
              0)
        << console;
    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(report["progressDialogs"],
              json::parse(R"([{"title": "Updating all instances of: QV_ClassLegend",
                                                         "count": 1, "advances": [0], "updates": [],
                                                         "closed": true}])"));
}

// The scenario's document and set-document set the unit lengths are shown and typed in; the drawing keeps
// it. A unit that is none of the choices stops the run naming them.
TEST_F(DocumentSteps, TheLengthUnitIsSetByTheScenarioAndKeptInTheDrawing) {
    const fs::path scenario = out / "units.json";
    WriteText(scenario, R"({"document": {"lengthUnit": "cm"},
                            "steps": [{"step": "set-document"}, {"step": "set-document", "lengthUnit": "in"}]})");
    ASSERT_EQ(Vzhost("run " + scenario.string() + " --out " + (out / "units").string()), 0) << console;
    const json report = Read(out / "units" / "report.json");
    EXPECT_EQ(report["document"]["lengthUnit"], "cm");
    EXPECT_EQ(report["steps"][0]["lengthUnit"], "cm") << "kept when not given";
    EXPECT_EQ(report["steps"][1]["lengthUnit"], "in");
    const json drawing = Read(out / "units" / "drawing.json");
    EXPECT_EQ(drawing["lengthUnit"], "in");
    EXPECT_FALSE(drawing.contains("lengthPrecision")) << "the unit's own is left out";

    const std::pair<const char*, const char*> refused[] = {
        {R"({"steps": [{"step": "set-document", "lengthUnit": "yd"}]})",
         "step 1 (set-document): field \"lengthUnit\": expected one of mm, cm, m, in, ft, not \"yd\""},
        {R"({"document": {"lengthUnit": 1000}, "steps": []})",
         "document: field \"lengthUnit\": expected a text, not 1000"},
    };
    for (const auto& [text, message] : refused) {
        SCOPED_TRACE(text);
        WriteText(scenario, text);
        EXPECT_EQ(Vzhost("run " + scenario.string() + " --out " + (out / "refused").string()), 1);
        EXPECT_THAT(console, HasSubstr(message));
    }
}

TEST_F(DocumentSteps, AStepNamingAMissingObjectStopsTheRun) {
    EXPECT_EQ(Run("unknown-object.json", out / "bad"), 1);
    EXPECT_THAT(console, HasSubstr("step 1 (set-parameters): object: no object named \"Ghost\""));
}

} // namespace

// The names a scenario gave its objects are saved beside the drawing and name the same objects when a later
// run opens it; a number no object has gives no name, and a file that holds no names stops the run.
TEST_F(DocumentSteps, TheNamesAScenarioGaveNameTheSameObjectsWhenItsDrawingIsOpened) {
    // A copy of its own: the cases below write over its names.
    const fs::path played = Played(kTestScenarios + "tool-steps.json");
    ASSERT_FALSE(played.empty());
    fs::copy(played, out / "drawn", fs::copy_options::recursive);
    const json names = Read(out / "drawn" / "names.json");
    ASSERT_TRUE(names.contains("Main-1")) << names.dump();
    const std::string drawn = (out / "drawn" / "drawing.json").string();

    ASSERT_EQ(Run("regenerate-main.json", out / "again", "--open " + drawn), 0) << console;
    EXPECT_EQ(Read(out / "again" / "names.json"), names) << "the names go on to the next save";

    struct Case {
        const char* what;
        std::string names;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"a number no object has", R"({"Main-1": 99999})", 1, "no object named \"Main-1\""},
        {"no object of names", "[1, 2]", 1, "names.json: the names are no object"},
        {"a name without a number", R"({"Main-1": "first"})", 1, "\"Main-1\" names no reference number"},
        {"no JSON", "{", 1, "names.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(out / "drawn" / "names.json", c.names);
        EXPECT_EQ(Run("regenerate-main.json", out / "refused", "--open " + drawn), c.status);
        EXPECT_THAT(console, ::testing::HasSubstr(c.said));
    }
}
