/*
 * Builds a balanced tree inside one array of point indexes, where the middle of each range is its
 * node, and keeps per node a count of the points still filed. Removal moves nothing: it marks the
 * node and lowers the counts on the way down to it.
 */
#include "services/NearestPointTree.h"

#include <algorithm>
#include <numeric>

namespace VWFC::Math {

NearestPointTree::NearestPointTree(const std::vector<VWPoint2D>& points)
    : fPoints(points), fNodes(points.size()), fNodeOf(points.size()), fFiled(points.size()),
      fTakenOut(points.size()), fSplitsOnX(points.size()) {
    std::iota(fNodes.begin(), fNodes.end(), size_t(0));
    File(0, fNodes.size());
    // Must follow File, which reorders fNodes; this is the inverse lookup that Remove starts from.
    for (size_t node = 0; node < fNodes.size(); ++node)
        fNodeOf[fNodes[node]] = node;
}

// Splits the range at its middle across its wider side, then each half alike.
void NearestPointTree::File(size_t first, size_t last) {
    if (first >= last)
        return;
    const auto [left, right] = std::ranges::minmax_element(fNodes.begin() + first, fNodes.begin() + last, {},
                                                           [this](size_t i) { return fPoints[i].x; });
    const auto [bottom, top] = std::ranges::minmax_element(fNodes.begin() + first, fNodes.begin() + last, {},
                                                           [this](size_t i) { return fPoints[i].y; });
    // Computed before nth_element, which reorders the range these iterators point into.
    const bool onX = fPoints[*right].x - fPoints[*left].x >= fPoints[*top].y - fPoints[*bottom].y;
    const size_t middle = first + (last - first) / 2;
    std::nth_element(fNodes.begin() + first, fNodes.begin() + middle, fNodes.begin() + last,
                     [this, onX](size_t a, size_t b) {
                         return onX ? fPoints[a].x < fPoints[b].x : fPoints[a].y < fPoints[b].y;
                     });
    fSplitsOnX[middle] = onX;
    fFiled[middle] = last - first;
    File(first, middle);
    File(middle + 1, last);
}

void NearestPointTree::Remove(size_t index) {
    const size_t node = fNodeOf[index];
    // Without this check a repeated removal would lower the counts twice.
    if (fTakenOut[node])
        return;
    fTakenOut[node] = true;
    size_t first = 0, last = fNodes.size();
    while (first < last) {
        // Has to halve exactly as File does. With five nodes, removing node 4 lowers the counts at
        // 2 and then 4.
        const size_t middle = first + (last - first) / 2;
        --fFiled[middle];
        if (node == middle)
            return;
        if (node < middle)
            last = middle;
        else
            first = middle + 1;
    }
}

} // namespace VWFC::Math
