/*
 * Gives each of the three tools its text key, image path and identifier string, and passes them
 * with the shared version to the common base. The constructors hold no other logic; the event sink
 * is chosen by the base's template argument in the class declaration.
 */
#include "connectors/SystemToolDefs.h"

namespace Zeruzid {

namespace {

// One constant serves all three constructors, so changing it changes the version of every system
// tool.
constexpr int16_t kSystemToolVersion = 0;

} // namespace

CPipeSystemToolDef::CPipeSystemToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(
          callbackBlock, ToolTextsRecord("ManagePipeSystems", "Zeruzid/Images/Tools/Tool_PipeSystem.png"),
          "qf_PipeSystem Tool", kSystemToolVersion) {}

CDuctSystemToolDef::CDuctSystemToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(
          callbackBlock, ToolTextsRecord("ManageDuctSystems", "Zeruzid/Images/Tools/Tool_DuctSystem.png"),
          "qf_DuctSystem Tool", kSystemToolVersion) {}

CElectricalSystemToolDef::CElectricalSystemToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(
          callbackBlock,
          ToolTextsRecord("ManageElectricalSystems", "Zeruzid/Images/Tools/Tool_ElectricalSystem.png"),
          "qf_ElectricalSystem Tool", kSystemToolVersion) {}

} // namespace Zeruzid
