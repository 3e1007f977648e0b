#pragma once
// A step that regenerates many branch panels or switchboards opens a batch around its work: while a batch is
// open, a panel's regeneration notes that the loads are due instead of computing every panel, and the loads
// of every power panel are computed once when the outermost batch closes, after all the step's changes. N
// panels regenerated in one step then cost one calculation, not N calculations of every panel. Batches
// nest; a batch is opened and closed inside the step's undo event, which records the connectors the
// calculation writes.

#include "electrical/VWPanelObj.h"
#include "services/NestedBatch.h"

namespace VWFC::VWObjects {

// What the batches keep: whether a panel asked for the loads.
class PanelLoadsBatch : public VWFC::PluginSupport::NestedBatch<PanelLoadsBatch, bool> {
public:
    // Computes the loads of every power panel now, or, while a batch is open, once when it closes.
    static void CalculatePanels();
    // Passes a change of the panels' sums to them now (VWPanelObj::LoadsChange::Apply), or, while a batch is
    // open, leaves it to the calculation when it closes.
    static void Change(VWPanelObj::LoadsChange& change);

private:
    friend NestedBatch;
    static void Finish(bool due);
};

} // namespace VWFC::VWObjects
