#include "electrical/PanelLoadsBatch.h"

namespace VWFC::VWObjects {

void PanelLoadsBatch::CalculatePanels() {
    if (bool* due = Open())
        *due = true;
    else
        VWPanelObj::CalculatePanels();
}

void PanelLoadsBatch::Change(VWPanelObj::LoadsChange& change) {
    if (bool* due = Open())
        *due = true;
    else
        change.Apply();
}

void PanelLoadsBatch::Finish(bool due) {
    if (due)
        VWPanelObj::CalculatePanels();
}

} // namespace VWFC::VWObjects
