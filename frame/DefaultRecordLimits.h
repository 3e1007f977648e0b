#pragma once
// Keeps the numbers of an object type's default record (the record format an Object-Info pane shows in
// settings mode, whose values a tool's new objects take) within the type's limits, as the update support
// keeps an object's: no object is there to send the host's state changes, so the pane keeps the limited
// values as an edit begins and, once the host has stored the edit, gives a number stored outside its limits
// its former value back, with an alert naming the field and its limits. The check reads what was stored,
// whatever unit the row was typed in and whichever way the pane moved it.

#include "host/HostTypes.h"
#include "host/ProviderShapePane.h"

#include <utility>
#include <vector>

namespace VWFC::PluginSupport {

class DefaultRecordLimits {
public:
    // The record shown: the default record when the pane shows no object; nothing is checked otherwise.
    void Show(MCObjectHandle shown, bool isObject);
    void Hide();
    // Keeps the values of the limited parameters before an edit of the default record is stored.
    void Keep();
    // Gives each kept parameter whose stored number left its limits its former value back, with the alert.
    void RefuseStoredOutsideLimits();

private:
    MCObjectHandle fDefaults = nullptr;
    std::vector<std::pair<TXString, TXString>> fKept; // parameter name, former text
};

// The type's pane, its default record's numbers kept within the type's limits (DefaultRecordLimits): before
// each Update of the pane, which follows the storing of an edit, the record is checked.
template <class Pane> class DefaultsLimitedPane final : public Pane {
public:
    using Pane::Pane;

    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override {
        fLimits.Show(object, context.fHasObject);
        Pane::Activate(object, context);
    }
    void Deactivate() override {
        fLimits.Hide();
        Pane::Deactivate();
    }
    void Update(IWidgetsProvider* widgets) override {
        fLimits.RefuseStoredOutsideLimits();
        Pane::Update(widgets);
    }
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override {
        fLimits.Keep();
        return Pane::OnWidgetChange(change, needsReset, changeAccepted);
    }

private:
    DefaultRecordLimits fLimits;
};

} // namespace VWFC::PluginSupport
