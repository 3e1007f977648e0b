#pragma once
// The Object-Info pane of the duct components and of their type's default record, offered by the
// object definition of the type.

#include "components/IProvider_MEPComponent.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class IProvider_DuctComponent : public IProvider_MEPComponent {
public:
    static constexpr VWIID kIID = MakeVWIID("30CB2134-CBBA-489F-9D66-703896F910F3");

protected:
    IProvider_DuctComponent() : IProvider_MEPComponent(MEP::kDucting, MEP::kComponentNone) {}
};

// Deletes itself when the last reference is released.
class CProvider_DuctComponent : public VCOMImpl<IProvider_DuctComponent> {
protected:
    void OnRefCountZero() override { delete this; }
};

// The pane of the duct flexible segments: the component pane preset to that kind.
class CProvider_DuctFlexibleSegment : public CProvider_DuctComponent {
public:
    CProvider_DuctFlexibleSegment() { PresetComponentType(MEP::kFlexibleSegment); }
};

} // namespace Zeruzid
