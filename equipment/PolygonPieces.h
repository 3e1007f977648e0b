#pragma once
// Plan polygons on the host's polygon services: the services held for one drawing pass, polygons handed to
// them and the pieces they answer, measured and drawn. A piece is an outline with any holes.

#include "host/PolygonServices.h"
#include "host/SDKLayersClasses.h"
#include "host/VCOMImpl.h"
#include "host/VWPolygon2D.h"

namespace Zeruzid {

using PolyDefPtr = VCOMPtr<VazavaZerev::Math::IPolyDef>;
using PolyDefListPtr = VCOMPtr<VazavaZerev::Math::IPolyDefList>;

class PolygonPieces {
public:
    // Queries the operations service; IsValid tells whether the host offers it.
    PolygonPieces();

    bool IsValid() const { return !fOperations.IsNull(); }
    VazavaZerev::Math::IPolygonOperations* Operations() const { return fOperations.Get(); }

    // A new empty list; null when the host makes none.
    static PolyDefListPtr NewList();
    // A new list holding the polygons in order; null when the host makes no list or polygon.
    static PolyDefListPtr NewList(const std::vector<VWFC::Math::VWPolygon2D>& polygons);

    // The area of the piece: its outline's less its holes'.
    static double Area(VazavaZerev::Math::IPolyDef& piece);
    // The piece drawn as a polygon (a polyline holding the holes when it has any) at the end of the
    // container, put into the class when the class index is valid; null for a piece without outline.
    static MCObjectHandle Draw(VazavaZerev::Math::IPolyDef& piece, MCObjectHandle container,
                               InternalIndex classIndex);

private:
    VCOMPtr<VazavaZerev::Math::IPolygonOperations> fOperations;
};

} // namespace Zeruzid
