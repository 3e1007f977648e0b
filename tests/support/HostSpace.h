#pragma once
// The host's own space objects ("Space") for tests: a named space over a plan rectangle, as the host makes
// one when the user draws it.

#include "standin/application/Application.h"

#include <gtest/gtest.h>

// A space named `name` whose path is the rectangle between the corners, on the layer (the active one when
// null); its parameters are the type's defaults.
inline HostObject* HostSpace(Standin::Application& app, const char* name, WorldPt corner, WorldPt opposite,
                             HostObject* layer = nullptr) {
    HostObject* space = app.ParametricTypes().Create("Space", layer);
    EXPECT_NE(space, nullptr);
    if (!space)
        return nullptr;
    Standin::Document::PathOf(space)->points = {{corner.x, corner.y, 0},
                                                {opposite.x, corner.y, 0},
                                                {opposite.x, opposite.y, 0},
                                                {corner.x, opposite.y, 0}};
    EXPECT_TRUE(app.Doc().SetName(space, name));
    return space;
}
