// vzhost under bad input: each case ends with its documented exit status and a message that names the file
// and place, the option, or the step, the field and what was expected, quoting at most an excerpt of a bad
// value; nothing the user keeps is changed. A step that fails still writes the report of the steps done, the
// failing step and the alerts shown, and saves no drawing.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <map>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// Adds a snapshot helper to what the tests take from VzhostRun: the folder `out` for their files,
// and `console`, which they read after each run for what it printed. The tests judge vzhost from
// outside, by exit status, console text and the files left on disk.
class ScenarioInput : public VzhostRun {
protected:
    // Every file below the folder with its text.
    static std::map<fs::path, std::string> Files(const fs::path& folder) {
        // Keyed by path in a sorted map, because a directory walk gives no promised order. Two
        // snapshots of one folder therefore compare equal exactly when the same files hold the
        // same text. The keys include the folder's own path, so snapshots of two different folders
        // never match unless both are empty.
        std::map<fs::path, std::string> files;
        // The walk throws when the folder does not exist, so the caller creates it first. Folders
        // get no entry of their own and count only through the files in them: the folder named
        // drawing.json in the first test adds nothing to the map, while a file written into it
        // would.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[entry.path()] = ReadText(entry.path());
        return files;
    }
};

// One table drives the whole test: the stored files are laid out once and snapshotted, then each
// row runs vzhost and is checked for status, message and an unchanged snapshot. A new kind of bad
// input needs a new row and, where it relies on a file or folder, an entry in the set-up.
TEST_F(ScenarioInput, EndsWithItsExitStatusAndAMessageAUserCanActOnAndChangesNoStoredFile) {
    // Stands for what the user keeps, and is the only folder the snapshot covers. The scenario
    // files and the run's output folder lie beside it under `out`, so rewriting them between rows
    // does not count as a change.
    const fs::path stored = out / "stored";
    WriteText(stored / "drawing.json", R"({"a user's": "drawing"})");
    // Serves two rows: once as the --out path itself, and once as the parent in afile/below, where
    // the message has to name the file that is in the way and not the path that was given.
    WriteText(stored / "afile", "a file");
    // The last component is created as a folder too, so the name under which a run saves its
    // drawing is already taken by something that cannot be written as a file. The next line does
    // the same for model.svg.
    fs::create_directories(stored / "drawing-folder" / "drawing.json");
    fs::create_directories(stored / "model-folder" / "model.svg");
    // Given once as the scenario and once to --open, to show that a folder is refused in both
    // places, each with its own wording.
    fs::create_directories(stored / "scenario-folder");
    // A valid scenario for the rows whose mistake is on the command line. With nothing wrong in
    // the scenario, the status and message can only come from the option, path or command under
    // test.
    const std::string good = (out / "good.json").string();
    WriteText(good, R"({"steps": [{"step": "list-registered", "group": "tools"}]})");
    // The byte 0xFF occurs in no UTF-8 text. The expected message shows EF BF BD in its place, the
    // encoding of the replacement character U+FFFD, so the message itself stays valid UTF-8. The
    // full stop also ends the hex escape, which would otherwise take in any hex digits that
    // followed.
    const std::string nonUtf8 = (out / "bad\xff.json").string();
    // The file exists and holds a scenario that parses, so the row fails because of the name and
    // not because of a missing or broken file.
    WriteText(nonUtf8, R"({"steps": []})");
    // Starts with a space because the rows append it straight after a path. Rows that test --out
    // itself leave it off and give their own.
    const std::string run = " --out " + (out / "run").string();
    // Long enough that a message quoting it whole is easy to tell from one quoting an excerpt. The
    // expected excerpts are 40 characters before the ellipsis, opening marks included: a quote and
    // 39 x for a text, a bracket, a quote and 38 x for an array holding that text.
    const std::string longValue(500, 'x');

    struct Case {
        const char* what;
        std::string scenario; // written to case.json when not empty
        std::string arguments;
        // In the rows below, 2 goes with a mistake on the command line (an option, a path given
        // there, a command, a help topic) and 1 with a mistake inside the scenario, even when that
        // is a path, as with the missing drawing of a document.
        int status;
        std::string message;
    };
    // One file, rewritten by each row that has a scenario text. It must be set before the table,
    // whose arguments and messages are built from it.
    const std::string scenario = (out / "case.json").string();
    // Steps are numbered from 1, array elements from 0. Several rows pass each single check and
    // fail on the result: the first move by 1e100 lands on the limit and is allowed, the second
    // would reach 2e100, so step 3 is named. The drop goes from -1e100 to 1e100, a shift of 2e100.
    // The half turn about 1e100 would carry the end at -1e100 to 3e100. Likewise 1e308 is a
    // double, but 1e308 km is 1e314 mm and no longer one.
    const Case cases[] = {
        {"a number beyond the range of a double",
         R"({"steps": [{"step": "answer-questions", "answers": [1e400]}]})", "run " + scenario + run, 1,
         scenario + ": steps[0].answers[0]: the number 1e400 is beyond the range of numbers"},
        {"not JSON", "{\"steps\": [\n  {\"step\": nope}]}", "run " + scenario + run, 1,
         scenario + ": not JSON: parse error at line 2, column 13"},
        {"--out is a file", "", "run " + good + " --out " + (stored / "afile").string(), 2,
         "--out " + (stored / "afile").string() + " is a file, not a folder"},
        {"--out below a file", "", "run " + good + " --out " + (stored / "afile" / "below").string(), 2,
         "lies below the file " + (stored / "afile").string()},
        {"--out whose drawing.json is a folder", "",
         "run " + good + " --out " + (stored / "drawing-folder").string(), 2,
         (stored / "drawing-folder" / "drawing.json").string() + " is a folder, not a file"},
        {"--out whose model.svg is a folder", "",
         "run " + good + " --out " + (stored / "model-folder").string(), 2,
         (stored / "model-folder" / "model.svg").string() + " is a folder, not a file"},
        {"a scenario path that is a folder", "", "run " + (stored / "scenario-folder").string() + run, 2,
         "the scenario " + (stored / "scenario-folder").string() + " is a folder, not a file"},
        {"a scenario path that is not UTF-8", "", "run '" + nonUtf8 + "'" + run, 2,
         "the scenario path " + (out / "bad\xEF\xBF\xBD.json").string() + " is not valid UTF-8"},
        {"a root path that is not UTF-8", "",
         "run " + good + run + " --root '" + (out / "root\xfe").string() + "'", 2,
         "the --root path " + (out / "root\xEF\xBF\xBD").string() + " is not valid UTF-8"},
        {"an option without its value", "", "run " + good + " --open", 2, "--open needs a value"},
        {"an unknown option, named with the nearest", "", "run " + good + " --outt " + (out / "run").string(),
         2, "unknown option --outt; did you mean \"--out\"?"},
        {"an unknown command", "", "runn " + good, 2, "unknown command runn; did you mean \"run\"?"},
        {"a second scenario", "", "run " + good + " " + good + run, 2, "a second scenario " + good},
        {"help of an unknown step", "", "help too", 2, "unknown step \"too\"; did you mean \"tool\"?"},
        {"a document whose drawing is missing", R"({"document": {"open": "missing.vwx"}, "steps": []})",
         "run " + scenario + run, 1,
         "the drawing to open " + (out / "missing.vwx").string() +
             " (the scenario's document) does not exist"},
        {"a document's drawing that is no path", R"({"document": {"open": 5}, "steps": []})",
         "run " + scenario + run, 1, "document: field \"open\": expected a text, not 5"},
        {"a typo in an object's name",
         R"({"steps": [{"step": "create-object", "kind": 2, "name": "Line-1"},
                       {"step": "create-object", "kind": 2, "name": "Line-2"},
                       {"step": "select", "objects": ["Lin-1"]}]})",
         "run " + scenario + run, 1,
         "step 3 (select): objects: no object named \"Lin-1\"; the drawing's named objects are \"Line-1\" "
         "and "
         "\"Line-2\""},
        {"a typo in a record format's name",
         R"({"steps": [{"step": "create-object", "kind": 2, "name": "Line-1"},
                       {"step": "create-record-format", "name": "Asset", "fields": [{"name": "Tag"}]},
                       {"step": "attach-record", "object": "Line-1", "format": "Aset"}]})",
         "run " + scenario + run, 1,
         "format: no object named \"Aset\"; the drawing's record formats are \"Asset\""},
        {"a select of a connector in an equipment's profile group",
         R"({"steps": [{"step": "create-object", "universalName": "QV_MechanicalEquipment", "name": "Pump-1"},
                       {"step": "create-object", "universalName": "QV_PipeConnector", "name": "Outlet-1",
                        "profileOf": "Pump-1"},
                       {"step": "select", "objects": ["Outlet-1"]}]})",
         "run " + scenario + run, 1,
         "step 3 (select): objects: \"Outlet-1\" lies in the profile group of \"Pump-1\", where no selection "
         "reaches it; the object on a layer that holds it is \"Pump-1\""},
        {"a drawing to open that is a folder", "",
         "run " + good + run + " --open " + (stored / "scenario-folder").string(), 2,
         "--open " + (stored / "scenario-folder").string() + " is a folder, not a drawing file"},
        {"an integer given as a float", R"({"steps": [{"step": "answer-questions", "answers": [0, 1e10]}]})",
         "run " + scenario + run, 1,
         "step 1 (answer-questions): field \"answers[1]\": expected a whole number from -32768 to 32767, not "
         "10000000000.0"},
        {"a 16-bit integer out of range",
         R"({"steps": [{"step": "create-record-format", "name": "R", "wrapMode": 70000}]})",
         "run " + scenario + run, 1,
         "step 1 (create-record-format): field \"wrapMode\": expected a whole number from -32768 to 32767, "
         "not 70000"},
        {"a fraction for a whole number",
         R"({"steps": [{"step": "send-notification", "code": "PObj", "data": 2.5}]})",
         "run " + scenario + run, 1,
         "field \"data\": expected a whole number from -9223372036854775808 to 9223372036854775807, not 2.5"},
        {"a negative mode-bar group",
         R"({"steps": [{"step": "tool", "tool": "qf_DuctComponent Tool", "mode": [{"group": -1}]}]})",
         "run " + scenario + run, 1,
         "step 1 (tool): mode[0]: field \"group\": expected a whole number from 0 to 65535, not -1"},
        {"points that are no array",
         R"({"steps": [{"step": "tool", "tool": "qf_DuctComponent Tool", "runs": [{"points": 5}]}]})",
         "run " + scenario + run, 1,
         "step 1 (tool): runs[0]: field \"points\": expected an array of points, not 5"},
        {"a point that is no point",
         R"({"steps": [{"step": "create-object", "kind": 2, "points": [[0, 0], [1, "a"]]}]})",
         "run " + scenario + run, 1,
         "step 1 (create-object): field \"points[1]\": expected a point [x, y] or [x, y, z], not [1,\"a\"]"},
        {"an extrusion of two points",
         R"({"steps": [{"step": "create-object", "kind": 24, "points": [[0, 0], [1, 0]], "height": 5}]})",
         "run " + scenario + run, 1,
         "step 1 (create-object): points: an extrusion's outline needs at least 3 points"},
        {"an extrusion without height",
         R"({"steps": [{"step": "create-object", "kind": 24, "points": [[0, 0], [1, 0], [0, 1]], "height": 0}]})",
         "run " + scenario + run, 1,
         "step 1 (create-object): height: an extrusion needs a height above 0, not 0"},
        {"an extrusion without points", R"({"steps": [{"step": "create-object", "kind": 24, "height": 5}]})",
         "run " + scenario + run, 1, "step 1 (create-object): field \"points\": missing"},
        {"a direction beside a rotation",
         R"({"steps": [{"step": "create-object", "kind": 9, "direction": [1, 0, 0], "rotation": 90}]})",
         "run " + scenario + run, 1,
         "step 1 (create-object): direction: give either a direction or a rotation, not both"},
        {"a direction of length 0",
         R"({"steps": [{"step": "create-object", "kind": 9, "direction": [0, 0, 0]}]})",
         "run " + scenario + run, 1,
         "step 1 (create-object): direction: expected a direction, not the zero vector"},
        {"an unknown step", R"({"steps": [{"step": ")" + longValue + R"("}]})", "run " + scenario + run, 1,
         "step 1: unknown step \"" + std::string(39, 'x') + "…"},
        {"a layer scale of 0", R"({"steps": [{"step": "set-layer", "layer": "Plan", "scale": 0}]})",
         "run " + scenario + run, 1,
         "step 1 (set-layer): field \"scale\": expected a scale's denominator above 0 (50 for 1:50), not 0"},
        {"a pen colour that is no colour",
         R"({"steps": [{"step": "set-class", "class": "Power", "penFore": "red"}]})", "run " + scenario + run,
         1, "step 1 (set-class): field \"penFore\": expected a colour \"#rrggbb\", not \"red\""},
        {"a missing field", R"({"steps": [{"step": "select"}]})", "run " + scenario + run, 1,
         "step 1 (select): field \"objects\": missing"},
        {"a bad property of the document", R"({"document": {"answers": [1e10]}, "steps": []})",
         "run " + scenario + run, 1,
         "document: field \"answers[0]\": expected a whole number from -32768 to 32767, not 10000000000.0"},
        {"a long name of no object",
         R"({"steps": [{"step": "select", "objects": [")" + longValue + R"("]}]})", "run " + scenario + run,
         1, "step 1 (select): objects: no object named \"" + std::string(39, 'x') + "…"},
        {"a long bad value", R"({"steps": [{"step": "run-menu-command", "name": [")" + longValue + R"("]}]})",
         "run " + scenario + run, 1,
         "step 1 (run-menu-command): field \"name\": expected a text, not [\"" + std::string(38, 'x') + "…"},
        {"more names than a run made",
         R"({"steps": [{"step": "tool", "tool": "qf_DuctComponent Tool",
                        "runs": [{"points": [[0, 0], [1000, 0]], "cancel": true, "names": ["Main-1"]}]}]})",
         "run " + scenario + run, 1,
         "step 1 (tool): runs[0]: names: 1 names for the 0 objects the run created"},
        {"a script call of a routine no library registers",
         R"({"steps": [{"step": "script", "routine": "QV_Nowhere", "arguments": {"Index": 1}}]})",
         "run " + scenario + run, 1,
         "step 1 (script): the host refused the call: no script routine \"QV_Nowhere\" is registered"},
        {"a script argument that is no script value",
         R"({"steps": [{"step": "script", "routine": "QV_Nowhere", "arguments": {"Index": [1]}}]})",
         "run " + scenario + run, 1,
         "step 1 (script): arguments.Index: [1] is no script value (a whole number, true or false, a text or "
         "null)"},
        {"a measure with a mark of another kind",
         R"({"steps": [
              {"step": "define-parametric-type", "universalName": "QV_Probe",
               "parameters": [{"name": "Length", "style": 7, "default": "100"}]},
              {"step": "create-object", "universalName": "QV_Probe", "name": "Probe-1"},
              {"step": "object-info", "object": "Probe-1", "changes": [{"parameter": "Length", "text": "5 kg"}]}]})",
         "run " + scenario + run, 1,
         "step 3 (object-info): changes[0]: the row \"Length\" (id 1) refused \"5 kg\": \"kg\" is no unit of "
         "length"},
        {"a measure beyond the doubles",
         R"({"steps": [
              {"step": "define-parametric-type", "universalName": "QV_Probe",
               "parameters": [{"name": "Length", "style": 7, "default": "100"}]},
              {"step": "create-object", "universalName": "QV_Probe", "name": "Probe-1"},
              {"step": "object-info", "object": "Probe-1", "changes": [{"parameter": "Length", "text": "1e308 km"}]}]})",
         "run " + scenario + run, 1,
         "step 3 (object-info): changes[0]: the row \"Length\" (id 1) refused \"1e308 km\": \"1e308 km\" "
         "exceeds "
         "the largest length"},
        {"a value of a pop-up parameter outside its choices",
         R"({"steps": [
              {"step": "define-parametric-type", "universalName": "QV_Probe",
               "parameters": [{"name": "Shape", "style": 8, "default": "0", "choices": ["0", "1", "2"]}]},
              {"step": "create-object", "universalName": "QV_Probe", "name": "Probe-1"},
              {"step": "set-parameters", "object": "Probe-1", "values": {"Shape": "9"}}]})",
         "run " + scenario + run, 1,
         "step 3 (set-parameters): values: \"Shape\" of object \"Probe-1\" is one of 0, 1, 2, not \"9\""},
        {"a flow direction outside a connector's choices",
         R"({"steps": [
              {"step": "tool", "tool": "qf_PipeConnector Tool", "runs": [{"points": [[0, 0, 0]], "names": ["C-1"]}]},
              {"step": "set-parameters", "object": "C-1", "values": {"FlowDirection": "7"}}]})",
         "run " + scenario + run, 1,
         "step 2 (set-parameters): values: \"FlowDirection\" of object \"C-1\" is one of 0"},
        {"a default size the material does not list",
         R"({"steps": [
              {"step": "set-defaults", "discipline": "duct",
               "values": {"Material": "Galvanised rectangular duct", "Shape": "1", "Width": "2500", "Height": "200"}}]})",
         "run " + scenario + run, 1,
         "step 1 (set-defaults): values: \"Width\" of the defaults of \"QV_DuctComponent\" refused \"2500\": "
         "not "
         "one of the values its pane offers (150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200, 1400, 1600, "
         "1800, 2000)"},
        {"a default number outside its limits",
         R"({"steps": [{"step": "set-defaults", "discipline": "duct", "values": {"TaperAngle": 200}}]})",
         "run " + scenario + run, 1,
         "step 1 (set-defaults): values: \"TaperAngle\" of the defaults of \"QV_DuctComponent\" refused "
         "\"200\": "
         "The value was not stored: it lies outside the limits of the parameter."},
        {"a connector's radius below 0",
         R"({"steps": [
              {"step": "tool", "tool": "qf_PipeConnector Tool", "runs": [{"points": [[0, 0, 0]], "names": ["C-1"]}]},
              {"step": "set-parameters", "object": "C-1", "values": {"Radius": "-5"}}]})",
         "run " + scenario + run, 1,
         "step 2 (set-parameters): values: \"Radius\" of object \"C-1\" refused \"-5\" and keeps"},
        {"a drag to 1e308",
         R"({"steps": [{"step": "create-object", "kind": 2, "name": "Line-1", "points": [[0, 0], [4000, 0]]},
                       {"step": "drag", "object": "Line-1", "from": [2000, 0], "to": [1e308, 0]}]})",
         "run " + scenario + run, 1,
         "step 2 (drag): field \"to[0]\": 1e+308 lies past the drawing's limits (every coordinate from "
         "-1e100 to 1e100 mm)"},
        {"a tool's click past the drawing's limits",
         R"({"steps": [{"step": "tool", "tool": "qf_DuctComponent Tool",
                        "runs": [{"points": [[0, 0], [0, -2e100]]}]}]})",
         "run " + scenario + run, 1,
         "step 1 (tool): runs[0]: field \"points[1][1]\": -2e+100 lies past the drawing's limits"},
        {"a user origin past the drawing's limits", R"({"steps": [{"step": "set-user-origin", "x": 1e101}]})",
         "run " + scenario + run, 1,
         "step 1 (set-user-origin): field \"x\": 1e+101 lies past the drawing's limits"},
        {"a move that would put an object past the drawing's limits",
         R"({"steps": [{"step": "create-object", "kind": 2, "name": "Line-1", "points": [[0, 0], [4000, 0]]},
                       {"step": "move", "objects": ["Line-1"], "by": [1e100, 0]},
                       {"step": "move", "objects": ["Line-1"], "by": [1e100, 0]}]})",
         "run " + scenario + run, 1,
         "step 3 (move): field \"by\": the host refused the move, which would put \"Line-1\" past the "
         "drawing's limits (every coordinate from -1e100 to 1e100 mm); nothing moved"},
        {"a drop that would put an object past the drawing's limits",
         R"({"steps": [{"step": "create-object", "kind": 2, "name": "Line-1", "points": [[0, 0], [4000, 0]]},
                       {"step": "drag", "object": "Line-1", "from": [-1e100, 0], "to": [1e100, 0]}]})",
         "run " + scenario + run, 1,
         "step 2 (drag): field \"to\": the host refused the drop, which would put \"Line-1\" past the "
         "drawing's limits"},
        {"a turn that would put an object past the drawing's limits",
         R"({"steps": [{"step": "create-object", "kind": 2, "name": "Line-1", "points": [[-1e100, 0], [0, 0]]},
                       {"step": "rotate", "objects": ["Line-1"], "angle": 180, "centre": [1e100, 0]}]})",
         "run " + scenario + run, 1,
         "step 2 (rotate): field \"centre\": the host refused the turn, which would put \"Line-1\" past the "
         "drawing's limits"},
        {"a value taken that the change expects refused",
         R"({"steps": [
              {"step": "define-parametric-type", "universalName": "QV_Probe",
               "parameters": [{"name": "Length", "style": 7, "default": "100"}]},
              {"step": "create-object", "universalName": "QV_Probe", "name": "Probe-1"},
              {"step": "object-info", "object": "Probe-1",
               "changes": [{"parameter": "Length", "text": "250", "expect": "refused"}]}]})",
         "run " + scenario + run, 1,
         "step 3 (object-info): changes[0]: the row \"Length\" (id 1) took \"250\", which the change expects "
         "refused"},
        {"a script's value stored that the step expects refused",
         R"({"steps": [
              {"step": "define-parametric-type", "universalName": "QV_Probe",
               "parameters": [{"name": "Length", "style": 7, "default": "100"}]},
              {"step": "create-object", "universalName": "QV_Probe", "name": "Probe-1"},
              {"step": "set-parameters", "object": "Probe-1", "values": {"Length": 250}, "expect": "refused"}]})",
         "run " + scenario + run, 1,
         "step 3 (set-parameters): values: \"Probe-1\" stored every value (\"Length\" 250), which the step "
         "expects refused"},
    };
    // Taken once, after the set-up and before the first run. Every row is compared with this same
    // state, so a row that changed a file would make the rows after it fail as well; the first
    // failing row is the one to look at.
    const auto before = Files(stored);
    // The checks in the loop are EXPECT and not ASSERT, so one failing row does not hide the
    // results of the others.
    for (const Case& c : cases) {
        // Adds the row's description to any failure until the end of this pass; without it the
        // failures of all rows would point to the same few lines.
        SCOPED_TRACE(c.what);
        // A row without a scenario text leaves the case.json of an earlier row in place. That does
        // no harm, since those rows name another scenario or none.
        if (!c.scenario.empty())
            WriteText(scenario, c.scenario);
        // The run happens inside this check, and the checks below read the console it leaves, so
        // it has to come first.
        EXPECT_EQ(Vzhost(c.arguments), c.status) << console;
        // An exit status of 1 or 2 could also come from something other than vzhost's own handling
        // of the input; the prefix ties the failure to a message it wrote.
        EXPECT_THAT(console, HasSubstr("vzhost: ")) << "the message comes from vzhost";
        // Looks for a part, because some rows leave the rest open. The fraction row starts at the
        // field and omits the step, and the flow direction row stops at "is one of 0", so the
        // connector's further choices can change without touching this test.
        EXPECT_THAT(console, HasSubstr(c.message));
        // The JSON library starts the text of its exceptions with this word. Finding it would mean
        // that a library exception reached the user as it was, in place of a message that names
        // the place in the scenario.
        EXPECT_THAT(console, Not(HasSubstr("json.exception")));
        // Matters for the three rows that put the long value in a step name, an object name and an
        // array; for the others it holds trivially.
        EXPECT_THAT(console, Not(HasSubstr(longValue)));
        // Compares paths and contents, so an added, removed, renamed or rewritten file shows. In
        // model-folder only model.svg is blocked, so a run that wrote its drawing before noticing
        // this would leave a new drawing.json there and fail here.
        EXPECT_EQ(Files(stored), before) << "no stored file changed";
    }
}

