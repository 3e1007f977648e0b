#include "equipment/EquipmentToolDefs.h"

namespace Zeruzid {

using VWFC::PluginSupport::SToolDef;

SToolDef PointToolRecord(const char* objectName, const char* stringTable, const char* icon,
                         int16_t versionCreated, bool planar) {
    SToolDef record = ComponentToolRecord(objectName, stringTable, icon, versionCreated);
    record.toolType = 1;
    record.use2DCursor = planar;
    record.constrainCursor = planar;
    record.showScreenHints = planar;
    record.isPlanarContext = planar;
    return record;
}

const SToolDef& EquipmentToolRecord(EquipmentTool tool) {
    static const SToolDef records[] = {
        PointToolRecord("QV_MechanicalEquipment", "Accessories/MechanicalEquipment",
                        "Zeruzid/Images/Tools/Tool_MechanicalEquipment.png", 22, false),
        PointToolRecord("QV_AirTerminal", "DuctAirTerminal", "Zeruzid/Images/Tools/Tool_AirTerminal.png", 20,
                        false),
        PointToolRecord("QV_DuctAccessory", "Accessories/DuctAccessory",
                        "Zeruzid/Images/Tools/Tool_DuctAccessory.png", 22, false),
        PointToolRecord("QV_PipeAccessory", "Accessories/PipeAccessory",
                        "Zeruzid/Images/Tools/Tool_PipeAccessory.png", 22, false),
        PointToolRecord("QV_PlumbingFixture", "Accessories/PlumbingFixture",
                        "Zeruzid/Images/Tools/Tool_PlumbingFixture.png", 22, true),
    };
    return records[size_t(tool)];
}

} // namespace Zeruzid
