#include "definitions/InsulationRange.h"

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "frame/UndoSupport.h"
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

constexpr OSType kRangesTag = MakeOSType("QVIR");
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

} // namespace

bool InsulationRange::Get(const MEP::eDiscipline& discipline, TInsulationRanges& out, bool lining) {
    out.clear();
    VWDataSerializerSimple serializer(ExistingRangesFormat(discipline, lining), kRangesTag);
    if (!serializer.Load())
        return false;
    for (uint32_t i = 0;; ++i) {
        sInsulationRange range;
        if (!serializer.GetValueOutSint32(kMaterialGroup, i, range.material) ||
            !serializer.GetValueOutDouble(kFromGroup, i, range.from) ||
            !serializer.GetValueOutDouble(kThicknessGroup, i, range.thickness))
            break;
        out.push_back(range);
    }
    std::ranges::stable_sort(out, sInsulationRange::CompareByRange);
    return !out.empty();
}

void InsulationRange::Save(const MEP::eDiscipline& discipline, const TInsulationRanges& ranges, bool lining) {
    MCObjectHandle format = RangesFormat(discipline, lining);
    if (!format)
        return;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(format);
    VWDataSerializerSimple serializer(format, kRangesTag);
    serializer.Clear();
    for (uint32_t i = 0; i < ranges.size(); ++i) {
        serializer.SetValueSint32(kMaterialGroup, i, ranges[i].material);
        serializer.SetValueDouble(kFromGroup, i, ranges[i].from);
        serializer.SetValueDouble(kThicknessGroup, i, ranges[i].thickness);
    }
    serializer.Save();
    undo.AddAfterSwapObject(format);
}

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
    if (!ranges.empty())
        ReplaceRanges(discipline, ranges.front().material, ranges, lining);
}

void InsulationRange::ReplaceRanges(const MEP::eDiscipline& discipline, int material,
                                    const TInsulationRanges& ranges, bool lining) {
    TInsulationRanges stored;
    Get(discipline, stored, lining);
    RemoveMaterial(stored, material);
    stored.insert(stored.end(), ranges.begin(), ranges.end());
    Save(discipline, stored, lining);
}

void InsulationRange::RemoveStoredMaterial(const MEP::eDiscipline& discipline, int material, bool lining) {
    ReplaceRanges(discipline, material, {}, lining);
}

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
