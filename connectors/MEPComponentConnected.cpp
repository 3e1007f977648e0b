/*
 * Works out where an irrigation object is joined and writes its connectivity data to tagged
 * entries. The kind number steers the geometry: the kind tests rest on KindOf, and GetPoint and
 * SetPoint branch on those tests. Save lets the base class write the two lists, then adds the
 * further entries from the protected fields through WriteEntry, with SaveDetails spreading the
 * detail records over nine entries per key. SetPoint changes only memory, so a Save must follow
 * for the point to be stored.
 */
#include "connectors/MEPComponentConnected.h"

#include "host/ISDK.h"
#include "host/SDKTaggedData.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWTransformMatrix.h"

#include <algorithm>
#include <initializer_list>

namespace Zerazuzuro::Data {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Tools::CTaggedDataContainer;
using VWFC::Tools::CTaggedDataTag;

namespace {

constexpr int32_t kKeysEntry = 2;
constexpr int32_t kPointEntry = 3;
constexpr int32_t kFirstFlagEntry = 4;
constexpr int32_t kSecondFlagEntry = 5;
constexpr int32_t kSegmentRealsEntry = 6;
constexpr int32_t kSegmentTagsEntry = 7;
constexpr int32_t kValuesEntry = 8;
// Details start right after the highest fixed entry, 8, and run on with the number of keys, so a
// new fixed entry cannot take a number from 9 up.
constexpr int32_t kFirstDetailEntry = 9;
constexpr int32_t kDetailEntries = 9;

// The host's internal kind number of the object; 0 when the host gives none as a 16-bit value.
int16_t KindOf(MCObjectHandle object) {
    TVariableBlock value;
    int16_t kind = 0;
    if (!object || !gSDK->GetObjectVariable(object, kObjectVariable_InternalKind, value) ||
        !value.GetInt16(kind))
        return 0;
    return kind;
}

bool IsOneOf(MCObjectHandle object, std::initializer_list<int16_t> kinds) {
    // A null object or one without a readable kind counts as 0, which is in none of the lists
    // passed here, so it fails each test.
    return std::ranges::find(kinds, KindOf(object)) != kinds.end();
}

// A new entry of `count` values, handed to `write` to fill; nothing when the host refuses it.
template <class Write>
void WriteEntry(CTaggedDataContainer& container, int32_t id, int16_t valueType, size_t count, Write write) {
    if (container.CreateTaggedData(id, valueType, int32_t(count))) {
        CTaggedDataTag entry = container.GetTaggedData(id, valueType);
        write(entry);
    }
}

} // namespace

CMEPComponentConnected::CMEPComponentConnected(MCObjectHandle object)
    : CTwoListAssociation(object, -1, OSType(kTag)) {}

CMEPComponentConnected::CMEPComponentConnected(int32_t internalIndex)
    : CTwoListAssociation(InternalIndex2Handle(internalIndex), internalIndex, OSType(kTag)) {}

CMEPComponentConnected::CMEPComponentConnected(const TXString& universalName, const VWPoint2D& at)
    : CMEPComponentConnected(gSDK->CreateCustomObject(universalName, WorldPt3{at.x, at.y, 0}, 0)) {}

CMEPComponentConnected::~CMEPComponentConnected() = default;

std::unique_ptr<VWFC::PluginSupport::CTwoListAssociation>
CMEPComponentConnected::Open(int32_t internalIndex) const {
    return std::make_unique<CMEPComponentConnected>(internalIndex);
}

void CMEPComponentConnected::Save() {
    // The base part writes the two lists; the entries below are added under the same tag. Empty
    // vectors get no entry, while the flags and the point are written on each save whatever they
    // hold.
    CTwoListAssociation::Save();
    CTaggedDataContainer container(fObject, OSType(kTag));
    // The keys decide which details are stored: records in fDetails under a number missing from
    // fDetailKeys are not written.
    if (!fDetailKeys.empty()) {
        WriteEntry(container, kKeysEntry, kTaggedValueType_InternalIndex, fDetailKeys.size(),
                   [this](CTaggedDataTag& entry) {
                       for (size_t index = 0; index < fDetailKeys.size(); ++index)
                           entry.SetInt32(int32_t(index), fDetailKeys[index]);
                   });
        SaveDetails(container);
    }
    WriteEntry(container, kFirstFlagEntry, kTaggedValueType_SInt8, 1,
               [this](CTaggedDataTag& entry) { entry.SetInt8(0, fFirstFlag); });
    WriteEntry(container, kSecondFlagEntry, kTaggedValueType_SInt8, 1,
               [this](CTaggedDataTag& entry) { entry.SetInt8(0, fSecondFlag); });
    if (!fSegments.empty()) {
        // The reals lie flat, five to a segment: the second segment fills 5 to 9, and its tag is
        // value 1 of the next entry. The two entries pair up by position, so both must walk
        // fSegments in the same order.
        WriteEntry(container, kSegmentRealsEntry, kTaggedValueType_Real, 5 * fSegments.size(),
                   [this](CTaggedDataTag& entry) {
                       int32_t index = 0;
                       for (const sSegment& segment : fSegments)
                           for (const double value :
                                {segment.a.x, segment.a.y, segment.b.x, segment.b.y, segment.value})
                               entry.SetReal(index++, value);
                   });
        WriteEntry(container, kSegmentTagsEntry, kTaggedValueType_UInt32, fSegments.size(),
                   [this](CTaggedDataTag& entry) {
                       for (size_t index = 0; index < fSegments.size(); ++index)
                           entry.SetUInt32(int32_t(index), fSegments[index].tag);
                   });
    }
    if (!fValues.empty())
        WriteEntry(container, kValuesEntry, kTaggedValueType_Real, fValues.size(),
                   [this](CTaggedDataTag& entry) {
                       for (size_t index = 0; index + 1 < fValues.size(); index += 2) {
                           entry.SetReal(int32_t(index), fValues[index]);
                           entry.SetReal(int32_t(index + 1), fValues[index + 1]);
                       }
                   });
    WriteEntry(container, kPointEntry, kTaggedValueType_Real, 2, [this](CTaggedDataTag& entry) {
        entry.SetReal(0, fPoint.x);
        entry.SetReal(1, fPoint.y);
    });
}

void CMEPComponentConnected::SaveDetails(CTaggedDataContainer& container) {
    for (size_t position = 0; position < fDetailKeys.size(); ++position) {
        // operator[] adds an empty vector for a key without records, so the map can grow during a
        // save.
        const std::vector<sDetail>& details = fDetails[fDetailKeys[position]];
        // The key's position, not its value, sets the block: position 0 takes entries 9 to 17,
        // position 1 takes 9 * 1 + 9 = 18 to 26.
        const int32_t first = kDetailEntries * int32_t(position) + kFirstDetailEntry;
        // Records are stored by field, not one after another: a pointer to member picks the field,
        // and value n of each entry belongs to record n.
        const auto reals = [&](int32_t offset, double sDetail::*field) {
            WriteEntry(container, first + offset, kTaggedValueType_Real, details.size(),
                       [&](CTaggedDataTag& entry) {
                           for (size_t index = 0; index < details.size(); ++index)
                               entry.SetReal(int32_t(index), details[index].*field);
                       });
        };
        const auto bytes = [&](int32_t offset, int8_t sDetail::*field) {
            WriteEntry(container, first + offset, kTaggedValueType_SInt8, details.size(),
                       [&](CTaggedDataTag& entry) {
                           for (size_t index = 0; index < details.size(); ++index)
                               entry.SetInt8(int32_t(index), details[index].*field);
                       });
        };
        // The offsets are the storage layout and must stay within 0 to 8, or a block would run
        // into the next key's.
        reals(0, &sDetail::a);
        reals(1, &sDetail::b);
        bytes(2, &sDetail::c);
        reals(3, &sDetail::d);
        reals(4, &sDetail::e);
        reals(5, &sDetail::f);
        reals(6, &sDetail::g);
        bytes(7, &sDetail::h);
        bytes(8, &sDetail::i);
    }
}

bool CMEPComponentConnected::IsZerazuzuro(MCObjectHandle object) {
    // These are exactly the kinds of the point and polygon tests together; a kind added to one of
    // those belongs here too.
    return IsOneOf(object, {530, 531, 533, 534, 535, 539, 540});
}

bool CMEPComponentConnected::IsZerazuzuroPoint(MCObjectHandle object) {
    return IsOneOf(object, {530, 531, 533, 535, 540});
}

bool CMEPComponentConnected::IsZerazuzuroPolygon(MCObjectHandle object) {
    return IsOneOf(object, {kPipe, kOutletDrip});
}

bool CMEPComponentConnected::IsZerazuzuroConnectionPoint(MCObjectHandle object) {
    return KindOf(object) == kConnectionPoint;
}

bool CMEPComponentConnected::IsZerazuzuroOutlet(MCObjectHandle object) {
    return KindOf(object) == kOutlet;
}

bool CMEPComponentConnected::IsZerazuzuroPipe(MCObjectHandle object) {
    return KindOf(object) == kPipe;
}

bool CMEPComponentConnected::IsZerazuzuroOutletDrip(MCObjectHandle object) {
    return KindOf(object) == kOutletDrip;
}

bool CMEPComponentConnected::IsZerazuzuroOutletDripArea(MCObjectHandle object) {
    return IsZerazuzuroOutletDrip(object) && VWParametricObj(object).GetParamString("Type") == "Drip Area";
}

VWPoint3D CMEPComponentConnected::GetPoint(bool start) const {
    TransformMatrix held;
    if (!GetObjectMatrix(held))
        return {};
    const VWFC::Math::VWTransformMatrix matrix(held);
    const double height = matrix.GetOffset().z;
    if (IsZerazuzuroPoint())
        return matrix.GetOffset();
    if (!IsZerazuzuroPolygon())
        return {};
    // Must come before the path is used: a drip area also passes the polygon test, but is joined
    // at its stored point, for which start makes no difference.
    if (IsZerazuzuroOutletDripArea(fObject)) {
        VWPoint3D point = matrix.PointTransform(VWPoint3D(fPoint, 0));
        point.z = height;
        return point;
    }
    const MCObjectHandle path = gSDK->GetCustomObjectPath(fObject);
    if (!VWFC::VWObjects::VWPolygon2DObj::IsPoly2DObject(path))
        return {};
    const VWFC::Math::VWPolygon2D polygon = VWFC::VWObjects::VWPolygon2DObj(path).GetPolygon();
    // Without this test the last index of an empty path would be -1.
    if (polygon.GetVertexCount() == 0)
        return {};
    VWPoint3D point =
        matrix.PointTransform(VWPoint3D(polygon.GetVertexAt(start ? 0 : polygon.GetVertexCount() - 1), 0));
    point.z = height;
    if (IsZerazuzuroPipe(fObject)) {
        // The reversal swaps the elevations only; x and y stay at the chosen vertex. With start
        // true and the flag set, true != true is false, so the first vertex gets the ending
        // elevation.
        const bool fromStart = start != GetParamBool("__IsFlowDirectionReversed");
        point.z = GetParamReal(fromStart ? "Starting Elevation" : "Ending Elevation");
    }
    return point;
}

void CMEPComponentConnected::SetPoint(const VWPoint2D& point) {
    // Each outlet drip takes the point, though GetPoint reads it back only for a drip area.
    if (IsZerazuzuroOutletDrip(fObject))
        fPoint = point;
}

} // namespace Zerazuzuro::Data
