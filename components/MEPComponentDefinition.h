#pragma once
// What the pipe, duct and cable-carrier object definitions share: the host framework base built from the
// type's static tables, the universal name of those tables and version 1. Each definition makes the event
// sink of its discipline and offers the Object-Info pane of its discipline, its select-similar provider,
// the tag-label data provider and the cursor handles.

#include "annotation/DefineTagLabelSink.h"
#include "components/ComponentParameterTable.h"
#include "components/MEPComponent_ProviderCursorHandles.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/ParameterRowsPane.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "host/ProviderTagLabel.h"
#include "host/VWExtensionParametric.h"

namespace Zeruzid {

class MEPComponentDefinition : public VWFC::PluginSupport::VWExtensionParametric {
public:
    MEPComponentDefinition(CallBackBlock* callbackBlock, const ComponentObjectTables& tables);

    TXString GetUniversalName() override;
    int16_t GetVersion() override { return 1; }

private:
    const ComponentObjectTables& fTables;
};

// A definition whose objects get event sinks of the class Sink.
template <class Sink> class MEPComponentDefinitionWithSink : public MEPComponentDefinition {
public:
    using MEPComponentDefinition::MEPComponentDefinition;

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new Sink(parent);
    }
};

// A definition with event sinks of the class Sink whose Object-Info pane shows its parameters as the host's
// own pane does (ParameterRowsPane).
template <class Sink>
class MEPComponentDefinitionWithParameterRows : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

protected:
    void DefineSinks() override {
        this->template OfferSink<
            VWFC::PluginSupport::DefaultsLimitedPane<VWFC::PluginSupport::ParameterRowsPane>>(
            VazavaZerev::Extension::IID_ProviderShapePane, this->GetUniversalName());
    }
};

// A definition with event sinks of the class Sink, the Object-Info pane PaneProvider, the select-similar
// provider SelectSimilarProvider and the tag-label data provider.
template <class Sink, class PaneProvider, class SelectSimilarProvider>
class MEPComponentDefinitionWithProviders : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

protected:
    void DefineSinks() override {
        this->template OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<PaneProvider>>(
            VazavaZerev::Extension::IID_ProviderShapePane);
        this->template OfferSink<SelectSimilarProvider>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
        DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel);
    }
};

// A component definition: those providers and the cursor handles of the class CursorHandles.
template <class Sink, class PaneProvider, class SelectSimilarProvider,
          class CursorHandles = MEPComponent_ProviderCursorHandles>
class MEPComponentDefinitionWithPane
    : public MEPComponentDefinitionWithProviders<Sink, PaneProvider, SelectSimilarProvider> {
public:
    using MEPComponentDefinitionWithProviders<Sink, PaneProvider,
                                              SelectSimilarProvider>::MEPComponentDefinitionWithProviders;

protected:
    void DefineSinks() override {
        MEPComponentDefinitionWithProviders<Sink, PaneProvider, SelectSimilarProvider>::DefineSinks();
        this->template OfferSink<CursorHandles>(VazavaZerev::Extension::IID_ProviderCursorHandles, this);
    }
};

} // namespace Zeruzid
