#pragma once
// The event sink of the two flexible-segment tools (duct, pipe). The host's default 3D-polygon tool
// collects the clicks and shows its mode bar and cursor; the tool adds no hot spot. On completion the clicks
// become a cubic NURBS curve on which a component object of kind flexible segment is made, with the
// parameter defaults of the component type current at that moment; one click, or clicks that all fall on
// one point, make nothing. The preferences button of the mode bar and a double click show the type's
// default parameters.

#include "components/MEPComponentSettings.h"
#include "host/VWToolDefault3DPoly_EventSink.h"

namespace VWFC::PluginSupport {

class VWMEPFlexibleTool_EventSink : public VWToolDefault3DPoly_EventSink {
public:
    VWMEPFlexibleTool_EventSink(IVWUnknown* parent, const TXString& parametricName)
        : VWToolDefault3DPoly_EventSink(parent, parametricName) {}

    // Mouse moves are not handed on.
    void MouseMove() override {}
    void HandleComplete() override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void DoDoubleClick() override;
    void Init(const TXString& toolName) override;

    const sMEPComponentSettings& GetSettings() const { return fSettings; }
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }

protected:
    // Shows the type's default-parameter dialog and reads the defaults into the settings; nothing without
    // a component type.
    void DefineComponentType();
    // Some click lies apart from the first one; false with fewer than two clicks.
    bool ClicksHaveLength() const;

    sMEPComponentSettings fSettings;
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
};

} // namespace VWFC::PluginSupport
