#pragma once
// The placeholder service: a singleton the host makes once and keeps. It remembers the first point of the
// routing tool per discipline while the tool is not active, and tells the placeholders attached to a
// connector that the connector's flow direction changed, through the module's own host notification 'QVRN'
// (network direction reset). It remembers that connector for the receivers, who ask for it instead of
// reading the notification's value.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"
#include "host/VCOMImpl.h"

#include <array>

namespace VazavaZerev::Objects {

class IMEPPlaceholderSupport : public VCOMImmediateImpl<IVWSingletonUnknown> {
public:
    static constexpr OSType kNetworkDirectionReset = MakeOSType("QVRN");

    explicit IMEPPlaceholderSupport(CallBackBlock* callbackBlock = nullptr);

    // The service the host keeps; empty when the host offers none.
    static VCOMPtr<IMEPPlaceholderSupport> Service();
    // Has the service the host keeps send the notice for the connector; nothing when there is no service.
    static void NotifyThroughService(MCObjectHandle connector);

    // The discipline's stored point, copied always; true when it is set. Another discipline than 1, 2 or 3
    // has no point: false with kUnsetWorldPt3, and setting or clearing it does nothing.
    virtual bool GetFirstToolPoint(MEP::eDiscipline discipline, WorldPt3& point);
    virtual void SetFirstToolPoint(MEP::eDiscipline discipline, const WorldPt3& point);
    // The point is no longer set; it stays stored.
    virtual void ClearFirstToolPoint(MEP::eDiscipline discipline);
    // Remembers the connector (also none) and, for a connector, sends 'QVRN' with its internal index.
    virtual void NotifyNetworkDirectionReset(MCObjectHandle connector);
    // The connector of the latest notice, forgotten once asked for: the next call answers null.
    virtual MCObjectHandle GetNotifyDirectionResetHandle();

private:
    std::array<WorldPt3, 3> fFirstToolPoints{kUnsetWorldPt3, kUnsetWorldPt3, kUnsetWorldPt3};
    std::array<bool, 3> fFirstToolPointSet{};
    MCObjectHandle fDirectionResetHandle = nullptr;
};

} // namespace VazavaZerev::Objects
