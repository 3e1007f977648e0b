/*
 * Turns the held materials into item lists for pop-up rows; the inherited ReloadPopupWidget then
 * fills the row and keeps or replaces the value.
 */
#include "frame/IProviderShapePane_MEP.h"

namespace VazavaZerev::Extension {

bool IProviderShapePane_MEP::ReloadMaterials(IWidgetsProvider* widgets, int widgetId, TXString& value) {
    TXStringArray names;
    for (const sMEPMaterial& material : fMaterials)
        names.Append(material.name);
    return ReloadPopupWidget(widgets, widgetId, names, value, false);
}

bool IProviderShapePane_MEP::ReloadDimensions(IWidgetsProvider* widgets, TXString material, int widgetId,
                                              TXString& value, bool widthList) {
    const sMEPMaterial* chosen = sMEPMaterial::GetMaterial(&fMaterials, material);
    TXStringArray nominals;
    // With no material found the list stays empty, so the row ends without choices, the value is
    // left and the answer is false.
    if (chosen)
        for (const sMEPSize& size : chosen->sizes)
            if (IsOfferedSize(chosen->sizes, size, widthList))
                nominals.Append(size.nominal);
    return ReloadPopupWidget(widgets, widgetId, nominals, value, false);
}

} // namespace VazavaZerev::Extension
