/*
 * Converts between the program's plan polygons and the host's polygon definitions, and measures
 * and draws the pieces. Contour 0 of a piece is its outline and every later contour a hole, a rule
 * that both the area and the drawing depend on.
 */
#include "equipment/PolygonPieces.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "host/VWPolygon2DObj.h"

#include <cmath>

namespace Zeruzid {

using namespace VazavaZerev::Math;
using VWFC::Math::VWPolygon2D;

namespace {

VWPolygon2D Contour(IPolyDef& piece, size_t contour) {
    VWPolygon2D polygon;
    for (size_t index = 0; index < piece.GetVertexCount(contour); ++index) {
        const WorldPt vertex = piece.GetVertex(contour, index);
        polygon.AddVertex({vertex.x, vertex.y});
    }
    polygon.SetClosed(true);
    return polygon;
}

} // namespace

PolygonPieces::PolygonPieces() : fOperations(IID_PolygonOperations) {}

PolyDefListPtr PolygonPieces::NewList() {
    return PolyDefListPtr(IID_PolyDefList);
}

PolyDefListPtr PolygonPieces::NewList(const std::vector<VWPolygon2D>& polygons) {
    PolyDefListPtr list = NewList();
    PolyDefPtr polygon(IID_PolyDef);
    if (list.IsNull() || polygon.IsNull())
        return {};
    for (const VWPolygon2D& source : polygons) {
        // One polygon definition is refilled for each source; without clearing it, the corners of
        // the polygons before would remain.
        polygon->Clear();
        for (const VWFC::Math::VWPoint2D& vertex : source.GetVertices())
            polygon->AddVertex({vertex.x, vertex.y});
        list->AddPolygon(polygon.Get());
    }
    return list;
}

double PolygonPieces::Area(IPolyDef& piece) {
    double area = 0;
    for (size_t contour = 0; contour < piece.GetContourCount(); ++contour) {
        // The sign of a contour's area can depend on its direction, so absolute values are used
        // and the index decides what is subtracted: an outline of 100 with holes of 6 and 4 gives
        // 90.
        const double contourArea = std::abs(Contour(piece, contour).GetArea());
        area += contour == 0 ? contourArea : -contourArea;
    }
    return area;
}

MCObjectHandle PolygonPieces::Draw(IPolyDef& piece, MCObjectHandle container, InternalIndex classIndex) {
    if (piece.GetContourCount() == 0)
        return nullptr;
    VWFC::VWObjects::VWPolygon2DObj outline(Contour(piece, 0));
    MCObjectHandle drawn = outline;
    if (!drawn)
        return nullptr;
    for (size_t hole = 1; hole < piece.GetContourCount(); ++hole) {
        VWFC::VWObjects::VWPolygon2DObj holeObject(Contour(piece, hole));
        // A hole that the outline does not accept is deleted, as it would otherwise stay behind as
        // an object of its own.
        if (holeObject.GetThisObject() && !gSDK->AddHoleToPolyline(drawn, holeObject))
            gSDK->DeleteObject(holeObject);
    }
    gSDK->AddObjectToContainer(drawn, container);
    // With an invalid index the drawn object keeps the class it already has.
    if (VWFC::VWObjects::VWClass::IsValidClassIndex(classIndex))
        gSDK->SetObjectClass(drawn, classIndex);
    return drawn;
}

} // namespace Zeruzid
