#pragma once
// The radiator's Object-Info pane: its own parameters in groups (product, model data, position, space,
// label) with three buttons. "Select device" runs the product chooser and writes the chosen product into
// the radiator in one undo step; the symbol button picks the label symbol; the edit-symbol button opens the
// label symbol's definition for editing. A button only raises its request; the next Update serves it. The
// pane works on the radiator, or on a radiator style's record format while the style is edited.

#include "frame/CChooseResourceDialog.h"
#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class CProviderShapePane_Radiator : public VCOMImpl<VazavaZerev::Extension::IProviderShapePaneExt> {
public:
    // The pane's fixed row ids.
    enum EWidget : int32_t {
        kUID = 1,
        kClass = 2,
        kProductDivider = 3,
        kType = 4,
        kBrand = 5,
        kModel = 6,
        kSubModel = 7,
        kModelDataDivider = 8,
        kNumber = 9,
        kModelShape = 10,
        kRectangleRadius = 11,
        kModelThermalPower = 12,
        kRequestedThermalPower = 13,
        kBalance = 14,
        kModelLength = 15,
        kModelWidth = 16,
        kModelHeight = 17,
        kThermostatPosition = 18,
        kPositionDivider = 19,
        kRelativePosition = 20,
        kControlPointX = 21,
        kControlPointY = 22,
        kControlPointZ = 23,
        kSpaceDivider = 24,
        kSpaceBuilding = 25,
        kSpaceRoomName = 26,
        kSpaceRoomNumber = 27,
        kSelectDevice = 28,
        kLabelDivider = 29,
        kLabelSymbolName = 30,
        kLabelApproachAngle = 31,
        kLabelShoulderAngle = 32,
        kLabelOrientation = 33,
        kChooseSymbol = 34,
        kEditSymbol = 35,
        kVersion = 36,
    };

    CProviderShapePane_Radiator();

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override;
    // Sets the rows and serves the button requests raised since the last Update.
    void Update(IWidgetsProvider* widgets) override;
    // Raises the request of a button; every change is accepted.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // The host moves every value.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue&) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // The rows a plug-in style decides about.
    void UpdateStyleWidgets(IWidgetsProvider* widgets);
    void ServeSymbolChoice();
    void ServeSymbolEdit();
    void ServeDeviceChoice();
    // Regenerates a radiator; a style's record format stays as written.
    void ResetShown();

    MCObjectHandle fObject = nullptr;
    bool fDeviceRequested = false;
    bool fSymbolChoiceRequested = false;
    bool fSymbolEditRequested = false;
    VWFC::VWUI::CChooseResourceDialog::TContent fSymbols;
};

} // namespace Zeruzid
