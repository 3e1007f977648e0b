#pragma once
// The Object-Info pane of a type whose rows are its parameters as the host's own pane shows them: one row
// per parameter whose name does not begin with "__", in parameter order, each the parameter's own row, with
// ids from 1; the host moves every value. A type offers it (within DefaultsLimitedPane) so that the numbers
// typed into its default record are kept within its limits, which the host's own pane would store unseen.

#include "host/ProviderShapePane.h"
#include "host/VCOMImpl.h"

namespace VWFC::PluginSupport {

class ParameterRowsPane : public VCOMImpl<VazavaZerev::Extension::IProviderShapePane> {
public:
    explicit ParameterRowsPane(const TXString& universalName) : fUniversalName(universalName) {}

    // The rows of the parameters of the type's parametric format.
    void Init(CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle, const VazavaZerev::Extension::SShapePaneSelectionContext&) override {}
    void Deactivate() override {}
    void Update(IWidgetsProvider*) override {}
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange&, bool&, bool&) override {
        return true;
    }
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue&) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    TXString fUniversalName;
};

} // namespace VWFC::PluginSupport
