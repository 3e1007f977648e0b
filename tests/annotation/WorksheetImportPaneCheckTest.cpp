// A workbook's cell of a plug-in object's parameter is checked as the object's Object-Info pane checks a
// typed value: a number outside the type's limits, a size the material lacks, a family type of no family and
// a symbol the drawing lacks are refused in the review, naming the parameter and what it takes, counted in
// the summary, and nothing is written; a value the pane would take arrives, and reads back alike once the
// drawing is saved and opened again.

#include "WorksheetImportCommandFixture.h"

#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/VWParametricObj.h"
#include "support/DoorInputs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string ManagerText(const char* key) {
    return TXResStr("WorksheetManager", key).GetStdString();
}

class WorksheetImportPaneCheck : public WorksheetImportCommand {
public:
    MCObjectHandle Duct() { return Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200); }
    MCObjectHandle Elbow() {
        return Create(MEP::kDucting, MEP::kElbow, kRightAngle, kRectangularDuct400x200);
    }
    // An elbow of legs of 300 mm with a segment group of 300 mm at its end, which leaves it room to grow to
    // 600 mm; each apart from the objects made before.
    MCObjectHandle ElbowMeetingGroup() {
        fApart += 5000;
        const MCObjectHandle elbow =
            Create(MEP::kDucting, MEP::kElbow, {{0, fApart, 0}, {300, fApart, 0}, {300, fApart + 300, 0}},
                   kRectangularDuct400x200);
        Create(MEP::kDucting, MEP::kSegmentGroup, {{300, fApart + 300, 0}, {300, fApart + 600, 0}},
               kRectangularDuct400x200);
        return elbow;
    }
    double fApart = 0;
    MCObjectHandle Legend() { return sdk.CreateCustomObject("QV_ClassLegend", {0, 0, 0}, 0); }
    MCObjectHandle Placeholder() { return CreatePlaceholder(MEP::kDucting, kAlongX); }

protected:
    void SetUp() override {
        WorksheetImportCommand::SetUp();
        VerifyDisciplineSettings();
    }

    // A workbook of one database of the type's parameter, in the export's layout: one row of the object,
    // the value typed into the parameter's cell; the file's path.
    std::string Typed(MCObjectHandle object, const std::string& parameter, const ImportSheetValue& typed) {
        const std::string type = VWFC::VWObjects::VWParametricObj(object).GetParametricName().GetStdString();
        const std::string formula = "='" + type + "'.'" + parameter + "'";
        Sheet("Objects", {{"No such worksheet"},
                          {"Internal Index", TXString(parameter)},
                          {kKey, TXString(formula)},
                          {},
                          {Index(object), typed}});
        return SaveAs("Typed.xlsx");
    }

    // The review's one row, with the summary's advice after it.
    std::string ImportTyped(MCObjectHandle object, const std::string& parameter,
                            const ImportSheetValue& typed) {
        const std::vector<std::string> shown = ImportAccepted(Typed(object, parameter, typed));
        EXPECT_EQ(shown.size(), 1u);
        return (shown.empty() ? std::string() : shown[0]) + " || " + Summary();
    }

    // The limits of the type's parameter as a refusal states them, in worksheet units, each followed by
    // the unit's mark when it has one.
    static std::string Limits(MCObjectHandle object, const char* parameter, double factor = 1,
                              const char* mark = "") {
        const VWFC::PluginSupport::ParameterLimit* limit = VWFC::PluginSupport::LimitOf(
            VWFC::VWObjects::VWParametricObj(object).GetParametricName(), parameter);
        EXPECT_NE(limit, nullptr) << parameter;
        return limit ? VWFC::PluginSupport::LimitsText(limit->least * factor, limit->greatest * factor,
                                                       {{}, TXString(mark)})
                           .GetStdString()
                     : std::string();
    }
};

struct PaneCase {
    const char* what;
    std::function<MCObjectHandle(WorksheetImportPaneCheck&)> make;
    const char* parameter;
    ImportSheetValue typed;
    std::function<std::string(MCObjectHandle)> refusal; // what the review says; null: the value arrives
    std::string stored = "";                            // the parameter's text once the value arrived
};

