#pragma once
// The plan places of the objects of the layers (their top level), filed in a uniform grid of squares by
// their plan bounds, so that a question about a small rectangle of the drawing looks at the objects near
// it, not at every object. The document marks an object whenever it, or something it holds, changes;
// marked objects are filed anew at the next question, so the answers follow the drawing as it stands,
// whoever changed it.

#include "host/HostTypes.h"
#include "standin/document/HostObject.h"
#include "standin/document/MarkedObjects.h"

#include <cstdint>
#include <functional>
#include <optional>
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

    void Mark(const HostObject* object) { fMarked.Mark(object); }
    void MarkAll() { fMarked.MarkAll(); }
    // Files the marked objects as they are now (every object after MarkAll).
    void Update(const Filing& filing);
    // The filed objects whose bounds meet the rectangle, edges included, each once, in no set order.
    std::vector<HostObject*> Meeting(const WorldRect& rect) const;
    // The bounds the object was filed with; none for an object not filed.
    std::optional<WorldRect> BoundsOf(const HostObject* object) const;

private:
    // A square by its column and row. Squares are told apart by both numbers: a key folded from the two
    // would file squares on either side of the origin as one.
    struct Square {
        int64_t x = 0, y = 0;
        friend bool operator==(const Square&, const Square&) = default;
    };
    // The squares that bounds cover, first and last in x and y.
    struct SquareSpan {
        int64_t left = 0, bottom = 0, right = 0, top = 0;
    };
    struct SquareHash {
        size_t operator()(const Square& square) const {
            return size_t(uint64_t(square.x) * 0x9E3779B97F4A7C15ULL ^ uint64_t(square.y));
        }
    };
    struct Filed {
        WorldRect bounds;
        // The squares it was filed in, the ones it leaves whatever its bounds are by then; none when it is
        // offered to every question (over too many squares, or without finite bounds).
        std::optional<SquareSpan> span;
    };
    // None for bounds over too many squares, too far away, or not finite.
    static std::optional<SquareSpan> SpanOf(const WorldRect& bounds);
    void File(HostObject* object, const WorldRect& bounds);
    void Unfile(HostObject* object);

    std::unordered_map<HostObject*, Filed> fFiled;
    std::unordered_map<Square, std::vector<HostObject*>, SquareHash> fSquares;
    std::unordered_set<HostObject*> fEverywhere;
    MarkedObjects fMarked;
};

} // namespace Standin
