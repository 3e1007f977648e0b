/*
 * Searches the selection afresh on each call; the alert has already been shown when the list comes
 * back empty, so callers can simply stop.
 */
#include "services/UtilitySelection.h"

#include "services/Alerts.h"
#include "services/SearchObjects.h"

namespace Utility {

std::vector<MCObjectHandle> SelectedObjectsOrAlert() {
    SearchObjects::Results selected = SearchObjects().Search(TraversalOptions::AllSelected);
    if (selected.empty())
        VWFC::Definitions::Alerts::NoObjectsSelected();
    return selected;
}

} // namespace Utility
