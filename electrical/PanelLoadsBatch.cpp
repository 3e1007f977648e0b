#include "electrical/PanelLoadsBatch.h"

#include "electrical/VWPanelObj.h"

namespace VWFC::VWObjects {

void PanelLoadsBatch::CalculatePanels() {
    if (bool* due = Open())
        *due = true;
    else
        VWPanelObj::CalculatePanels();
}

void PanelLoadsBatch::Finish(bool due) {
    if (due)
        VWPanelObj::CalculatePanels();
}

} // namespace VWFC::VWObjects
