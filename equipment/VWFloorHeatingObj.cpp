/*
 * Works out, draws and measures the floor area that a heating object covers. Construct gathers the
 * associated objects, the offset and the two classes, and the later steps rely on that snapshot.
 * ReDrawObject collects the outlines in the object's own coordinates, then merges them, cuts out
 * the exclusions and applies the offset. The pieces drawn at the end are the same ones that are
 * summed for the net area. The host's polygon services work on lists that may fail to be created,
 * so each new list is tested before use.
 */
#include "equipment/VWFloorHeatingObj.h"

#include "equipment/PolygonPieces.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "host/VWPolygon2DObj.h"
#include "services/UtilityContents.h"
#include "services/UtilityRequests.h"

#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPolygon2D;
using VWFC::Math::VWTransformMatrix;
using Zeruzid::PolyDefListPtr;
using Zeruzid::PolygonPieces;

namespace {

// The association kind under which an object lists the objects that reset it.
constexpr int16_t kResetByAssociation = 6;

// The handle is tested before its type is asked for, so a missing path simply counts as no
// polygon.
bool IsPlanPolygon(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Polygon;
}

InternalIndex ClassNamed(const TXString& name) {
    return VWClass::Find(name).GetClassIndex();
}

} // namespace

VWFloorHeatingObj::VWFloorHeatingObj(MCObjectHandle object) : VWPathObj(object) {
    Construct();
}

void VWFloorHeatingObj::Construct() {
    // An association added after this point is not seen by the wrapper until Construct runs again.
    fAssociations = GetAssociations();
    fOffset = GetParamReal("Offset");
    fGrossClass = ClassNamed(GetParamString("Area_Gross_Class"));
    fNetClass = ClassNamed(GetParamString("Area_Net_Class"));
}

std::vector<MCObjectHandle> VWFloorHeatingObj::GetAssociations() const {
    return Utility::AssociatedObjects(fObject, kResetByAssociation);
}

MCObjectHandle VWFloorHeatingObj::Create(const WorldPt3& point, MCObjectHandle space) {
    MCObjectHandle object = gSDK->CreateCustomObject(kUniversalName, point, 0);
    // Without a space the object is still returned; it then gets no association here.
    if (object && space)
        AddAssociation(space, object);
    return object;
}

void VWFloorHeatingObj::AddAssociation(MCObjectHandle space, MCObjectHandle floorHeating) {
    Utility::AddResetAssocation(space, floorHeating);
}

void VWFloorHeatingObj::RemoveAssociation(MCObjectHandle space, MCObjectHandle floorHeating) {
    Utility::RemoveResetAssocation(space, floorHeating);
}

int32_t VWFloorHeatingObj::RecalculateObject(bool) {
    // The first association alone is looked at. If it is not a space, both texts keep their
    // earlier values, even when a space follows in the list.
    if (!fAssociations.empty() && IsParametricObject(fAssociations.front(), kSpaceName)) {
        const VWParametricObj space(fAssociations.front());
        SetParamString("SpaceName", space.GetParamString("11_NameDisplay"));
        SetParamString("SpaceNumber", space.GetParamString("11_Number"));
    }
    return VWPathObj::RecalculateObject(true);
}

std::vector<VWPolygon2D> VWFloorHeatingObj::GrossPolygons() const {
    std::vector<VWPolygon2D> polygons;
    const VWTransformMatrix toOwn = GetTransformMatrix().GetInverse();
    for (MCObjectHandle space : fAssociations) {
        if (!IsParametricObject(space, kSpaceName))
            continue;
        const MCObjectHandle path = gSDK->GetCustomObjectPath(space);
        if (!IsPlanPolygon(path))
            continue;
        // Read from right to left: out of the space's coordinates, then through the inverse into
        // the floor heating's own. With the space at (100, 0) and the floor heating at (30, 0),
        // both unrotated, the space's point (5, 0) lands on (75, 0).
        const VWTransformMatrix placement = toOwn * VWObject(space).GetTransformMatrix();
        VWPolygon2D polygon = VWPolygon2DObj(path).GetPolygon();
        for (size_t i = 0; i < polygon.GetVertexCount(); ++i)
            polygon.SetVertexAt(i, placement.PointTransform({polygon.GetVertexAt(i), 0}).AsVWPoint2D());
        polygons.push_back(std::move(polygon));
    }
    // The object's own path is already in its own coordinates, so it needs no transform.
    if (IsPlanPolygon(fPathHandle))
        polygons.push_back(f2DPath);
    return polygons;
}

