/*
 * Init passes nineteen universal names one by one to the context and drops the identifiers that
 * come back, so nothing here can later tell one subscribed type from another.
 */
#include "frame/IObjUpdateSupport_Hax.h"

namespace VazavaZerev::Extension {

void IObjUpdateSupport_Hax::Init(IObjUpdateSupportContext* context) {
    for (const char* universalName :
         {"QV_ElectricalFixture", "QV_LightingFixture", "QV_ElectricalSwitch", "QV_CommunicationDevice",
          "QV_DataDevice", "QV_FireAlarmDevice", "QV_NurseCallDevice", "QV_SecurityDevice",
          "QV_TelephoneDevice", "QV_OtherElectricalDevice", "QV_BranchPanel", "QV_SwitchBoard",
          "QV_DataPanel", "QV_Junctionbox", "QV_DataSwitch", "QV_ElectricalDevice", "QV_Radiator",
          "QV_AirTerminal", "QV_DuctAccessory"})
        context->AcceptStateChanges(universalName);
}

} // namespace VazavaZerev::Extension
