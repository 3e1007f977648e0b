#include "electrical/PanelRecordBatch.h"

#include <optional>

namespace VWFC::VWObjects {

namespace {

// The batches open and their panels: one command runs at a time.
struct OpenPanelBatches {
    int depth = 0;
    std::optional<PanelRecordBatch::Panels> panels;
};

OpenPanelBatches& Batches() {
    static OpenPanelBatches open;
    return open;
}

} // namespace

PanelRecordBatch::PanelRecordBatch() {
    if (Batches().depth++ == 0)
        Batches().panels.emplace();
}

PanelRecordBatch::~PanelRecordBatch() {
    if (--Batches().depth == 0)
        Batches().panels.reset();
}

PanelRecordBatch::Panels* PanelRecordBatch::Open() {
    std::optional<Panels>& panels = Batches().panels;
    return panels ? &*panels : nullptr;
}

} // namespace VWFC::VWObjects
