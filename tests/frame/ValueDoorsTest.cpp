// Every door a number enters an object by, walked with the same texts: typed into the Object-Info pane of an
// object or of its type's default record (which the next object takes), set by a script (written, told to
// the update supports, the object regenerated) and found in a drawing file. Each text (below and at 0, far
// beyond any limit, no finite number, no number at all, a number with a unit of another kind) given to a
// field of each kind (a size, a flow, a count, a ratio) is either refused, nothing stored, with an alert
// naming the field and its range when it was a number the host holds; or stored as a finite number within
// the field's row of the limit table, which the drawing holds alike once saved and opened again. A door is
// one row of kDoors and a field one row of kFields: further doors and fields join as rows.

#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "standin/application/UpdateSupports.h"
#include "standin/document/Document.h"
#include "support/DoorInputs.h"
#include "support/DuctFlowsPerHour.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using VWFC::PluginSupport::ParameterLimit;

// A numeric field of an object of a registered type, its row shown and enabled as the object is placed once
// the type's defaults hold the value of the state, if any, that shows it.
// A quantity of a discipline is reported read in the unit the discipline's settings show it in, the number
// found converted too.
struct Field {
    const char* kind;
    const char* type;
    const char* parameter;
    const char* stateParameter = nullptr;
    const char* stateValue = nullptr;
    bool readInDocumentUnit = false;
    bool defaultsRow = true; // shown in the pane of the type's default record
};

const Field kFields[] = {
    {"size", "QV_ClassLegend", "BarLength"},
    {"flow", "QV_PipeComponent", "AdditionalFlow", nullptr, nullptr, true},
    {"count", "QV_Insulation", "NumSegments"},
    {"ratio", "QV_PipeConnector", "LossCoefficient", "LossMethod", "1"}, // a loss given as a coefficient
    // Rows of a pane whose provider stores its parameters' values itself.
    {"whole number", "QV_ElectricalSwitch", "SwitchID", nullptr, nullptr, false, false}, // no default number
    {"device size", "QV_ElectricalDevice", "Height"},
};

// The name the walked object goes by, to be found again in the drawing reopened.
constexpr const char* kWalked = "Walked";

class ValueDoors;

// A way in: it gives the text to the field of the object placed for it and answers the object whose field
// then holds what was taken, null when it refused the text outright. A number outside the field's limits is
// refused with an alert naming the field and its range, or, by a door that reads drawings, taken as the
// nearest limit with a report.
struct Door {
    const char* name;
    MCObjectHandle (ValueDoors::*enter)(MCObjectHandle object, const Field& field, const std::string& typed);
    bool readsWithin = false;
    bool typed = false; // typed by the user, who is told why a text is refused
};

class ValueDoors : public HostFixture {
protected:
    void TearDown() override {
        app.ObjectInfo().Stop();
        HostFixture::TearDown();
    }

    // Placed as the host's point tool places an object, in the field's state.
    MCObjectHandle Place(const Field& field) {
        if (field.stateParameter && gSDK->DefineCustomObject(TXString(field.type), 2))
            VWFC::Tools::CGenericParamProvider(gSDK->GetParametricFormat(TXString(field.type)))
                .SetParamString(field.stateParameter, TXString(field.stateValue));
        gSDK->SupportUndoAndRemove();
        const MCObjectHandle object = gSDK->CreateCustomObject(TXString(field.type), {0, 0, 0}, 0);
        gSDK->EndUndoEvent();
        return object;
    }

    static std::string Stored(MCObjectHandle holder, const Field& field) {
        return VWFC::Tools::CGenericParamProvider(holder).GetParamString(field.parameter).GetStdString();
    }

