#pragma once
// The segment label tool "qf_MEP Segment Label Tool": one click on a run, placeholder or air terminal
// labels it (VWToolDefaultStamp_EventSink).

#include "annotation/AnnotationIdentifiers.h"
#include "annotation/VWToolDefaultStamp_EventSink.h"
#include "components/ComponentToolDefs.h"

namespace Zeruzid {

class CMEPLabelToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultStamp_EventSink {
public:
    using VWToolDefaultStamp_EventSink::VWToolDefaultStamp_EventSink;
};

class CMEPLabelToolDef : public ComponentToolDefWithSink<CMEPLabelToolDef_EventSink> {
public:
    explicit CMEPLabelToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CMEPLabelToolDef; }
};

} // namespace Zeruzid
