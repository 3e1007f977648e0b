/*
 * Pairs each tool definition with its own event sink type through the template argument of
 * ComponentToolDefWithSink. The sink's constructor hands a fixed discipline to the shared sink, so
 * the choice of tool alone decides which systems are worked on. A further discipline would need
 * both a sink and a definition here, along with its own interface identifier.
 */
#pragma once
// The three system tools: pipe systems, duct systems and electrical circuits, each of version 0. They share
// one event sink (CMEPSystemToolDef_EventSink); each tool's sink only fixes its discipline.

#include "components/ComponentToolDefs.h"
#include "connectors/CMEPSystemToolDef_EventSink.h"
#include "connectors/ConnectorsIdentifiers.h"

namespace Zeruzid {

class CPipeSystemToolDef_EventSink : public CMEPSystemToolDef_EventSink {
public:
    // Takes only the parent, as the discipline is settled by the type and cannot be passed in
    // wrongly.
    explicit CPipeSystemToolDef_EventSink(IVWUnknown* parent)
        : CMEPSystemToolDef_EventSink(parent, MEP::kPiping) {}
};

class CDuctSystemToolDef_EventSink : public CMEPSystemToolDef_EventSink {
public:
    explicit CDuctSystemToolDef_EventSink(IVWUnknown* parent)
        : CMEPSystemToolDef_EventSink(parent, MEP::kDucting) {}
};

class CElectricalSystemToolDef_EventSink : public CMEPSystemToolDef_EventSink {
public:
    explicit CElectricalSystemToolDef_EventSink(IVWUnknown* parent)
        : CMEPSystemToolDef_EventSink(parent, MEP::kElectrical) {}
};

class CPipeSystemToolDef : public ComponentToolDefWithSink<CPipeSystemToolDef_EventSink> {
public:
    explicit CPipeSystemToolDef(CallBackBlock* callbackBlock);
    // Static, so the identifier can be had without creating a tool.
    static const VWIID& _GetIID() { return IID_CPipeSystemToolDef; }
};

class CDuctSystemToolDef : public ComponentToolDefWithSink<CDuctSystemToolDef_EventSink> {
public:
    explicit CDuctSystemToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CDuctSystemToolDef; }
};

class CElectricalSystemToolDef : public ComponentToolDefWithSink<CElectricalSystemToolDef_EventSink> {
public:
    explicit CElectricalSystemToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CElectricalSystemToolDef; }
};

} // namespace Zeruzid
