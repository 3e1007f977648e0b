/*
 * Builds one point-tool definition per type record during static initialization and finds it again
 * by the type record's position.
 */
#include "electrical/ElectricalDeviceTypes.h"

#include "equipment/EquipmentToolDefs.h"

#include <vector>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SToolDef;

std::vector<SToolDef> AllToolRecords() {
    std::vector<SToolDef> records;
    for (const sDeviceTypeRecord& type : AllDeviceTypeRecords())
        records.push_back(
            PointToolRecord(type.universalName, type.stringTable, type.toolImage, kElectricalToolsVersion));
    return records;
}

// In the order of the type records.
const std::vector<SToolDef> kToolRecords = AllToolRecords();

} // namespace

// Pass an element of the record array itself, not a copy: the index is its distance from the
// array's start.
const SToolDef& ElectricalDeviceToolRecord(const sDeviceTypeRecord& type) {
    return kToolRecords.at(size_t(&type - AllDeviceTypeRecords().data()));
}

} // namespace Zeruzid
