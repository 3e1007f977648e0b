#pragma once
// The class legend's Object-Info pane: its layout parameters and the classes button. An edit of "Margin",
// "BarLength" or "RowHeight" moves the control points so that the next regeneration derives the value
// entered (the regeneration writes all three back from the points); the classes button opens the class
// legend dialog on the legend's class list. A change or press only raises its request; the Update the host
// sends after it serves the requests, in the order margin, bar length, row height, classes. The pane works
// on a legend and on a legend style's parameter record, which takes the moved points as well but no class
// list. The classes button is hidden on a legend whose style sets the class list, unless the style is
// edited.

#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class CProviderShapePane_ClassLegend : public VCOMImpl<VazavaZerev::Extension::IProviderShapePaneExt> {
public:
    // The pane's fixed row ids.
    enum EWidget : int32_t {
        kClass = 1,
        kBarLength = 2,
        kBarHeight = 3,
        kRowHeight = 4,
        kMargin = 5,
        kShowFrame = 6,
        kUseDescription = 7,
        kFilter = 8,
        kTextPosition = 9,
        kClasses = 10,
    };

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override {}
    // Serves the requests raised since the last Update; nothing for an object that is neither a plug-in
    // object nor a record format.
    void Update(IWidgetsProvider* widgets) override;
    // Raises the request of the margin, bar length, row height and classes rows, which then need no
    // regeneration of their own; every change is accepted.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // The host moves every value.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue&) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    void UpdateStyleWidgets(IWidgetsProvider* widgets) const;
    void ServeClasses() const;

    bool fClassesRequested = false;
    bool fMarginChanged = false;
    bool fRowHeightChanged = false;
    bool fBarLengthChanged = false;
    MCObjectHandle fObject = nullptr;
};

} // namespace Zeruzid
