#pragma once
// Points filed in a two-dimensional tree from which they are taken out one by one, answering which point
// still in it lies nearest to a given point. A query visits only the halves that may hold a point at least
// as near as the best found and skips the halves already emptied, so that taking out every point, each
// after asking for its nearest, costs about n log n distances rather than n²/2.

#include "host/VWPoint2D.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace VWFC::Math {

class NearestPointTree {
public:
    // Files every point by its index in `points`, which must outlive the tree.
    explicit NearestPointTree(const std::vector<VWPoint2D>& points);

    // The index of the point still filed whose squared distance to `to` is least; of equal distances the
    // one that `before(a, b)` puts first. None when every point was taken out.
    template <class Before> std::optional<size_t> Nearest(const VWPoint2D& to, const Before& before) const {
        Best best;
        Search(0, fNodes.size(), to, before, best);
        return best.found ? std::optional<size_t>(best.index) : std::nullopt;
    }

    // Takes the point of that index out; taking one out twice changes nothing.
    void Remove(size_t index);

private:
    struct Best {
        bool found = false;
        size_t index = 0;
        double distance = 0;
    };

    void File(size_t first, size_t last);
    template <class Before>
    void Search(size_t first, size_t last, const VWPoint2D& to, const Before& before, Best& best) const;

    const std::vector<VWPoint2D>& fPoints;
    // Point indexes: the middle of each range is the node that splits it, its halves the ranges beside it.
    std::vector<size_t> fNodes;
    std::vector<size_t> fNodeOf;  // by point index
    std::vector<size_t> fFiled;   // by node: the points of its range still filed
    std::vector<bool> fTakenOut;  // by node
    std::vector<bool> fSplitsOnX; // by node
};

template <class Before>
void NearestPointTree::Search(size_t first, size_t last, const VWPoint2D& to, const Before& before,
                              Best& best) const {
    if (first >= last)
        return;
    const size_t middle = first + (last - first) / 2;
    if (fFiled[middle] == 0)
        return;
    const size_t index = fNodes[middle];
    const VWPoint2D& at = fPoints[index];
    if (!fTakenOut[middle]) {
        const double distance = (at - to).MagnitudeSquared();
        if (!best.found || distance < best.distance ||
            (distance == best.distance && before(index, best.index)))
            best = {true, index, distance};
    }
    const double across = fSplitsOnX[middle] ? to.x - at.x : to.y - at.y;
    const bool lowFirst = across < 0;
    Search(lowFirst ? first : middle + 1, lowFirst ? middle : last, to, before, best);
    // Every point of the other half lies at least `across` away; one as near as the best may come first.
    if (!best.found || across * across <= best.distance)
        Search(lowFirst ? middle + 1 : first, lowFirst ? last : middle, to, before, best);
}

} // namespace VWFC::Math
