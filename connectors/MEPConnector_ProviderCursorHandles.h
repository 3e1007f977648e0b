#pragma once
// The cursor-handle provider of the connector object types: it shows at a glance what kind of connector a
// handle belongs to and whether that connector is assigned to a system. Each connector type offers the
// subclass of its kind, which names the kind in the cue text; the handle's image is chosen by the object's
// own kind. A drag does nothing: the press is answered false, which ends the drag there.

#include "definitions/MEPTypes.h"
#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class MEPConnector_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    // Made for the object definition's extension, which it borrows: the extension owns the provider. The
    // kind is kNotAConnector unless a subclass fixes it.
    explicit MEPConnector_ProviderCursorHandles(IVWUnknown* parent,
                                                MEP::eConnectorType kind = MEP::kNotAConnector)
        : VCOMImpl(parent), fKind(kind) {}

    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext*) override { return 1; }
    // The universal name of the provider's kind while the cursor is on a handle of an object (the context's
    // or the one the last image request remembered); otherwise empty, and the remembered object is forgotten.
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    // On a handle: the image of the object's connector kind, assigned or not, at (4, 4); the context's object
    // is remembered, also when there is none. Off a handle: empty, and nothing changes.
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                VazavaZerev::Extension::ViewPt& offset) override;
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext*) override { return true; }
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }

    MEP::eConnectorType GetKind() const { return fKind; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    MEP::eConnectorType fKind;
    // Only tested for presence, never dereferenced: the object may be gone by the next request.
    MCObjectHandle fLastObject = nullptr;
};

class DuctConnector_ProviderCursorHandles : public MEPConnector_ProviderCursorHandles {
public:
    explicit DuctConnector_ProviderCursorHandles(IVWUnknown* parent)
        : MEPConnector_ProviderCursorHandles(parent, MEP::kConnectorDuct) {}
};

class PipeConnector_ProviderCursorHandles : public MEPConnector_ProviderCursorHandles {
public:
    explicit PipeConnector_ProviderCursorHandles(IVWUnknown* parent)
        : MEPConnector_ProviderCursorHandles(parent, MEP::kConnectorPipe) {}
};

class ElectricalConnector_ProviderCursorHandles : public MEPConnector_ProviderCursorHandles {
public:
    explicit ElectricalConnector_ProviderCursorHandles(IVWUnknown* parent)
        : MEPConnector_ProviderCursorHandles(parent, MEP::kConnectorElectrical) {}
};

class CableCarrierConnector_ProviderCursorHandles : public MEPConnector_ProviderCursorHandles {
public:
    explicit CableCarrierConnector_ProviderCursorHandles(IVWUnknown* parent)
        : MEPConnector_ProviderCursorHandles(parent, MEP::kConnectorCableCarrier) {}
};

} // namespace Zeruzid
