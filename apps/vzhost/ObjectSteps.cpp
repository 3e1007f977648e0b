// Steps that create and select objects.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "host/SDKMeasures.h"
#include "standin/document/ViewportGroups.h"

#include <algorithm>
#include <limits>

namespace VzHost {

// The plug-in object's profile group, made when it has none.
HostObject* ScenarioPlayer::ProfileGroupOf(HostObject* object, const std::string& field) {
    // The kind is checked before anything is made, so an object of another kind is refused
    // unchanged. `field` serves only as the prefix of the errors, so that each caller's message
    // names its own step field.
    if (object->kind != ObjectKinds::Parametric)
        throw ScenarioError(field + ": " + Quoted(object->name.GetStdString()) + " is not a plug-in object");
    Standin::HostSDK& sdk = fApp.SDK();
    if (HostObject* group = sdk.GetCustomObjectProfileGroup(object))
        return group;
    // Reached only when the object has no group yet. EditProfileGroup calls this inside its open
    // undo event, so undoing a refused edit also takes back the group made here.
    HostObject* group = sdk.CreateGroup();
    if (!sdk.SetCustomObjectProfileGroup(object, group))
        throw ScenarioError(field + ": " + Quoted(object->name.GetStdString()) + " takes no profile group");
    return group;
}

// Finds the group of a viewport that a new object goes into; CreateObject uses the result as its
// container. It either returns a group or throws, so the caller needs no null check.
HostObject* ScenarioPlayer::ViewportGroupOf(const nlohmann::json& step) {
    HostObject* viewport = NamedObject(step, "viewport");
    // A step without `groupKind` means 1. The default is wrapped as JSON so that both arms of the
    // conditional share a type and the given and the default value pass through the same range
    // check before the cast.
    const auto kind = int16_t(WholeNumberOf(Has(step, "groupKind") ? step["groupKind"] : nlohmann::json(1),
                                            "groupKind", 1, Standin::kViewportGroupKind_Last));
    if (viewport->kind != ObjectKinds::Viewport)
        throw ScenarioError("viewport: " + Quoted(viewport->name.GetStdString()) + " is not a viewport");
    HostObject* group = fApp.Doc().ViewportGroup(viewport, kind);
    if (!group)
        throw ScenarioError("viewport: " + Quoted(viewport->name.GetStdString()) + " takes no group here");
    return group;
}

// A symbol definition with the host's symbol type (`symbolType`, 0 by default), page-based or world-based
// (`pageBased`, world-based by default) and the IFC entity assigned to it (`ifcEntity`, none by default).
HostObject* ScenarioPlayer::CreateSymbolDefinition(const nlohmann::json& step, const TXString& name) {
    // All three fields are read before the definition is made, so a value that its reader refuses
    // leaves no half-made definition in the drawing.
    const auto type = IntegerOr<int16_t>(step, "symbolType", 0);
    const bool pageBased = BooleanOr(step, "pageBased", false);
    const std::string entity = TextOr(step, "ifcEntity", "");
    HostObject* definition = fApp.Doc().CreateSymbolDefinition(name);
    // Null is passed up rather than thrown here: CreateObject turns it into the error that speaks
    // of a free name.
    if (!definition)
        return nullptr;
    definition->symbolType = type;
    definition->pageBased = pageBased;
    if (!entity.empty())
        fApp.IFC().SetEntity(definition, TXString(entity));
    return definition;
}

// A plain extrude: the outline `points` (a polygon, which becomes its member) raised from 0 to `height`.
HostObject* ScenarioPlayer::CreateExtrude(const nlohmann::json& step, HostObject* container) {
    // Every input is read and checked before the first object is created, because the polygon
    // below is already in the drawing by the time the extrude is made from it.
    const std::vector<WorldPt3> outline = PointsOf(Required(step, "points"), "points");
    const double height = NumberOf(Required(step, "height"), "height");
    if (outline.size() < 3)
        throw ScenarioError("points: an extrusion's outline needs at least 3 points");
    // Written as a negation so that it also catches NaN, for which every ordering comparison is
    // false; `height <= 0` would let NaN through.
    if (!(height > 0))
        throw ScenarioError("height: an extrusion needs a height above 0, not " + Excerpt(step["height"]));
    Standin::Document& document = fApp.Doc();
    // The polygon is created in the target container because CreateExtrude is given only the
    // profile: the container reaches the extrude through it alone.
    HostObject* profile = document.CreateObject(ObjectKinds::Polygon, container);
    if (!profile)
        return nullptr;
    profile->points = outline;
    profile->closed = true;
    HostObject* extrude = document.CreateExtrude(profile, 0, height);
    // Without this, a refused extrusion would leave its outline behind as a stray polygon in the
    // container.
    if (!extrude)
        document.Delete(profile);
    return extrude;
}

// A straight wall: its centre line from the first to the second of `points`, `thickness` wide and `height`
// high.
HostObject* ScenarioPlayer::CreateWall(const nlohmann::json& step, HostObject* container) {
    const std::vector<WorldPt3> ends = PointsOf(Required(step, "points"), "points");
    const double thickness = NumberOf(Required(step, "thickness"), "thickness");
    const double height = NumberOf(Required(step, "height"), "height");
    if (ends.size() != 2)
        throw ScenarioError("points: a wall needs the 2 ends of its centre line");
    // Only x and y count, since the wall drops z: the ends (0, 0, 0) and (0, 0, 500) differ as
    // points but would give a wall of no length, so they are refused.
    if (ends[0].x == ends[1].x && ends[0].y == ends[1].y)
        throw ScenarioError("points: a wall needs two different ends");
    if (!(thickness > 0))
        throw ScenarioError("thickness: a wall needs a thickness above 0, not " + Excerpt(step["thickness"]));
    if (!(height > 0))
        throw ScenarioError("height: a wall needs a height above 0, not " + Excerpt(step["height"]));
    HostObject* wall = fApp.Doc().CreateObject(ObjectKinds::Wall, container);
    if (!wall)
        return nullptr;
    // The centre line is laid at z 0 whatever z the step gave; a height above the ground has to
    // come from the object's matrix, through `location`.
    wall->points = {{ends[0].x, ends[0].y, 0}, {ends[1].x, ends[1].y, 0}};
    wall->wall = {thickness, height};
    return wall;
}

// A roof of the flat faces `faces` (none when the step gives none), each of at least three corners.
HostObject* ScenarioPlayer::CreateRoof(const nlohmann::json& step, HostObject* container) {
    // The faces are gathered in a local list first, so a face with too few corners throws before a
    // roof exists.
    Standin::RoofFaces faces;
    if (Has(step, "faces"))
        for (const auto& face : Array(step, "faces")) {
            faces.push_back(PointsOf(face, "faces"));
            if (faces.back().size() < 3)
                throw ScenarioError("faces: a roof face needs at least 3 points, not " + Excerpt(face));
        }
    HostObject* roof = fApp.Doc().CreateObject(ObjectKinds::Roof, container);
    if (roof)
        roof->roofFaces = std::move(faces);
    return roof;
}

namespace {

// Links a text to a field of a record format of the drawing.
void LinkToField(const Standin::Document& document, HostObject* text, const std::string& formatName,
                 const std::string& fieldName) {
    if (text->kind != ObjectKinds::Text)
        throw ScenarioError("linkFormat: only a text (kind 10) shows a record field");
    // The lookup is by name alone and can find an object of another kind, hence the check of the
    // kind before `format->format` is read.
    const HostObject* format = document.Find(TXString(formatName));
    if (!format || format->kind != ObjectKinds::RecordFormat)
        throw ScenarioError("linkFormat: no record format " + Quoted(formatName));
    if (std::ranges::find(format->format.fields, TXString(fieldName), &Standin::FieldDefinition::name) ==
        format->format.fields.end())
        throw ScenarioError("linkField: the format " + Quoted(formatName) + " has no field " +
                            Quoted(fieldName));
    // The link is held as two names, not as pointers. The checks above show that both names
    // resolve at this moment; nothing here keeps them in step with a later renaming.
    text->fieldLink = {TXString(formatName), TXString(fieldName)};
}

// Aligns a text vertically about its origin: 1 its top, 2 its first baseline, 3 its middle, 4 its last
// baseline, 5 its bottom.
void AlignText(HostObject* text, const nlohmann::json& value) {
    if (text->kind != ObjectKinds::Text)
        throw ScenarioError("verticalAlignment: only a text (kind 10) is aligned");
    text->textVerticalAlignment = int16_t(WholeNumberOf(value, "verticalAlignment", 1, 5));
}

// A text's size in points, the host's object variable 17.
void SizeText(HostObject* text, const nlohmann::json& value) {
    if (text->kind != ObjectKinds::Text)
        throw ScenarioError("textSize: only a text (kind 10) has a text size");
    const double points = NumberOf(value, "textSize");
    // The upper bound is inclusive: 32000 passes and 32000.5 is refused, as are 0, negative sizes
    // and NaN.
    if (!(points > 0) || points > 32000)
        throw ScenarioError("textSize: expected a size in points above 0 and at most 32000, not " +
                            Excerpt(value));
    text->variables[Standin::kObjectVariable_TextSize] = TVariableBlock(points);
}

// Where the step places the object: `location`, turned by `rotation` about the z axis or with its z axis
// along `direction`.
TransformMatrix Placement(const nlohmann::json& step) {
    // A missing location means the origin, so a step with only `rotation` 90 places the object
    // turned by 90 at the origin.
    const WorldPt3 location = Has(step, "location") ? PointOf(step["location"], "location") : WorldPt3{};
    if (!Has(step, "direction"))
        return Standin::Document::PlacementMatrix(location, NumberOr(step, "rotation", 0.0));
    // AxisMatrix takes a location and an axis but no angle, so a rotation given with a direction
    // would be dropped silently if it were not refused.
    if (Has(step, "rotation"))
        throw ScenarioError("direction: give either a direction or a rotation, not both");
    const WorldPt3 direction = PointOf(step["direction"], "direction");
    // The comparison is exact: only a vector of three zeros, which points nowhere, is refused. The
    // length of any other vector is not checked.
    if (direction == WorldPt3{})
        throw ScenarioError("direction: expected a direction, not the zero vector");
    return Standin::Document::AxisMatrix(location, direction);
}

} // namespace

// Builds the object in a fixed order: find the container, create, name, class, matrix, points,
// then the text settings, and last the notice to ObjectUpdates, which therefore sees the object
// complete. Fields that only some kinds take are checked by the helper that applies them.
nlohmann::json ScenarioPlayer::CreateObject(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    // The first field present wins, in the order of the tests: a step with both `container` and
    // `layer` uses the container and never looks at the layer. With none of the four, the
    // container stays null and is passed on as such.
    HostObject* container = nullptr;
    if (Has(step, "container"))
        container = NamedObject(step, "container");
    else if (Has(step, "profileOf"))
        container = ProfileGroupOf(NamedObject(step, "profileOf"));
    else if (Has(step, "viewport"))
        container = ViewportGroupOf(step);
    else if (Has(step, "layer"))
        container = LayerNamed(document, Text(step, "layer"));
    // Read before creation because layers and symbol definitions take their name as they are made;
    // the other kinds get it from SetName below.
    const TXString name(TextOr(step, "name", ""));

    HostObject* object = nullptr;
    // A universal name takes precedence over `kind`, which is then not read at all.
    if (Has(step, "universalName")) {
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
        // The kinds with a case need more than a kind and a container. Layers and symbol
        // definitions are made without the container, even when the step names one.
        switch (kind) {
        case ObjectKinds::Layer:
            object = document.CreateLayer(name);
            break;
        case ObjectKinds::SymbolDefinition:
            object = CreateSymbolDefinition(step, name);
            break;
        case ObjectKinds::Extrude:
            object = CreateExtrude(step, container);
            break;
        case ObjectKinds::Wall:
            object = CreateWall(step, container);
            break;
        case ObjectKinds::Roof:
            object = CreateRoof(step, container);
            break;
        case ObjectKinds::SymbolInstance:
            object = document.CreateSymbolInstance(NamedObject(step, "definition"), container);
            break;
        default:
            object = document.CreateObject(kind, container);
        }
        // One check serves all the cases: the helpers throw their own errors for bad fields and
        // return null only when the document would not make the object.
        if (!object)
            throw ScenarioError("kind: cannot create a kind " + std::to_string(kind) +
                                " object here (a layer or symbol definition needs a free name, a container " +
                                "holds objects at most " +
                                std::to_string(Standin::Document::kMaxNestingDepth) + " deep)");
    }
    // Runs for every object, with an empty name when the step gives none. A layer or symbol
    // definition already bears this name, so SetName has to accept an object's own name.
    if (!document.SetName(object, name))
        throw ScenarioError("name: " + Quoted(name.GetStdString()) + " is taken");
    if (Has(step, "class")) {
        const auto classIndex = document.Classes().Add(TXString(Text(step, "class")));
        if (!classIndex)
            throw ScenarioError("class: a class needs a name");
        document.SetObjectClass(object, *classIndex);
    }
    // Any one of the three fields replaces the whole matrix, the others taking their defaults.
    // With none of them the matrix stays as creation left it.
    if (Has(step, "location") || Has(step, "rotation") || Has(step, "direction"))
        object->matrix = Placement(step);
    // Extrudes and walls have already used `points` when they were made. Writing them again would
    // put the outline on the extrude itself, and would bring back the z values that CreateWall set
    // to 0.
    if (Has(step, "points") && object->kind != ObjectKinds::Extrude && object->kind != ObjectKinds::Wall) {
        // An object on a path (a space) takes the points as its path's vertices.
        HostObject* path = Standin::Document::PathOf(object);
        (path ? path : object)->points = PointsOf(step["points"], "points");
    }
    // Matrix and points are written straight into the object's fields, so the document has to be
    // told of the change here, after both.
    document.Changed(object);

    if (Has(step, "text"))
        object->text = TXString(Text(step, "text"));
    // Either field alone leads here, and both are then read without a default, so that half a link
    // is not stored.
    if (Has(step, "linkFormat") || Has(step, "linkField"))
        LinkToField(document, object, Text(step, "linkFormat"), Text(step, "linkField"));
    if (Has(step, "verticalAlignment"))
        AlignText(object, step["verticalAlignment"]);
    if (Has(step, "textSize"))
        SizeText(object, step["textSize"]);
    // Label and kind are taken before ObjectAdded, so that the report describes the object as the
    // step made it, whatever the updates then do to it.
    const std::string label = Standin::Document::Label(object);
    const ObjectKind kind = object->kind;
    fApp.ObjectUpdates().ObjectAdded(object);
    fConsole << "  created " << label << "\n";
    nlohmann::json report = {{"created", label}, {"kind", kind}};
    if (kind == ObjectKinds::SymbolDefinition) {
        // The values are read back from the definition rather than from the step, so the report
        // shows what was stored, defaults included.
        report["symbolType"] = object->symbolType;
        report["pageBased"] = object->pageBased;
        const Standin::IFCObjectData* ifc = fApp.IFC().Find(object);
        report["ifcEntity"] = ifc ? ifc->entity.GetStdString() : "";
    }
    return report;
}

// Every name is resolved and checked by SelectableNamed before the selection is touched, so one
// bad name leaves the previous selection as it was.
nlohmann::json ScenarioPlayer::Select(const nlohmann::json& step) {
    const std::vector<HostObject*> objects = SelectableNamed(step);
    nlohmann::json selected = nlohmann::json::array();
    // The report repeats the names as the step wrote them, not the names the drawing shows for the
    // objects.
    for (const auto& name : Array(step, "objects"))
        selected.push_back(name);
    // This has to come before the loop below, or it would clear the new selection as well. With
    // `deselectOthers` false the objects are added to those already selected.
    if (BooleanOr(step, "deselectOthers", true))
        fApp.Doc().DeselectAll();
    for (HostObject* object : objects)
        fApp.Doc().SetSelected(object, true);
    return {{"selected", selected}};
}

} // namespace VzHost
