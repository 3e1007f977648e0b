#pragma once
// The void's Object-Info pane: its number, class, discipline and status, the history and the buttons that
// select its host and its collider, its own settings and its sizes. An accepted void keeps its discipline,
// switches, shape and net sizes; the gross sizes are always computed. A status change goes through
// VWVoidObj::SetStatus (a status comment, the slab cut or uncut); switching the void's own settings on
// copies the document's settings into it. On a record format (the pane in settings mode) the pane only
// shows and hides rows.

#include "frame/CShapePaneWidgetContainer.h"
#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class CProviderShapePane_VoidObject : public VCOMImpl<VazavaZerev::Extension::IProviderShapePaneExt> {
public:
    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override { fObject = nullptr; }
    void Update(IWidgetsProvider* widgets) override;
    // Every change is accepted. False only when the void's settings dialog was confirmed: the void is then
    // regenerated already and asks for no further regeneration.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override {
        return fWidgets.TransferValue(false, request);
    }
    int32_t WidgetID(const char* name) const { return fWidgets.GetWidgetID(name); }

protected:
    void OnRefCountZero() override { delete this; }

private:
    bool ShowsVoid() const;
    void SelectReferenced(int32_t reference) const;
    bool RunSettings() const;

    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    MCObjectHandle fObject = nullptr;
    bool fSingleSelection = true;
};

} // namespace Zeruzid
