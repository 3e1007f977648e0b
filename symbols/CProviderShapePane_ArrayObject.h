#pragma once
// The array's Object-Info pane: its class, reference level, boundary, configuration and elevation control,
// then per axis (X, Y, Z) the frame size, the distance and the number of iterations under a divider, and
// three buttons: reset the copies, reset the exceptions and enter the array group. The frame sizes are
// editable when the array is made by distribution, the distances when it is made by distance. On the type's
// default record (a record format) the buttons and the elevation control are disabled and the buttons do
// nothing.

#include "frame/CShapePaneWidgetContainer.h"
#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class CProviderShapePane_ArrayObject : public VCOMImpl<VazavaZerev::Extension::IProviderShapePaneExt> {
public:
    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override { fObject = nullptr; }
    // Refills the reference levels, then enables the rows by the array's configuration, height and Z count.
    void Update(IWidgetsProvider* widgets) override;
    // A count typed outside its limits, or one that makes the grid hold too many cells, and a frame size,
    // distance, boundary or configuration that puts the frame beyond the host's coordinates, are refused
    // with an alert before they are stored, on an array and on the type's default record alike. Otherwise
    // hands the change to the rows; on an array, a button's press then enters the array group, or marks every
    // copy to be made anew, or clears the exceptions, and the last two regenerate the array. True.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override {
        return fWidgets.TransferValue(false, request);
    }
    // The id of the named row; 0 for a name the pane does not have.
    int32_t WidgetID(const char* name) const { return fWidgets.GetWidgetID(name); }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // An array, not the type's default record.
    bool ShowsArray() const;
    // Whether the change types a value the grid or its frame cannot take (ArrayObjectLimits.h), alerted.
    bool RefusesValue(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change) const;
    bool IsButtonPress(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                       const char* button) const;

    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    MCObjectHandle fObject = nullptr;
};

} // namespace Zeruzid
