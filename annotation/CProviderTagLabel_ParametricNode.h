#pragma once
// The tag-label data provider that the plug-in's object definitions hand out (Zeruzid::DefineTagLabelSink):
// it describes one plug-in object at a time and shows the MEP quantities of the value-types table (flows,
// pressures, loads, slopes, velocities) in the units of the discipline settings, through the custom-units
// service; other number parameters are shown as stored.

#include "annotation/CTagLabelProviderBase.h"

namespace VWFC::PluginSupport {

class CProviderTagLabel_ParametricNode : public Zerazuzuro::Data::CTagLabelProviderBase {
public:
    // Takes parametric objects only; any other handle leaves the object described before.
    void SetObject(MCObjectHandle object) override;

protected:
    TXString NumberValueText(const VWFC::VWObjects::VWParametricObj& object, const TXString& parameterName,
                             bool withUnitMark) override;
};

} // namespace VWFC::PluginSupport
