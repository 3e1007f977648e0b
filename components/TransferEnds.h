#pragma once
// The two ends of a flow transfer and the call of the flow-transfer supports that the host knows, this
// module's and other modules': the component data transfer and the network walk make their ends each in
// their own way and share the rest.

#include "components/VWMEPComponentObj.h"
#include "connectors/VWMEPConnectorObj.h"

#include <memory>

namespace VWFC::VWObjects {

// One end of a transfer: a connector, a component, or neither.
struct sTransferEnd {
    std::unique_ptr<VWMEPConnectorObj> connector;
    std::unique_ptr<VWMEPComponentObj> component;

    // Wraps the object as a connector when it is one, else as a component of its kind (given the materials
    // when there are any); the discipline becomes the wrapper's when one is made. Nothing for a null
    // object or one that is neither.
    void Wrap(MCObjectHandle object, const std::vector<sMEPMaterial>* materials,
              MEP::eDiscipline& discipline);
};

// Calls every flow-transfer support registered with the host that serves the discipline (a support
// naming no discipline serves all; discipline 0 reaches every support) with the two ends.
void CallTransferSupports(const sTransferEnd& source, const sTransferEnd& target, MEP::eDiscipline discipline,
                          uint64_t value);

} // namespace VWFC::VWObjects