TEST_F(WorksheetImportPaneCheck, ACellThePaneWouldRefuseIsRefusedWithWhatItTakesAndCounted) {
    const auto notOffered = [](MCObjectHandle) { return GlobalText("Pane_NotOffered").GetStdString(); };
    const auto limits = [](const char* parameter) {
        return [parameter](MCObjectHandle object) { return Limits(object, parameter); };
    };
    const auto duct = [](WorksheetImportPaneCheck& t) { return t.Duct(); };
    const auto elbowMeetingGroup = [](WorksheetImportPaneCheck& t) { return t.ElbowMeetingGroup(); };
    const auto atMost600 = [](MCObjectHandle) {
        return FillResourceText(GlobalText("Limits_AtMost"),
                                gSDK->MeasureToText(600, EMeasureKind::Dimension))
            .GetStdString();
    };
    const std::vector<PaneCase> cases = {
        {"a duct's width below 0", duct, "Width", "-400", notOffered},
        {"a duct's width of 1e12, typed as a number", duct, "Width", 1e12, notOffered},
        {"a duct's width that is no number", duct, "Width", "abc", notOffered},
        {"a duct's height of 0", duct, "Height", 0, notOffered},
        {"a duct's width of 2500, which its material does not list", duct, "Width", 2500, notOffered},
        {"a family type no family has", duct, "FamilyType", "No such type", notOffered},
        {"a size of the material", duct, "Width", 500, nullptr, "500"},
        {"a legend's bar length of 0", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "BarLength", 0,
         limits("BarLength")},
        {"a legend's row height of -5", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "RowHeight",
         -5, limits("RowHeight")},
        {"a legend's row height of 1e17", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "RowHeight",
         1e17, limits("RowHeight")},
        // A legend's sizes are kept by its control points: written alone, the regeneration took them back.
        {"a legend's row height of 300", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "RowHeight",
         300, nullptr, "300"},
        {"a legend's margin of 80", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "Margin", 80,
         nullptr, "80"},
        {"a legend's bar length of 120", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "BarLength",
         120, nullptr, "120"},
        {"an elbow of a million segments", [](WorksheetImportPaneCheck& t) { return t.Elbow(); },
         "numElbowSegments", 1000000, limits("numElbowSegments")},
        {"an elbow of 8 segments", [](WorksheetImportPaneCheck& t) { return t.Elbow(); }, "numElbowSegments",
         8, nullptr, "8"},
        // A fitting's radius is its path: the pane's room and least radius bound it, and one taken moves the
        // group it meets, or the regeneration took the path's radius back.
        {"an elbow's radius below half its width", [](WorksheetImportPaneCheck& t) { return t.Elbow(); },
         "Radius", 1,
         [](MCObjectHandle) { return FillResourceText(GlobalText("Limits_AtLeast"), "").GetStdString(); }},
        {"an elbow's radius its group leaves no room for", elbowMeetingGroup, "Radius", 601, atMost600},
        {"an elbow's radius of 1e100", elbowMeetingGroup, "Radius", 1e100, atMost600},
        {"an elbow's radius its group makes room for", elbowMeetingGroup, "Radius", 500, nullptr, "500"},
    };
    for (const PaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = c.make(*this);
        ASSERT_NE(object, nullptr);
        const std::string before = Param(object, c.parameter);
        const size_t events = Doc().Journal().Events().size();
        const std::string shown = ImportTyped(object, c.parameter, c.typed);
        if (!c.refusal) {
            EXPECT_EQ(Param(object, c.parameter), c.stored) << shown;
            EXPECT_THAT(shown, Not(HasSubstr("<"))) << "no refusal";
            continue;
        }
        EXPECT_EQ(Param(object, c.parameter), before) << "nothing written";
        EXPECT_THAT(shown, HasSubstr("<" +
                                     VWFC::PluginSupport::ParameterLabel(
                                         VWFC::Tools::CGenericParamProvider(object), c.parameter)
                                         .GetStdString() +
                                     ": " + c.refusal(object)));
        EXPECT_THAT(shown, HasSubstr(ManagerText("Summary_RefusedCells") + " 1 ("));
        EXPECT_EQ(Doc().Journal().Events().size(), events) << "an import that writes nothing leaves no event";
    }
}

