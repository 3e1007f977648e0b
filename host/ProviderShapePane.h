#pragma once
// The host's Object-Info pane provider of an object type, asked for with IExtensionParametric::QueryProvider
// and IID_ProviderShapePane. The host asks once per object type and keeps the provider while it runs; it
// calls Init once, then for each object shown Activate, Update, TransferValue into every row, and on each
// user edit OnWidgetChange (before the value is stored) followed by TransferValue out of the edited row;
// Deactivate when the selection changes. In settings mode the pane shows the default record of a tool's
// object type (a record format) instead of an object.

#include "host/CWidgetsEditProvider.h"
#include "host/VCOM.h"
#include "host/WidgetsProvider.h"

namespace VazavaZerev::Extension {

inline constexpr VWIID IID_ProviderShapePane = MakeVWIID("5D0C7B21-9E4A-4F3B-8C62-A17E30D94B58");

// What the pane shows when it is activated.
struct SShapePaneSelectionContext {
    bool fMultipleSelection = false; // more than one object is selected
    bool fHasObject = false;         // an object is shown (false in settings mode)
};

// A copy of a row's value between the object and the row.
struct SShapePaneWidgetTransferValue {
    bool fObjectToWidget = true; // true: from the object into the row; false: from the row into the object
    MCObjectHandle fObject = nullptr;      // the object, or the default record in settings mode
    MCObjectHandle fParamRecord = nullptr; // the object's parameter record
    IWidgetValue* fValue = nullptr;        // the row's value
    int32_t fItem = 0;                     // the part of the row's value concerned
    int32_t fWidgetID = 0;
};

// Marks points in the drawing for the user while the pane is shown (the end of a junction's active leg).
class IShapePaneMarker {
public:
    virtual void MarkPoint(const WorldPt3& point) = 0; // drawing coordinates

protected:
    ~IShapePaneMarker() = default;
};

// A user edit of a row, sent before the new value is stored in the object.
struct SShapePaneWidgetOnWidgetChange {
    int32_t fWidgetID = 0;
    IWidgetValue* fValue = nullptr; // the row holding the new value
    int32_t fItem = 0;
    // A walk through the selection: the edit goes on to the next (forward) or previous (backward) selected
    // object.
    bool fForward = false;
    bool fBackward = false;
    // The part of a selector row (kWidgetButtonSelector) the user pressed, and the host's own answer to that
    // press; the provider writes its answer into fAnswer (the host's default when left alone).
    int32_t fPartCode = 0;
    int32_t fDefaultAnswer = 0;
    int32_t fAnswer = 0;
    IShapePaneMarker* fMarker = nullptr; // the host's marker of the drawing shown; null when it has none
};

class IProviderShapePane : public IVWUnknown {
public:
    // Builds the rows of the pane.
    virtual void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) = 0;
    virtual void Activate(MCObjectHandle object, const SShapePaneSelectionContext& context) = 0;
    virtual void Deactivate() = 0;
    // Sets the rows for the object shown.
    virtual void Update(IWidgetsProvider* widgets) = 0;
    // needsReset asks the host to regenerate the object after the change; changeAccepted false rejects the
    // new value, which is then not stored.
    virtual bool OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                bool& changeAccepted) = 0;
    // True when the provider moved the value itself; otherwise the host moves a bound row's value as text.
    virtual bool TransferValue(SShapePaneWidgetTransferValue& request) = 0;
};

} // namespace VazavaZerev::Extension
