#pragma once
// The object definitions of the three routing placeholder types, each built from its static tables. A
// definition makes the event sink of its discipline and offers the tag-label data provider.

#include "annotation/DefineTagLabelSink.h"
#include "components/MEPComponentDefinition.h"
#include "placeholders/MEPPlaceholder_EventSink.h"
#include "placeholders/PlaceholderParameterTables.h"
#include "placeholders/PlaceholdersIdentifiers.h"

namespace Zeruzid {

template <class Sink> class MEPPlaceholderDefinition : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

protected:
    void DefineSinks() override { DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel); }
};

class DuctPlaceholder : public MEPPlaceholderDefinition<DuctPlaceholder_EventSink> {
public:
    explicit DuctPlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kDuctPlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_DuctPlaceholder; }
};

class PipePlaceholder : public MEPPlaceholderDefinition<PipePlaceholder_EventSink> {
public:
    explicit PipePlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kPipePlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_PipePlaceholder; }
};

class CableCarrierPlaceholder : public MEPPlaceholderDefinition<CableCarrierPlaceholder_EventSink> {
public:
    explicit CableCarrierPlaceholder(CallBackBlock* callbackBlock)
        : MEPPlaceholderDefinition(callbackBlock, kCableCarrierPlaceholderTables) {}
    static const VWIID& _GetIID() { return IID_CableCarrierPlaceholder; }
};

} // namespace Zeruzid