std::vector<VWPolygon2D> VWFloorHeatingObj::ExclusionPolygons() const {
    std::vector<MCObjectHandle> members;
    Utility::GetProfileGroupObjects(fObject, members);
    std::vector<VWPolygon2D> polygons;
    for (MCObjectHandle member : members)
        if (IsPlanPolygon(member))
            polygons.push_back(VWPolygon2DObj(member).GetPolygon());
    return polygons;
}

int32_t VWFloorHeatingObj::ReDrawObject() {
    const std::vector<VWPolygon2D> gross = GrossPolygons();
    double grossArea = 0;
    // Overlaps count twice here: two outlines of 20 that share 5 give 40, although they cover 35.
    // The absolute value keeps an outline's winding direction from making its area negative.
    for (const VWPolygon2D& polygon : gross)
        grossArea += std::abs(polygon.GetArea());

    const PolygonPieces pieces;
    const PolyDefListPtr grossList = PolygonPieces::NewList(gross);
    const PolyDefListPtr exclusions = PolygonPieces::NewList(ExclusionPolygons());
    if (!pieces.IsValid() || grossList.IsNull() || exclusions.IsNull()) {
        // Zeros replace the areas of an earlier regeneration, which would no longer match the
        // drawing.
        WriteAreas(0, 0);
        return kObjectEventNoError;
    }
    auto* operations = pieces.Operations();
    // Merging comes before cutting, so that overlapping spaces do not yield net pieces that cover
    // the same floor twice.
    operations->MergePolygons(grossList.Get());
    operations->MergePolygons(exclusions.Get());

    double netArea = 0;
    for (size_t g = 0; g < grossList->GetCount(); ++g) {
        auto* grossPolygon = grossList->GetPolygonAt(g);
        PolygonPieces::Draw(*grossPolygon, fObject, fGrossClass);

        // Every piece is cut once by each exclusion; a piece an exclusion misses stays as it is.
        PolyDefListPtr net = PolygonPieces::NewList();
        if (net.IsNull())
            break;
        // The whole gross polygon is the first piece; without exclusions it goes on to the offset
        // uncut.
        net->AddPolygon(grossPolygon);
        for (size_t e = 0; e < exclusions->GetCount(); ++e) {
            PolyDefListPtr next = PolygonPieces::NewList();
            PolyDefListPtr cut = PolygonPieces::NewList();
            if (next.IsNull() || cut.IsNull())
                break;
            for (size_t p = 0; p < net->GetCount(); ++p) {
                auto* piece = net->GetPolygonAt(p);
                if (operations->SubtractPolygon(piece, exclusions->GetPolygonAt(e), cut.Get()) !=
                    kVCOMError_NoError) {
                    next->AddPolygon(piece);
                    continue;
                }
                // A successful cut with an empty result adds nothing, so a piece that an exclusion
                // covers entirely disappears.
                for (size_t c = 0; c < cut->GetCount(); ++c)
                    next->AddPolygon(cut->GetPolygonAt(c));
            }
            // The pieces left by one exclusion are the input for the next. A polygon of 100 with
            // separate exclusions of 10 and 20 inside it is down to 90 after the first pass and 70
            // after the second.
            net = next;
        }

        for (size_t p = 0; p < net->GetCount(); ++p) {
            auto* piece = net->GetPolygonAt(p);
            PolyDefListPtr moved = PolygonPieces::NewList();
            // The conditions run in this order so that the host is called just when there is a
            // real offset and a list to fill. The minus sign makes a positive "Offset" shrink the
            // piece. If any condition fails, the piece is drawn unmoved and still counts towards
            // the net area.
            const bool offset = std::abs(fOffset) > kOffsetTolerance && !moved.IsNull() &&
                                operations->OffsetPolygon(piece, -fOffset, moved.Get()) == kVCOMError_NoError;
            if (!offset) {
                PolygonPieces::Draw(*piece, fObject, fNetClass);
                netArea += PolygonPieces::Area(*piece);
                continue;
            }
            // The result is a list, so one piece can become several or none. A 10 by 10 square
            // with an offset of 1 becomes 8 by 8 and adds 64.
            for (size_t m = 0; m < moved->GetCount(); ++m) {
                PolygonPieces::Draw(*moved->GetPolygonAt(m), fObject, fNetClass);
                netArea += PolygonPieces::Area(*moved->GetPolygonAt(m));
            }
        }
    }
    WriteAreas(grossArea, netArea);
    return kObjectEventNoError;
}

void VWFloorHeatingObj::WriteAreas(double gross, double net) {
    SetParamReal("Area_Gross", gross);
    SetParamReal("Area_Net", net);
}

} // namespace VWFC::VWObjects