    // Types the text into the field's row of the pane that `shown` shows; false without such a row.
    bool TypeIntoPane(bool shown, const Field& field, const std::string& typed) {
        if (!shown)
            return false;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
            if (row->IsBound() && row->Parameter() == TXString(field.parameter) && row->Record().fVisible &&
                row->Record().fEnabled) {
                const bool taken = app.ObjectInfo().TypeText(row->Record().fWidgetID, TXString(typed));
                fPaneSaidWhy = !taken && !app.ObjectInfo().RefusedBecause().IsEmpty();
                app.ObjectInfo().Hide();
                return true;
            }
        ADD_FAILURE() << field.type << " shows no row of " << field.parameter;
        app.ObjectInfo().Hide();
        return false;
    }

public:
    // The doors. Each gives the text to the field of the object placed for it and answers the object whose
    // field then holds what was taken; null when the door refused the text outright.
    MCObjectHandle Pane(MCObjectHandle object, const Field& field, const std::string& typed) {
        return TypeIntoPane(app.ObjectInfo().Show(object), field, typed) ? object : nullptr;
    }

    // Typed into the type's default record; the next object placed takes it.
    MCObjectHandle Defaults(MCObjectHandle, const Field& field, const std::string& typed) {
        if (!field.defaultsRow)
            return nullptr;
        if (!TypeIntoPane(app.ObjectInfo().ShowDefaults(TXString(field.type)), field, typed))
            return nullptr;
        return Place(field);
    }

    // Written as a script writes a parameter, which the host stores only when it fits the field's style,
    // told to the update supports, and the object regenerated, all in one undo event.
    MCObjectHandle Script(MCObjectHandle object, const Field& field, const std::string& typed) {
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(object);
        gSDK->SupportUndoAndRemove();
        VWFC::Tools::CGenericParamProvider(object).SetParamString(field.parameter, TXString(typed));
        app.ObjectUpdates().ParametersChanged(object, before);
        gSDK->ResetObject(object);
        gSDK->EndUndoEvent();
        return object;
    }

    // Found in a drawing file: the host opens the drawing only when the text fits the field's style, and the
    // object is then regenerated as it is read.
    MCObjectHandle FileRead(MCObjectHandle object, const Field& field, const std::string& typed) {
        HostObject* record = Standin::Document::ParametricRecord(object);
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field.parameter),
                                         TXString(typed));
        try {
            Standin::Document().Load(nlohmann::json::parse(app.Doc().SaveText()));
        } catch (const std::exception&) {
            return nullptr;
        }
        gSDK->ResetObject(object);
        return object;
    }

protected:
    // The field's text in the drawing saved and opened again.
    std::string Reopened(MCObjectHandle holder, const Field& field) {
        gSDK->SetObjectName(holder, kWalked);
        Standin::Document reopened;
        reopened.Load(nlohmann::json::parse(app.Doc().SaveText()));
        const HostObject* object = reopened.Find(kWalked);
        if (!object)
            return "(no object)";
        const HostObject* record = Standin::Document::ParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, field.parameter))
            .value_or(TXString("(no field)"))
            .GetStdString();
    }

    void Walk(const Door& door, const Field& field, const std::string& typed);

    // Whether the pane refused the last text typed with its reason.
    bool fPaneSaidWhy = false;
};

const Door kDoors[] = {
    {"pane", &ValueDoors::Pane, false, true},
    {"defaults", &ValueDoors::Defaults, false, true},
    {"script", &ValueDoors::Script},
    {"file read", &ValueDoors::FileRead, true},
};

