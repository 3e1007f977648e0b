#pragma once
// The Object-Info pane of the three routing placeholder types and of their default records (settings
// mode). It is the component pane with a row list of its own: no elbow, transition or junction rows. Its
// refresh, labels, visibility and value transfers are the component pane's; besides, an object whose
// material, size, insulation or lining the refresh after an edit replaced is regenerated at once, and a width
// chosen in the pane goes only to the selected placeholders of the pane's discipline.

#include "components/IProvider_MEPComponent.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class IProvider_MEPPlaceholder : public IProvider_MEPComponent {
public:
    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;

protected:
    explicit IProvider_MEPPlaceholder(MEP::eDiscipline discipline)
        : IProvider_MEPComponent(discipline, MEP::kPlaceholder) {}

    TXString WidthTargetName() const override;
    bool RegeneratesCorrections() const override { return true; }
};

class IProvider_PipePlaceholder : public IProvider_MEPPlaceholder {
protected:
    IProvider_PipePlaceholder() : IProvider_MEPPlaceholder(MEP::kPiping) {}
};

class IProvider_DuctPlaceholder : public IProvider_MEPPlaceholder {
protected:
    IProvider_DuctPlaceholder() : IProvider_MEPPlaceholder(MEP::kDucting) {}
};

class IProvider_CableCarrierPlaceholder : public IProvider_MEPPlaceholder {
protected:
    IProvider_CableCarrierPlaceholder() : IProvider_MEPPlaceholder(MEP::kElectrical) {}
};

// Each deletes itself when the last reference is released.
class CProvider_PipePlaceholder : public VCOMImpl<IProvider_PipePlaceholder> {
protected:
    void OnRefCountZero() override { delete this; }
};

class CProvider_DuctPlaceholder : public VCOMImpl<IProvider_DuctPlaceholder> {
protected:
    void OnRefCountZero() override { delete this; }
};

class CProvider_CableCarrierPlaceholder : public VCOMImpl<IProvider_CableCarrierPlaceholder> {
protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid
