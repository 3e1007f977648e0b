#pragma once
// The segment label's Object-Info pane: the display rows, the size text pieces and the label symbol with its
// scale. The scale rows follow the scale mode (0 none, 1 one factor, 2 three factors); the edit button is
// enabled only while the drawing holds the symbol the label names. "Select Symbol" chooses the label symbol
// from the plug-in's symbol library and "Modify Symbol" opens the symbol's definition for editing: a press
// only raises its request, the Update the host sends after it serves it, each in an undo event of its own.
// The pane works on a label, and on a label style's parameter record, which takes the chosen symbol as
// well; the symbol button is hidden on a label whose style sets the symbol, unless the style is edited.

#include "frame/CChooseResourceDialog.h"
#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class CProviderShapePane_MEPSegmentLabel : public VCOMImpl<VazavaZerev::Extension::IProviderShapePaneExt> {
public:
    // The pane's fixed row ids.
    enum EWidget : int32_t {
        kClass = 1,
        kDimensionString = 2,
        kShowLeader = 3,
        kPiecesHeading = 4,
        kPrefix = 5,
        kSeparator = 6,
        kSuffix = 7,
        kSymbolHeading = 8,
        kLabelSymbol = 9,
        kSymbolScale = 10,
        kSymbolScaleX = 11,
        kSymbolScaleY = 12,
        kSymbolScaleZ = 13,
        kSelectSymbol = 14,
        kModifySymbol = 15,
    };

    CProviderShapePane_MEPSegmentLabel();

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override;
    // Sets the rows and serves the button requests raised since the last Update; nothing for an object
    // that is neither a plug-in object nor a record format.
    void Update(IWidgetsProvider* widgets) override;
    // Raises the request of a button, which then needs no regeneration; every change is accepted.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // The host moves every value.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue&) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    void UpdateScaleWidgets(IWidgetsProvider* widgets) const;
    void UpdateStyleWidgets(IWidgetsProvider* widgets) const;
    void ServeSymbolChoice();
    void ServeSymbolEdit();

    MCObjectHandle fObject = nullptr;
    bool fSymbolChoiceRequested = false;
    bool fSymbolEditRequested = false;
    VWFC::VWUI::CChooseResourceDialog::TContent fSymbols;
};

} // namespace Zeruzid
