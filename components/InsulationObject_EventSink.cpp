#include "components/InsulationObject_EventSink.h"

#include "components/VWInsulationObj.h"
#include "frame/ExtendedPropsDeclaration.h"

#include <utility>

namespace Zeruzid {

namespace {

using VazavaZerev::Extension::IExtendedProps;

// The one-byte properties of the type, by ascending id.
constexpr std::pair<int16_t, uint8_t> kByteProperties[] = {{1, 2},  {3, 3},  {10, 0},
                                                           {11, 8}, {24, 3}, {81, 2}};

// The boolean properties of the type, by ascending id.
constexpr std::pair<int16_t, bool> kBooleanProperties[] = {
    {2, false},  {4, false},  {5, false},  {6, false},  {7, true},   {8, false},  {9, true},
    {14, true},  {15, false}, {17, true},  {18, true},  {19, true},  {20, false}, {21, false},
    {22, false}, {23, false}, {25, true},  {26, false}, {27, false}, {28, false}, {29, false},
    {30, false}, {31, false}, {35, false}, {36, false}, {38, false}, {39, true},  {40, false},
    {41, true},  {42, false}, {44, true},  {45, false}, {47, false}};

} // namespace

EventResult InsulationObject_EventSink::Recalculate() {
    VWFC::VWObjects::VWInsulationObj insulation(GetParametricHandle());
    return insulation.Recalculate();
}

EventResult InsulationObject_EventSink::OnInitXProperties(int32_t objectTypeID) {
    const VCOMPtr<IExtendedProps> properties = OpenExtendedPropsDeclaration();
    if (!properties)
        return kParametricEventResult_Done;
    for (const auto& [id, value] : kByteProperties)
        properties->SetObjectPropertyChar(objectTypeID, id, value);
    for (const auto& [id, value] : kBooleanProperties)
        properties->SetObjectProperty(objectTypeID, id, value);
    return kParametricEventResult_Done;
}

EventResult InsulationObject_EventSink::OnAddState(const ParametricObjectState& state) {
    fLastState = state.type;
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
