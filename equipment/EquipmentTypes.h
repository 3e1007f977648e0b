/*
 * Ties an event sink, an Object-Info pane, a select-similar provider and a set of static tables
 * together into one object definition per equipment type. The class template takes the first three
 * as template arguments and does the shared work in DefineSinks. The concrete classes add only
 * their tables and their interface id, so a wrong pairing would compile without complaint and show
 * up only at run time.
 */
#pragma once
// The object definitions of the five point-placed equipment types, each built from its static tables. A
// definition makes the event sink of its kind and offers, in this order, the Object-Info pane, the
// select-similar provider of its kind, the connector-group special groups, the equipment cursor handles
// and the tag-label data provider.

#include "components/MEPComponentDefinition.h"
#include "equipment/CProviderSelectSimilar_MEPEquipment.h"
#include "equipment/CProviderShapePane_MEPEquipment.h"
#include "equipment/EquipmentIdentifiers.h"
#include "equipment/EquipmentObject_EventSinks.h"
#include "equipment/EquipmentParameterTables.h"
#include "equipment/EquipmentProviders.h"
#include "equipment/MEPAccessory_EventSink.h"
#include "frame/DefaultRecordLimits.h"
#include "host/ProviderShapePane.h"

namespace Zeruzid {

// Sink goes on to the base class, while Pane and SelectSimilarProvider are used here in
// DefineSinks. The constructor is inherited, so the concrete classes pass the callback block and
// their tables straight through to the component base.
template <class Sink, class Pane, class SelectSimilarProvider>
class MEPEquipmentDefinition : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

protected:
    // Runs while a host request for an interface is under way; an offer takes effect when its
    // interface id is the requested one. An interface whose offer is left out here is therefore
    // not served by these types.
    void DefineSinks() override {
        // The base class depends on a template parameter, so the call needs both "this->" and the
        // "template" keyword; without them the compiler would not read OfferSink as a member
        // template.
        this->template OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<Pane>>(
            VazavaZerev::Extension::IID_ProviderShapePane);
        OfferEquipmentProviders<SelectSimilarProvider>(*this);
    }
};

class MechanicalEquipment
    : public MEPEquipmentDefinition<MechanicalEquipment_EventSink, CProviderShapePane_MechanicalEquipment,
                                    CProviderSelectSimilar_MechanicalEquipment> {
public:
    // The tables are namespace-scope objects built while the module loads, so a definition is to
    // be constructed only after that.
    explicit MechanicalEquipment(CallBackBlock* callbackBlock)
        : MEPEquipmentDefinition(callbackBlock, kMechanicalEquipmentTables) {}
    static const VWIID& _GetIID() { return IID_MechanicalEquipment; }
};

class DuctAirTerminal
    : public MEPEquipmentDefinition<DuctAirTerminal_EventSink, CProviderShapePane_DuctAirTerminal,
                                    CProviderSelectSimilar_DuctAirTerminal> {
public:
    explicit DuctAirTerminal(CallBackBlock* callbackBlock)
        : MEPEquipmentDefinition(callbackBlock, kDuctAirTerminalTables) {}
    static const VWIID& _GetIID() { return IID_DuctAirTerminal; }
};

// The same event sink source serves this type and PipeAccessory; it tells them apart by its kind
// field, not by the definition.
class DuctAccessory : public MEPEquipmentDefinition<DuctAccessory_EventSink, CProviderShapePane_DuctAccessory,
                                                    CProviderSelectSimilar_DuctAccessory> {
public:
    explicit DuctAccessory(CallBackBlock* callbackBlock)
        : MEPEquipmentDefinition(callbackBlock, kDuctAccessoryTables) {}
    static const VWIID& _GetIID() { return IID_DuctAccessory; }
};

class PipeAccessory : public MEPEquipmentDefinition<PipeAccessory_EventSink, CProviderShapePane_PipeAccessory,
                                                    CProviderSelectSimilar_PipeAccessory> {
public:
    explicit PipeAccessory(CallBackBlock* callbackBlock)
        : MEPEquipmentDefinition(callbackBlock, kPipeAccessoryTables) {}
    static const VWIID& _GetIID() { return IID_PipeAccessory; }
};

// Sink, pane, select-similar provider, tables and interface id must all name the plumbing fixture;
// these five places are what a new type has to supply.
class PlumbingFixture
    : public MEPEquipmentDefinition<PlumbingFixture_EventSink, CProviderShapePane_PlumbingFixture,
                                    CProviderSelectSimilar_PlumbingFixture> {
public:
    explicit PlumbingFixture(CallBackBlock* callbackBlock)
        : MEPEquipmentDefinition(callbackBlock, kPlumbingFixtureTables) {}
    static const VWIID& _GetIID() { return IID_PlumbingFixture; }
};

} // namespace Zeruzid
