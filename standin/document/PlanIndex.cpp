/*
 * Files objects under the squares of a uniform grid that their bounds cover, and finds those that
 * meet a rectangle by looking only at its squares. Marks gather until Update, which takes each
 * marked object out and files it again with its present bounds. Meeting and BoundsOf read what was
 * filed last, so Update has to run first for their answers to follow the drawing. An object
 * without a span stands in fEverywhere instead of in squares, and fFiled holds the bounds and span
 * of both sorts.
 */
#include "standin/document/PlanIndex.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Standin {

namespace {

constexpr double kSide = 2000;       // of a square, in drawing units
constexpr double kMostSquares = 256; // an object over more squares is offered to every question
constexpr double kFarthest = 1e15;   // beyond this a square's number would not fit

bool Meet(const WorldRect& a, const WorldRect& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

} // namespace

// Rounds down, not towards zero, so that squares left of the origin get numbers of their own:
// bounds from -100 to 2500 in x cover columns -1 to 1.
std::optional<PlanIndex::SquareSpan> PlanIndex::SpanOf(const WorldRect& bounds) {
    const double left = std::floor(bounds.left / kSide), right = std::floor(bounds.right / kSide);
    const double bottom = std::floor(bounds.bottom / kSide), top = std::floor(bounds.top / kSide);
    // Infinite and not-a-number bounds fail these comparisons too, which keeps them from the
    // conversion to int64_t below, undefined for such values.
    const bool within = std::abs(bounds.left) <= kFarthest && std::abs(bounds.right) <= kFarthest &&
                        std::abs(bounds.bottom) <= kFarthest && std::abs(bounds.top) <= kFarthest;
    if (!within || (right - left + 1) * (top - bottom + 1) > kMostSquares)
        return std::nullopt;
    return SquareSpan{int64_t(left), int64_t(bottom), int64_t(right), int64_t(top)};
}

void PlanIndex::Update(const Filing& filing) {
    // After MarkAll the list holds only objects that are in the layers now, so Unfile would not
    // reach those that have left; emptying everything drops them.
    if (fMarked.AllMarked()) {
        fFiled.clear();
        fSquares.clear();
        fEverywhere.clear();
    }
    for (HostObject* object : fMarked.Take(filing.everyObject)) {
        // Taken out even if it is filed again at once, or it would stand twice in squares it keeps
        // and linger in those it has left.
        Unfile(object);
        if (filing.isFiled(object))
            if (const WorldRect bounds = filing.bounds(object); !bounds.IsEmpty())
                File(object, bounds);
    }
}

void PlanIndex::File(HostObject* object, const WorldRect& bounds) {
    const std::optional<SquareSpan> span = SpanOf(bounds);
    fFiled[object] = Filed{bounds, span};
    if (!span) {
        fEverywhere.insert(object);
        return;
    }
    for (int64_t x = span->left; x <= span->right; ++x)
        for (int64_t y = span->bottom; y <= span->top; ++y)
            fSquares[Square{x, y}].push_back(object);
}

// Goes by the span stored at filing, not by present bounds. The pointer serves only as a key and
// is not followed here.
void PlanIndex::Unfile(HostObject* object) {
    const auto filed = fFiled.find(object);
    if (filed == fFiled.end())
        return;
    fEverywhere.erase(object);
    if (const std::optional<SquareSpan>& span = filed->second.span)
        for (int64_t x = span->left; x <= span->right; ++x)
            for (int64_t y = span->bottom; y <= span->top; ++y) {
                const auto square = fSquares.find(Square{x, y});
                if (square == fSquares.end())
                    continue;
                std::erase(square->second, object);
                if (square->second.empty())
                    fSquares.erase(square);
            }
    // Last, because `span` refers into this entry.
    fFiled.erase(filed);
}

std::optional<WorldRect> PlanIndex::BoundsOf(const HostObject* object) const {
    const auto filed = fFiled.find(const_cast<HostObject*>(object));
    if (filed == fFiled.end())
        return std::nullopt;
    return filed->second.bounds;
}

std::vector<HostObject*> PlanIndex::Meeting(const WorldRect& rect) const {
    std::vector<HostObject*> near;
    if (rect.IsEmpty())
        return near;
    const auto take = [&](HostObject* object) {
        if (Meet(fFiled.at(object).bounds, rect))
            near.push_back(object);
    };
    for (HostObject* object : fEverywhere)
        take(object);
    if (const std::optional<SquareSpan> span = SpanOf(rect)) {
        for (int64_t x = span->left; x <= span->right; ++x)
            for (int64_t y = span->bottom; y <= span->top; ++y)
                if (const auto square = fSquares.find(Square{x, y}); square != fSquares.end())
                    for (HostObject* object : square->second)
                        take(object);
    } else {
        // The rectangle has no span of its own, so every object filed in squares is tested; those
        // without a span were taken from fEverywhere above.
        for (const auto& [object, filed] : fFiled)
            if (filed.span)
                take(object);
    }
    // An object over several squares was taken once in each, and unique drops only neighbours that
    // are equal. The order is that of addresses and means nothing in the drawing.
    std::ranges::sort(near);
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

} // namespace Standin
