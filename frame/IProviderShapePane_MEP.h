#pragma once
// The base of the shared panes of electrical devices, equipment and electrical circuits: a pane provider
// that holds a list of materials and fills pop-up rows with the materials' names and with the sizes of one
// material.

#include "definitions/MEPMaterial.h"
#include "frame/IProviderShapePaneExt.h"

#include <vector>

namespace VazavaZerev::Extension {

class IProviderShapePane_MEP : public IProviderShapePaneExt {
public:
    // The names of the materials, in list order (see ReloadPopupWidget).
    bool ReloadMaterials(IWidgetsProvider* widgets, int widgetId, TXString& value);
    // The nominals of the sizes listed for users (use in lists) of the first material of that name (of the
    // first material for an empty name; none for a name no material has): for a width list the sizes used
    // as widths, otherwise those used as heights (see ReloadPopupWidget).
    bool ReloadDimensions(IWidgetsProvider* widgets, TXString material, int widgetId, TXString& value,
                          bool widthList);

protected:
    std::vector<sMEPMaterial> fMaterials;
};

} // namespace VazavaZerev::Extension