// A misspelt field of the scenario or its document would be ignored, and the run go on in a new drawing in
// inches or with no steps: each is refused before the host starts, named with the field meant, and the run
// writes nothing.
TEST_F(ScenarioInput, AMisspeltFieldOfTheScenarioOrItsDocumentStopsTheRunNamingTheFieldMeant) {
    // Plain literals suffice here, since no row's message contains a path; the check adds the
    // scenario's path in front.
    struct Case {
        const char* scenario;
        const char* message;
    };
    // Three rows misspell a field of the scenario itself and five a field of its document, whose
    // messages carry the prefix "document: ". The slips differ in kind: a letter left out
    // (descripton), two swapped (opne), one replaced (stepz), and one in the wrong case
    // (lengthunit), which shows that field names are matched by case.
    const Case cases[] = {
        {R"({"descripton": "a run", "steps": []})",
         R"(unknown field "descripton"; did you mean "description"?)"},
        {R"({"documnet": {"file": "/projects/Office.vwx"}, "steps": []})",
         R"(unknown field "documnet"; did you mean "document"?)"},
        {R"({"stepz": [{"step": "list-registered"}]})", R"(unknown field "stepz"; did you mean "steps"?)"},
        {R"({"document": {"answer": [0]}, "steps": []})",
         R"(document: unknown field "answer"; did you mean "answers"?)"},
        {R"({"document": {"drawingHeadr": false}, "steps": []})",
         R"(document: unknown field "drawingHeadr"; did you mean "drawingHeader"?)"},
        {R"({"document": {"fiel": "/projects/Office.vwx"}, "steps": []})",
         R"(document: unknown field "fiel"; did you mean "file"?)"},
        {R"({"document": {"lengthunit": "m"}, "steps": []})",
         R"(document: unknown field "lengthunit"; did you mean "lengthUnit"?)"},
        {R"({"document": {"opne": "drawing.json"}, "steps": []})",
         R"(document: unknown field "opne"; did you mean "open"?)"},
    };
    const fs::path scenario = out / "misspelt.json";
    // Only named here, never created by the test. All rows share it, which works because each run
    // must leave it absent; a row that created it would make the later rows fail too.
    const fs::path run = out / "run";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        WriteText(scenario, c.scenario);
        // The command line is correct and the mistake lies in the scenario, hence 1 and not 2.
        EXPECT_EQ(Vzhost("run " + scenario.string() + " --out " + run.string()), 1) << console;
        // Stricter than the check in the table above: the text runs from the prefix to the line's
        // end, so the message must have exactly this wording, with nothing between path and field
        // and nothing after the suggestion.
        EXPECT_THAT(console, HasSubstr("vzhost: " + scenario.string() + ": " + c.message + "\n"));
        EXPECT_THAT(console, Not(HasSubstr("vzhost: wrote")));
        // Tests the folder and not the files in it: the fields have to be checked before the
        // output folder is made, not merely before the first file is written.
        EXPECT_FALSE(fs::exists(run)) << "nothing written";
    }
}

