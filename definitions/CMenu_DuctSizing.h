#pragma once
// The menu command "MEPSizing": sizes the selected pipes or ducts. The first selected object must be a pipe
// or duct component; the method chooser is asked which sizing methods apply with which limits and locks,
// and every selected component of the first one's discipline and family then gets the first candidate size
// of its material that the chosen methods accept, or the last candidate when none is accepted. One undo
// event holds the whole run.

#include "definitions/CalculationMethods.h"
#include "definitions/MEPMaterial.h"
#include "definitions/MEPSettings.h"
#include "host/VWExtensionMenu.h"

#include <vector>

namespace Zeruzid {

class CMenu_DuctSizing_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

    // The candidate sizes of a component end, from the material's sizes flagged for sizing, in material
    // order: a round end takes each width size; any other shape pairs each width size with each height
    // size. A lock keeps only the size whose nominal equals the end's. A pair of different sizes whose
    // width is at least the settings' maximum dimension ratio plus one times its height is left out, unless
    // that ratio is 0 (or there are no settings).
    static std::vector<sMEPDimension> GetDimensionArray(const std::vector<sMEPSize>& sizes,
                                                        const bool& lockWidth, const bool& lockHeight,
                                                        const VWFC::Definitions::MEPSettings* settings,
                                                        const sMEPDimension& dimension);

private:
    // The friction-factor methods registered with the host, listed on the first run.
    std::vector<VWFC::Definitions::sCalculationMethod> fCalculationMethods;
};

class CMenu_DuctSizing : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_DuctSizing(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
