#pragma once
// The placeholder service: a singleton the host makes once. It tells the placeholders attached to a
// connector that the connector's flow direction changed, through the module's own host notification 'QVRN'
// (network direction reset), remembering the connector for the receivers, who ask for it instead of
// reading the notification's value.

#include "host/HostTypes.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Objects {

class IMEPPlaceholderSupport : public VCOMImmediateImpl<IVWSingletonUnknown> {
public:
    static constexpr OSType kNetworkDirectionReset = MakeOSType("QVRN");

    IMEPPlaceholderSupport() = default;

    // Remembers the connector (also none) and, for a connector, sends 'QVRN' with its internal index.
    virtual void NotifyNetworkDirectionReset(MCObjectHandle connector);
    // The connector of the latest notice.
    virtual MCObjectHandle GetNotifyDirectionResetHandle() { return fDirectionResetHandle; }

private:
    MCObjectHandle fDirectionResetHandle = nullptr;
};

} // namespace VazavaZerev::Objects
