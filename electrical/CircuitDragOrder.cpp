#include "electrical/CircuitDragOrder.h"

#include <algorithm>

namespace MEP::Electrical {

std::vector<std::optional<int32_t>> DraggedPanelOrders(int32_t rowCount, const std::vector<int32_t>& picked,
                                                       int32_t startRow, int32_t dropRow) {
    std::vector<std::optional<int32_t>> orders(size_t(std::max(rowCount, 0)));
    std::vector<int32_t> dragged;
    for (const int32_t row : picked)
        if (row >= 0 && row < rowCount && std::ranges::find(dragged, row) == dragged.end())
            dragged.push_back(row);
    if (dragged.empty() || dropRow < 0 || dropRow >= rowCount)
        return orders;
    auto isDragged = [&dragged](int32_t row) { return std::ranges::find(dragged, row) != dragged.end(); };

    const bool upwards = dropRow < startRow;
    int32_t next = upwards ? dropRow + 1 : dropRow - int32_t(dragged.size()) + 2;
    for (const int32_t row : dragged)
        orders[size_t(row)] = next++;
    // Upwards the rows from the drop row down follow the dragged ones; downwards the rows down to the drop
    // row close up from 1.
    if (!upwards)
        next = 1;
    const int32_t first = upwards ? dropRow : 0;
    const int32_t last = upwards ? rowCount - 1 : dropRow;
    for (int32_t row = first; row <= last; ++row)
        if (!isDragged(row))
            orders[size_t(row)] = next++;
    return orders;
}

} // namespace MEP::Electrical
