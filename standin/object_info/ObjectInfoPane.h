#pragma once
// The Object-Info pane, as the host shows it for one plug-in object or, in settings mode, for the default
// record of an object type (its parametric format, whose defaults a tool's new objects take).
//
// Each object type gets its pane once, the first time one of its objects (or its default record) is shown:
// the host asks the type's extension for its pane provider (IID_ProviderShapePane), keeps it until shutdown
// and has it Init the rows. A type without a provider gets the host's own pane: one row per parameter whose
// name does not begin with "__", in parameter order, with ids from 1. The rows stay with the type until the
// provider makes them anew (RecreateRows, through the host's extended properties); a provider that does so
// in its Update gets Update again on the new rows before they are filled.
//
// The events, in the order the host sends them:
// - showing: Deactivate to the provider of the pane shown before (when one is shown), then Activate with
//   the object (fMultipleSelection: more than one object of its container is selected; fHasObject: false
//   in settings mode), Update, and a transfer into every row in row order;
// - a user's edit of a row: the row takes the new value, then OnWidgetChange with the row's id and value,
//   the selection walk (fForward: a later object of the shown object's container is selected, fBackward: an
//   earlier one), and for a button or selector the part pressed (fAnswer starts as fDefaultAnswer, 0).
//   The host presets needs-reset to true for an object and false in settings mode. When the change is
//   accepted the value is stored: a transfer out of the row, and when the provider did not move the value
//   itself and the row is bound, the row's text is written into the parameter. A rejected change (and a
//   blank text for a numeric parameter, which the host never takes) puts the row's former value back. An
//   accepted change of an object then sends object state 3 for each parameter whose value changed since
//   the edit began (standin/application/UpdateSupports.h). Then the object is reset (regenerated) when
//   needs-reset is still set, and the pane is shown again from Update on;
// - hiding (or shutdown): Deactivate.
// A provider may mark points in the drawing through the change's marker while handling an edit; the pane
// keeps them, in drawing coordinates, from the showing of an object until the next showing.
// A row the provider did not fill itself and that is bound to a parameter shows the parameter's text.
//
// Each edit is one undo event, named after the row's label: the host opens it before the row takes the value,
// records the object shown (or the default record) before and after, and ends it after the reset and the
// pane's showing again, so that the events the provider, the regeneration and the provider's Update open
// become part of it (a provider that serves a pressed button in its Update, with a dialog, changes the
// object within the press's event: the user undoes the press and what it did in one step).
//
// A measure typed into a row of a length, angle, area or volume may carry the mark of any unit of its kind
// ("5 m" in a row of millimetres is 5000); a number with a mark of no unit of that kind is refused, and the
// pane keeps the reason (RefusedBecause). A row of a widget type of a number that is bound to no parameter
// refuses, with the reason, a text that is no value of its kind: a whole-number row one with decimals, the
// others one that is no number; a blank text, as in a row of a numeric parameter, leaves the value as it
// was.

#include "host/ProviderShapePane.h"
#include "standin/object_info/ObjectInfoRows.h"

#include <map>
#include <memory>
#include <vector>

namespace Standin {

class Application;

class ObjectInfoPane final : public VazavaZerev::Extension::IShapePaneMarker {
public:
    explicit ObjectInfoPane(Application& app) : fApp(app) {}
    ObjectInfoPane(const ObjectInfoPane&) = delete;
    ObjectInfoPane& operator=(const ObjectInfoPane&) = delete;

    // Shows the pane of a plug-in object; false, with the pane hidden, for any other object.
    bool Show(HostObject* object);
    // Shows the default record of a parametric type (settings mode); false, with the pane hidden, for a type
    // the document does not know and no extension defines.
    bool ShowDefaults(const TXString& universalName);
    void Hide();
    // Hides the pane and releases every provider; nothing is shown afterwards.
    void Stop();

    // The rows of the pane of the object's type (a plug-in object, or a type's default record), dropped for
    // the caller to add anew; null for an object of a type whose pane was never built.
    ObjectInfoRows* RecreateRows(const HostObject* object);

    bool IsShown() const { return fShown != nullptr; }
    bool SettingsMode() const { return fSettingsMode; }
    // The object shown, or the default record in settings mode; null while hidden.
    HostObject* ShownObject() const { return fShown; }

    // The rows of the pane shown, in their order; empty while hidden.
    std::vector<const ObjectInfoRow*> Rows() const;
    const ObjectInfoRow* Row(int32_t widgetID) const;
    // The first row whose label equals the text (letter case ignored), visible rows before hidden ones.
    const ObjectInfoRow* RowLabelled(const TXString& label) const;

    // The user's edits of a row of the pane shown. Each answers false, and nothing is sent, when the pane
    // is hidden, the row is missing, hidden, disabled or read-only, or the edit does not suit the row:
    // typing goes into rows other than check boxes, pop-ups, buttons, selectors, static texts and dividers;
    // choosing takes a pop-up's choice named by key or text; ticking takes a check box; pressing takes a
    // button or a selector (with the part pressed).
    bool TypeText(int32_t widgetID, const TXString& text);
    bool Choose(int32_t widgetID, const TXString& keyOrText);
    bool Tick(int32_t widgetID, bool checked);
    bool Press(int32_t widgetID, int32_t partCode = 0);
    // Why the last text typed was refused, when it was no value of the row's kind or of its parameter's
    // field; else empty. An edit refused for such a reason answers false.
    const TXString& RefusedBecause() const { return fRefusal; }
    // The provider's answer to the last button or selector press.
    int32_t LastAnswer() const { return fLastAnswer; }
    // The points marked in the drawing since the pane was last shown, in the order of their marking.
    const std::vector<WorldPt3>& MarkedPoints() const { return fMarkedPoints; }

    // --- IShapePaneMarker
    void MarkPoint(const WorldPt3& point) override { fMarkedPoints.push_back(point); }

private:
    struct TypePane {
        VazavaZerev::Extension::IProviderShapePane* provider = nullptr; // null: the host's own pane
        std::unique_ptr<ObjectInfoRows> rows;
    };

    TypePane* PaneOf(const TXString& universalName);
    void Activate(HostObject* object, TypePane* pane, bool settingsMode);
    void Refresh();
    ObjectInfoRow* EditableRow(int32_t widgetID) const;
    // The text the row takes for the text typed; none, with the reason kept, for one it refuses.
    std::optional<TXString> ValueTyped(const ObjectInfoRow& row, const TXString& text);
    bool Change(ObjectInfoRow& row, const TXString& value, int32_t partCode);
    // Whether the open event holds nothing but the pane's own record of the shown object before the change.
    bool RecordedOnlyTheShownObject() const;
    // False, with the reason, when the row's own parameter does not hold the text (a fraction in a
    // whole-number field).
    bool Store(ObjectInfoRow& row);
    HostObject* ParamRecord() const;

    Application& fApp;
    std::map<TXString, TypePane> fPanes;
    HostObject* fShown = nullptr;
    TypePane* fPane = nullptr;
    bool fSettingsMode = false;
    bool fStopped = false;
    bool fRowsRemade = false; // rows made anew since the last Update began
    int32_t fLastAnswer = 0;
    TXString fRefusal;
    std::vector<WorldPt3> fMarkedPoints;
};

} // namespace Standin
