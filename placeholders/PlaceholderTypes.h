#pragma once
// The object definitions of the three routing placeholder types, each built from its static tables. A
// definition makes the event sink of its discipline and offers the Object-Info pane and the select-similar
// provider of its discipline, the tag-label data provider and the cursor handles.

#include "components/MEPComponentDefinition.h"
#include "placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "placeholders/IProvider_MEPPlaceholder.h"
#include "placeholders/MEPPlaceholder_EventSink.h"
#include "placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "placeholders/PlaceholderParameterTables.h"
#include "placeholders/PlaceholdersIdentifiers.h"

namespace Zeruzid {

// A placeholder definition: the components' providers with the placeholders' own cursor handles.
template <class Sink, class PaneProvider, class SelectSimilarProvider>
class MEPPlaceholderDefinition
    : public MEPComponentDefinitionWithPane<Sink, PaneProvider, SelectSimilarProvider,
                                            MEPPlaceholder_ProviderCursorHandles> {
public:
    using MEPComponentDefinitionWithPane<
        Sink, PaneProvider, SelectSimilarProvider,
        MEPPlaceholder_ProviderCursorHandles>::MEPComponentDefinitionWithPane;
};

class DuctPlaceholder : public MEPPlaceholderDefinition<DuctPlaceholder_EventSink, CProvider_DuctPlaceholder,
                                                        CProviderSelectSimilar_DuctPlaceholder> {
public:
    explicit DuctPlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kDuctPlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_DuctPlaceholder; }
};

class PipePlaceholder : public MEPPlaceholderDefinition<PipePlaceholder_EventSink, CProvider_PipePlaceholder,
                                                        CProviderSelectSimilar_PipePlaceholder> {
public:
    explicit PipePlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kPipePlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_PipePlaceholder; }
};

class CableCarrierPlaceholder
    : public MEPPlaceholderDefinition<CableCarrierPlaceholder_EventSink, CProvider_CableCarrierPlaceholder,
                                      CProviderSelectSimilar_CableCarrierPlaceholder> {
public:
    explicit CableCarrierPlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kCableCarrierPlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_CableCarrierPlaceholder; }
};

} // namespace Zeruzid