// A pump whose symbol is named as one the drawing does not hold would lose its body: the name is refused.
TEST_F(WorksheetImportPaneCheck, ASymbolNameTheDrawingDoesNotHoldIsRefused) {
    Doc().CreateSymbolDefinition("Circulator Pump DN25");
    const MCObjectHandle pump = sdk.CreateCustomObject("QV_MechanicalEquipment", {0, 0, 0}, 0);
    ASSERT_NE(pump, nullptr);
    Set(pump, {{"Symbol", "Circulator Pump DN25"}});
    const std::string shown = ImportTyped(pump, "Symbol", "Circulator Pump DN32");
    EXPECT_EQ(Param(pump, "Symbol"), "Circulator Pump DN25");
    EXPECT_THAT(shown, HasSubstr(ManagerText("Refused_NoSymbol")));
    EXPECT_THAT(shown, HasSubstr(ManagerText("Summary_RefusedCells") + " 1 ("));
}

// The workbook's door to a numeric parameter of each kind, as the walk over the other doors types into it:
// each text either refused, naming the parameter and its limits, with nothing stored, or stored as a finite
// number within the limits that reads back alike from the saved and opened drawing. No plug-in object keeps a
// density among its parameters: the fluids' densities enter through the settings dialogs alone.
TEST_F(WorksheetImportPaneCheck,
       EveryNumberTypedIntoEachKindOfParameterIsRefusedWithItsLimitsOrStoredWithin) {
    struct Kind {
        const char* what;
        std::function<MCObjectHandle(WorksheetImportPaneCheck&)> make;
        const char* parameter;
        double worksheetPerStored; // the worksheet's unit as the parameter's stored unit shows in it
        const char* mark = "";     // the mark of the unit the drawing shows the parameter in
    };
    const Kind kinds[] = {
        {"size", [](WorksheetImportPaneCheck& t) { return t.Legend(); }, "BarLength", 1},
        {"flow, shown in m³/h", [](WorksheetImportPaneCheck& t) { return t.Placeholder(); }, "AdditionalFlow",
         3600 / 1e9, "m³/h"},
        {"count", [](WorksheetImportPaneCheck& t) { return t.Elbow(); }, "numElbowSegments", 1},
        {"ratio", [](WorksheetImportPaneCheck& t) { return t.Placeholder(); }, "FrictionFactor", 1},
    };
    for (const Kind& kind : kinds)
        for (const char* input : kDoorInputs) {
            SCOPED_TRACE(std::string(kind.what) + " typed as " + input);
            const std::optional<double> number = DoorInputNumber(input);
            const ImportSheetValue value = number ? ImportSheetValue(*number) : ImportSheetValue(input);
            const MCObjectHandle object = kind.make(*this);
            ASSERT_NE(object, nullptr);
            const std::string before = Param(object, kind.parameter);
            const std::string shown = ImportTyped(object, kind.parameter, value);
            const std::string after = Param(object, kind.parameter);
            if (shown.find("<") != std::string::npos) {
                EXPECT_EQ(after, before) << "refused: nothing stored";
                EXPECT_THAT(shown,
                            HasSubstr(Limits(object, kind.parameter, kind.worksheetPerStored, kind.mark)))
                    << shown;
                continue;
            }
            const VWFC::PluginSupport::ParameterLimit* limit = VWFC::PluginSupport::LimitOf(
                VWFC::VWObjects::VWParametricObj(object).GetParametricName(), kind.parameter);
            ASSERT_NE(limit, nullptr);
            ExpectStoredWithin(Real(object, kind.parameter), limit->least, limit->greatest);
            Standin::Document reopened;
            reopened.Load(nlohmann::json::parse(Doc().SaveText()));
            HostObject* again = reopened.FindByReferenceNumber(Index(object));
            ASSERT_NE(again, nullptr);
            const HostObject* record = Standin::Document::ParametricRecord(again);
            EXPECT_EQ(
                Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, kind.parameter))
                    .value_or("<none>")
                    .GetStdString(),
                after);
        }
}

} // namespace
