#pragma once
// The equipment style map as the tests expect it, in order: what a plug-in style fixes (1), then what
// stays with each object (2).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline const std::vector<std::pair<std::string, int16_t>> kExpectedEquipmentStyleMap{
    {"Class", 1},
    {"Type", 1},
    {"Name", 1},
    {"Description", 1},
    {"CustomType", 1},
    {"Symbol_VAlign", 1},
    {"Symbol", 1},
    {"Arrow_Left", 1},
    {"Arrow_Top", 1},
    {"Arrow_Bottom", 1},
    {"Arrow_Right", 1},
    {"Arrow_Offset", 1},
    {"Arrow_Length", 1},
    {"UID", 2},
    {"Flow", 2},
    {"NumUnassignedConnectors", 2},
    {"__ShowConnectors", 2},
    {"__ReloadConnectors", 2},
    {"__Version", 2},
};
