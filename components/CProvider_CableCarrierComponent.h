#pragma once
// The Object-Info pane of the cable-carrier components and of their type's default record, offered by the
// object definition of the type.

#include "components/IProvider_MEPComponent.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class IProvider_CableCarrierComponent : public IProvider_MEPComponent {
public:
    static constexpr VWIID kIID = MakeVWIID("BD9916BE-4B3E-4825-9067-EFEE90AD59B3");

protected:
    IProvider_CableCarrierComponent() : IProvider_MEPComponent(MEP::kElectrical, MEP::kComponentNone) {}
};

// Deletes itself when the last reference is released.
class CProvider_CableCarrierComponent : public VCOMImpl<IProvider_CableCarrierComponent> {
protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid
