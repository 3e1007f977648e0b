/*
 * Stores the thickness ranges of all materials of a discipline as one list, attached to the format
 * that holds the insulations or, with the lining flag, the linings. Save always rewrites the whole
 * list, so a change to one material goes through ReplaceRanges: read everything, drop that
 * material's ranges, append the new ones, save. Passing Save the ranges of a single material would
 * erase those of the others. GetFiltered and FindMatch work on lists in memory, the first
 * narrowing a list to one material and the second picking a thickness from it by size.
 */
#include "definitions/InsulationRange.h"

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "frame/RecordFieldLimits.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWDataSerializerSimple.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityRecords.h"

#include <algorithm>
#include <iterator>

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;
using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// Get and Save open the data under this same tag; ranges stored under another one would not be
// found.
constexpr OSType kRangesTag = MakeOSType("QVIR");
// The three groups are parallel arrays: index i in each of them belongs to the same range.
const GroupID kMaterialGroup(int16_t{1}, int16_t{-1});
const GroupID kFromGroup(int16_t{2}, int16_t{-1});
const GroupID kThicknessGroup(int16_t{3}, int16_t{-1});

// The format that holds the ranges; null when the discipline has none or the name belongs to an object that
// is not a record format.
MCObjectHandle RangesFormat(const MEP::eDiscipline& discipline, bool lining) {
    return VWRecordFormatObj(lining ? Lining::GetCreateRF_Lining(discipline)
                                    : Insulation::GetCreateRF_Insulation(discipline))
        .GetThisObject();
}

// The format that holds the ranges as a read finds it, without making one: a new one holds none.
MCObjectHandle ExistingRangesFormat(const MEP::eDiscipline& discipline, bool lining) {
    const TXString name = lining ? Lining::StoreName(discipline) : Insulation::StoreName(discipline);
    return VWRecordFormatObj(Utility::ExistingFormat(name)).GetThisObject();
}

// The range's start and thickness within their rows of the ranges' limits, reported naming the format that
// holds them; true when one was taken so.
bool TakeWithinLimits(const TXString& format, sInsulationRange& range) {
    using namespace VWFC::PluginSupport;
    // The limit is tested first, so the texts for the report are built only for a value that lies
    // outside.
    const auto take = [&format](double& value, const ParameterLimit& limit) {
        return !IsWithin(value, limit) && TakeWithinLimit(ReportedFieldName(format, limit.name, limit),
                                                          ShortNumberText(value), value, limit, limit.least);
    };
    // Evaluated on its own line so that a corrected start does not keep the thickness from being
    // checked by short-circuiting.
    const bool from = take(range.from, RecordLimitRows::kRangeFrom);
    return take(range.thickness, RecordLimitRows::kRangeThickness) || from;
}

} // namespace

// A start or thickness outside its limits, stored by a foreign drawing or a script, is the one change a read
// makes: taken within them, reported once and written back.
bool InsulationRange::Get(const MEP::eDiscipline& discipline, TInsulationRanges& out, bool lining) {
    // Cleared before anything can fail, so a false result comes with an empty list and not with
    // the caller's old one.
    out.clear();
    const MCObjectHandle format = ExistingRangesFormat(discipline, lining);
    VWDataSerializerSimple serializer(format, kRangesTag);
    if (!serializer.Load())
        return false;
    bool taken = false;
    // No count is stored: reading ends at the first index that lacks one of its three values, and
    // such an incomplete range is dropped.
    for (uint32_t i = 0;; ++i) {
        sInsulationRange range;
        if (!serializer.GetValueOutSint32(kMaterialGroup, i, range.material) ||
            !serializer.GetValueOutDouble(kFromGroup, i, range.from) ||
            !serializer.GetValueOutDouble(kThicknessGroup, i, range.thickness))
            break;
        // The call stands left of the || so that it runs for every range, even after an earlier
        // one was corrected.
        taken = TakeWithinLimits(gSDK->GetObjectName(format), range) || taken;
        out.push_back(range);
    }
    std::ranges::stable_sort(out, sInsulationRange::CompareByRange);
    // Writes back the list of all materials, not just the corrected ranges, since Save replaces
    // everything stored.
    if (taken)
        Save(discipline, out, lining);
    return !out.empty();
}

