// The step that shows the Object-Info pane of an object (or of a parametric type's default record) as a user
// sees it, makes the user's edits of its rows in order, and writes every row; the pane is hidden at the end.
//
//   {"step": "object-info", "object": "Duct-1",
//    "changes": [{"parameter": "Width", "text": "300"}, {"row": "Shape", "choose": "Oval"},
//                {"row": "Round", "tick": true}, {"id": 68, "press": 5}]}
//   {"step": "object-info", "defaults": "QV_DuctComponent", "changes": [...]}
//
// A change names its row by label ("row", letter case ignored, a visible row first), by the parameter it is
// bound to ("parameter", letter case ignored) or by widget id ("id"), and says what the user does: types a
// text ("text"), chooses a pop-up entry by its text or key ("choose"), ticks or clears a check box ("tick")
// or presses a button or a part of a selector ("press", the part's code). A change that the pane does not
// take stops the run, unless it is marked "expect": "refused": it must then be refused (by the pane, or with
// an alert), and the refusal is printed. The report lists the points the pane marked in the drawing
// ("markedPoints", [x, y, z] each, e.g. the end of a junction's active leg); the console shows them in the
// drawing's coordinates as dimension texts, at the document's unit and precision. With "position": true the
// step also shows the host's own rows of the object's place, X, Y and Z of its insertion point, as the pane
// stands after the changes.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "definitions/PipeData.h"

#include <algorithm>

