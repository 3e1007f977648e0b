#pragma once
// The base of a tool sink that acts on one object picked in the drawing. While no point is placed, the
// object under the cursor is highlighted when the tool accepts it and the cursor turns into the pointing
// hand; the first click picks the object hovered then. Mode group 0 is a radio group of one image whose
// value the sink keeps as its mode; mode group 1, the options button, shows the default settings of the
// object type the tool makes, in an undo event of its own, and a double click shows them without one.
// What completion does with the picked object is the derived sink's.
//
// Only the object the host names under the cursor is looked at, so that moving the cursor costs the same
// whatever the drawing holds.

#include "host/VWToolDefault_EventSink.h"

#include <utility>

namespace VWFC::PluginSupport {

class VWToolPickObject_EventSink : public VWToolDefault_EventSink {
public:
    // What the hovered object becomes when the cursor moves onto an object the tool does not accept.
    enum class OtherObject { ForgetHovered, KeepHovered };

    struct sPicking {
        TXString objectType;      // the type whose default settings the options show
        TXString propertiesEvent; // the name of the options button's undo event
        OtherObject otherObject = OtherObject::ForgetHovered;
    };

    VWToolPickObject_EventSink(IVWUnknown* parent, int16_t defaultToolKind, sPicking picking)
        : VWToolDefault_EventSink(parent, defaultToolKind), fPicking(std::move(picking)) {}

    // Deselects every object; nothing is picked or hovered, and the mode is 0.
    void Init(const TXString& toolName) override;
    bool DoSetUp(bool restore, bool withModeBar) override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void MouseMove() override;
    void PointAdded() override;
    TXString GetCursorSpecifier() override;
    void DoDoubleClick() override;

    MCObjectHandle GetPicked() const { return fPicked; }
    MCObjectHandle GetHovered() const { return fHovered; }
    size_t GetMode() const { return fMode; }

protected:
    // Whether the tool acts on the object; false for none.
    virtual bool Accepts(MCObjectHandle object) const = 0;
    // Ends a pick: the highlighting removed, nothing picked or hovered.
    void EndPick();

private:
    void ShowDefaults() const;

    sPicking fPicking;
    MCObjectHandle fPicked = nullptr;
    MCObjectHandle fHovered = nullptr;
    size_t fMode = 0;
};

} // namespace VWFC::PluginSupport
