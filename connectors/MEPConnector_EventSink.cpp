#include "connectors/MEPConnector_EventSink.h"

#include "connectors/VWMEPConnectorObj.h"
#include "frame/ExtendedPropertyList.h"

#include <iterator>
#include <memory>
#include <vector>

namespace Zeruzid {

namespace {

constexpr int16_t kPipeOnlyTrue = 9;

// The properties every connector type declares, in the order declared.
constexpr sExtendedProperty kProperties[] = {
    BooleanProperty(2, false),  ByteProperty(3, 0),         BooleanProperty(4, false),
    BooleanProperty(5, false),  BooleanProperty(6, false),  BooleanProperty(7, true),
    BooleanProperty(8, false),  BooleanProperty(9, false),  ByteProperty(10, 3),
    ByteProperty(11, 8),        BooleanProperty(14, false), BooleanProperty(15, false),
    BooleanProperty(17, true),  BooleanProperty(18, false), BooleanProperty(19, false),
    BooleanProperty(20, false), BooleanProperty(21, false), BooleanProperty(22, false),
    BooleanProperty(23, false), ByteProperty(24, 3),        BooleanProperty(25, true),
    BooleanProperty(26, false), BooleanProperty(27, false), BooleanProperty(28, false),
    BooleanProperty(29, false), BooleanProperty(30, false), BooleanProperty(31, false),
    ByteProperty(32, 0),        BooleanProperty(35, false), BooleanProperty(36, false),
    BooleanProperty(38, false), BooleanProperty(39, false), BooleanProperty(40, true),
    BooleanProperty(41, false), BooleanProperty(42, false), BooleanProperty(44, true),
    BooleanProperty(45, false), ByteProperty(46, 1),        BooleanProperty(47, false),
    BooleanProperty(53, true),  BooleanProperty(54, true),  BooleanProperty(55, true),
    ByteProperty(81, 2),
};

// Declared last, by duct connectors only.
constexpr sExtendedProperty kDuctProperty = BooleanProperty(57, true);

} // namespace

EventResult MEPConnector_EventSink::Recalculate() {
    const MCObjectHandle object = GetParametricHandle();
    MEP::eDiscipline discipline;
    if (VWFC::VWObjects::VWMEPConnectorObj::GetType(object, discipline) != fKind)
        return kParametricEventResult_Done;
    const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> connector(
        VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(object));
    return connector->Recalculate();
}

EventResult MEPConnector_EventSink::OnInitXProperties(int32_t objectTypeID) {
    std::vector<sExtendedProperty> properties(std::begin(kProperties), std::end(kProperties));
    for (sExtendedProperty& property : properties)
        if (property.id == kPipeOnlyTrue && fKind == MEP::kConnectorPipe)
            property.value = 1;
    if (fKind == MEP::kConnectorDuct)
        properties.push_back(kDuctProperty);
    DeclareExtendedProperties(objectTypeID, properties);
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