namespace VzHost {

namespace {

using Json = nlohmann::json;

const Standin::ObjectInfoRow* RowOfParameter(const Standin::ObjectInfoPane& pane, const TXString& parameter) {
    for (const Standin::ObjectInfoRow* row : pane.Rows())
        if (row->IsBound() && row->Parameter().EqualNoCase(parameter))
            return row;
    return nullptr;
}

const Standin::ObjectInfoRow& ChangedRow(const Standin::ObjectInfoPane& pane, const Json& change) {
    const Standin::ObjectInfoRow* row = nullptr;
    if (Has(change, "id"))
        row = pane.Row(Integer<int32_t>(change, "id"));
    else if (Has(change, "parameter"))
        row = RowOfParameter(pane, ValueText(change["parameter"], "parameter"));
    else
        row = pane.RowLabelled(ValueText(Required(change, "row"), "row"));
    if (!row)
        throw ScenarioError(
            "the pane has no row " +
            Excerpt(change.value("row", change.value("parameter", change.value("id", Json())))));
    return *row;
}

// What the user did to the row, as a message quotes it: the text typed or the entry chosen, as the step
// gives it; the box ticked or cleared; the part pressed.
std::string ChangeMade(const Json& change) {
    if (Has(change, "text"))
        return Excerpt(change["text"]);
    if (Has(change, "choose"))
        return Excerpt(change["choose"]);
    if (Has(change, "tick"))
        return BooleanOf(change["tick"], "tick") ? "the tick" : "the tick cleared";
    return "the press of part " + Excerpt(Required(change, "press"));
}

// The user's edit of a row. One marked "expect": "refused" must be refused, by the pane or with an alert,
// and the refusal is printed; any other that is not taken stops the run.
void MakeChange(const Standin::Application& app, Standin::ObjectInfoPane& pane, const Json& change,
                std::ostream& console) {
    const Standin::ObjectInfoRow& row = ChangedRow(pane, change);
    const int32_t id = row.Record().fWidgetID;
    const bool refusalExpected = RefusalExpected(change);
    const size_t alerts = app.Alerts().size();
    bool taken = false;
    if (Has(change, "text"))
        taken = pane.TypeText(id, ValueText(change["text"], "text"));
    else if (Has(change, "choose"))
        taken = pane.Choose(id, ValueText(change["choose"], "choose"));
    else if (Has(change, "tick"))
        taken = pane.Tick(id, BooleanOf(change["tick"], "tick"));
    else if (Has(change, "press"))
        taken = pane.Press(id, IntegerOf<int32_t>(change["press"], "press"));
    else
        throw ScenarioError("a change has \"text\", \"choose\", \"tick\" or \"press\"");
    const std::string what =
        "the row " + Quoted(row.Record().fLabel.GetStdString()) + " (id " + std::to_string(id) + ")";
    if (refusalExpected) {
        if (taken && app.Alerts().size() == alerts)
            throw ScenarioError(what + " took " + ChangeMade(change) + ", which the change expects refused");
        console << "  " << what << " refused " << ChangeMade(change)
                << (pane.RefusedBecause().IsEmpty() ? "" : ": " + pane.RefusedBecause().GetStdString())
                << "\n";
        return;
    }
    if (!taken && !pane.RefusedBecause().IsEmpty())
        throw ScenarioError(what + " refused " + ChangeMade(change) + ": " +
                            pane.RefusedBecause().GetStdString());
    if (!taken)
        throw ScenarioError(what +
                            " did not take the change (it is hidden, disabled or read-only, of another "
                            "kind, or the value is no choice)");
}

Json RowReport(const Standin::ObjectInfoRow& row) {
    const SShapePaneWidget& record = row.Record();
    Json report = {{"id", record.fWidgetID},
                   {"type", record.fType},
                   {"label", record.fLabel.GetStdString()},
                   {"value", row.Shown().GetStdString()},
                   {"visible", record.fVisible},
                   {"enabled", record.fEnabled},
                   {"indent", record.fIndent}};
    if (record.fRedText)
        report["redText"] = true;
    if (record.fReadOnly)
        report["readOnly"] = true;
    if (row.IsBound())
        report["parameter"] = row.Parameter().GetStdString();
    if (record.fType == kWidgetPopUp) {
        Json choices = Json::array();
        for (const Standin::PaneChoice& choice : row.Choices())
            choices.push_back({choice.key.GetStdString(), choice.text.GetStdString()});
        report["choices"] = choices;
    }
    return report;
}

// What the pane said of the last edit: the alerts shown since `from`, else the text it refused, else the
// choices of a pop-up that offers no such value.
std::string Refusal(const Standin::Application& app, size_t from, const Standin::ObjectInfoPane& pane,
                    const Standin::ObjectInfoRow& row) {
    std::string reason;
    for (size_t alert = from; alert < app.Alerts().size(); ++alert)
        reason += (reason.empty() ? "" : "; ") + app.Alerts()[alert].text.GetStdString() + " " +
                  app.Alerts()[alert].advice.GetStdString();
    if (reason.empty() && !pane.RefusedBecause().IsEmpty())
        reason = pane.RefusedBecause().GetStdString();
    if (reason.empty() && row.Record().fType == kWidgetPopUp) {
        reason = "not one of the values its pane offers (";
        for (const Standin::PaneChoice& choice : row.Choices())
            reason += (reason.back() == '(' ? "" : ", ") + choice.key.GetStdString();
        reason += ")";
    }
    return reason;
}

// A size of defaults whose material is still the placeholder "---", the first of the list, which a new
// drawing's defaults (naming none yet) take: that material lists no size, so its pop-up offers none.
bool PlaceholderMaterialOffersNothing(const HostObject* format, const Standin::ObjectInfoRow& row) {
    const int16_t field = Standin::Document::FieldIndex(format, "Material");
    if (row.Record().fType != kWidgetPopUp || !row.Choices().empty() || field < 0)
        return false;
    const TXString material = Standin::Document::FieldValue(format, field).value_or(TXString());
    return material.IsEmpty() || material == PipeData::kPlaceholderName;
}

constexpr const char* kPlaceholderMaterialRefusal = "the defaults' material is the placeholder \"---\", "
                                                    "which lists no sizes: set \"Material\" in the same step";

// The text typed for a stored value: a length in millimetres and an angle in degrees carry their mark, so
// that the document's units do not change them.
TXString Typed(const Standin::ObjectInfoRow& row, const TXString& stored) {
    if (row.Measure() == EMeasureKind::Dimension)
        return stored + " mm";
    if (row.Measure() == EMeasureKind::Angle)
        return stored + " deg";
    return stored;
}

} // namespace

void ScenarioPlayer::EnterDefaults(const TXString& type,
                                   const std::vector<std::pair<std::string, TXString>>& values) {
    Standin::ObjectInfoPane& pane = fApp.ObjectInfo();
    if (!pane.ShowDefaults(type))
        throw ScenarioError("defaults: no parametric type " + Quoted(type.GetStdString()));
    HostObject* format = fApp.Doc().ParametricFormat(type);
    for (const auto& [parameter, value] : values) {
        const Standin::ObjectInfoRow* row = RowOfParameter(pane, TXString(parameter));
        if (!row || !row->Record().fVisible) {
            // A default the pane does not show for the type's default record (one its tools of another kind
            // read) goes into the record as the host keeps values.
            fApp.Doc().KeepBeforeChange(format);
            try {
                SetValues(format, {{parameter, value.GetStdString()}});
            } catch (const ScenarioError&) {
                pane.Hide();
                throw;
            }
            continue;
        }
        const int16_t field = Standin::Document::FieldIndex(format, TXString(parameter));
        const TXString before = Standin::Document::FieldValue(format, field).value_or(TXString());
        const size_t alerts = fApp.Alerts().size();
        const int32_t id = row->Record().fWidgetID;
        bool taken = false;
        if (row->Record().fType == kWidgetPopUp)
            taken = pane.Choose(id, value);
        else if (row->Record().fType == kWidgetCheckBox)
            taken = pane.Tick(id, value.EqualNoCase("TRUE") || value == "1");
        else
            taken = pane.TypeText(id, Typed(*row, value));
        const TXString after = Standin::Document::FieldValue(format, field).value_or(TXString());
        if (!taken || (after == before && value != before && fApp.Alerts().size() > alerts)) {
            const std::string reason = PlaceholderMaterialOffersNothing(format, *row)
                                           ? kPlaceholderMaterialRefusal
                                           : Refusal(fApp, alerts, pane, *row);
            pane.Hide();
            throw ScenarioError("values: " + Quoted(parameter) + " of the defaults of " +
                                Quoted(type.GetStdString()) + " refused " + Quoted(value.GetStdString()) +
                                (reason.empty() ? std::string() : ": " + reason));
        }
    }
    pane.Hide();
}

// The host's rows of a plug-in object's insertion point, in document units: X and Y from the user origin, as
// the host shows every coordinate, Z in the layer's coordinates.
Json ScenarioPlayer::ShowPosition(HostObject* object) {
    TransformMatrix matrix;
    fApp.SDK().GetEntityMatrix(object, matrix);
    WorldPt origin;
    fApp.SDK().GetUserOrigin(origin);
    const WorldPt3 shown{matrix.offset.x - origin.x, matrix.offset.y - origin.y, matrix.offset.z};
    const std::pair<const char*, double> rows[] = {{"X", shown.x}, {"Y", shown.y}, {"Z", shown.z}};
    for (const auto& [label, value] : rows)
        fConsole << "  " << label << ": " << DimensionText(value) << "\n";
    return {shown.x, shown.y, shown.z};
}

Json ScenarioPlayer::ShowObjectInfo(const Json& step) {
    Standin::ObjectInfoPane& pane = fApp.ObjectInfo();
    std::string shown;
    HostObject* object = nullptr;
    const bool withPosition = BooleanOr(step, "position", false);
    if (Has(step, "defaults")) {
        if (withPosition)
            throw ScenarioError("position: a default record has no place");
        shown = Text(step, "defaults");
        if (!pane.ShowDefaults(TXString(shown)))
            throw ScenarioError("defaults: no parametric type " + Quoted(shown));
    } else {
        object = NamedObject(step, "object");
        shown = ShownName(object);
        if (!pane.Show(object))
            throw ScenarioError("object: " + Quoted(shown) + " is no plug-in object");
    }
    ForEachEntry(step, "changes",
                 [this, &pane](const Json& change, size_t) { MakeChange(fApp, pane, change, fConsole); });

    fConsole << "object info of " << shown << (pane.SettingsMode() ? " (settings)" : "") << "\n";
    const Json position = withPosition ? ShowPosition(object) : Json();
    Json rows = Json::array();
    for (const Standin::ObjectInfoRow* row : pane.Rows()) {
        rows.push_back(RowReport(*row));
        if (row->Record().fVisible)
            fConsole << "  " << std::string(size_t(std::max(row->Record().fIndent, 0)) * 2, ' ')
                     << row->Record().fLabel.GetStdString() << ": " << row->Shown().GetStdString() << "\n";
    }
    Json marked = Json::array();
    for (const WorldPt3& point : pane.MarkedPoints()) {
        marked.push_back({point.x, point.y, point.z});
        fConsole << "  marked " << DimensionText(point.x) << ", " << DimensionText(point.y) << ", "
                 << DimensionText(point.z) << "\n";
    }
    pane.Hide();
    Json report = {
        {"shown", shown}, {"settingsMode", Has(step, "defaults")}, {"rows", rows}, {"markedPoints", marked}};
    if (!position.is_null())
        report["position"] = position;
    return report;
}

} // namespace VzHost