void InsulationRange::Save(const MEP::eDiscipline& discipline, const TInsulationRanges& ranges, bool lining) {
    MCObjectHandle format = RangesFormat(discipline, lining);
    if (!format)
        return;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(format);
    VWDataSerializerSimple serializer(format, kRangesTag);
    // Without this, a list shorter than the stored one would leave old entries at the higher
    // indexes, and Get would read on into them.
    serializer.Clear();
    for (uint32_t i = 0; i < ranges.size(); ++i) {
        serializer.SetValueSint32(kMaterialGroup, i, ranges[i].material);
        serializer.SetValueDouble(kFromGroup, i, ranges[i].from);
        serializer.SetValueDouble(kThicknessGroup, i, ranges[i].thickness);
    }
    // Has to run between the two undo calls, which record the format before and after the change.
    serializer.Save();
    undo.AddAfterSwapObject(format);
}

// With remove set, the material's ranges move out of the caller's list into the result; otherwise
// the caller's list is unchanged.
TInsulationRanges InsulationRange::GetFiltered(TInsulationRanges& ranges, int material, bool remove) {
    TInsulationRanges filtered;
    std::ranges::copy_if(ranges, std::back_inserter(filtered),
                         [material](const sInsulationRange& range) { return range.material == material; });
    std::ranges::stable_sort(filtered, sInsulationRange::CompareByRange);
    if (remove)
        RemoveMaterial(ranges, material);
    return filtered;
}

void InsulationRange::RemoveMaterial(TInsulationRanges& ranges, int material) {
    std::erase_if(ranges, [material](const sInsulationRange& range) { return range.material == material; });
}

void InsulationRange::SetMaterial(TInsulationRanges& ranges, int material) {
    for (sInsulationRange& range : ranges)
        range.material = material;
}

void InsulationRange::ModifyRanges(const MEP::eDiscipline& discipline, TInsulationRanges& ranges,
                                   bool lining) {
    // The material is known only from the first range, so an empty list changes nothing here;
    // ReplaceRanges is the call that can leave a material without ranges.
    if (!ranges.empty())
        ReplaceRanges(discipline, ranges.front().material, ranges, lining);
}

void InsulationRange::ReplaceRanges(const MEP::eDiscipline& discipline, int material,
                                    const TInsulationRanges& ranges, bool lining) {
    TInsulationRanges stored;
    // The result is not needed: when nothing is stored the list is empty and the new ranges become
    // the whole of it.
    Get(discipline, stored, lining);
    RemoveMaterial(stored, material);
    // The appended ranges are taken as they are, so the caller must already have given them this
    // material, as SetMaterial does.
    stored.insert(stored.end(), ranges.begin(), ranges.end());
    Save(discipline, stored, lining);
}

void InsulationRange::RemoveStoredMaterial(const MEP::eDiscipline& discipline, int material, bool lining) {
    // An empty replacement list removes the material's ranges and keeps those of the others.
    ReplaceRanges(discipline, material, {}, lining);
}

// The last range in list order whose start is not above the size wins, so the list has to be of
// one material and ascending by start. With starts 0, 50 and 100 and thicknesses 20, 30 and 40,
// size 60 takes 20, then 30, and passes over the third: 30. A size equal to a start belongs to
// that range. When no range matches, thickness keeps the caller's value.
bool InsulationRange::FindMatch(const TInsulationRanges& ranges, const double& size, double& thickness) {
    bool matched = false;
    for (const sInsulationRange& range : ranges)
        if (range.from <= size) {
            thickness = range.thickness;
            matched = true;
        }
    return matched;
}

} // namespace VWFC::Definitions
