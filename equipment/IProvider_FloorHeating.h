#pragma once
// The Object-Info pane of the floor heating: its settings, the heating data (shown in the piping
// discipline's units, read-only but for the specified power), the dimensions and areas with their classes,
// and the space it covers.

#include "definitions/MEPMaterialSupport.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "host/ProviderShapePane.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class IProvider_FloorHeating : public VazavaZerev::Extension::IProviderShapePane {
public:
    IProvider_FloorHeating(const IProvider_FloorHeating&) = delete;
    IProvider_FloorHeating& operator=(const IProvider_FloorHeating&) = delete;

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object, const VazavaZerev::Extension::SShapePaneSelectionContext&) override {
        fObject = object;
    }
    void Deactivate() override { fObject = nullptr; }
    // Fills every row from the object, then makes the computed and fixed values read-only.
    void Update(IWidgetsProvider* widgets) override;
    // Accepts every change; the rows decide whether the object regenerates.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override {
        return fWidgets.TransferValue(false, request);
    }

protected:
    IProvider_FloorHeating();
    ~IProvider_FloorHeating() override = default;

private:
    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    MCObjectHandle fObject = nullptr;
    // Held while the pane lives, so that the piping materials stay loaded.
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> fMaterialService;
};

// Deletes itself when the last reference is released.
class CProvider_FloorHeating : public VCOMImpl<IProvider_FloorHeating> {
protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid
