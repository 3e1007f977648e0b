#include "electrical/ElectricalDevice_EventSink.h"

#include "connectors/VWElectricalConnectorObj.h"
#include "definitions/OperatingArea.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/VWDeviceKinds.h"
#include "electrical/VWElectricalSwitchObj.h"
#include "electrical/VWPanelObj.h"
#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ISDK.h"
#include "host/VWObject.h"
#include "services/UtilityResources.h"

#include <optional>

namespace MEP::Electrical {

namespace {

using namespace VWFC::VWObjects;
using VWFC::PluginSupport::VWStyledParametricObj;
using Zeruzid::BooleanProperty;
using Zeruzid::ByteProperty;

// The host's answer for extended properties declared by the type itself.
constexpr EventResult kPropertiesDeclared = -12;

// The style kind the device style map gives "__ManageOperatingAreas": the style fixes it.
constexpr int16_t kGovernedByStyle = 1;

// Unlike the equipment's, the devices set property 3 to 1, 4 on, 7 off and 9 rather than 50.
constexpr Zeruzid::sExtendedProperty kProperties[] = {
    BooleanProperty(49, true),  BooleanProperty(54, false), BooleanProperty(55, false),
    ByteProperty(1, 1),         BooleanProperty(2, false),  ByteProperty(3, 1),
    BooleanProperty(4, true),   BooleanProperty(5, false),  BooleanProperty(6, false),
    BooleanProperty(7, false),  BooleanProperty(8, true),   ByteProperty(10, 0),
    ByteProperty(11, 8),        BooleanProperty(12, true),  BooleanProperty(14, false),
    BooleanProperty(15, false), BooleanProperty(17, true),  BooleanProperty(18, true),
    BooleanProperty(19, true),  BooleanProperty(20, true),  BooleanProperty(21, false),
    BooleanProperty(22, false), BooleanProperty(23, false), ByteProperty(24, 3),
    BooleanProperty(25, true),  BooleanProperty(26, false), BooleanProperty(27, false),
    BooleanProperty(28, false), BooleanProperty(29, false), BooleanProperty(30, false),
    BooleanProperty(31, false), ByteProperty(32, 2),        BooleanProperty(35, false),
    BooleanProperty(36, false), BooleanProperty(38, false), BooleanProperty(39, false),
    BooleanProperty(40, true),  BooleanProperty(41, false), BooleanProperty(42, false),
    BooleanProperty(44, true),  BooleanProperty(45, false), BooleanProperty(9, true),
    BooleanProperty(53, true),  ByteProperty(81, 2),
};

enum class Loads { Skip, Recount };

// Whether the regeneration may replace the object's connectors with those of its symbol: its reload flag is
// set and the symbol holds connectors to copy (an object without connectors gets one on no circuit).
bool MayReload(const VWParametricObj& object) {
    if (object.GetParamIndex("__ReloadConnectors") < 0 || !object.GetParamBool("__ReloadConnectors"))
        return false;
    const MCObjectHandle definition = Utility::SymbolDefinitionNamed(object.GetParamString("Symbol"));
    for (MCObjectHandle member = definition ? gSDK->FirstMemberObj(definition) : nullptr; member;
         member = gSDK->NextObject(member))
        if (VWMEPEquipmentObj::IsConnectorMember(member))
            return true;
    return false;
}

// Building the wrapper is meaningful of itself: it numbers a new panel. A reload of the connectors (a new
// symbol) takes those it replaces out of their circuits, and their loads off the panels counting them; the
// symbol's copies are on no circuit. A power panel then sums its own circuits anew and passes what changed
// to the panels feeding it (in a step that regenerates many panels, each once when the step ends).
template <class Wrapper> EventResult Regenerate(MCObjectHandle object, Loads loads = Loads::Skip) {
    Wrapper wrapper(object);
    std::optional<VWPanelObj::LoadsChange> reloaded;
    if (MayReload(wrapper)) {
        reloaded.emplace();
        for (const MCObjectHandle connector : VWMEPEquipmentObj(object).GetConnectors(MEP::kElectrical))
            if (VWMEPConnectorObj::IsAssignedToSystem(connector))
                reloaded->TakeConnector(VWElectricalConnectorObj(connector).GetConnectorData());
    }
    const EventResult result = wrapper.RecalculateObject();
    if (reloaded)
        PanelLoadsBatch::Change(*reloaded);
    if (loads == Loads::Recount)
        PanelLoadsBatch::Recount(VWParametricObj(object).GetParamLong("PanelID"));
    return result;
}

// The first member of the symbol definition of the style the object follows; nullptr when it follows none
// or the definition is empty.
MCObjectHandle StyleDefinitionObject(MCObjectHandle object) {
    int32_t styleReference = 0;
    if (!gSDK->GetPluginStyleForObject(object, styleReference))
        return nullptr;
    const MCObjectHandle definition = VWObject::InternalIndex2Handle(styleReference);
    return definition ? gSDK->FirstMemberObj(definition) : nullptr;
}

void CopyStyleOperatingAreas(MCObjectHandle object) {
    int16_t setting = 0;
    if (!gSDK->GetPluginStyleSetting(object, "__ManageOperatingAreas", setting) ||
        setting != kGovernedByStyle)
        return;
    const MCObjectHandle source = StyleDefinitionObject(object);
    if (VWDeviceObj::GetDeviceType(source) == kDeviceNone)
        return;
    std::vector<VWFC::Definitions::sOperatingArea> areas;
    VWFC::Definitions::OperatingArea::Get(source, areas);
    VWFC::Definitions::OperatingArea::Save(object, areas);
}

} // namespace

ElectricalDevice_EventSink::ElectricalDevice_EventSink(IVWUnknown* parent) : VWParametric_EventSink(parent) {}

EventResult ElectricalDevice_EventSink::Recalculate() {
    const MCObjectHandle object = GetParametricHandle();
    VWFC::PluginSupport::ReadWithinTypeLimits(object);
    switch (fDeviceType) {
    case kElectricalFixture:
        return Regenerate<VWFixtureObj>(object);
    case kLightingFixture:
        return Regenerate<VWLightingFixtureObj>(object);
    case kElectricalSwitch:
        return Regenerate<VWElectricalSwitchObj>(object);
    case kCommunicationDevice:
        return Regenerate<VWCommunicationObj>(object);
    case kDataDevice:
        return Regenerate<VWDataObj>(object);
    case kFireAlarmDevice:
        return Regenerate<VWFireAlarmObj>(object);
    case kNurseCallDevice:
        return Regenerate<VWNurseCallObj>(object);
    case kSecurityDevice:
        return Regenerate<VWSecurityObj>(object);
    case kTelephoneDevice:
        return Regenerate<VWTelephoneObj>(object);
    case kOtherElectricalDevice:
        return Regenerate<VWOtherObj>(object);
    case kBranchPanel:
        return Regenerate<VWBranchPanelObj>(object, Loads::Recount);
    case kSwitchBoard:
        return Regenerate<VWSwitchBoardObj>(object, Loads::Recount);
    case kDataPanel:
        return Regenerate<VWDataPanelObj>(object);
    case kJunctionBox:
        return Regenerate<VWJunctionBoxObj>(object);
    case kDataSwitch:
        return Regenerate<VWDataSwitchObj>(object);
    case kGenericElectricalDevice:
        return Regenerate<VWDeviceObj>(object);
    default:
        return kParametricEventResult_Done;
    }
}

EventResult ElectricalDevice_EventSink::OnInitXProperties(int32_t objectTypeID) {
    Zeruzid::DeclareExtendedProperties(objectTypeID, kProperties);
    return kPropertiesDeclared;
}

EventResult ElectricalDevice_EventSink::OnSpecialEditID(int&) {
    return kParametricEventResult_Done;
}

EventResult ElectricalDevice_EventSink::OnAddState(const ParametricObjectState&) {
    return kParametricEventResult_Done;
}

TXString ElectricalDevice_EventSink::OnGetToolName() const {
    return VWDeviceObj::GetToolName(fDeviceType);
}

EventResult ElectricalDevice_EventSink::OnCreatePluginStyle() {
    return VWStyledParametricObj::OnCreatePluginStyle_Default(GetParametricHandle());
}

EventResult ElectricalDevice_EventSink::OnFinalizeCreatePluginStyle() {
    VWStyledParametricObj::OnFinalizeCreatePluginStyle(GetParametricHandle(), VWDeviceObj::GetStyleMap());
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(GetParametricHandle());
}

EventResult ElectricalDevice_EventSink::OnEditPluginStyle() {
    return VWStyledParametricObj::OnEditPluginStyle_Default(GetParametricHandle());
}

EventResult ElectricalDevice_EventSink::OnUpdateStyledObject() {
    CopyStyleOperatingAreas(GetParametricHandle());
    return VWStyledParametricObj::OnUpdateStyledObject_Default(GetParametricHandle());
}

EventResult ElectricalDevice_EventSink::OnFinalizeUpdateStyledObject() {
    return VWStyledParametricObj::OnFinalizeUpdateStyledObject_Default(GetParametricHandle());
}

} // namespace MEP::Electrical
