#pragma once
// A step that regenerates many branch panels or switchboards opens a batch around its work: while a batch is
// open, a change that needs every panel notes that the loads are due, a panel's regeneration notes the panel,
// and when the outermost batch closes, after all the step's changes, the loads of every power panel are
// computed once, or else each noted panel is summed once. N panels regenerated in one step then cost one
// calculation, not N calculations of every panel. Batches nest; a batch is opened and closed inside the
// step's undo event, which records the connectors the calculation writes.

#include "electrical/VWPanelObj.h"
#include "services/NestedBatch.h"

#include <cstdint>
#include <set>

namespace VWFC::VWObjects {

// What the batches keep: whether every panel is to be computed, and the numbers of the panels to sum anew.
struct PanelLoadsDue {
    bool every = false;
    std::set<int32_t> panels;
};

class PanelLoadsBatch : public VWFC::PluginSupport::NestedBatch<PanelLoadsBatch, PanelLoadsDue> {
public:
    // Computes the loads of every power panel now, or, while a batch is open, once when it closes.
    static void CalculatePanels();
    // Passes a change of the panels' sums to them now (VWPanelObj::LoadsChange::Apply), or, while a batch is
    // open, leaves it to the calculation when it closes.
    static void Change(VWPanelObj::LoadsChange& change);
    // Sums the panel with the number anew now (VWPanelObj::RecountPanels), or, while a batch is open, once
    // when it closes; -1 stands for no panel.
    static void Recount(int32_t panelId);

private:
    friend NestedBatch;
    static void Finish(const PanelLoadsDue& due);
};

} // namespace VWFC::VWObjects
