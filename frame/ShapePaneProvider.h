#pragma once
// An older base of Object-Info pane providers: it keeps the object shown and hands the pane's update and
// value transfers to its derived pane together with a parameter provider of that object, which reads the
// field defaults of a record format (the default record shown in settings mode) and the parameters of any
// other object.

#include "host/ProviderShapePane.h"
#include "host/VWParamAccess.h"

namespace VazavaZerev::Extension {

class ShapePaneProvider : public IProviderShapePane {
public:
    ShapePaneProvider() = default;

    // Keeps the object shown until the pane is deactivated.
    void Activate(MCObjectHandle object, const SShapePaneSelectionContext& context) override;
    void Deactivate() override;
    void Update(IWidgetsProvider* widgets) override;
    bool TransferValue(SShapePaneWidgetTransferValue& request) override;

    // What the derived pane does with the parameter provider of the object shown.
    virtual bool OnTransferValue(VWFC::VWObjects::VWParamAccess& params,
                                 SShapePaneWidgetTransferValue& request) = 0;
    virtual void OnUpdate(IWidgetsProvider* widgets, VWFC::VWObjects::VWParamAccess& params) = 0;

protected:
    MCObjectHandle fObject = nullptr;

private:
    template <class Action> auto WithParams(Action action);
};

} // namespace VazavaZerev::Extension
