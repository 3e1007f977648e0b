/*
 * Acts at once when no batch is open and otherwise only notes what is due; Finish then settles the
 * notes, where one calculation of every panel replaces the recounts of single panels.
 */
#include "electrical/PanelLoadsBatch.h"

namespace VWFC::VWObjects {

void PanelLoadsBatch::CalculatePanels() {
    if (PanelLoadsDue* due = Open())
        due->every = true;
    else
        VWPanelObj::CalculatePanels();
}

void PanelLoadsBatch::Change(VWPanelObj::LoadsChange& change) {
    if (PanelLoadsDue* due = Open())
        due->every = true;
    else
        change.Apply();
}

void PanelLoadsBatch::Recount(int32_t panelId) {
    if (panelId == -1)
        return;
    if (PanelLoadsDue* due = Open())
        due->panels.insert(panelId);
    else
        VWPanelObj::RecountPanels({panelId});
}

void PanelLoadsBatch::Finish(const PanelLoadsDue& due) {
    if (due.every)
        VWPanelObj::CalculatePanels();
    else if (!due.panels.empty())
        VWPanelObj::RecountPanels(due.panels);
}

} // namespace VWFC::VWObjects
