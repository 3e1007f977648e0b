#pragma once
// A tool's definition checked against the row of what it should hold. The row's defaults are the values of
// the module's point tools that work on the plane (tool type 1, first made for host version 22), so that a
// tool that differs names only what differs.

#include "host/ExtensionTool.h"

#include <gtest/gtest.h>

struct ExpectedToolDefinition {
    const char* parametricName = "";
    const char* icon = "";
    int16_t toolType = 1;
    int16_t versionCreated = 22;
    // Keeps the cursor on the plane with a 2D cursor, shows screen hints and works in the planar context.
    bool planar = true;
    int16_t versionRetired = 0;
    // Empty for a tool that shows the host's own cursor.
    const char* cursor = "Vazavazerev/Cursors/SmallCrosshair.png";
};

// Every field of the definition; its four texts must have been found in the tool's string table.
inline void ExpectToolDefinition(const ToolDefinition& definition, const ExpectedToolDefinition& expected) {
    EXPECT_EQ(definition.toolType, expected.toolType);
    EXPECT_EQ(definition.parametricName, expected.parametricName);
    EXPECT_TRUE(definition.pickAndUpdate);
    EXPECT_FALSE(definition.needsScreenPlane || definition.need3DProjection || definition.needPerspective);
    EXPECT_EQ(definition.use2DCursor, expected.planar);
    EXPECT_EQ(definition.constrainCursor, expected.planar);
    EXPECT_EQ(definition.showScreenHints, expected.planar);
    EXPECT_EQ(definition.isPlanarContext, expected.planar);
    EXPECT_EQ(definition.waitMoveDistance, 0);
    EXPECT_EQ(definition.constraintFlags, 0);
    EXPECT_EQ(definition.barDisplay, 1);
    EXPECT_EQ(definition.minimumCompatibleVersion, expected.versionCreated);
    EXPECT_EQ(definition.versionCreated, expected.versionCreated);
    EXPECT_EQ(definition.versionModified, 28);
    EXPECT_EQ(definition.versionRetired, expected.versionRetired);
    EXPECT_TRUE(definition.overrideHelpID.IsEmpty());
    EXPECT_EQ(definition.iconImage, expected.icon);
    EXPECT_EQ(definition.cursorImage, expected.cursor);
    for (const TXString* text :
         {&definition.message, &definition.title, &definition.category, &definition.help})
        EXPECT_FALSE(text->IsEmpty());
}
