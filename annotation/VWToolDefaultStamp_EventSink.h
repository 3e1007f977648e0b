#pragma once
// The sink of the segment label tool: a click on a component, flexible segment, routing placeholder or air
// terminal places a segment label ("QV_MEPLabel") at the object's target point, linked to the object by its
// name, which the object is given when it has none. The label is named after the object with "LABEL"
// appended; an earlier label of that name goes, so that the tool leaves at most one label an object, and
// undoing the click brings the earlier one back. Only mode 0 places labels: another mode value makes the
// tool a two-point tool that creates nothing. The options button and a double click show the label's
// default settings.

#include "frame/VWToolPickObject_EventSink.h"

#include <vector>

namespace VWFC::PluginSupport {

class VWToolDefaultStamp_EventSink : public VWToolPickObject_EventSink {
public:
    explicit VWToolDefaultStamp_EventSink(IVWUnknown* parent);

    // Besides the base's start, the names of the objects the tool labels.
    void Init(const TXString& toolName) override;
    ToolStatus GetStatus() override;
    // With one point placed, a line from it to the cursor.
    void Draw(IToolDrawProvider& provider) override;
    void HandleComplete() override;

    const std::vector<TXString>& GetAcceptedNames() const { return fAcceptedNames; }

protected:
    // A plug-in object whose type is one of the accepted names, in any letter case.
    bool Accepts(MCObjectHandle object) const override;

private:
    // Places the label of the target inside one undo event; nothing when the target can get no name or the
    // host makes no label.
    static void PlaceLabel(MCObjectHandle target);

    std::vector<TXString> fAcceptedNames;
};

} // namespace VWFC::PluginSupport
