// The step that shows the drawing's segment labels as a user reads them on the plan: each label's place,
// the run it stands by, the label symbol it shows, the leader it draws and what the symbol's texts say (the
// fields of the record "MEPLabel_Fields" that the label fills on its symbol instance); with "boxes", how
// large the symbol stands on its layer: the room it takes with its texts against its frame's.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepFields.h"
#include "StepValues.h"

#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/TextExtent.h"

#include <cmath>
#include <sstream>

namespace VzHost {

namespace {

using Json = nlohmann::json;

constexpr const char* kLabelType = "QV_MEPLabel";
constexpr const char* kFieldsFormat = "MEPLabel_Fields";
// The fields the console shows of the fifteen; the report keeps them all.
const std::vector<std::string> kShownFields = {"Size_Outer_Start", "Size_Outer_End", "Flow",
                                               "Velocity",         "PressureDrop",   "Slope"};

std::string RoundedMillimetres(double value) {
    return std::to_string(std::lround(value)) + " mm";
}

// The leader as the label draws it: a line from its insertion point, "none" without one.
std::string LeaderText(const std::vector<HostObject*>& contents) {
    for (const HostObject* member : contents)
        if (member->kind == ObjectKinds::Line && member->points.size() == 2)
            return RoundedMillimetres(std::hypot(member->points[1].x - member->points[0].x,
                                                 member->points[1].y - member->points[0].y));
    return "none";
}

std::string SizeText(const WorldRect& box) {
    if (box.IsEmpty())
        return "none";
    return std::to_string(std::lround(box.right - box.left)) + " × " +
           std::to_string(std::lround(box.top - box.bottom)) + " mm";
}

// The box of the first closed polygon of the instance's symbol, its frame, as the instance places it in the
// label; empty without one.
WorldRect FrameBox(const HostObject& instance, double pageScale) {
    WorldRect box;
    const TransformMatrix placement = Standin::ContentsPlacement(instance, pageScale);
    for (const HostObject* member : Standin::Document::Members(instance.symbolDefinition)) {
        if (member->kind != ObjectKinds::Polygon || !member->closed)
            continue;
        for (const WorldPt3& point : member->points) {
            const WorldPt3 at = Standin::Apply(placement, Standin::Apply(member->matrix, point));
            box = box.IsEmpty() ? WorldRect{at.x, at.y, at.x, at.y}
                                : WorldRect{std::min(box.left, at.x), std::max(box.top, at.y),
                                            std::max(box.right, at.x), std::min(box.bottom, at.y)};
        }
        break;
    }
    return box;
}

std::string ScaleText(double scale) {
    std::ostringstream text;
    text << "1:" << scale;
    return text.str();
}

// Every field of the record with its value.
Json FieldsOf(const HostObject* record) {
    Json fields = Json::object();
    if (!record)
        return fields;
    const HostObject* format = Standin::Document::FormatOf(record);
    for (int16_t index = 0; index < static_cast<int16_t>(format->format.fields.size()); ++index)
        fields[Standin::Document::Field(record, index)->name.GetStdString()] =
            Standin::Document::FieldValue(record, index).value_or(TXString()).GetStdString();
    return fields;
}

} // namespace

Json ScenarioPlayer::LabelTable(const Json& step) {
    const bool boxes = BooleanOr(step, "boxes", false);
    std::vector<std::string> columns = {"label", "target", "at", "symbol", "leader"};
    columns.insert(columns.end(), kShownFields.begin(), kShownFields.end());
    if (boxes)
        columns.insert(columns.end(), {"scale", "box", "frame"});
    ConsoleTable table(columns);
    Json fields = Json::array();
    for (const HostObject* label : DrawnObjects(fApp.Doc(), [](const HostObject* object) {
             return object->kind == ObjectKinds::Parametric && object->universalName.EqualNoCase(kLabelType);
         })) {
        const std::vector<HostObject*> contents = Standin::Document::Members(label);
        const HostObject* instance = nullptr;
        for (const HostObject* member : contents)
            if (member->kind == ObjectKinds::SymbolInstance && !instance)
                instance = member;
        const Json values =
            FieldsOf(instance ? Standin::Document::RecordByName(instance, kFieldsFormat) : nullptr);
        const HostObject* target = FindNamed(Parameter(label, "__OnID"));
        std::vector<std::string> row = {
            ShownName(label), target ? ShownName(target) : "(none)",
            RoundedMillimetres(label->matrix.offset.x) + ", " + RoundedMillimetres(label->matrix.offset.y),
            instance && instance->symbolDefinition ? instance->symbolDefinition->name.GetStdString()
                                                   : "(none)",
            LeaderText(contents)};
        for (const std::string& field : kShownFields)
            row.push_back(values.value(field, std::string()));
        if (boxes) {
            const double scale = Standin::LayerScaleOf(*label);
            row.push_back(ScaleText(scale));
            row.push_back(instance ? SizeText(fApp.Doc().Bounds(instance)) : "none");
            row.push_back(instance ? SizeText(FrameBox(*instance, scale)) : "none");
        }
        table.Add(std::move(row));
        fields.push_back(values);
    }
    table.Print(fConsole);
    Json report = {{"labels", table.Report()}};
    for (size_t k = 0; k < fields.size(); ++k)
        report["labels"][k]["fields"] = fields[k];
    return report;
}

} // namespace VzHost
