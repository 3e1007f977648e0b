// Passing the flow of one network element to the next through the flow-transfer supports that the host
// knows, this module's and other modules'.

#include "components/VWMEPComponentObj.h"

#include "connectors/VWMEPConnectorObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPTransferSupport.h"
#include "host/VCOMImpl.h"

#include <algorithm>
#include <memory>

namespace VWFC::VWObjects {

namespace {

using VazavaZerev::Math::IMEPTransferSupport_Abstract;

// One end of the transfer: a connector, a component, or neither.
struct TransferEnd {
    std::unique_ptr<VWMEPConnectorObj> connector;
    std::unique_ptr<VWMEPComponentObj> component;

    // Wraps the object; the discipline becomes the wrapper's when one is made.
    void Wrap(MCObjectHandle object, const std::vector<sMEPMaterial>& materials,
              MEP::eDiscipline& discipline) {
        if (!object)
            return;
        if (VWMEPConnectorObj::IsConnectorObj(object)) {
            connector.reset(VWMEPConnectorObj::GetConnectorPointer(object));
            discipline = connector->GetDiscipline();
            return;
        }
        MEP::eDiscipline componentDiscipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        component.reset(VWMEPComponentObj::NEW_GetMEPComponentPointer(object, componentDiscipline, kind));
        if (!component)
            return;
        component->SetMaterials(materials);
        discipline = componentDiscipline;
    }
};

bool Serves(const std::vector<int64_t>& served, MEP::eDiscipline discipline) {
    return served.empty() || discipline == MEP::kDisciplineNone ||
           std::ranges::find(served, int64_t(discipline)) != served.end();
}

} // namespace

void VWMEPComponentObj::TransferData(const std::vector<sMEPMaterial>* materials, MCObjectHandle from,
                                     MCObjectHandle to, uint32_t value) {
    TransferEnd source;
    TransferEnd target;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    if (materials) {
        source.Wrap(from, *materials, discipline);
        target.Wrap(to, *materials, discipline);
    }
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_TransferSupport)) {
        VCOMPtr<IMEPTransferSupport_Abstract> support(iid);
        if (support && Serves(support->OnDisciplines(), discipline))
            support->OnTransfer(source.component.get(), source.connector.get(), target.component.get(),
                                target.connector.get(), value);
    }
}

} // namespace VWFC::VWObjects