void ValueDoors::Walk(const Door& door, const Field& field, const std::string& typed) {
    const ParameterLimit* limit =
        VWFC::PluginSupport::LimitOf(TXString(field.type), TXString(field.parameter));
    ASSERT_NE(limit, nullptr) << "no row in the limit table";
    const MCObjectHandle object = Place(field);
    ASSERT_NE(object, nullptr);
    const std::string before = Stored(object, field);
    const TXString label =
        VWFC::PluginSupport::ParameterLabel(VWFC::Tools::CGenericParamProvider(object), limit->name);
    const std::string range = VWFC::PluginSupport::LimitsText(limit->least, limit->greatest).GetStdString();
    double number = 0;
    const bool isNumber = gSDK->TextToNumber(TXString(typed), number);
    const bool outside = isNumber && !(number >= limit->least && number <= limit->greatest);
    app.ClearAlerts();
    fPaneSaidWhy = false;
    const MCObjectHandle holder = (this->*door.enter)(object, field, typed);
    const bool toldWhy = fPaneSaidWhy || !app.Alerts().empty();
    if (object != holder)
        gSDK->DeleteObject(object);
    if (!holder)
        return; // refused outright
    const std::string after = Stored(holder, field);
    if (door.typed && !isNumber && after == before)
        EXPECT_TRUE(toldWhy) << "a text that is no number refused without a word";
    if (after != before) {
        double stored = std::numeric_limits<double>::quiet_NaN();
        EXPECT_TRUE(gSDK->TextToNumber(TXString(after), stored)) << "stored " << after;
        ExpectStoredWithin(stored, limit->least, limit->greatest);
        EXPECT_EQ(Reopened(holder, field), after) << "read back otherwise";
    }
    if (outside && door.readsWithin) {
        EXPECT_THAT(ReadingsReported(app),
                    Contains(AllOf(HasSubstr(label.GetStdString() + ": "),
                                   HasSubstr((field.readInDocumentUnit ? "" : typed) + " found"))))
            << "taken within the limits without saying so";
    } else if (outside) {
        EXPECT_EQ(after, before) << "taken outside " << range;
        // Beyond its coordinates the host itself holds no number.
        if (std::abs(number) <= kMaxLegalWorldCoord)
            EXPECT_THAT(RefusalsShown(app), Contains(HasSubstr(label.GetStdString() + ": ")))
                << "refused without saying so";
    }
    gSDK->DeleteObject(holder);
}

TEST_F(ValueDoors, EveryTextThroughEveryDoorIsRefusedWithItsRangeOrStoredWithinItAndReadBack) {
    for (const Door& door : kDoors)
        for (const Field& field : kFields)
            for (const char* typed : kDoorInputs) {
                SCOPED_TRACE(std::string(door.name) + ": " + field.kind + " (" + field.type + " " +
                             field.parameter + ") given \"" + typed + "\"");
                Walk(door, field, typed);
            }
}

// What each door tells of a text it refuses, in the drawing's units (flows in m³/h): a range stated with the
// unit's mark whether the number was typed in the pane in m³/h, written by a script in mm³/s or found in a
// drawing, and a fraction or a text that is no number typed into a row the pane's provider stores itself
// (a switch's number) refused with its reason rather than left unstored without a word.
TEST_F(ValueDoors, EachDoorTellsWhyATextIsRefusedInTheDrawingsUnits) {
    StoreDuctFlowsPerHour();
    using Kind = Standin::AlertRecord::Kind;
    const Field flow{"flow", "QV_DuctComponent", "AdditionalFlow"};
    const Field switchNumber{"whole number", "QV_ElectricalSwitch", "SwitchID"};
    const Field deviceHeight{"device size", "QV_ElectricalDevice", "Height"};
    const struct {
        const char* door;
        const Field& field;
        const char* typed;
        Kind kind;
        const char* title;
        const char* told;
    } cases[] = {
        {"pane", flow, "-1", Kind::Critical, "Alert_ValueOutsideLimits_Title",
         "Additional flow: from 0 m³/h to 1000000 m³/h"},
        {"defaults", flow, "1e7", Kind::Critical, "Alert_ValueOutsideLimits_Title",
         "Additional flow: from 0 m³/h to 1000000 m³/h"},
        {"script", flow, "-1", Kind::Critical, "Alert_ValueOutsideLimits_Title",
         "Additional flow: from 0 m³/h to 1000000 m³/h"},
        {"script", flow, "", Kind::Critical, "Alert_NoNumber_Title",
         "Additional flow: a number is needed, not \"\" (from 0 m³/h to 1000000 m³/h)"},
        {"file read", flow, "-1", Kind::Inform, "Alert_ValueReadWithinLimits_Title",
         "Additional flow: -3.6e-06 m³/h found, taken as 0 m³/h (from 0 m³/h to 1000000 m³/h)"},
        {"pane", switchNumber, "7.5", Kind::Critical, "Alert_NoNumber_Title",
         "Switch number: \"7.5\" is not a whole number"},
        {"pane", switchNumber, "abc", Kind::Critical, "Alert_NoNumber_Title",
         "Switch number: \"abc\" is no number"},
        {"pane", deviceHeight, "abc", Kind::Critical, "Alert_NoNumber_Title", "Height: \"abc\" is no number"},
        {"pane", switchNumber, "1e10", Kind::Critical, "Alert_ValueOutsideLimits_Title",
         "Switch number: from -1 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.door) + ": " + c.field.parameter + " given \"" + c.typed + "\"");
        const Door* door =
            std::ranges::find_if(kDoors, [&c](const Door& d) { return d.name == std::string(c.door); });
        ASSERT_NE(door, std::end(kDoors));
        const MCObjectHandle object = Place(c.field);
        ASSERT_NE(object, nullptr);
        const std::string before = Stored(object, c.field);
        app.ClearAlerts();
        const MCObjectHandle holder = (this->*door->enter)(object, c.field, c.typed);
        ASSERT_NE(holder, nullptr);
        EXPECT_THAT(AlertAdvices(app, c.kind, c.title), ::testing::ElementsAre(c.told));
        if (c.kind == Kind::Critical)
            EXPECT_EQ(Stored(holder, c.field), before) << "nothing stored";
        if (holder != object)
            gSDK->DeleteObject(holder);
        gSDK->DeleteObject(object);
    }
}

