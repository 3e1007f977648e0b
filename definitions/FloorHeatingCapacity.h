#pragma once
// Heat capacities of floor-heating materials, one file per material in the floor-heating materials folder
// of the user's copy of the plug-in's content folder. The second line names the columns from its third field
// on; every later line holds two row values and then one capacity per column.

#include "host/TXString.h"

#include <map>
#include <tuple>
#include <vector>

namespace VWFC::Definitions {

// (first row value, second row value, column value).
using FHCapacityKey = std::tuple<double, double, double>;
// Only capacities above 0 are kept.
using FHCapacities = std::map<FHCapacityKey, double>;

struct sFloorHeatingMaterial {
    TXString name; // the file's name, ".csv" included
    FHCapacities capacities;

    // The first material of that name, or the first material for an empty name; null for a null list or
    // when nothing matches.
    static sFloorHeatingMaterial* GetMaterial(std::vector<sFloorHeatingMaterial>* materials,
                                              const TXString& name);
};

class FloorHeatingCapacity {
public:
    // The capacities of one file of the materials folder; empty when it cannot be read.
    static FHCapacities Get(const TXString& fileName);
    // One material per ".csv" file of the materials folder, in listing order.
    static std::vector<sFloorHeatingMaterial> GetMaterials();
};

} // namespace VWFC::Definitions
