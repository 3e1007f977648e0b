// Joining one end of a path to a device symbol, and selecting chains of joined paths.

#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordObj.h"
#include "services/SearchObjects.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityParameters.h"

#include <set>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr int16_t kSymbolSearch = 3;

// The point of the first 3D locus among the members of the symbol's definition; the origin without one.
VWPoint3D ConnectionLocus(MCObjectHandle symbol) {
    const MCObjectHandle definition = gSDK->GetSymbolDefinition(symbol);
    // A locus is a point, so the lower corner of its cube is its position, in the coordinates of
    // the definition.
    for (MCObjectHandle member = definition ? gSDK->FirstMemberObj(definition) : nullptr; member;
         member = gSDK->NextObject(member))
        if (gSDK->GetObjectType(member) == ObjectKinds::Locus)
            return gSDK->GetObjectCube(member).lower;
    return {};
}

// The object of the name; null for an empty name.
MCObjectHandle Named(const TXString& name) {
    return name.IsEmpty() ? nullptr : gSDK->GetNamedObject(name);
}

void SetFieldWhenPresent(VWRecordObj& record, const TXString& field, const TXString& value) {
    if (record.GetParamIndex(field) >= 0)
        record.SetParamString(field, value);
}

} // namespace

// Tries the symbol stored in OnSymbolID first and searches for another only when that one no
// longer serves.
void VWParametricPathObj::ValidateSymbolConnection(const TXString&, const TXString& recordName, bool) {
    fSettings.symbolID = GetParamString("OnSymbolID");
    if (_ValidateSymbolConnection(Named(fSettings.symbolID), recordName))
        return;
    // The stored link has to be cleared before the search. With an empty symbolID
    // _ValidateSymbolConnection accepts just a symbol that already lies on the path end; with the
    // old value left in, it would take the first symbol with the record and move it or the path.
    if (!fSettings.symbolID.IsEmpty()) {
        SetParamString("__OnSymbolName", "");
        SetParamString("OnSymbolID", "");
        fSettings.symbolID.Clear();
    }
    for (const MCObjectHandle symbol : SearchObjects().Search(kSymbolSearch, ObjectKinds::SymbolInstance))
        if (_ValidateSymbolConnection(symbol, recordName))
            return;
}

