#include "electrical/PanelLoadsBatch.h"

#include "electrical/VWPanelObj.h"

namespace VWFC::VWObjects {

namespace {

// The batches open and whether a panel asked for the loads in them: one step runs at a time.
struct OpenLoadBatches {
    int depth = 0;
    bool due = false;
};

OpenLoadBatches& LoadBatches() {
    static OpenLoadBatches open;
    return open;
}

} // namespace

PanelLoadsBatch::PanelLoadsBatch() {
    ++LoadBatches().depth;
}

PanelLoadsBatch::~PanelLoadsBatch() {
    OpenLoadBatches& open = LoadBatches();
    if (--open.depth > 0 || !open.due)
        return;
    open.due = false;
    VWPanelObj::CalculatePanels();
}

void PanelLoadsBatch::CalculatePanels() {
    OpenLoadBatches& open = LoadBatches();
    if (open.depth > 0)
        open.due = true;
    else
        VWPanelObj::CalculatePanels();
}

} // namespace VWFC::VWObjects
