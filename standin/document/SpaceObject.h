#pragma once
// The host's own "Space" object: a room drawn as the outline of its 2D polygon path, with its name, number,
// building and net height as parameters. The host defines the type itself (ISDKParametric::
// DefineCustomObject or CreateCustomObject make it known, as the scenario step "create-object" does) and
// regenerates it: a regeneration, on the emptied contents, draws one closed polygon through the path's
// vertices.

#include "standin/document/HostObject.h"
#include "standin/document/ParametricType.h"

namespace Standin {

class Document;

namespace SpaceObject {

inline constexpr const char* kUniversalName = "Space";

ParametricTypeDefinition Definition();
// Gives a new space its empty plan path.
void AddPath(Document& document, HostObject* space);
void Regenerate(Document& document, HostObject* space);

} // namespace SpaceObject

} // namespace Standin
