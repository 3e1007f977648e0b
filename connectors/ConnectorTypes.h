/*
 * Gives the connector types one common definition template, filled in per kind with an event sink,
 * a pane and a cursor-handles class. The base makes the event sink from its template argument,
 * while DefineSinks adds the providers under their interface identifiers. The concrete classes
 * contribute only their static tables and class identifier, so behaviour meant for all kinds
 * belongs in the template.
 */
#pragma once
// The object definitions of the four connector types, each built from its static tables. A definition
// makes the event sink of its kind and offers, in this order, the Object-Info pane and the cursor handles of
// its kind and the tag-label data provider; connectors have no select-similar and no special-groups
// provider.

#include "annotation/DefineTagLabelSink.h"
#include "components/MEPComponentDefinition.h"
#include "connectors/CProviderShapePane_MEPConnector.h"
#include "connectors/ConnectorParameterTables.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/MEPConnector_EventSink.h"
#include "connectors/MEPConnector_ProviderCursorHandles.h"
#include "frame/DefaultRecordLimits.h"

namespace Zeruzid {

// The inherited constructors let a concrete class pass its callback block and tables straight
// through to the component base.
template <class Sink, class Pane, class CursorHandles>
class MEPConnectorDefinition : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

protected:
    void DefineSinks() override {
        // The base depends on Sink, so the call needs this-> to be looked up there and the
        // template keyword for its argument list to be parsed. The pane is offered inside
        // DefaultsLimitedPane, not bare.
        this->template OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<Pane>>(
            VazavaZerev::Extension::IID_ProviderShapePane);
        // Unlike the pane, the cursor handles are given this definition as an extra argument.
        this->template OfferSink<CursorHandles>(VazavaZerev::Extension::IID_ProviderCursorHandles, this);
        DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel);
    }
};

// Sink, pane, handles, tables and identifier must all be of the same kind. The tables of all kinds
// share one type, as do the identifiers, so the compiler does not notice when those of another
// kind are named.
class DuctConnector : public MEPConnectorDefinition<DuctConnector_EventSink, CProviderShapePane_DuctConnector,
                                                    DuctConnector_ProviderCursorHandles> {
public:
    explicit DuctConnector(CallBackBlock* callbackBlock)
        : MEPConnectorDefinition(callbackBlock, kDuctConnectorTables) {}
    static const VWIID& _GetIID() { return IID_DuctConnector; }
};

class PipeConnector : public MEPConnectorDefinition<PipeConnector_EventSink, CProviderShapePane_PipeConnector,
                                                    PipeConnector_ProviderCursorHandles> {
public:
    explicit PipeConnector(CallBackBlock* callbackBlock)
        : MEPConnectorDefinition(callbackBlock, kPipeConnectorTables) {}
    static const VWIID& _GetIID() { return IID_PipeConnector; }
};

class ElectricalConnector
    : public MEPConnectorDefinition<ElectricalConnector_EventSink, CProviderShapePane_ElectricalConnector,
                                    ElectricalConnector_ProviderCursorHandles> {
public:
    explicit ElectricalConnector(CallBackBlock* callbackBlock)
        : MEPConnectorDefinition(callbackBlock, kElectricalConnectorTables) {}
    static const VWIID& _GetIID() { return IID_ElectricalConnector; }
};

// Holds no state of its own beyond the base; kCableCarrierConnectorTables is a static object and
// outlives every definition built from it in normal running.
class CableCarrierConnector
    : public MEPConnectorDefinition<CableCarrierConnector_EventSink, CProviderShapePane_CableCarrierConnector,
                                    CableCarrierConnector_ProviderCursorHandles> {
public:
    explicit CableCarrierConnector(CallBackBlock* callbackBlock)
        : MEPConnectorDefinition(callbackBlock, kCableCarrierConnectorTables) {}
    static const VWIID& _GetIID() { return IID_CableCarrierConnector; }
};

} // namespace Zeruzid