// Unlike the first test, the run gets past its start and fails midway, with steps already done and
// an alert already shown. The report must keep all of that, while the drawing, changed by then,
// must not reach the disk.
TEST_F(ScenarioInput, AFailingStepReportsTheStepsDoneItselfAndTheAlertsAndSavesNoDrawing) {
    // This time the folder is itself the --out of the run, so its drawing.json is the very file a
    // successful run would save to.
    const fs::path stored = out / "stored";
    // Kept in a variable because the same text is compared after the run.
    const std::string drawing = R"({"a user's": "drawing"})";
    WriteText(stored / "drawing.json", drawing);
    const fs::path scenario = out / "failing.json";
    // Steps 1 and 2 succeed. Step 3 fails because nothing named Ghost was created. Step 4 is one
    // that would succeed, so a run that went on past the failure would show it in the report. The
    // answer 0 is for the question asked while the document opens.
    WriteText(scenario, R"({"document": {"file": "/projects/Office.vwx", "answers": [0]},
                        "steps": [{"step": "create-record-format", "name": "Asset"},
                                  {"step": "list-registered", "group": "tools"},
                                  {"step": "select", "objects": ["Ghost"]},
                                  {"step": "list-registered"}]})");

    // An ASSERT, since the checks below read what a run that failed in this way leaves behind.
    ASSERT_EQ(Vzhost("run " + scenario.string() + " --out " + stored.string()), 1) << console;
    EXPECT_EQ(ReadText(stored / "drawing.json"), drawing) << "the drawing is saved over nothing";
    // Neither picture was there before the run, so finding one would mean this run drew it. The
    // report is the one output expected of a failed run.
    EXPECT_FALSE(fs::exists(stored / "plan.svg"));
    EXPECT_FALSE(fs::exists(stored / "model.svg"));
    const json report = Read(stored / "report.json");
    // Must stop the test on a mismatch, because indexing a constant JSON array past its end is
    // undefined. The count is 2 because the failed step is listed under "failed" alone and the
    // step after it was not run.
    ASSERT_EQ(report["steps"].size(), 2u) << "the steps done";
    EXPECT_EQ(report["steps"][1]["step"], "list-registered");
    // The number counts from 1, so the third step is 3. The whole object is compared, so a further
    // field would fail too. The message says the drawing has no named objects although step 1 made
    // the format Asset: record formats are not counted among them.
    EXPECT_EQ(report["failed"],
              (json{{"number", 3},
                    {"step", "select"},
                    {"message", "objects: no object named \"Ghost\"; the drawing has no named objects"}}));
    ASSERT_EQ(report["alerts"].size(), 1u) << "the question the opening asked";
    EXPECT_EQ(report["alerts"][0]["kind"], "question");
    // The console puts the step's number and name in front of the message; the report keeps the
    // same three things in separate fields.
    EXPECT_THAT(console, HasSubstr("step 3 (select): objects: no object named \"Ghost\""));
    EXPECT_THAT(console, HasSubstr("(the drawing was not saved)"));
}

TEST_F(ScenarioInput, AlertsAndQuestionsPrintOnTheConsoleAsTheyHappen) {
    const fs::path notified = Played(kTestScenarios + "notification-steps.json");
    // An empty path would make the next line look for report.json in the current directory and
    // fail there with a less telling error.
    ASSERT_FALSE(notified.empty());
    const json report = Read(notified / "report.json");
    ASSERT_EQ(report["alerts"].size(), 1u);
    // Built from the report's own text and advice, so the test requires console and report to
    // agree without repeating the wording. The explicit conversion gives the bare text and throws
    // if the field is not a text; the closing line break makes sure nothing follows the button's
    // number.
    const std::string line = "alert question: \"" + report["alerts"][0]["text"].get<std::string>() + "\" (" +
                             report["alerts"][0]["advice"].get<std::string>() + ") closed with button 0\n";
    const size_t shown = console.find(line);
    // A missing line gives npos, the largest size_t, which would turn the comparison below into a
    // puzzling failure. Stopping here prints the console instead.
    ASSERT_NE(shown, std::string::npos) << console;
    // Offsets in the console text stand for order in time: the smaller one was printed first.
    EXPECT_LT(shown, console.find("double-clicked")) << "printed when the document opened, before the steps";
}

} // namespace
