#pragma once
// The Object-Info pane of the pipe components and of their type's default record, offered by the
// object definition of the type.

#include "components/IProvider_MEPComponent.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class IProvider_PipeComponent : public IProvider_MEPComponent {
public:
    static constexpr VWIID kIID = MakeVWIID("561C1DDC-483C-4E2A-A18E-8E4C0247C493");

protected:
    IProvider_PipeComponent() : IProvider_MEPComponent(MEP::kPiping, MEP::kComponentNone) {}
};

// Deletes itself when the last reference is released.
class CProvider_PipeComponent : public VCOMImpl<IProvider_PipeComponent> {
protected:
    void OnRefCountZero() override { delete this; }
};

// The pane of the pipe flexible segments: the component pane preset to that kind.
class CProvider_PipeFlexibleSegment : public CProvider_PipeComponent {
public:
    CProvider_PipeFlexibleSegment() { PresetComponentType(MEP::kFlexibleSegment); }
};

} // namespace Zeruzid
