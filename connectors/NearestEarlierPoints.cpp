#include "connectors/NearestEarlierPoints.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zeruzid {

double SquaredDistance(const WorldPt3& a, const WorldPt3& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

size_t NearestPointIndex(const std::vector<WorldPt3>& points, const WorldPt3& target) {
    size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < points.size(); ++k)
        if (const double distance = SquaredDistance(points[k], target); distance < best) {
            best = distance;
            nearest = k;
        }
    return nearest;
}

namespace {

// The points inserted so far, by plan cell. The grid covers the plan extent of all points with about one
// cell per point. Each cell's points are laid out once, in list order, in one array; the points are
// inserted in list order, so those inserted into a cell are the first of its points, and an insertion
// counts one more of them.
class PlanGrid {
public:
    explicit PlanGrid(const std::vector<WorldPt3>& points) : fPoints(&points) {
        double right = points[0].x, top = points[0].y;
        fLeft = right;
        fBottom = top;
        for (const WorldPt3& point : points) {
            fLeft = std::min(fLeft, point.x);
            fBottom = std::min(fBottom, point.y);
            right = std::max(right, point.x);
            top = std::max(top, point.y);
        }
        const double width = right - fLeft, height = top - fBottom;
        const double extent = std::max(width, height);
        const double area = std::max(width * height, extent * extent / static_cast<double>(points.size()));
        fCell = area > 0 ? std::sqrt(area / static_cast<double>(points.size())) : 1.0;
        fColumns = Count(width);
        fRows = Count(height);
        const size_t cells = static_cast<size_t>(fColumns) * static_cast<size_t>(fRows);
        fCellOf.reserve(points.size());
        fFirst.assign(cells + 1, 0);
        for (const WorldPt3& point : points) {
            fCellOf.push_back(CellIndex(Column(point.x), Row(point.y)));
            ++fFirst[fCellOf.back() + 1];
        }
        for (size_t cell = 0; cell < cells; ++cell)
            fFirst[cell + 1] += fFirst[cell];
        fInserted.assign(cells, 0);
        fSlots.resize(points.size());
        for (size_t index = 0; index < points.size(); ++index) {
            const size_t cell = fCellOf[index];
            fSlots[fFirst[cell] + fInserted[cell]++] = index;
        }
        std::ranges::fill(fInserted, 0);
    }

    // The next point of the list; the points must be inserted in list order.
    void Insert(size_t index) { ++fInserted[fCellOf[index]]; }

    // The nearest inserted point; ties go to the lowest index. At least one point must be inserted.
    size_t Nearest(const WorldPt3& point) const {
        const int64_t column = Column(point.x), row = Row(point.y);
        size_t best = 0;
        double bestDistance = std::numeric_limits<double>::infinity();
        const int64_t rings = std::max(fColumns, fRows);
        for (int64_t ring = 0; ring <= rings; ++ring) {
            VisitRing(column, row, ring, [&](size_t candidate) {
                const double distance = SquaredDistance(point, (*fPoints)[candidate]);
                if (distance < bestDistance || (distance == bestDistance && candidate < best)) {
                    bestDistance = distance;
                    best = candidate;
                }
            });
            // Every point beyond this ring lies at least `ring` cells away in plan.
            const double reach = static_cast<double>(ring) * fCell;
            if (reach * reach > bestDistance)
                break;
        }
        return best;
    }

private:
    int64_t Count(double length) const {
        return std::max<int64_t>(1, static_cast<int64_t>(length / fCell) + 1);
    }
    int64_t Column(double x) const {
        return std::clamp<int64_t>(static_cast<int64_t>((x - fLeft) / fCell), 0, fColumns - 1);
    }
    int64_t Row(double y) const {
        return std::clamp<int64_t>(static_cast<int64_t>((y - fBottom) / fCell), 0, fRows - 1);
    }
    size_t CellIndex(int64_t column, int64_t row) const {
        return static_cast<size_t>(row * fColumns + column);
    }

    template <class Visit> void VisitCell(int64_t column, int64_t row, Visit& visit) const {
        if (column < 0 || row < 0 || column >= fColumns || row >= fRows)
            return;
        const size_t cell = CellIndex(column, row);
        for (size_t slot = fFirst[cell]; slot < fFirst[cell] + fInserted[cell]; ++slot)
            visit(fSlots[slot]);
    }

    // The cells at Chebyshev distance `ring` from the cell.
    template <class Visit> void VisitRing(int64_t column, int64_t row, int64_t ring, Visit visit) const {
        if (ring == 0) {
            VisitCell(column, row, visit);
            return;
        }
        for (int64_t c = column - ring; c <= column + ring; ++c) {
            VisitCell(c, row - ring, visit);
            VisitCell(c, row + ring, visit);
        }
        for (int64_t r = row - ring + 1; r <= row + ring - 1; ++r) {
            VisitCell(column - ring, r, visit);
            VisitCell(column + ring, r, visit);
        }
    }

    const std::vector<WorldPt3>* fPoints;
    double fLeft = 0;
    double fBottom = 0;
    double fCell = 1;
    int64_t fColumns = 1;
    int64_t fRows = 1;
    std::vector<size_t> fCellOf;   // each point's cell
    std::vector<size_t> fFirst;    // each cell's first slot, and after the last cell the slots' end
    std::vector<size_t> fInserted; // each cell's points inserted
    std::vector<size_t> fSlots;    // the points, cell by cell, each cell's in list order
};

} // namespace

std::vector<size_t> NearestEarlierPoints(const std::vector<WorldPt3>& points) {
    if (points.size() < 2)
        return {};
    PlanGrid grid(points);
    std::vector<size_t> nearest;
    nearest.reserve(points.size() - 1);
    grid.Insert(0);
    for (size_t k = 1; k < points.size(); ++k) {
        nearest.push_back(grid.Nearest(points[k]));
        grid.Insert(k);
    }
    return nearest;
}

} // namespace Zeruzid
