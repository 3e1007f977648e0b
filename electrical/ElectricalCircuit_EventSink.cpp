#include "electrical/ElectricalCircuit_EventSink.h"

#include "electrical/VWCircuitObj.h"
#include "frame/ExtendedPropertyList.h"
#include "host/ISDK.h"
#include "host/ObjUpdateSupport.h"
#include "host/VWTransformMatrix.h"

#include <cmath>

namespace Zeruzid {

namespace {

// Set before the regeneration: the host then keeps the object's regenerated contents as they are drawn.
constexpr int16_t kObjectVariableRegenerating = 800;
constexpr EventResult kPropertiesDeclared = -12;
constexpr double kHeightTolerance = 0.0001;

constexpr sExtendedProperty kProperties[] = {
    BooleanProperty(18, true), BooleanProperty(45, false), BooleanProperty(47, true),
    BooleanProperty(9, true),  ByteProperty(81, 2),
};

// The change the state reports: with the host's flag set, the offset's height is the host's own and is not
// taken back, and an offset that had a height is the host's altogether.
VWFC::Math::VWTransformMatrix ReportedChange(const ParametricObjectState& state) {
    TransformMatrix change = state.matrix;
    if (state.flag) {
        const double height = change.offset.z;
        change.offset.z = 0;
        if (std::abs(height) > kHeightTolerance)
            change.offset = {};
    }
    return change;
}

} // namespace

EventResult ElectricalCircuit_EventSink::Recalculate() {
    const MCObjectHandle object = GetParametricHandle();
    gSDK->SetObjectVariable(object, kObjectVariableRegenerating, TVariableBlock(true));
    return VWFC::VWObjects::VWCircuitObj(object).RecalculateObject(true);
}

EventResult ElectricalCircuit_EventSink::OnInitXProperties(int32_t objectTypeID) {
    DeclareExtendedProperties(objectTypeID, kProperties);
    return kPropertiesDeclared;
}

EventResult ElectricalCircuit_EventSink::OnAddState(const ParametricObjectState& state) {
    if (state.type != VazavaZerev::Extension::kObjectState_Changed &&
        state.type != VazavaZerev::Extension::kObjectState_Turned)
        return kParametricEventResult_Done;
    const VWFC::Math::VWTransformMatrix change = ReportedChange(state);
    if (!change.IsIdentity())
        gSDK->TransformObject(GetParametricHandle(), change.GetInverse());
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
