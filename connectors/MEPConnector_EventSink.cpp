#include "connectors/MEPConnector_EventSink.h"

#include "connectors/VWMEPConnectorObj.h"
#include "frame/ExtendedPropsDeclaration.h"

#include <memory>

namespace Zeruzid {

namespace {

using VazavaZerev::Extension::IExtendedProps;

struct ExtendedProperty {
    int16_t id;
    bool oneByte;
    uint8_t value; // 0 or 1 for a boolean
};

constexpr int16_t kPipeOnlyTrue = 9;

// The properties every connector type declares, in the order declared.
constexpr ExtendedProperty kProperties[] = {
    {2, false, 0},  {3, true, 0},   {4, false, 0},  {5, false, 0},  {6, false, 0},  {7, false, 1},
    {8, false, 0},  {9, false, 0},  {10, true, 3},  {11, true, 8},  {14, false, 0}, {15, false, 0},
    {17, false, 1}, {18, false, 0}, {19, false, 0}, {20, false, 0}, {21, false, 0}, {22, false, 0},
    {23, false, 0}, {24, true, 3},  {25, false, 1}, {26, false, 0}, {27, false, 0}, {28, false, 0},
    {29, false, 0}, {30, false, 0}, {31, false, 0}, {32, true, 0},  {35, false, 0}, {36, false, 0},
    {38, false, 0}, {39, false, 0}, {40, false, 1}, {41, false, 0}, {42, false, 0}, {44, false, 1},
    {45, false, 0}, {46, true, 1},  {47, false, 0}, {53, false, 1}, {54, false, 1}, {55, false, 1},
    {81, true, 2},
};

// Declared last, by duct connectors only.
constexpr ExtendedProperty kDuctProperty{57, false, 1};

void Declare(IExtendedProps& properties, int32_t objectTypeID, const ExtendedProperty& property) {
    if (property.oneByte)
        properties.SetObjectPropertyChar(objectTypeID, property.id, property.value);
    else
        properties.SetObjectProperty(objectTypeID, property.id, property.value != 0);
}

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
    const VCOMPtr<IExtendedProps> properties = OpenExtendedPropsDeclaration();
    if (!properties)
        return kParametricEventResult_Done;
    for (ExtendedProperty property : kProperties) {
        if (property.id == kPipeOnlyTrue && fKind == MEP::kConnectorPipe)
            property.value = 1;
        Declare(*properties, objectTypeID, property);
    }
    if (fKind == MEP::kConnectorDuct)
        Declare(*properties, objectTypeID, kDuctProperty);
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