bool VWParametricPathObj::_ValidateSymbolConnection(MCObjectHandle symbol, const TXString& recordName) {
    if (!symbol || gSDK->GetObjectType(symbol) != ObjectKinds::SymbolInstance || !f3DPath)
        return false;
    VWRecordObj record(symbol, recordName, false);
    const int32_t endVertex = fSettings.symbolEndVertex;
    if (!record.GetThisObject() || endVertex < 0 || size_t(endVertex) >= f3DPath->GetVertexCount())
        return false;
    const VWPoint3D origin = fMatrix.GetOffset();
    const VWPoint3D pathEnd = origin + f3DPath->GetVertexAt(size_t(endVertex));
    const VWPoint3D locus = ConnectionLocus(symbol);
    TransformMatrix symbolMatrix;
    gSDK->GetEntityMatrix(symbol, symbolMatrix);
    const VWPoint3D connection = VWPoint3D(symbolMatrix.offset) + locus;

    if (IsEqual(connection, pathEnd)) {
        // An empty symbolID marks a new join: the device data are copied from the symbol into the
        // path's parameters. Toestel is filled in only when it is empty, so an existing entry
        // stays.
        if (fSettings.symbolID.IsEmpty()) {
            const TXString definitionName = gSDK->GetObjectName(gSDK->GetSymbolDefinition(symbol));
            SetParamString("OnSymbolID", Utility::GetUID(symbol));
            SetParamString("OnSymbol", definitionName);
            if (record.GetParamIndex("Toestel") >= 0 && record.GetParamString("Toestel").IsEmpty())
                record.SetParamString("Toestel", definitionName);
            SetParamString("ODeviceDescription", definitionName);
            if (record.GetParamIndex("Afvoerdebiet") >= 0)
                SetParamString("OFlow", record.GetParamString("Afvoerdebiet"));
            SetParamString("Device", "---");
        }
        SetParamReal("CHeight", 0);
    } else {
        if (fSettings.symbolID.IsEmpty())
            return false;
        // Taken before the branches below, which shift the symbol or the path end in plan only, so
        // it still holds when it is stored: a connection at 250 over a path end at 100 gives 150.
        const double height = connection.z - pathEnd.z;
        if (Utility::GetParamChoiceIndex(fObject, "OnSymbolMove") != 0) {
            // The locus, not the symbol's origin, has to land on the path end: with the end at x
            // 100 and the locus at 5 the symbol goes to 95.
            symbolMatrix.offset.x = pathEnd.x - locus.x;
            symbolMatrix.offset.y = pathEnd.y - locus.y;
            gSDK->SetEntityMatrix(symbol, symbolMatrix);
            gSDK->ResetObject(symbol);
        } else if (!IsEqual(connection.x, pathEnd.x) || !IsEqual(connection.y, pathEnd.y)) {
            const VWPoint3D local = connection - origin;
            // The path kind decides which polygon is edited: a NURBS path changes f3DPath and
            // keeps the vertex height, others change f2DPath. The other polygon is then deleted
            // and rebuilt from it so the two agree. StorePath gets a duplicate, as the members
            // stay in use here.
            if (fIsNurbs) {
                const VWPoint3D vertex = f3DPath->GetVertexAt(size_t(endVertex));
                gSDK->SetVertex(*f3DPath, endVertex, {local.x, local.y, vertex.z});
                f2DPath->DeleteObject();
                *f2DPath = Get2DPath(*f3DPath);
                StorePath(gSDK->DuplicateObject(*f3DPath));
            } else {
                gSDK->SetVertex(*f2DPath, endVertex, {local.x, local.y, 0});
                f3DPath->DeleteObject();
                *f3DPath = Get3DPath(*f2DPath);
                StorePath(gSDK->DuplicateObject(*f2DPath));
            }
            SetCPOnVertex(1, endVertex);
        }
        SetParamReal("CHeight", height);
    }
    // On the run that makes a new join this member is still empty although OnSymbolID is set, so
    // the path's values go into the symbol's record on later runs.
    if (!fSettings.symbolID.IsEmpty()) {
        SetFieldWhenPresent(record, "Toestel", GetParamString("ODeviceDescription"));
        SetFieldWhenPresent(record, "Afvoerdebiet", GetParamString("OFlow"));
    }
    return true;
}

// Follows the names from object to object, starting with the one this object refers to and not
// with itself. The set ends the walk when an object comes up again, so two objects naming each
// other cannot loop for ever.
void VWParametricPathObj::SelectDown(const TXString& name) {
    std::set<MCObjectHandle> selected;
    for (MCObjectHandle object = Named(GetParamString(name)); object && selected.insert(object).second;
         object = Named(VWParametricObj(object).GetParamString(name)))
        gSDK->SetSelected(object, true);
}

void VWParametricPathObj::_SelectMaster(const VWParametricObj& object) {
    std::set<MCObjectHandle> selected;
    for (MCObjectHandle current = object; current && selected.insert(current).second;
         current = Named(VWParametricObj(current).GetParamString(fSettings.idParamName)))
        gSDK->SetSelected(current, true);
}

void VWParametricPathObj::_SelectSlave() {
    for (const std::vector<MCObjectHandle>& slaves : fSlaves)
        for (const MCObjectHandle slave : slaves) {
            gSDK->SetSelected(slave, true);
            // The parameters are set before the reset so that the slave's own regeneration finds
            // them.
            VWParametricObj wrapped(slave);
            wrapped.SetParamBool("SelectDownwards", true);
            wrapped.SetParamBool("HoldReset", true);
            gSDK->ResetObject(slave);
        }
}

} // namespace VWFC::VWObjects
