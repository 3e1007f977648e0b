#pragma once
// A command that deletes many devices opens a batch around its work: while a batch is open, the panels whose
// loads count the deleted devices (VWPanelObj::RecordPanelsCounting) are found by number from one walk of
// the drawing, made when the first device on a panel's circuit goes, and each is recorded into the undo event
// once, however many of its devices go. A panel the command deletes is not recorded after its deletion,
// as without a batch, where the walk would no longer find it. Batches nest; a batch is opened and closed
// inside the command's undo event.

#include "host/HostTypes.h"
#include "services/NestedBatch.h"

#include <cstdint>
#include <map>
#include <set>

namespace VWFC::VWObjects {

// The panels of the drawing by number, and those recorded in the command (or deleted by it).
struct RecordedPanels {
    bool found = false;
    std::map<int32_t, MCObjectHandle> byNumber;
    std::set<MCObjectHandle> recorded;
};

class PanelRecordBatch : public VWFC::PluginSupport::NestedBatch<PanelRecordBatch, RecordedPanels> {
public:
    using Panels = RecordedPanels;

    // The panels of the open batch; null when none is open.
    using NestedBatch::Open;

private:
    friend NestedBatch;
    // The panels are forgotten with the batch: each was recorded when it was first found.
    static void Finish(RecordedPanels) {}
};

} // namespace VWFC::VWObjects
