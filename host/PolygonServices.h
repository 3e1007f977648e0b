#pragma once
// The host's polygon services: a plan polygon with holes, a list of such polygons and the boolean
// operations on them. Each interface is a host interface object: every query by its identifier makes a new
// instance, deleted when its last reference is released. A polygon's first contour is its outline, every
// further contour a hole; the vertex order of a contour does not matter.

#include "host/HostTypes.h"
#include "host/VCOM.h"

#include <cstddef>

namespace VazavaZerev::Math {

inline constexpr VWIID IID_PolyDef = MakeVWIID("4F6C2E18-93A7-4B05-8E1D-7A2C59B3D061");
inline constexpr VWIID IID_PolyDefList = MakeVWIID("4F6C2E18-93A7-4B05-8E1D-7A2C59B3D062");
inline constexpr VWIID IID_PolygonOperations = MakeVWIID("4F6C2E18-93A7-4B05-8E1D-7A2C59B3D063");

class IPolyDef : public IVWUnknown {
public:
    virtual void Clear() = 0;
    // Starts a new contour: the outline when the polygon has none, else a hole.
    virtual void AddContour() = 0;
    // Appends the vertex to the last contour; the first vertex of an empty polygon starts its outline.
    virtual void AddVertex(const WorldPt& vertex) = 0;
    virtual size_t GetContourCount() = 0;
    // 0 past the last contour.
    virtual size_t GetVertexCount(size_t contour) = 0;
    // (0, 0) past the last contour or vertex.
    virtual WorldPt GetVertex(size_t contour, size_t index) = 0;
    // Replaces the contours by copies of the other polygon's; nothing for a null polygon.
    virtual void CopyFrom(IPolyDef* other) = 0;
};

class IPolyDefList : public IVWUnknown {
public:
    // Appends a copy of the polygon; nothing for a null polygon.
    virtual void AddPolygon(IPolyDef* polygon) = 0;
    virtual size_t GetCount() = 0;
    // The list's own entry, which lives as long as the list and carries no reference of the caller's: a
    // change of it (CopyFrom) changes the list. Null past the end.
    virtual IPolyDef* GetPolygonAt(size_t index) = 0;
};

class IPolygonOperations : public IVWUnknown {
public:
    // Replaces the list's polygons by the pieces of the area they cover together, each piece with its holes.
    virtual VCOMError MergePolygons(IPolyDefList* list) = 0;
    // Empties the result and fills it with the pieces of `from` outside `cut`, each with its holes. 0 when
    // `cut` takes some area off `from` (the result may then be empty); kVCOMError_Failed when it takes none,
    // and for a null argument.
    virtual VCOMError SubtractPolygon(IPolyDef* from, IPolyDef* cut, IPolyDefList* result) = 0;
    // Empties the result and fills it with the pieces of the polygon's area grown by the distance (shrunk by
    // a negative one) at every contour, mitred at the corners. 0 when a piece remains; kVCOMError_Failed
    // when none does, and for a null argument.
    virtual VCOMError OffsetPolygon(IPolyDef* polygon, double distance, IPolyDefList* result) = 0;
};

} // namespace VazavaZerev::Math
