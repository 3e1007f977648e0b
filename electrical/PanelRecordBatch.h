#pragma once
// A command that deletes many devices opens a batch around its work: while a batch is open, the panels whose
// loads count the deleted devices (VWPanelObj::RecordPanelsCounting) are found by number from one walk of
// the drawing, made when the first device on a panel's circuit goes, and each is recorded into the undo event
// once, however many of its devices go. A panel the command deletes is not recorded after its deletion,
// as without a batch, where the walk would no longer find it. Batches nest; a batch is opened and closed
// inside the command's undo event.

#include "host/HostTypes.h"

#include <cstdint>
#include <map>
#include <set>

namespace VWFC::VWObjects {

class PanelRecordBatch {
public:
    // The panels of the drawing by number, and those recorded in the command (or deleted by it).
    struct Panels {
        bool found = false;
        std::map<int32_t, MCObjectHandle> byNumber;
        std::set<MCObjectHandle> recorded;
    };

    PanelRecordBatch();
    ~PanelRecordBatch();
    PanelRecordBatch(const PanelRecordBatch&) = delete;
    PanelRecordBatch& operator=(const PanelRecordBatch&) = delete;

    // The panels of the open batch; null when none is open.
    static Panels* Open();
};

} // namespace VWFC::VWObjects
