#pragma once
// The object definitions of the three routing placeholder types, each built from its static tables. A
// definition makes the event sink of its discipline and offers the select-similar provider of its
// discipline, the tag-label data provider and the cursor handles.

#include "annotation/DefineTagLabelSink.h"
#include "components/MEPComponentDefinition.h"
#include "placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "placeholders/MEPPlaceholder_EventSink.h"
#include "placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "placeholders/PlaceholderParameterTables.h"
#include "placeholders/PlaceholdersIdentifiers.h"

namespace Zeruzid {

template <class Sink, class SelectSimilarProvider>
class MEPPlaceholderDefinition : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

protected:
    void DefineSinks() override {
        this->template OfferSink<SelectSimilarProvider>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
        DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel);
        this->template OfferSink<MEPPlaceholder_ProviderCursorHandles>(
            VazavaZerev::Extension::IID_ProviderCursorHandles, this);
    }
};

class DuctPlaceholder
    : public MEPPlaceholderDefinition<DuctPlaceholder_EventSink, CProviderSelectSimilar_DuctPlaceholder> {
public:
    explicit DuctPlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kDuctPlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_DuctPlaceholder; }
};

class PipePlaceholder
    : public MEPPlaceholderDefinition<PipePlaceholder_EventSink, CProviderSelectSimilar_PipePlaceholder> {
public:
    explicit PipePlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kPipePlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_PipePlaceholder; }
};

class CableCarrierPlaceholder
    : public MEPPlaceholderDefinition<CableCarrierPlaceholder_EventSink,
                                      CProviderSelectSimilar_CableCarrierPlaceholder> {
public:
    explicit CableCarrierPlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kCableCarrierPlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_CableCarrierPlaceholder; }
};

} // namespace Zeruzid
