// vzhost under bad input: each case exits with its documented code and a message naming the file and the
// place, never aborts, and leaves the drawing it was given whole, even when --out is the folder of the
// drawing it opened. Beside them, what holds at the limits: the deepest drawing the host allows goes through
// vzhost and back compactly, and create-object makes objects of the module's types on first use.

#include "VzhostRun.h"
#include "standin/document/Document.h"
#include "standin/drawing_files/JsonText.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Standin::Document;
using ::testing::HasSubstr;

using BadInput = VzhostRun;

// A drawing as the stand-in saves it: a line "Line-1" (reference number 7) and a parametric object "Probe-1"
// whose "Flow" is a real number, both on "Design Layer-1".
json GoodDrawing() {
    Document doc;
    doc.DefineParametricType({"QV_Probe", "Probe", {{"Flow", 3, "0.5", {}, {}, "Flow"}}});
    doc.SetNextReferenceNumber(7);
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    doc.SetName(line, "Line-1");
    line->points = {{0, 0, 0}, {12345.5, 0, 0}};
    doc.SetName(doc.CreateParametric("QV_Probe"), "Probe-1");
    return doc.Save();
}

// The text of a drawing of groups nested `groups` deep on its layer, with a line in the innermost, each
// numbered as the host saves it.
std::string NestedGroups(int groups) {
    constexpr int kFirst = 100;
    json drawing = GoodDrawing();
    drawing["layers"][0]["objects"] = json::array({"NESTED"});
    drawing["nextReferenceNumber"] = kFirst + groups + 1;
    const std::string text = Standin::JsonText(drawing, 0);
    std::string nested;
    for (int i = 0; i < groups; ++i)
        nested += R"({"kind":11,"referenceNumber":)" + std::to_string(kFirst + i) + R"(,"objects":[)";
    nested += R"({"kind":2,"referenceNumber":)" + std::to_string(kFirst + groups) + "}";
    for (int i = 0; i < groups; ++i)
        nested += "]}";
    const std::size_t at = text.find("\"NESTED\"");
    return text.substr(0, at) + nested + text.substr(at + 8);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct BadCase {
    const char* what;
    const char* scenario;
    std::function<std::string()> drawing; // the text of the drawing opened with --open
    const char* message;                  // after the file's name
};

TEST_F(BadInput, EachIsRefusedWithItsPlaceAndTheOpenedDrawingStaysWhole) {
    const std::string good = GoodDrawing().dump(2);
    const BadCase cases[] = {
        {"groups nested 6,000 deep", "nothing.json", [] { return NestedGroups(6000); },
         "drawing.json: layers[0].objects[0].objects[0].objects[0] ... 2016 more steps ... "
         ".objects[0].objects[0].objects[0].objects[0]: nested more than 2032 arrays and objects deep (the "
         "most "
         "a file may nest)"},
        {"groups nested one deeper than the host allows", "nothing.json",
         [] { return NestedGroups(Document::kMaxNestingDepth + 1); },
         "drawing.json: layers[0].objects[0].objects[0].objects[0] ... 1990 more steps ... "
         ".objects[0].objects[0].objects[0].objects[0]: an object nested in more than 1000 containers (the "
         "most "
         "the host allows)"},
        {"a number beyond the range of a double in the drawing", "nothing.json",
         [&] { return Replaced(good, "12345.5", "1e400"); },
         "drawing.json: layers[0].objects[0].points[1][0]: the number 1e400 is beyond the range of numbers"},
        {"reference number 2147483647", "nothing.json",
         [&] { return Replaced(good, "\"referenceNumber\": 7", "\"referenceNumber\": 2147483647"); },
         "drawing.json: layers[0].objects[0].referenceNumber: expected a whole number from 1 to 2147483646"},
        {"text in a number parameter", "nothing.json",
         [&] { return Replaced(good, "\"Flow\": \"0.5\"", "\"Flow\": \"abc\""); },
         "drawing.json: layers[0].objects[1].records[0].values.Flow: expected a number for the field "
         "\"Flow\", "
         "not \"abc\""},
        {"a number beyond the range of a double in the scenario", "number-beyond-range.json",
         [&] { return good; },
         "number-beyond-range.json: steps[0].points[1][0]: the number 1e400 is beyond the range of numbers"},
        {"an object kind beyond 16 bits", "bad-kind.json", [&] { return good; },
         "bad-kind.json: step 2 (create-object): field \"kind\": expected a whole number from 1 to 32767, "
         "not "
         "70000"},
        {"a mirror axis of one point", "mirror-on-a-point.json", [&] { return good; },
         "mirror-on-a-point.json: step 2 (mirror): to: the axis needs two different points in plan"},
    };
    int number = 0;
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.what);
        const fs::path folder = out / ("case-" + std::to_string(++number));
        const std::string stored = bad.drawing();
        WriteText(folder / "drawing.json", stored);
        EXPECT_EQ(Run(bad.scenario, folder, "--open " + (folder / "drawing.json").string()), 1);
        EXPECT_THAT(console, HasSubstr(bad.message));
        EXPECT_THAT(console, ::testing::Not(HasSubstr("AddressSanitizer")));
        EXPECT_TRUE(ReadText(folder / "drawing.json") == stored) << "the drawing opened is left as it was";
        EXPECT_FALSE(fs::exists(folder / "plan.svg"));
        EXPECT_FALSE(fs::exists(folder / "model.svg"));
    }
}

