// The panel orders a drag of circuit rows gives: upwards the dragged rows take the drop row's place and the
// rows from there down follow; downwards they end on the drop row and the rows above close up from 1.

#include "electrical/CircuitDragOrder.h"

#include <gmock/gmock.h>

namespace {

using MEP::Electrical::DraggedPanelOrders;

TEST(CircuitDragOrder, DraggedRowsRenumberTheRowsTheyPass) {
    constexpr int32_t kKeeps = 0;
    struct Case {
        const char* what;
        std::vector<int32_t> picked;
        int32_t start;
        int32_t drop;
        std::vector<int32_t> orders; // per row of six, kKeeps for a row left alone
    };
    const Case cases[] = {
        {"rows 3 and 4 up onto row 1", {3, 4}, 3, 1, {kKeeps, 4, 5, 2, 3, 6}},
        {"picked 4 first", {4, 3}, 4, 1, {kKeeps, 4, 5, 3, 2, 6}},
        {"rows 1 and 2 down onto row 4", {1, 2}, 1, 4, {1, 4, 5, 2, 3, kKeeps}},
        {"row 5 up onto row 0", {5}, 5, 0, {2, 3, 4, 5, 6, 1}},
        {"row 0 down onto row 5", {0}, 0, 5, {6, 1, 2, 3, 4, 5}},
        {"onto its own row", {2}, 2, 2, {1, 2, 3, kKeeps, kKeeps, kKeeps}},
        {"entries of -1 and past the end ignored", {-1, 3, 9}, 3, 1, {kKeeps, 3, 4, 2, 5, 6}},
        {"dropped outside the rows", {2}, 2, -1, {kKeeps, kKeeps, kKeeps, kKeeps, kKeeps, kKeeps}},
        {"dropped past the rows", {2}, 2, 6, {kKeeps, kKeeps, kKeeps, kKeeps, kKeeps, kKeeps}},
        {"nothing picked", {-1}, 0, 3, {kKeeps, kKeeps, kKeeps, kKeeps, kKeeps, kKeeps}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> orders;
        for (const std::optional<int32_t>& order : DraggedPanelOrders(6, c.picked, c.start, c.drop))
            orders.push_back(order.value_or(kKeeps));
        EXPECT_EQ(orders, c.orders) << c.what;
    }
}

} // namespace
