#pragma once
// The host's own "Slab" object: a floor or roof plate on a closed plan outline (its path), "Thickness"
// thick. The host defines the type itself (as it does the "Space") and gives a new slab an empty closed path
// and an empty profile group. The closed outlines in the profile group are cut out of the slab: the host's
// "Clip Surface" puts them there. A regeneration makes the body, the one member that stands for the slab
// (its special member, ISDKParametric::GetSpecialMember): an extrusion rising from the slab's place by its
// thickness, of the outline less the clips, one outline with its holes per separate part; seen in plan, the
// outlines and their holes. A slab without a closed outline of three vertices, without thickness or cut away
// whole has no body.

#include "standin/document/HostObject.h"
#include "standin/document/ParametricType.h"

namespace Standin {

class Document;

namespace SlabObject {

inline constexpr const char* kUniversalName = "Slab";

ParametricTypeDefinition Definition();
// Gives a new slab its empty closed plan path and its empty profile group.
void AddPathAndProfile(Document& document, HostObject* slab);
// Whether every vertex of the slab's outline and of the closed outlines of its profile group lies within the
// coordinates the host cuts within (the polygon-clipping library's range at the host's scale); Regenerate
// may be called only then.
bool Cuttable(const HostObject* slab);
void Regenerate(Document& document, HostObject* slab);
// The slab's body; null for another object and for a slab without one.
HostObject* Body(const HostObject* slab);

} // namespace SlabObject

} // namespace Standin