// A legend's margin and bar length given in one script step: the control points keep each size within its
// limits, so that the regeneration after the first change does not write the second back from where the
// points stood; one outside its limits is refused with its alert, the other stored.
TEST_F(ValueDoors, TwoLegendSizesGivenInOneStepAreEachStoredOrRefusedWithAWord) {
    const struct {
        const char* margin;
        const char* barLength;
        const char* refused; // the size refused, null for none
    } cases[] = {
        {"20", "300", nullptr},
        {"30", "0", "BarLength"},
        {"-5", "250", "Margin"},
    };
    const Field legend{"size", "QV_ClassLegend", "BarLength"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.margin) + ", " + c.barLength);
        const MCObjectHandle object = Place(legend);
        ASSERT_NE(object, nullptr);
        VWFC::Tools::CGenericParamProvider params(object);
        const double margin = params.GetParamReal("Margin");
        const double barLength = params.GetParamReal("BarLength");
        app.ClearAlerts();
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(object);
        gSDK->SupportUndoAndRemove();
        params.SetParamString("Margin", TXString(c.margin));
        params.SetParamString("BarLength", TXString(c.barLength));
        app.ObjectUpdates().ParametersChanged(object, before);
        gSDK->ResetObject(object);
        gSDK->EndUndoEvent();
        gSDK->ResetObject(object);
        const bool marginRefused = c.refused && std::string(c.refused) == "Margin";
        const bool barRefused = c.refused && std::string(c.refused) == "BarLength";
        EXPECT_NEAR(params.GetParamReal("Margin"), marginRefused ? margin : std::stod(c.margin), 1e-9);
        EXPECT_NEAR(params.GetParamReal("BarLength"), barRefused ? barLength : std::stod(c.barLength), 1e-9);
        if (c.refused) {
            const std::string label = VWFC::PluginSupport::ParameterLabel(params, c.refused).GetStdString();
            EXPECT_THAT(RefusalsShown(app), ::testing::ElementsAre(HasSubstr(label + ": ")));
        } else {
            EXPECT_THAT(RefusalsShown(app), ::testing::IsEmpty());
        }
        gSDK->DeleteObject(object);
    }
}

