/*
 * Turns an outline into the frame and files its edges by bucket once, in the constructor; later
 * queries only read those flat arrays, so a point test scans one bucket instead of the whole
 * outline.
 */
#include "standin/plan/FramedOutline.h"

#include <algorithm>
#include <cmath>

namespace Standin {

FramedOutline::FramedOutline(const std::vector<WorldPt3>& outline, const WorldPt& along) : fAlong(along) {
    fPoints.reserve(outline.size());
    for (const WorldPt3& point : outline)
        fPoints.push_back(InFrame(point.x, point.y));
    // Without points fStarts stays empty and Bucket must not be called, as its size() - 2 would
    // wrap.
    if (fPoints.empty())
        return;
    const auto [low, high] = std::ranges::minmax(fPoints, {}, &WorldPt::y);
    fLow = low.y;
    fHigh = high.y;
    // As many buckets as edges: an outline going round once puts a few edges in each.
    const size_t edges = fPoints.size();
    fStep = fHigh > fLow ? (fHigh - fLow) / double(edges) : 1;
    // Counts go one place up so that the running sum yields starts: bucket counts 2, 1, 3 become
    // 0, 2, 3, 6.
    fStarts.assign(edges + 1, 0);
    fFirstBucket.resize(edges);
    std::vector<uint32_t> lastBucket(edges);
    for (size_t k = 0; k < edges; ++k) {
        const double a = fPoints[k].y, b = fPoints[(k + 1) % edges].y;
        fFirstBucket[k] = Bucket(std::min(a, b));
        lastBucket[k] = Bucket(std::max(a, b));
        for (uint32_t bucket = fFirstBucket[k]; bucket <= lastBucket[k]; ++bucket)
            ++fStarts[bucket + 1];
    }
    for (size_t bucket = 0; bucket < edges; ++bucket)
        fStarts[bucket + 1] += fStarts[bucket];
    fEdges.resize(fStarts.back());
    std::vector<uint32_t> filled(fStarts.begin(), fStarts.end() - 1);
    for (size_t k = 0; k < edges; ++k)
        for (uint32_t bucket = fFirstBucket[k]; bucket <= lastBucket[k]; ++bucket)
            fEdges[filled[bucket]++] = uint32_t(k);
}

uint32_t FramedOutline::Bucket(double across) const {
    const double at = std::floor((across - fLow) / fStep);
    const double last = double(fStarts.size() - 2);
    // With 4 edges over 0 to 8 the step is 2; height 8 gives 4, clamped to bucket 3.
    return uint32_t(std::clamp(std::isfinite(at) ? at : 0.0, 0.0, last));
}

bool FramedOutline::Inside(double x, double y) const {
    const WorldPt point = InFrame(x, y);
    if (fPoints.empty() || point.y < fLow || point.y > fHigh)
        return false;
    bool inside = false;
    const uint32_t bucket = Bucket(point.y);
    for (uint32_t at = fStarts[bucket]; at < fStarts[bucket + 1]; ++at) {
        const uint32_t edge = fEdges[at];
        const WorldPt& a = fPoints[edge];
        const WorldPt& b = fPoints[(edge + 1) % fPoints.size()];
        // The strict test on both ends counts a corner at the ray's height once where the outline
        // passes through, and skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace Standin
