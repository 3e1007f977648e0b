#pragma once
// The plan places of the objects of the layers (their top level), filed in a uniform grid of squares by
// their plan bounds, so that a question about a small rectangle of the drawing looks at the objects near
// it, not at every object. The document marks an object whenever it, or something it holds, changes;
// marked objects are filed anew at the next question, so the answers follow the drawing as it stands,
// whoever changed it.

#include "host/HostTypes.h"
#include "standin/document/HostObject.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Standin {

class PlanIndex {
public:
    // What the index asks of the document while it files: whether a marked object is one of a layer's
    // objects (others, and objects no longer in the document, leave the index), and its plan bounds.
    struct Filing {
        std::function<bool(const HostObject*)> isFiled;
        std::function<WorldRect(const HostObject*)> bounds;
        std::function<std::vector<HostObject*>()> everyObject; // every object of every layer
    };

    void Mark(const HostObject* object) { fMarked.insert(const_cast<HostObject*>(object)); }
    void MarkAll() { fAllMarked = true; }
    // Files the marked objects as they are now (every object after MarkAll).
    void Update(const Filing& filing);
    // The filed objects whose bounds meet the rectangle, edges included, each once, in no set order.
    std::vector<HostObject*> Meeting(const WorldRect& rect) const;

private:
    struct Filed {
        WorldRect bounds;
        bool everywhere = false; // over too many squares, or without finite bounds
    };
    void File(HostObject* object, const WorldRect& bounds);
    void Unfile(HostObject* object);
    template <class Visit> static void ForEachSquare(const WorldRect& bounds, Visit visit);

    std::unordered_map<HostObject*, Filed> fFiled;
    std::unordered_map<uint64_t, std::vector<HostObject*>> fSquares;
    std::unordered_set<HostObject*> fEverywhere;
    std::unordered_set<HostObject*> fMarked;
    bool fAllMarked = true;
};

} // namespace Standin