// A number parameter found empty in a drawing (a pipe's additional flow, a device's height) holds no number:
// it is read as 0 within its limits, written back, and told naming the field, as an empty settings field is,
// rather than read as 0 without a word.
TEST_F(ValueDoors, AnEmptyNumberFoundInADrawingIsToldAndWrittenBack) {
    const Field fields[] = {
        {"flow", "QV_PipeComponent", "AdditionalFlow"},
        {"size", "QV_ElectricalDevice", "Height"},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.parameter);
        const MCObjectHandle object = Place(field);
        ASSERT_NE(object, nullptr);
        app.ClearAlerts();
        const MCObjectHandle holder = FileRead(object, field, "");
        ASSERT_NE(holder, nullptr) << "the host keeps an empty field";
        double stored = -1;
        EXPECT_TRUE(gSDK->TextToNumber(TXString(Stored(holder, field)), stored)) << Stored(holder, field);
        const ParameterLimit* limit =
            VWFC::PluginSupport::LimitOf(TXString(field.type), TXString(field.parameter));
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(stored, std::clamp(0.0, limit->least, limit->greatest));
        const std::string label =
            VWFC::PluginSupport::ParameterLabel(VWFC::Tools::CGenericParamProvider(holder), field.parameter)
                .GetStdString();
        EXPECT_THAT(AlertAdvices(app, Standin::AlertRecord::Kind::Inform, "Alert_ValueReadEmpty_Title"),
                    ::testing::ElementsAre(HasSubstr(label + ": \"\" found")));
        gSDK->DeleteObject(holder);
    }
}

// The host's own row of a whole-number parameter (a lining's segments) refuses a fraction with its reason,
// as it refuses one in a row of its own; nothing is stored.
TEST_F(ValueDoors, AFractionTypedIntoAWholeNumberRowIsRefusedWithTheReason) {
    const Field field{"count", "QV_Lining", "NumSegments"};
    for (const char* typed : {"2.5", "6e-22"}) {
        SCOPED_TRACE(typed);
        const MCObjectHandle object = Place(field);
        ASSERT_NE(object, nullptr);
        const std::string before = Stored(object, field);
        ASSERT_TRUE(app.ObjectInfo().Show(object));
        const Standin::ObjectInfoRow* segments = nullptr;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
            if (row->IsBound() && row->Parameter() == TXString(field.parameter))
                segments = row;
        ASSERT_NE(segments, nullptr);
        EXPECT_FALSE(app.ObjectInfo().TypeText(segments->Record().fWidgetID, typed));
        EXPECT_EQ(app.ObjectInfo().RefusedBecause().GetStdString(),
                  "\"" + std::string(typed) + "\" is not a whole number");
        app.ObjectInfo().Hide();
        EXPECT_EQ(Stored(object, field), before);
    }
}

// A script may write an empty text into a number parameter, which the host keeps as it keeps an empty field:
// stored, the parameter would hold no number at all. It is refused, naming the field and its range.
TEST_F(ValueDoors, AnEmptyTextWrittenByAScriptIntoANumberIsRefusedNamingTheField) {
    const Field fields[] = {
        {"a device's height", "QV_ElectricalDevice", "Height"},
        {"a cable carrier's length", "QV_CablecarrierComponent", "Length"},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.kind);
        const MCObjectHandle object = Place(field);
        ASSERT_NE(object, nullptr);
        const std::string before = Stored(object, field);
        const ParameterLimit* limit =
            VWFC::PluginSupport::LimitOf(TXString(field.type), TXString(field.parameter));
        ASSERT_NE(limit, nullptr);
        app.ClearAlerts();
        Script(object, field, "");
        EXPECT_EQ(Stored(object, field), before);
        const std::string label =
            VWFC::PluginSupport::ParameterLabel(VWFC::Tools::CGenericParamProvider(object), field.parameter)
                .GetStdString();
        EXPECT_THAT(
            AlertAdvices(app, Standin::AlertRecord::Kind::Critical, "Alert_NoNumber_Title"),
            ::testing::ElementsAre(HasSubstr(
                label + ": " + FillResourceText(GlobalText("Limits_NoNumber"), "").GetStdString() + " (" +
                VWFC::PluginSupport::LimitsText(limit->least, limit->greatest).GetStdString() + ")")));
    }
}

} // namespace
