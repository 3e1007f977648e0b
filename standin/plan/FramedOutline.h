#pragma once
// A face's outline of many corners seen in a page frame (DepthOrder.cpp: a body's frame, along the body and
// across it), its edges filed by where they lie across the frame. A small face beside it there meets only the
// few edges filed where the small face lies, so that comparing the two costs in proportion to those, not to
// every corner of the large face: the end of a round body of a thousand corners compared with each of its
// thousand sides costs a thousand small comparisons, not a million.

#include "host/HostTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Standin {

class FramedOutline {
public:
    // The outline's points with x and y on the page; `along` a unit direction on the page.
    FramedOutline(const std::vector<WorldPt3>& outline, const WorldPt& along);

    // The page point in the frame: x along it, y across it.
    WorldPt InFrame(double x, double y) const {
        return {fAlong.x * x + fAlong.y * y, fAlong.x * y - fAlong.y * x};
    }

    // Calls `each(k)` once for every edge from corner k to the next whose extent across the frame meets
    // [low, high], and for some beside those.
    template <typename Each> void ForEachEdgeAcross(double low, double high, Each each) const {
        if (fPoints.empty() || high < fLow || low > fHigh)
            return;
        const uint32_t first = Bucket(low), last = Bucket(high);
        for (uint32_t bucket = first; bucket <= last; ++bucket)
            for (uint32_t at = fStarts[bucket]; at < fStarts[bucket + 1]; ++at) {
                const uint32_t edge = fEdges[at];
                if (bucket == std::max(fFirstBucket[edge], first)) // an edge filed in several buckets, once
                    each(size_t(edge));
            }
    }

    // Whether the page point lies inside the outline (even-odd, by a ray along the frame); a point on its
    // edge may count either way.
    bool Inside(double x, double y) const;

private:
    uint32_t Bucket(double across) const;

    WorldPt fAlong;
    std::vector<WorldPt> fPoints; // in the frame
    double fLow = 0;              // the outline's extent across the frame
    double fHigh = 0;
    double fStep = 1;                   // across the frame, a bucket's width
    std::vector<uint32_t> fStarts;      // where each bucket's edges start in fEdges, and their end
    std::vector<uint32_t> fEdges;       // the edges of each bucket in turn
    std::vector<uint32_t> fFirstBucket; // each edge's first bucket
};

} // namespace Standin
