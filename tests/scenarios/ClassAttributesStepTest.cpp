// The step set-class: a class's description and attributes, saved with the drawing, kept where a later step
// gives none, refused when out of range; after each edit the module hears "CLAS", as after a user's edit of
// the classes, and regenerates the class legend; each step is one undo event "Set Class", as the host's class
// dialog is, which holds that regeneration.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Runs set-class scenarios through vzhost and checks the results in the saved drawing, the console
// text and the report. A run has to come first, since it fills `console` and writes the two JSON
// files read afterwards. One test covers accepted attributes, the other writes its own small
// scenarios and expects each to fail.
class ClassAttributesStep : public VzhostRun {
protected:
    // Returns a copy, so a test can erase keys from it. An absent class gives a JSON null, on
    // which the later erase by key throws, failing the test.
    static json ClassNamed(const json& drawing, const std::string& name) {
        for (const json& entry : drawing["classes"])
            if (entry["name"] == name)
                return entry;
        return nullptr;
    }
};

TEST_F(ClassAttributesStep, TheAttributesGivenAreSavedAndTheOthersKept) {
    ASSERT_EQ(Run("class-attributes.json", out / "run"), 0) << console;
    const json drawing = Read(out / "run" / "drawing.json");
    json supply = ClassNamed(drawing, "M-Supply air");
    // The comparison below is of the whole object, so an unexpected key fails it too; the marker
    // is taken out because it isn't checked here.
    supply.erase("marker");
    // Colours are saved with 16 bits a channel, each byte times 257: a0 is 160, and 160 × 257 =
    // 41120.
    EXPECT_EQ(supply, json::parse(R"({"name": "M-Supply air", "description": "Supply air", "fill": 2,
                                      "fillFore": [0, 41120, 0], "penFore": [0, 24672, 0], "lineWeight": 14,
                                      "opacity": 60})"));
    json heating = ClassNamed(drawing, "H-Heating flow");
    heating.erase("marker");
    EXPECT_EQ(heating,
              json::parse(R"({"name": "H-Heating flow", "pen": -2, "penFore": [49344, 0, 0], "fill": 0,
                                       "arrowAtEnd": true})"));

    EXPECT_THAT(console, HasSubstr("  class H-Heating flow: pen #c00000, arrowAtEnd true, fillPattern 0, "
                                   "penPattern -2\n"));
    EXPECT_THAT(console, HasSubstr("  class M-Supply air: pen #006000, description \"Supply air\", fillFore "
                                   "\"#00a000\", fillPattern 2, lineWeight 14, opacity 60\n"))
        << "the third step kept what the first set";
    const json report = Read(out / "run" / "report.json");
    // Counted from 0, so this is the fourth step.
    const json& last = report["steps"][3];
    EXPECT_EQ(last["penBack"], "#ffffff") << "every attribute reported";
    EXPECT_EQ(last["opacity"], 60);
    std::vector<std::string> events;
    // Each event becomes its name followed by its nested events as JSON, so one comparison checks
    // count, order and nesting.
    for (const json& event : report["undoEvents"])
        if (event["name"] != "Manage Zeruzid defaults")
            events.push_back(event["name"].get<std::string>() + " " + event["nested"].dump());
    EXPECT_EQ(events, std::vector<std::string>(3, R"(Set Class ["Updating class legends"])"))
        << "the module heard \"CLAS\" after each step, inside the step's event: "
        << report["undoEvents"].dump();
}

TEST_F(ClassAttributesStep, ValuesOutOfRangeAreRefused) {
    struct Case {
        const char* fields;
        const char* message;
    };
    const Case cases[] = {
        {R"("opacity": 101)", "field \"opacity\": expected a whole number from 0 to 100, not 101"},
        {R"("lineWeight": -1)", "field \"lineWeight\": expected a whole number from 0 to 32767, not -1"},
        {R"("fillBack": "white")", "field \"fillBack\": expected a colour \"#rrggbb\", not \"white\""},
        {R"("arrowAtStart": 1)", "field \"arrowAtStart\""},
        {R"("description": 7)", "field \"description\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::filesystem::path scenario = out / "bad-class.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // vzhost reads it; each case overwrites the last.
        std::ofstream(scenario) << R"({"steps": [{"step": "set-class", "class": "Ducts", )" << c.fields
                                << "}]}";
        EXPECT_NE(Vzhost("run " + scenario.string() + " --out " + (out / "bad").string()), 0);
        // The message counts steps from 1, unlike the report's array.
        EXPECT_THAT(console, HasSubstr(std::string("step 1 (set-class): ") + c.message));
    }
}

} // namespace
