// An array's parameters read into the wrapper, its frame, the reset flag and the 'QVAR' data: the excepted
// cells on the array and the grid index on each copy.

#include "symbols/VWArrayObj.h"

#include "host/MathUtils.h"
#include "host/VWDataSerializerSimple.h"
#include "services/UtilityContents.h"
#include "services/UtilityRequests.h"
#include "symbols/ArrayObjectLimits.h"
#include "symbols/ArrayObjectParameters.h"

#include <algorithm>

namespace VWFC::VWObjects {

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;
using namespace Zeruzid::ArrayObjectParameters;

namespace {

constexpr OSType kArrayTag = MakeOSType("QVAR");
// One group per component, i, j and k; the same value index across the three groups makes up one
// cell.
const GroupID kIndexIGroup(int16_t{1}, int16_t{-1});
const GroupID kIndexJGroup(int16_t{2}, int16_t{-1});
const GroupID kIndexKGroup(int16_t{3}, int16_t{-1});

// The parameter's number as the array reads it: the nearest value within the limit. A regeneration writes
// it back (VWArrayObjGrid.cpp).
double WithinLimit(const VWParametricObj& array, const VWFC::PluginSupport::ParameterLimit& limit) {
    // Changes only the value the wrapper works with; the parameter keeps what the user typed until
    // the write-back.
    return std::clamp(array.GetParamReal(limit.name), limit.least, limit.greatest);
}

// Replaces the object's 'QVAR' data by the indices, from value index 0; saved without undo records.
void WriteIndices(MCObjectHandle object, const std::vector<WorldPt3>& indices) {
    VWDataSerializerSimple serializer(object, kArrayTag);
    // Without clearing, a shorter list would leave old entries behind its end: writing two cells
    // over three would still read back as three, because readers go on until a value index is
    // missing. An empty list therefore stores no cell at all.
    serializer.Clear();
    for (uint32_t n = 0; n < indices.size(); ++n) {
        serializer.SetValueDouble(kIndexIGroup, n, indices[n].x);
        serializer.SetValueDouble(kIndexJGroup, n, indices[n].y);
        serializer.SetValueDouble(kIndexKGroup, n, indices[n].z);
    }
    serializer.Save();
}

} // namespace

// On an object that is not parametric the members keep their defaults: a grid of 1 × 1 × 1 with a
// frame of size zero.
VWArrayObj::VWArrayObj(MCObjectHandle object) : VWParametricObj(object) {
    if (!IsParametricObject(object))
        return;
    fConfiguration = GetParamString(kConfiguration).atoi();
    fBoundary = GetParamString(kBoundary).atoi();
    // The three counts are bounded together, as the limit is on their product: 1000 × 1000 × 1 has
    // no extreme count yet asks for 1,000,000 cells, ten times what the grid may hold.
    const Zeruzid::ArrayObjectLimits::BoundedCounts read =
        Zeruzid::ArrayObjectLimits::Bounded(StoredCounts());
    fIterationsX = read.counts[0];
    fIterationsY = read.counts[1];
    fIterationsZ = read.counts[2];
    using Zeruzid::ArrayObjectLimits::kDistanceSpans;
    using Zeruzid::ArrayObjectLimits::kFrameLimits;
    fLength = WithinLimit(*this, kFrameLimits[0]);
    fWidth = WithinLimit(*this, kFrameLimits[1]);
    fHeight = WithinLimit(*this, kFrameLimits[2]);
    // Unlike the fixed limits of the frame sizes, the limit of a distance is worked out for this
    // array.
    fDistanceX = WithinLimit(*this, VWFC::PluginSupport::SpanLimit(*this, kDistanceSpans[0]));
    fDistanceY = WithinLimit(*this, VWFC::PluginSupport::SpanLimit(*this, kDistanceSpans[1]));
    fDistanceZ = WithinLimit(*this, VWFC::PluginSupport::SpanLimit(*this, kDistanceSpans[2]));
    fReset = GetParamBool(kResetObjectSettings);
    fControlElevation = GetParamBool(kControlObjectElevation);
    fVerifyObjectTypes = GetParamBool(kVerifyObjectTypes);
}

// Reads the parameters afresh and unbounded, so the result can differ from the fIterations
// members, which hold the bounded counts.
std::array<int32_t, 3> VWArrayObj::StoredCounts() const {
    return {GetParamLong(kIterationsX), GetParamLong(kIterationsY), GetParamLong(kIterationsZ)};
}

bool VWArrayObj::IsSameIndex(const WorldPt3& a, const WorldPt3& b) {
    // Indices are stored as doubles and compared as points, so a tolerance replaces an exact
    // comparison.
    return VWFC::Math::MathUtils::WorldPointsEqual(VWFC::Math::VWPoint3D(a), VWFC::Math::VWPoint3D(b));
}

void VWArrayObj::GetIterations(uint64_t& x, uint64_t& y, uint64_t& z) const {
    x = uint64_t(fIterationsX);
    y = uint64_t(fIterationsY);
    z = uint64_t(fIterationsZ);
}

void VWArrayObj::GetIterationDistances(double& x, double& y, double& z) const {
    x = fDistanceX;
    y = fDistanceY;
    z = fDistanceZ;
}

void VWArrayObj::GetFrame(double& length, double& width, double& height) const {
    length = fLength;
    width = fWidth;
    height = fHeight;
}

// Keeps members and parameters in step, so this wrapper and the next one built on the object start
// from the same frame. The sizes are stored as given, without the limits the constructor applies.
void VWArrayObj::SetFrame(double length, double width, double height) {
    fLength = length;
    fWidth = width;
    fHeight = height;
    SetParamReal(kLength, length);
    SetParamReal(kWidth, width);
    SetParamReal(kHeight, height);
}

// The member serves a regeneration through this wrapper, the parameter one through a wrapper built
// later.
void VWArrayObj::SetToReset() {
    fReset = true;
    SetParamBool(kResetObjectSettings, true);
}

std::vector<MCObjectHandle> VWArrayObj::GetReferenceObjects() const {
    std::vector<MCObjectHandle> references;
    Utility::GetProfileGroupObjects(fObject, references);
    return references;
}

// The index comes from the copy's own data, so a copy without stored data is still listed, with
// the unset index.
std::vector<VWArrayObj::SAssociatedObject> VWArrayObj::GetAssociatedObjects() const {
    std::vector<SAssociatedObject> copies;
    for (MCObjectHandle copy : Utility::AssociatedObjects(fObject, kAssociationKind_ResetBy))
        copies.push_back({copy, ReadCopyIndex(copy)});
    return copies;
}

std::vector<WorldPt3> VWArrayObj::GetExceptions() const {
    std::vector<WorldPt3> exceptions;
    if (!fObject)
        return exceptions;
    VWDataSerializerSimple serializer(fObject, kArrayTag);
    serializer.Load();
    // The i component decides whether an entry exists, and a cell counts only when j and k are
    // there as well. Reading ends at the first incomplete entry, so the value indices must run
    // from 0 without gaps, as WriteIndices lays them down.
    for (uint32_t n = 0; serializer.HasValue(kIndexIGroup, n); ++n) {
        WorldPt3 index;
        if (!serializer.GetValueOutDouble(kIndexIGroup, n, index.x) ||
            !serializer.GetValueOutDouble(kIndexJGroup, n, index.y) ||
            !serializer.GetValueOutDouble(kIndexKGroup, n, index.z))
            break;
        exceptions.push_back(index);
    }
    return exceptions;
}

// Reads the whole list, extends it and writes it back. A cell added twice is stored twice, and
// RemoveException takes out one entry per call, so it then needs two calls to be free again.
void VWArrayObj::AddException(const WorldPt3& index) {
    std::vector<WorldPt3> exceptions = GetExceptions();
    exceptions.push_back(index);
    SaveExceptions(exceptions);
}

void VWArrayObj::RemoveException(const WorldPt3& index) {
    std::vector<WorldPt3> exceptions = GetExceptions();
    // The search goes through IsSameIndex, so an index that differs from the stored one by less
    // than the tolerance still finds its entry.
    const auto equal =
        std::ranges::find_if(exceptions, [&](const WorldPt3& e) { return IsSameIndex(e, index); });
    if (equal != exceptions.end())
        exceptions.erase(equal);
    // Runs also when nothing matched; the list is then written back unchanged.
    SaveExceptions(exceptions);
}

void VWArrayObj::SaveExceptions(const std::vector<WorldPt3>& exceptions) {
    if (fObject)
        WriteIndices(fObject, exceptions);
}

void VWArrayObj::ClearExceptions() {
    SaveExceptions({});
}

WorldPt3 VWArrayObj::ReadCopyIndex(MCObjectHandle copy) {
    // Preset so that a component with no stored value stays recognizable as missing and is not
    // taken for a cell number.
    WorldPt3 index = kUnsetWorldPt3;
    VWDataSerializerSimple serializer(copy, kArrayTag);
    serializer.Load();
    // A copy belongs to one cell, so value index 0 is the only one read. Called on an array, this
    // would answer its first excepted cell, since both uses share the tag.
    serializer.GetValueOutDouble(kIndexIGroup, 0, index.x);
    serializer.GetValueOutDouble(kIndexJGroup, 0, index.y);
    serializer.GetValueOutDouble(kIndexKGroup, 0, index.z);
    return index;
}

// Both halves are needed: the association lets GetAssociatedObjects find the copy, the index tells
// which cell it fills. An index the copy carried before is replaced.
void VWArrayObj::AddAssociation(MCObjectHandle copy, MCObjectHandle array, const WorldPt3& index) {
    Utility::AddResetAssocation(copy, array);
    WriteIndices(copy, {index});
}

// Afterwards the object stays in the drawing as an independent one, and ReadCopyIndex answers the
// unset index for it.
void VWArrayObj::RemoveAssociation(MCObjectHandle copy, MCObjectHandle array) {
    Utility::RemoveResetAssocation(copy, array);
    WriteIndices(copy, {});
}

} // namespace VWFC::VWObjects
