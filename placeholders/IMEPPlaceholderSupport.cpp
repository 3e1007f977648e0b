/*
 * Keeps one point and one set flag per discipline, both reached through Slot, so a discipline
 * outside 1 to 3 never indexes the arrays. A direction reset stores the connector, then notifies;
 * a receiver collects it through GetNotifyDirectionResetHandle, which empties the field. Callers
 * without an instance go through NotifyThroughService.
 */
#include "placeholders/IMEPPlaceholderSupport.h"

#include "placeholders/PlaceholdersIdentifiers.h"
#include "services/UtilityReferenceNumbers.h"
#include "services/UtilityRequests.h"

#include <optional>
#include <utility>

namespace VazavaZerev::Objects {

namespace {

// The place of a discipline's point; none for a discipline other than 1, 2 or 3.
std::optional<size_t> Slot(MEP::eDiscipline discipline) {
    if (discipline < MEP::kPiping || discipline > MEP::kElectrical)
        return std::nullopt;
    // Piping, 1, takes place 0 and electrical, 3, takes place 2.
    return size_t(discipline) - 1;
}

} // namespace

IMEPPlaceholderSupport::IMEPPlaceholderSupport(CallBackBlock*) {
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical})
        ClearFirstToolPoint(discipline);
}

bool IMEPPlaceholderSupport::GetFirstToolPoint(MEP::eDiscipline discipline, WorldPt3& point) {
    const std::optional<size_t> slot = Slot(discipline);
    // Written even when the answer is false: after a clear it is still the old point, so callers
    // must test the result.
    point = slot ? fFirstToolPoints[*slot] : kUnsetWorldPt3;
    return slot && fFirstToolPointSet[*slot];
}

void IMEPPlaceholderSupport::SetFirstToolPoint(MEP::eDiscipline discipline, const WorldPt3& point) {
    if (const std::optional<size_t> slot = Slot(discipline)) {
        fFirstToolPoints[*slot] = point;
        fFirstToolPointSet[*slot] = true;
    }
}

void IMEPPlaceholderSupport::ClearFirstToolPoint(MEP::eDiscipline discipline) {
    if (const std::optional<size_t> slot = Slot(discipline))
        fFirstToolPointSet[*slot] = false;
}

VCOMPtr<IMEPPlaceholderSupport> IMEPPlaceholderSupport::Service() {
    return VCOMPtr<IMEPPlaceholderSupport>(Zeruzid::IID_IMEPPlaceholderSupport);
}

void IMEPPlaceholderSupport::NotifyThroughService(MCObjectHandle connector) {
    if (const VCOMPtr<IMEPPlaceholderSupport> service = Service())
        service->NotifyNetworkDirectionReset(connector);
}

// Receivers take the connector from GetNotifyDirectionResetHandle, so it is remembered before sending.
void IMEPPlaceholderSupport::NotifyNetworkDirectionReset(MCObjectHandle connector) {
    // A null connector also overwrites the field, so an earlier handle that was not collected
    // cannot be mistaken for this call's.
    fDirectionResetHandle = connector;
    if (!connector)
        return;
    Utility::Notify(kNetworkDirectionReset, Utility::AssignOrGetRefNumber(connector));
}

MCObjectHandle IMEPPlaceholderSupport::GetNotifyDirectionResetHandle() {
    // Reads and empties in one step: of several receivers of one notice, only the first to ask
    // gets the connector.
    return std::exchange(fDirectionResetHandle, nullptr);
}

} // namespace VazavaZerev::Objects
