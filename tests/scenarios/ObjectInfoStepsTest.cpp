// vzhost shows the Object-Info pane of an object or of a type's default record, makes the user's edits of
// its rows and writes every row as the user reads it; an edit the pane does not take stops the run.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

using ObjectInfoSteps = VzhostRun;

TEST_F(ObjectInfoSteps, RowsAreChangedAsAUserDoesAndWrittenAsShown) {
    ASSERT_EQ(Run("object-info-steps.json", out / "pane"), 0) << console;
    const json report = Read(out / "pane" / "report.json");
    const json& object = report["steps"][2];
    EXPECT_EQ(object["shown"], "Probe-1");
    EXPECT_EQ(object["settingsMode"], false);
    const json& rows = object["rows"];
    ASSERT_EQ(rows.size(), 3u) << "no row for the internal \"__Version\"";
    EXPECT_EQ(rows[0]["label"], "Flow rate");
    EXPECT_EQ(rows[0]["value"], "2.5");
    EXPECT_EQ(rows[1]["value"], "On a base") << "a pop-up shows the text of its entry";
    EXPECT_EQ(rows[1]["choices"], json::parse(R"([["Inline", "In line"], ["Base", "On a base"]])"));
    EXPECT_EQ(rows[2]["value"], "TRUE");

    const json drawing = Read(out / "pane" / "drawing.json");
    const json& values = Named(drawing["layers"][0]["objects"], "Probe-1")["records"][0]["values"];
    EXPECT_EQ(values["Flow"], "2.5");
    EXPECT_EQ(values["Kind"], "Base") << "the entry's key is stored";
    EXPECT_EQ(values["Insulated"], "TRUE");

    const json& defaults = report["steps"][3];
    EXPECT_EQ(defaults["settingsMode"], true);
    EXPECT_EQ(defaults["rows"][0]["value"], "4");
    EXPECT_EQ(defaults["rows"][1]["value"], "In line") << "the object's edits leave the defaults alone";
    EXPECT_THAT(console, HasSubstr("object info of Probe-1\n  Flow rate: 2.5\n  Kind: On a base\n"));
}

TEST_F(ObjectInfoSteps, AnEntryThatIsNoChoiceStopsTheRunAndNamesTheRow) {
    EXPECT_EQ(Run("object-info-refused.json", out / "bad"), 1);
    EXPECT_THAT(console, HasSubstr("the row \"Kind\" (id 1) did not take the change"));
}

// Asked for, the pane also shows the host's rows of the object's place; a default record has none to show.
TEST_F(ObjectInfoSteps, ThePositionRowsShowTheInsertionPointInDocumentUnits) {
    EXPECT_EQ(Run("object-info-position.json", out / "place"), 1);
    EXPECT_THAT(
        console,
        HasSubstr("object info of Probe-1\n  X: 1500 mm\n  Y: -200 mm\n  Z: 2800 mm\n  Flow rate: 0.5\n"));
    EXPECT_THAT(console, HasSubstr("position: a default record has no place"));
    EXPECT_THAT(console, ::testing::Not(HasSubstr("object info of QV_Probe")));
}

// A point the pane marks prints as the rows do, in the document's unit at its precision, every digit of a
// place far from the origin kept; the report keeps the point in millimetres.
TEST_F(ObjectInfoSteps, AMarkedPointIsShownInTheDocumentsUnitAndPrecision) {
    ASSERT_EQ(Run("object-info-marked.json", out / "marked"), 0) << console;
    EXPECT_THAT(console, HasSubstr("\n  marked 2500001.2345 m, 5800000 m, 0.4 m\n"));
    const json report = Read(out / "marked" / "report.json");
    EXPECT_EQ(report["steps"].back()["markedPoints"], json::parse("[[2500001234.5, 5800000000.0, 400.0]]"));
}

TEST_F(ObjectInfoSteps, ADuctRunTakesANewLengthThroughItsPane) {
    ASSERT_EQ(Run("component-pane.json", out / "duct"), 0) << console;
    const json report = Read(out / "duct" / "report.json");
    const json& shown = report["steps"][1];
    EXPECT_EQ(shown["shown"], "SA-01");
    auto row = [](const json& rows, const std::string& label) {
        for (const json& candidate : rows)
            if (candidate["label"] == label && candidate["visible"] == true)
                return candidate;
        return json();
    };
    EXPECT_EQ(row(shown["rows"], "Length")["value"], "4000 mm") << "the run was cut to the 4 m typed";
    size_t lengthEvents = 0;
    for (const json& event : report["undoEvents"])
        lengthEvents += event["name"] == "Length";
    EXPECT_EQ(lengthEvents, 1u) << "the change is one undo event, named after its row";
    EXPECT_EQ(row(shown["rows"], "Outer width")["value"], "400 mm");
    EXPECT_EQ(row(shown["rows"], "Tool settings"), json()) << "an object shows no tool settings";
    EXPECT_EQ(shown["markedPoints"], json::array());

    const json& defaults = report["steps"][2];
    EXPECT_EQ(defaults["settingsMode"], true);
    EXPECT_EQ(row(defaults["rows"], "Tool settings")["indent"], 0);
    EXPECT_EQ(row(defaults["rows"], "Radius")["indent"], 2);
    EXPECT_EQ(row(defaults["rows"], "Length"), json()) << "the default record has no length";
    EXPECT_THAT(console, HasSubstr("object info of SA-01\n"));
}

} // namespace
