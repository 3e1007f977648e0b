/*
 * Keeps the definition records of the equipment tools in one table and hands them out by
 * reference, so that a tool's constructor can fetch its record by enumerator.
 */
#include "equipment/EquipmentToolDefs.h"

namespace Zeruzid {

using VWFC::PluginSupport::SToolDef;

const SToolDef& EquipmentToolRecord(EquipmentTool tool) {
    // The row order must match the order of the EquipmentTool enumerators, since the enumerator's
    // value is the index: PipeAccessory is 3 and picks the fourth row. The table is built on the
    // first call.
    static const SToolDef records[] = {
        PointToolRecord("QV_MechanicalEquipment", "Accessories/MechanicalEquipment",
                        "Zeruzid/Images/Tools/Tool_MechanicalEquipment.png", 22),
        PointToolRecord("QV_AirTerminal", "DuctAirTerminal", "Zeruzid/Images/Tools/Tool_AirTerminal.png", 20),
        PointToolRecord("QV_DuctAccessory", "Accessories/DuctAccessory",
                        "Zeruzid/Images/Tools/Tool_DuctAccessory.png", 22),
        PointToolRecord("QV_PipeAccessory", "Accessories/PipeAccessory",
                        "Zeruzid/Images/Tools/Tool_PipeAccessory.png", 22),
        PointToolRecord("QV_PlumbingFixture", "Accessories/PlumbingFixture",
                        "Zeruzid/Images/Tools/Tool_PlumbingFixture.png", 22),
    };
    return records[size_t(tool)];
}

} // namespace Zeruzid
