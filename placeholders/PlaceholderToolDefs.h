/*
 * Declares one sink class and one tool class per discipline, paired at compile time. The tool
 * names its sink as the template argument of ComponentToolDefWithSink, and the sink's constructor
 * takes only a parent, because its discipline is fixed in the constructor's definition. A further
 * discipline would need both classes and an identifier of its own.
 */
#pragma once
// The three routing tools (duct, pipe, cable carrier) and their event sinks, which fix the discipline and
// the placeholder type the tool draws.

#include "components/ComponentToolDefs.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "placeholders/VWToolMEPPlaceholder_EventSink.h"

namespace Zeruzid {

class CDuctPlaceholderToolDef_EventSink : public VWFC::PluginSupport::VWToolMEPPlaceholder_EventSink {
public:
    explicit CDuctPlaceholderToolDef_EventSink(IVWUnknown* parent);
    ~CDuctPlaceholderToolDef_EventSink() override;
};

class CPipePlaceholderToolDef_EventSink : public VWFC::PluginSupport::VWToolMEPPlaceholder_EventSink {
public:
    explicit CPipePlaceholderToolDef_EventSink(IVWUnknown* parent);
    ~CPipePlaceholderToolDef_EventSink() override;
};

class CCableCarrierPlaceholderToolDef_EventSink : public VWFC::PluginSupport::VWToolMEPPlaceholder_EventSink {
public:
    explicit CCableCarrierPlaceholderToolDef_EventSink(IVWUnknown* parent);
    ~CCableCarrierPlaceholderToolDef_EventSink() override;
};

// The template argument decides which sink serves the tool; pairing it with another discipline's
// sink would compile but route the wrong kind of placeholder.
class CDuctPlaceholderToolDef : public ComponentToolDefWithSink<CDuctPlaceholderToolDef_EventSink> {
public:
    explicit CDuctPlaceholderToolDef(CallBackBlock* callbackBlock);
    // Returns the tool's own identifier, which is distinct from IID_DuctPlaceholder, the
    // identifier of the object type.
    static const VWIID& _GetIID() { return IID_CDuctPlaceholderToolDef; }
};

class CPipePlaceholderToolDef : public ComponentToolDefWithSink<CPipePlaceholderToolDef_EventSink> {
public:
    explicit CPipePlaceholderToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CPipePlaceholderToolDef; }
};

class CCableCarrierPlaceholderToolDef
    : public ComponentToolDefWithSink<CCableCarrierPlaceholderToolDef_EventSink> {
public:
    explicit CCableCarrierPlaceholderToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CCableCarrierPlaceholderToolDef; }
};

} // namespace Zeruzid
