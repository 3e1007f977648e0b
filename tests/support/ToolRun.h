#pragma once
// A run of the active tool as the user plays it: the cursor moved onto each point and the point clicked,
// then the run completed; every step must reach the tool.

#include "standin/application/Application.h"

#include <gtest/gtest.h>

#include <vector>

inline void PlayToolRun(Standin::Application& app, const std::vector<WorldPt3>& points) {
    for (const WorldPt3& point : points) {
        ASSERT_TRUE(app.ToolMoveCursor(point));
        ASSERT_TRUE(app.ToolClick(point));
    }
    ASSERT_TRUE(app.ToolComplete());
}
