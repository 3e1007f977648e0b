/*
 * Sends a membership change down one of two paths. With no batch open, a list object is built from
 * the settings record, changed and saved on the spot; with one open, the change lands on a single
 * kept object per reference number, which Finish or WriteKept later saves.
 */
#include "connectors/SystemMembersBatch.h"

#include "host/VWObject.h"
#include "services/UtilityReferenceNumbers.h"

namespace VWFC::PluginSupport {

namespace {

// Writes the list when its record is still in the drawing.
void Write(CMEPSystemConnected& list) {
    if (VWObjects::VWObject::InternalIndex2Handle(list.GetInternalIndex()))
        list.Save();
}

} // namespace

void SystemMembersBatch::Finish(KeptMemberLists kept) {
    for (const auto& [number, list] : kept)
        Write(*list);
}

void SystemMembersBatch::Link(MCObjectHandle settings, MCObjectHandle member, bool attach) {
    const auto change = [member, attach](CMEPSystemConnected& members) {
        if (attach)
            members.Attach(member);
        else
            members.Detach(member);
    };
    KeptMemberLists* kept = Open();
    if (!kept) {
        CMEPSystemConnected members(settings);
        change(members);
        members.Save();
        return;
    }
    const int32_t number = Utility::AssignOrGetRefNumber(settings);
    auto found = kept->find(number);
    if (found == kept->end())
        found = kept->emplace(number, std::make_unique<CMEPSystemConnected>(settings)).first;
    // The first change builds the list from the record and later ones reuse it, so three joins to
    // one system cost one read and one write.
    change(*found->second);
}

void SystemMembersBatch::WriteKept(int32_t ownNumber) {
    KeptMemberLists* kept = Open();
    if (!kept)
        return;
    const auto found = kept->find(ownNumber);
    if (found == kept->end())
        return;
    // The list leaves the map before it is written, so code that runs during the save finds no
    // kept list under this number.
    const std::unique_ptr<CMEPSystemConnected> list = std::move(found->second);
    kept->erase(found);
    Write(*list);
}

} // namespace VWFC::PluginSupport
