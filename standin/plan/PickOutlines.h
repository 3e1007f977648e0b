#pragma once
// The plan lines by which a click picks an object of a layer: its own outlines and those of everything it
// holds (a group's members, a symbol's definition, a plug-in object's path and contents), placed in world
// coordinates. They are worked out at the first pick near the object and kept until the document marks the
// object changed, as it marks it for its index of places, so that a click among many objects (the storeys
// of a building stacked over one another) costs the distances to their lines alone.

#include "standin/document/HostObject.h"
#include "standin/document/MarkedObjects.h"
#include "standin/plan/PlanOutlines.h"

#include <unordered_map>
#include <vector>

namespace Standin {

class PickOutlines {
public:
    void Mark(const HostObject* object) { fMarked.Mark(object); }
    void MarkAll() { fMarked.MarkAll(); }
    // Whether the point lies within the distance of the object's lines in plan.
    bool Hit(const HostObject& object, const WorldPt3& point, double distance);

private:
    // The object's lines as it stands: kept, or worked out anew after the object was marked.
    const std::vector<PlanOutline>& Of(const HostObject& object);

    std::unordered_map<const HostObject*, std::vector<PlanOutline>> fKept;
    MarkedObjects fMarked;
};

} // namespace Standin
