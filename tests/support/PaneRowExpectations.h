#pragma once
// The rows of an Object-Info pane with fixed widget ids, checked row by row against a table in pane order:
// id, type, indent, visibility and enabling; a failure names the row's id.

#include "standin/object_info/ObjectInfoRow.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

struct ExpectedPaneRow {
    int32_t id;
    EWidgetType type;
    int32_t indent;
    bool visible;
    bool enabled;
};

inline void ExpectPaneRows(const std::vector<const Standin::ObjectInfoRow*>& rows,
                           std::span<const ExpectedPaneRow> expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const SShapePaneWidget& row = rows[i]->Record();
        const ExpectedPaneRow& e = expected[i];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(row.fWidgetID, e.id);
        EXPECT_EQ(row.fType, e.type);
        EXPECT_EQ(row.fIndent, e.indent);
        EXPECT_EQ(row.fVisible, e.visible);
        EXPECT_EQ(row.fEnabled, e.enabled);
    }
}
