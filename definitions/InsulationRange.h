#pragma once
// Thickness ranges of insulations and linings: from a component size upward, this thickness. The ranges of
// all insulations of a discipline are stored together as tagged data "QVIR" on the insulation format, those
// of all linings on the lining format; entry i of groups 1 (material), 2 (from) and 3 (thickness) is
// range i. A caller finds a thickness with Get, then GetFiltered of the chosen material, then FindMatch.

#include "definitions/MEPTypes.h"

#include <cstdint>
#include <vector>

namespace VWFC::Definitions {

struct sInsulationRange {
    double from = 0.0;      // the component size from which the range applies (mm)
    double thickness = 0.0; // mm
    int32_t material = -1;  // id of the insulation or lining

    // True when a starts below b.
    static bool CompareByRange(const sInsulationRange& a, const sInsulationRange& b) {
        return a.from < b.from;
    }
    friend bool operator==(const sInsulationRange&, const sInsulationRange&) = default;
};

using TInsulationRanges = std::vector<sInsulationRange>;

// `lining` chooses the ranges of the linings (true) or of the insulations (false).
class InsulationRange {
public:
    // Replaces `out` by the stored ranges in ascending `from` order; false when there is none or the
    // discipline has no format.
    static bool Get(const MEP::eDiscipline& discipline, TInsulationRanges& out, bool lining);
    // Replaces the stored ranges by the list, in list order, inside the open undo event.
    static void Save(const MEP::eDiscipline& discipline, const TInsulationRanges& ranges, bool lining);

    // The ranges of one material in ascending `from` order; with `remove` they leave `ranges`.
    static TInsulationRanges GetFiltered(TInsulationRanges& ranges, int material, bool remove);
    static void RemoveMaterial(TInsulationRanges& ranges, int material);
    static void SetMaterial(TInsulationRanges& ranges, int material);
    // Replaces the stored ranges of the material of the first given range by the given ones; an empty list
    // changes nothing (it names no material).
    static void ModifyRanges(const MEP::eDiscipline& discipline, TInsulationRanges& ranges, bool lining);
    // Replaces the stored ranges of the material by the given ones, which are stored as they are: an empty
    // list removes them all. The ranges of the other materials keep their order.
    static void ReplaceRanges(const MEP::eDiscipline& discipline, int material,
                              const TInsulationRanges& ranges, bool lining);
    // Removes the stored ranges of one material; the others keep their order.
    static void RemoveStoredMaterial(const MEP::eDiscipline& discipline, int material, bool lining);

    // Walks the list in its order and takes the thickness of every range whose `from` is not above `size`;
    // false, with `thickness` untouched, when none is.
    static bool FindMatch(const TInsulationRanges& ranges, const double& size, double& thickness);
};

} // namespace VWFC::Definitions
