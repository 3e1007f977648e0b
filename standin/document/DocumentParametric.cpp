// Parametric object types and the parametric records that hold the objects' parameters.

#include "standin/document/Document.h"
#include "standin/document/Placement.h"

#include <cmath>
#include <numbers>

namespace Standin {

// Keeps the parametric types by universal name, derives record formats from them, and computes
// placement matrices. A type must be defined before ParametricFormat can build its format, which
// happens at the first request; ParametricRecord then finds an object's record by the same name.
// In the matrices made here the rows are the images of the x, y and z axes, followed by the
// offset.
void Document::DefineParametricType(ParametricTypeDefinition definition) {
    // The name is a separate copy because key and definition are both moved in one call; a key
    // taken from the definition could be read after it was emptied.
    TXString universalName = definition.universalName;
    fParametricTypes.insert_or_assign(std::move(universalName), std::move(definition));
}

const ParametricTypeDefinition* Document::FindParametricType(const TXString& universalName) const {
    const auto found = fParametricTypes.find(universalName);
    return found == fParametricTypes.end() ? nullptr : &found->second;
}

HostObject* Document::ParametricFormat(const TXString& universalName) {
    // A format that exists is returned as it is, so defining the type again later does not change
    // its fields. If something else has the name, the result is null.
    if (HostObject* existing = Find(universalName))
        return existing->kind == ObjectKinds::RecordFormat && existing->format.parametric ? existing
                                                                                          : nullptr;
    const ParametricTypeDefinition* definition = FindParametricType(universalName);
    if (!definition)
        return nullptr;
    HostObject* format = CreateRecordFormat(universalName, 1);
    // Without this flag the next call would find the format by name and refuse it.
    format->format.parametric = true;
    format->format.localizedName = definition->localizedName;
    format->variables[900] = TVariableBlock(false);
    for (const ParameterDefinition& parameter : definition->parameters)
        AddField(format,
                 FieldDefinition{parameter.name, parameter.style, parameter.defaultValue, parameter.choices,
                                 parameter.localizedChoices, parameter.localizedLabel});
    return format;
}

HostObject* Document::ParametricRecord(const HostObject* object) {
    if (!object || object->kind != ObjectKinds::Parametric)
        return nullptr;
    return RecordByName(object, object->universalName);
}

// Positive angles turn counterclockwise: 90 degrees gives c = 0 and s = 1 up to rounding, so x
// maps to (0,1,0) and y to (-1,0,0).
TransformMatrix Document::PlacementMatrix(const WorldPt3& location, double rotationDegrees) {
    const double radians = rotationDegrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return TransformMatrix{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}, location};
}

TransformMatrix Document::PlacementInLayer(const HostObject* object) {
    TransformMatrix matrix = object->matrix;
    // Goes from the innermost holder outwards, each matrix applied after those inside it. The
    // layer ends the walk and its own matrix is left out.
    for (const HostObject* holder = object->container; holder && holder->kind != ObjectKinds::Layer;
         holder = holder->container)
        matrix = Compose(holder->matrix, matrix);
    return matrix;
}

// The direction must not be zero, since it is divided by its length; otherwise the length does not
// matter. For (0,2,0) z is (0,1,0), x is (-1,0,0) and y is (0,0,1).
TransformMatrix Document::AxisMatrix(const WorldPt3& location, const WorldPt3& direction) {
    const double length = std::hypot(direction.x, direction.y, direction.z);
    const WorldPt3 z{direction.x / length, direction.y / length, direction.z / length};
    const double level = std::hypot(z.x, z.y);
    // x: the level direction square to z (up × z), or the world's x axis when z is vertical; y: z × x.
    const WorldPt3 x = level > 0 ? WorldPt3{-z.y / level, z.x / level, 0} : WorldPt3{1, 0, 0};
    const WorldPt3 y{z.y * x.z - z.z * x.y, z.z * x.x - z.x * x.z, z.x * x.y - z.y * x.x};
    // Direction (1,0,0) gives x.x = -0/1, a negative zero; it compares equal to 0 and is replaced
    // by 0.0.
    const auto tidy = [](double value) { return value == 0 ? 0.0 : value; }; // no negative zeros
    return TransformMatrix{{{tidy(x.x), tidy(x.y), tidy(x.z)},
                            {tidy(y.x), tidy(y.y), tidy(y.z)},
                            {tidy(z.x), tidy(z.y), tidy(z.z)}},
                           location};
}

} // namespace Standin
