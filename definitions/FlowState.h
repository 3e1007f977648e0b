#pragma once
// The flow regime of a component, as the Reynolds number gives it. The number is written into the
// component's parameter "FlowState".

#include <cstdint>

namespace MEP {

enum eFlowState : int32_t {
    kFlowStateUnknown = 0,
    kFlowStateLaminar = 1,
    kFlowStateTransition = 2,
    kFlowStateTurbulent = 3,
};

} // namespace MEP
