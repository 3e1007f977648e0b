#pragma once
// The cursor-handle provider of an object type: what the host shows of each custom control point of a
// selected object and what a drag on one does. The host asks the object's extension for it with
// IExtensionParametric::QueryProvider and IID_ProviderCursorHandles and hands every call a context naming
// the object, the handle and the cursor.
//
// A drag is one interaction of the host, in one undo event of its own: OnCursorAction_MouseDown on the
// press (false: the provider did what the press does, and the drag ends there), OnCursorAction_MouseMove
// and OnCursorAction_Draw for every position of the cursor, then OnCursorAction_Complete on the release or
// OnCursorAction_Cancel when the user gives up (the host then undoes its event).

#include "host/ProviderTagLabel.h"

namespace VazavaZerev::Extension {

inline constexpr VWIID IID_ProviderCursorHandles = MakeVWIID("7C3E91A4-2B5D-4F08-9E61-D4A8B05C3F27");

// A point on the screen, relative to the top left corner of an image: x to the right, y down.
struct ViewPt {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const ViewPt&, const ViewPt&) = default;
};

// What the host tells the provider about the handle concerned.
class ICursorHandlesContext {
public:
    // The object whose handle it is; null when none.
    virtual MCObjectHandle GetObject() = 0;
    // The index of the custom control point; negative when the cursor is on no handle.
    virtual int32_t GetHandleIndex() = 0;
    // The cursor in plan, in drawing coordinates.
    virtual WorldPt GetCursorPlanPoint() = 0;
    // The cursor in 3D, its z the height in the world; false (the point untouched) when the host has none.
    virtual bool GetCursor3DPoint(WorldPt3& point) = 0;

protected:
    ~ICursorHandlesContext() = default;
};

class IProviderCursorHandles : public IEventSink {
public:
    // How the host treats the handle; the host passes the value on to its drawing of the handle.
    virtual int32_t GetHandleType(ICursorHandlesContext* context) = 0;
    // The text shown beside the cursor on the handle; empty for none.
    virtual TXString GetHandleCueText(ICursorHandlesContext* context) = 0;
    // The cursor image on the handle; empty for the host's own.
    virtual TXString GetHandleCursorSpec(ICursorHandlesContext* context) = 0;
    // The image drawn for the handle, and where in the image the handle's point lies (the host presets the
    // offset to (0, 0)); empty for the host's own image.
    virtual TXString GetHandleImageSpec(ICursorHandlesContext* context, ViewPt& offset) = 0;
    virtual bool GetHandleIsVisible(ICursorHandlesContext* context) = 0;
    virtual bool OnCursorAction_MouseDown(ICursorHandlesContext* context) = 0;
    virtual bool OnCursorAction_Complete(ICursorHandlesContext* context) = 0;
    virtual bool OnCursorAction_MouseMove(ICursorHandlesContext* context) = 0;
    virtual void OnCursorAction_Draw(ICursorHandlesContext* context) = 0;
    virtual void OnCursorAction_Cancel(ICursorHandlesContext* context) = 0;
    // True when the provider handles the host's own (default) cursor behaviour too.
    virtual bool IsDefaultCursorHandled(ICursorHandlesContext* context) = 0;
    // Drawing over the objects about to be selected; nothing by default.
    virtual void OnPrePkSelDraw(ICursorHandlesContext*) {}
};

} // namespace VazavaZerev::Extension
