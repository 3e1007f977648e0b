/*
 * Ties the parametric types the host brings itself to the classes that implement them, by
 * comparing universal names. DefinitionOf is the one source of definitions: Brings asks it whether
 * a name is known, and Know takes from it the type a document still lacks. Prepare, Regenerate and
 * KeepsDrawing pass an object on to the class of its type. Nothing is stored here; what changes is
 * the document, the object or the application's alerts.
 */
#include "standin/document/HostParametricTypes.h"

#include "standin/application/Application.h"
#include "standin/document/SlabObject.h"
#include "standin/document/SpaceObject.h"
#include "standin/document/TagLabelObject.h"
#include "standin/document/TitleBlockObject.h"

#include <optional>

namespace Standin {

namespace HostParametricTypes {

namespace {

// The definition of the host type of the name; none for a name of no host type.
std::optional<ParametricTypeDefinition> DefinitionOf(const TXString& universalName) {
    // This type has no parameters and no branch in Prepare or Regenerate, so Regenerate answers
    // false for it.
    if (universalName == "Stake Object")
        return ParametricTypeDefinition{universalName, "Stake", {}};
    if (universalName == TagLabelObject::kUniversalName)
        return TagLabelObject::Definition();
    if (universalName == SpaceObject::kUniversalName)
        return SpaceObject::Definition();
    if (universalName == SlabObject::kUniversalName)
        return SlabObject::Definition();
    if (universalName == TitleBlockObject::kUniversalName)
        return TitleBlockObject::Definition();
    return std::nullopt;
}

} // namespace

bool Brings(const TXString& universalName) {
    return DefinitionOf(universalName).has_value();
}

bool Know(Document& document, const TXString& universalName) {
    std::optional<ParametricTypeDefinition> definition = DefinitionOf(universalName);
    if (!definition)
        return false;
    // A type the document already has stays as it is, so repeated calls define it once and still
    // answer true.
    if (!document.FindParametricType(universalName))
        document.DefineParametricType(std::move(*definition));
    return true;
}

void Prepare(Document& document, HostObject* object) {
    // Null is accepted here, whereas Regenerate and KeepsDrawing read the object at once and need
    // one.
    if (object && object->universalName == SpaceObject::kUniversalName)
        SpaceObject::AddPath(document, object);
    else if (object && object->universalName == SlabObject::kUniversalName)
        SlabObject::AddPathAndProfile(document, object);
}

bool Regenerate(Application& app, HostObject* object) {
    if (object->universalName == TagLabelObject::kUniversalName)
        TagLabelObject::Regenerate(app, object);
    else if (object->universalName == SpaceObject::kUniversalName)
        SpaceObject::Regenerate(app.Doc(), object);
    else if (object->universalName == SlabObject::kUniversalName)
        SlabObject::Regenerate(app.Doc(), object);
    else if (object->universalName == TitleBlockObject::kUniversalName)
        TitleBlockObject::Regenerate(app.Doc(), object);
    else
        return false;
    return true;
}

bool KeepsDrawing(Application& app, const HostObject* object) {
    // Cuttable is asked of slabs only. Each true answer also records one alert.
    if (object->universalName != SlabObject::kUniversalName || SlabObject::Cuttable(object))
        return false;
    app.RecordAlert({AlertRecord::Kind::Critical,
                     "The slab cannot be cut: an outline lies beyond the coordinates "
                     "the host cuts within.",
                     "The slab keeps the body it had."});
    return true;
}

HostObject* SpecialMember(const HostObject* object) {
    return SlabObject::Body(object);
}

} // namespace HostParametricTypes

} // namespace Standin
