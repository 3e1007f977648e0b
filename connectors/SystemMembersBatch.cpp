#include "connectors/SystemMembersBatch.h"

#include "host/VWObject.h"
#include "services/UtilityReferenceNumbers.h"

#include <map>
#include <memory>

namespace VWFC::PluginSupport {

namespace {

// The batches open and the lists kept in them, by the settings record's reference number: one command runs
// at a time.
struct OpenBatches {
    int depth = 0;
    std::map<int32_t, std::unique_ptr<CMEPSystemConnected>> kept;
};

OpenBatches& Open() {
    static OpenBatches open;
    return open;
}

// Writes the list when its record is still in the drawing.
void Write(CMEPSystemConnected& list) {
    if (VWObjects::VWObject::InternalIndex2Handle(list.GetInternalIndex()))
        list.Save();
}

} // namespace

SystemMembersBatch::SystemMembersBatch() {
    ++Open().depth;
}

SystemMembersBatch::~SystemMembersBatch() {
    OpenBatches& open = Open();
    if (--open.depth > 0)
        return;
    const std::map<int32_t, std::unique_ptr<CMEPSystemConnected>> kept = std::move(open.kept);
    open.kept.clear();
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
    OpenBatches& open = Open();
    if (open.depth == 0) {
        CMEPSystemConnected members(settings);
        change(members);
        members.Save();
        return;
    }
    const int32_t number = Utility::AssignOrGetRefNumber(settings);
    auto found = open.kept.find(number);
    if (found == open.kept.end())
        found = open.kept.emplace(number, std::make_unique<CMEPSystemConnected>(settings)).first;
    change(*found->second);
}

void SystemMembersBatch::WriteKept(int32_t ownNumber) {
    OpenBatches& open = Open();
    const auto found = open.kept.find(ownNumber);
    if (found == open.kept.end())
        return;
    const std::unique_ptr<CMEPSystemConnected> list = std::move(found->second);
    open.kept.erase(found);
    Write(*list);
}

} // namespace VWFC::PluginSupport