// A scenario read as a drawing is read: nesting beyond the limit is refused before anything is built.
TEST_F(BadInput, AScenarioNestedTooDeepIsRefusedWithItsPlace) {
    const fs::path scenario = out / "deep-scenario.json";
    WriteText(scenario, R"({"steps": [{"step": "create-object", "kind": 2, "points": )" +
                            std::string(100000, '[') + std::string(100000, ']') + "}]}");
    const fs::path log = out / "deep-scenario.txt";
    const std::string command = std::string(ZERUZID_VZHOST_PATH) + " run " + scenario.string() + " --out " +
                                (out / "deep").string() + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(ReadText(log), HasSubstr("deep-scenario.json: steps[0].points[0][0][0][0][0] ... "));
    EXPECT_THAT(ReadText(log), HasSubstr("nested more than 2032 arrays and objects deep"));
    EXPECT_FALSE(fs::exists(out / "deep" / "drawing.json"));
}

TEST_F(BadInput, TheDeepestDrawingGoesThroughVzhostAndBackCompactly) {
    const std::string stored = NestedGroups(Document::kMaxNestingDepth);
    WriteText(out / "deep" / "drawing.json", stored);
    ASSERT_EQ(Run("nothing.json", out / "saved", "--open " + (out / "deep" / "drawing.json").string()), 0)
        << console;
    const std::string saved = ReadText(out / "saved" / "drawing.json");
    EXPECT_LT(saved.size(), stored.size() + stored.size() / 4) << "not multiplied by indentation";
    ASSERT_EQ(Run("nothing.json", out / "again", "--open " + (out / "saved" / "drawing.json").string()), 0)
        << console;
    EXPECT_TRUE(ReadText(out / "again" / "drawing.json") == saved);
}

TEST_F(BadInput, CreateObjectMakesObjectsOfTheModulesTypesOnFirstUse) {
    ASSERT_EQ(Run("module-object.json", out / "module"), 0) << console;
    const json drawing = Read(out / "module" / "drawing.json");
    const json& layer = Named(drawing["layers"], "Design Layer-1");
    const json& pipe = Named(layer["objects"], "Pipe-1");
    EXPECT_EQ(pipe["universalName"], "QV_PipeComponent");
    EXPECT_EQ(pipe["objects"][0]["role"], "pathOwner")
        << "an object on a path gets a path, as a host makes it";
    const json& format = Named(drawing["definitions"], "QV_PipeComponent");
    EXPECT_EQ(format["format"]["parametric"], true);
    EXPECT_GT(format["format"]["fields"].size(), 20u) << "the module's parameters";
    EXPECT_EQ(Named(Named(layer["objects"], "Group-1")["objects"], "Duct-1")["universalName"],
              "QV_DuctComponent");

    EXPECT_EQ(Run("nothing.json", out / "reopened", "--open " + (out / "module" / "drawing.json").string()),
              0)
        << console;
}

} // namespace
