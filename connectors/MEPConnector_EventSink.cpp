/*
 * Answers two host events for connector types. A regenerate goes to the wrapper for the object's
 * kind, while the definition event assembles the extended properties: the shared point-object run,
 * the connector ones, and one more for ducts. Both depend on the kind the sink was made with.
 */
#include "connectors/MEPConnector_EventSink.h"

#include "connectors/VWMEPConnectorObj.h"
#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"

#include <memory>
#include <vector>

namespace Zeruzid {

namespace {

constexpr int16_t kPipeOnlyTrue = 9;

// Declared by every connector type after the point-object run, in this order.
constexpr sExtendedProperty kConnectorProperties[] = {
    BooleanProperty(54, true),
    BooleanProperty(55, true),
    ByteProperty(81, 2),
};

// Declared last, by duct connectors only.
constexpr sExtendedProperty kDuctProperty = BooleanProperty(57, true);

} // namespace

EventResult MEPConnector_EventSink::Recalculate() {
    const MCObjectHandle object = GetParametricHandle();
    MEP::eDiscipline discipline;
    // Checked before anything else, so limits are read and a wrapper is made only for an object of
    // this sink's kind.
    if (VWFC::VWObjects::VWMEPConnectorObj::GetType(object, discipline) != fKind)
        return kParametricEventResult_Done;
    VWFC::PluginSupport::ReadWithinTypeLimits(object);
    const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> connector(
        VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(object));
    return connector->Recalculate();
}

EventResult MEPConnector_EventSink::OnInitXProperties(int32_t objectTypeID) {
    std::vector<sExtendedProperty> properties =
        JoinedProperties({kPointObjectProperties, kConnectorProperties});
    // The joined list is this call's own copy, so setting property 9 for pipes leaves the shared
    // constants as they are.
    for (sExtendedProperty& property : properties)
        if (property.id == kPipeOnlyTrue && fKind == MEP::kConnectorPipe)
            property.value = 1;
    if (fKind == MEP::kConnectorDuct)
        properties.push_back(kDuctProperty);
    SetExtendedProperties(objectTypeID, properties);
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
