#pragma once
// The panel orders that a drag of rows in a panel's circuit list gives. The rows show the panel's circuits
// in panel order; the user picked some rows in a certain order, started the drag on one of them and dropped
// them onto another row. Dragged upwards, the picked circuits take the dropped-onto row's place and the
// ones after it, and the rows from there down follow them; dragged downwards (or onto the start row), the
// picked circuits end on the dropped-onto row and the rows above it close up from 1. Rows outside the
// affected range keep their orders.

#include <cstdint>
#include <optional>
#include <vector>

namespace MEP::Electrical {

// For each of the `rowCount` rows, its circuit's new panel order; none for a row whose circuit keeps its
// order. Picked rows of -1 or outside the list do not count, a row picked twice counts once; nothing moves
// when no picked row remains or the drop row lies outside the list.
std::vector<std::optional<int32_t>> DraggedPanelOrders(int32_t rowCount, const std::vector<int32_t>& picked,
                                                       int32_t startRow, int32_t dropRow);

} // namespace MEP::Electrical
