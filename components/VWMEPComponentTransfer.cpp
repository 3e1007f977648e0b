// Passing the flow of one network element to the next through the flow-transfer supports that the host
// knows, this module's and other modules'.

#include "components/TransferEnds.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPTransferSupport.h"
#include "host/VCOMImpl.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

using VazavaZerev::Math::IMEPTransferSupport_Abstract;

// An empty list or an unknown discipline matches everything. A support that lists only ducting is
// skipped for piping, but is called when the discipline is none.
bool Serves(const std::vector<int64_t>& served, MEP::eDiscipline discipline) {
    return served.empty() || discipline == MEP::kDisciplineNone ||
           std::ranges::find(served, int64_t(discipline)) != served.end();
}

} // namespace

// Fills at most one of the two pointers, and this end then owns the wrapper. The discipline is
// written only when a wrapper was made; for a null handle or a foreign object the caller's value
// stays.
void sTransferEnd::Wrap(MCObjectHandle object, const std::vector<sMEPMaterial>* materials,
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
    // The wrapper comes without the caller's materials, so they are handed over here, before a
    // support can see the component.
    if (materials)
        component->SetMaterials(*materials);
    discipline = componentDiscipline;
}

// The supports get plain pointers that stay owned by the two ends, which must therefore outlive
// the calls. An interface that cannot be created is skipped and the remaining ones are still
// called.
void CallTransferSupports(const sTransferEnd& source, const sTransferEnd& target, MEP::eDiscipline discipline,
                          uint64_t value) {
    for (const VWIID& iid : GetContainerInterfaces(Zeruzid::GROUPID_TransferSupport)) {
        VCOMPtr<IMEPTransferSupport_Abstract> support(iid);
        if (support && Serves(support->OnDisciplines(), discipline))
            support->OnTransfer(source.component.get(), source.connector.get(), target.component.get(),
                                target.connector.get(), value);
    }
}

void VWMEPComponentObj::TransferData(const std::vector<sMEPMaterial>* materials, MCObjectHandle from,
                                     MCObjectHandle to, uint32_t value) {
    sTransferEnd source;
    sTransferEnd target;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    if (materials) {
        // Both calls write the same variable, so the order decides: the target comes second and
        // overrides the source's discipline, while a target that is neither connector nor
        // component leaves it standing. Without materials it stays none, which every support
        // passes.
        source.Wrap(from, materials, discipline);
        target.Wrap(to, materials, discipline);
    }
    CallTransferSupports(source, target, discipline, value);
}

} // namespace VWFC::VWObjects
