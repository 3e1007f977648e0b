#pragma once
// The vertex list shared by the plan polygon (VWPolygon2D) and the polygon in space (VWPolygon3D). A
// closed polygon has a segment from its last vertex back to its first; an open one is a polyline.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace VWFC::Math {

template <class Point> class VWPolygon {
public:
    VWPolygon() = default;
    explicit VWPolygon(std::vector<Point> vertices, bool bClosed = false)
        : fVertices(std::move(vertices)), fClosed(bClosed) {}

    size_t GetVertexCount() const { return fVertices.size(); }
    const Point& GetVertexAt(size_t index) const { return fVertices[index]; }
    void SetVertexAt(size_t index, const Point& pt) { fVertices[index] = pt; }
    void AddVertex(const Point& pt) { fVertices.push_back(pt); }
    void ClearVertices() { fVertices.clear(); }
    const std::vector<Point>& GetVertices() const { return fVertices; }

    bool IsClosed() const { return fClosed; }
    void SetClosed(bool bClosed) { fClosed = bClosed; }

    void ReversePoints() { std::reverse(fVertices.begin(), fVertices.end()); }

    // The length of all segments, the closing one included when the polygon is closed.
    double GetPerim() const {
        double perimeter = 0;
        for (size_t i = 1; i < fVertices.size(); ++i)
            perimeter += fVertices[i - 1].DistanceTo(fVertices[i]);
        if (fClosed && fVertices.size() > 1)
            perimeter += fVertices.back().DistanceTo(fVertices.front());
        return perimeter;
    }

    friend bool operator==(const VWPolygon&, const VWPolygon&) = default;

private:
    std::vector<Point> fVertices;
    bool fClosed = false;
};

} // namespace VWFC::Math
