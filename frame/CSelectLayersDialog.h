#pragma once
// The layer chooser: one row per layer of the drawing of one layer type (every layer for eLayerType_All),
// a tick column and the layer's name. The caller presets the ticked layers by internal index and, after
// OK, reads the internal indexes of the layers ticked then.

#include "host/SDKLayersClasses.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace VWFC::VWUI {

class CSelectLayersDialog : public VWDialog {
public:
    explicit CSelectLayersDialog(eLayerType layerType);

    void SetLayerList(const std::vector<int32_t>& layers) { fLayers = layers; }
    // The layers ticked when OK was pressed; before that, the preset list.
    const std::vector<int32_t>& GetLayerList() const { return fLayers; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

private:
    VWListBrowserCtrl fListBrowser{3};
    std::vector<int32_t> fLayers;
    eLayerType fLayerType;
};

} // namespace VWFC::VWUI
