// Steps that create and select objects.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <limits>

namespace VzHost {

namespace {

// A plain extrusion: a closed polygon of the step's points inside it, standing from 0 up to `height`.
HostObject* CreateExtrusion(Standin::Document& document, const nlohmann::json& step, HostObject* container) {
    std::vector<WorldPt3> outline = PointsOf(Required(step, "points"), "points");
    if (outline.size() < 3)
        throw ScenarioError("points: an extrusion's outline needs at least 3 points");
    const double height = NumberOf(Required(step, "height"), "height");
    if (!(height > 0))
        throw ScenarioError("height: an extrusion needs a height above 0, not " + Excerpt(step["height"]));
    HostObject* polygon = document.CreateObject(ObjectKinds::Polygon, container);
    if (!polygon)
        return nullptr;
    polygon->points = std::move(outline);
    HostObject* extrusion = document.CreateExtrude(polygon, 0, height);
    if (!extrusion)
        document.Delete(polygon);
    return extrusion;
}

// Where the step places the object: `location`, turned by `rotation` about the z axis or with its z axis
// along `direction`.
TransformMatrix Placement(const nlohmann::json& step) {
    const WorldPt3 location = step.contains("location") ? PointOf(step["location"], "location") : WorldPt3{};
    if (!step.contains("direction"))
        return Standin::Document::PlacementMatrix(location, NumberOr(step, "rotation", 0.0));
    if (step.contains("rotation"))
        throw ScenarioError("direction: give either a direction or a rotation, not both");
    const WorldPt3 direction = PointOf(step["direction"], "direction");
    if (direction == WorldPt3{})
        throw ScenarioError("direction: expected a direction, not the zero vector");
    return Standin::Document::AxisMatrix(location, direction);
}

} // namespace

nlohmann::json ScenarioPlayer::CreateObject(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    HostObject* container = nullptr;
    if (step.contains("container"))
        container = NamedObject(step, "container");
    else if (step.contains("layer"))
        container = LayerNamed(document, Text(step, "layer"));
    const TXString name(TextOr(step, "name", ""));

    HostObject* object = nullptr;
    if (step.contains("universalName")) {
        const std::string universalName = Text(step, "universalName");
        // As a host places an object: a type that a module's extension defines is defined on first use.
        object = fApp.ParametricTypes().Create(TXString(universalName), container);
        if (!object)
            throw ScenarioError("universalName: no parametric type " + Quoted(universalName) +
                                " (or no container that can take it)");
    } else {
        // The host's object kinds are whole numbers from 1 to 32767; any other value is refused.
        const auto kind = ObjectKind(
            WholeNumberOf(Required(step, "kind"), "kind", 1, std::numeric_limits<ObjectKind>::max()));
        switch (kind) {
        case ObjectKinds::Layer:
            object = document.CreateLayer(name);
            break;
        case ObjectKinds::SymbolDefinition:
            object = document.CreateSymbolDefinition(name);
            break;
        case ObjectKinds::SymbolInstance:
            object = document.CreateSymbolInstance(NamedObject(step, "definition"), container);
            break;
        case ObjectKinds::Extrude:
            object = CreateExtrusion(document, step, container);
            break;
        default:
            object = document.CreateObject(kind, container);
        }
        if (!object)
            throw ScenarioError("kind: cannot create a kind " + std::to_string(kind) +
                                " object here (a layer or symbol definition needs a free name, a container " +
                                "holds objects at most " +
                                std::to_string(Standin::Document::kMaxNestingDepth) + " deep)");
    }
    if (!document.SetName(object, name))
        throw ScenarioError("name: " + Quoted(name.GetStdString()) + " is taken");
    if (step.contains("class")) {
        const auto classIndex = document.Classes().Add(TXString(Text(step, "class")));
        if (!classIndex)
            throw ScenarioError("class: a class needs a name");
        document.SetObjectClass(object, *classIndex);
    }
    if (step.contains("location") || step.contains("rotation") || step.contains("direction"))
        object->matrix = Placement(step);
    if (step.contains("points") && object->kind != ObjectKinds::Extrude)
        object->points = PointsOf(step["points"], "points");

    const std::string label = Standin::Document::Label(object);
    const ObjectKind kind = object->kind;
    fApp.ObjectUpdates().ObjectAdded(object);
    fConsole << "  created " << label << "\n";
    return {{"created", label}, {"kind", kind}};
}

nlohmann::json ScenarioPlayer::Select(const nlohmann::json& step) {
    if (BooleanOr(step, "deselectOthers", true))
        for (HostObject* object : fApp.Doc().Traverse(-1))
            object->selected = false;
    nlohmann::json selected = nlohmann::json::array();
    for (const auto& name : Array(step, "objects")) {
        HostObject* object = ObjectNamed(TextOf(name, "objects"), "objects");
        object->selected = true;
        selected.push_back(name);
    }
    return {{"selected", selected}};
}

} // namespace VzHost
