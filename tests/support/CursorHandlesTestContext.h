#pragma once
// A cursor-handle context as the host hands it to a provider: an object (or none) and a handle index, the
// cursor nowhere.

#include "host/ProviderCursorHandles.h"

class CursorHandlesTestContext : public VazavaZerev::Extension::ICursorHandlesContext {
public:
    CursorHandlesTestContext(MCObjectHandle object, int32_t index) : fObject(object), fIndex(index) {}
    MCObjectHandle GetObject() override { return fObject; }
    int32_t GetHandleIndex() override { return fIndex; }
    WorldPt GetCursorPlanPoint() override { return {}; }
    bool GetCursor3DPoint(WorldPt3&) override { return false; }

private:
    MCObjectHandle fObject;
    int32_t fIndex;
};
