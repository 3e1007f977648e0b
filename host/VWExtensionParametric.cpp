/*
 * Turns a type's static tables into the host's settings and parameters, and hands out its event
 * sink and providers. Both kinds of object follow one reference scheme: the extension holds one
 * reference from creation until its destructor, and each answer adds one that belongs to the
 * caller. QueryProvider works with OfferSink through fRequestedIID and fProvider, which carry the
 * request into DefineSinks and the new provider back out.
 */
#include "host/VWExtensionParametric.h"

#include "host/TXResStr.h"

namespace VWFC::PluginSupport {

namespace {

TXString Text(const SResString& text) {
    return TXResStr(text.table, text.key);
}

} // namespace

VWExtensionParametric::VWExtensionParametric(CallBackBlock*, const SParametricDef& definition,
                                             const SParametricParamDef* parameters,
                                             const SParametricParamChcsDef* choices)
    : fDefinition(definition), fParameters(parameters), fChoices(choices) {}

ParametricObjectSettings VWExtensionParametric::GetObjectSettings() {
    return {Text(fDefinition.localizedName), fDefinition.behaviour};
}

std::vector<ParametricParameter> VWExtensionParametric::GetParameters() {
    std::vector<ParametricParameter> parameters;
    for (const SParametricParamDef* row = fParameters; row && row->name[0] != '\0'; ++row) {
        ParametricParameter parameter{row->name,          Text(row->label), row->imperialDefault,
                                      row->metricDefault, row->style,       {}};
        // One choice table serves all parameters: a row with choiceList 2 takes the entries of
        // list 2 in table order and passes over the others. A row with choiceList 0 never enters
        // the loop.
        for (const SParametricParamChcsDef* choice = fChoices;
             row->choiceList != 0 && choice && choice->list != 0; ++choice)
            if (choice->list == row->choiceList)
                parameter.choices.push_back({choice->value, Text(choice->label)});
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

IParametricEventSink* VWExtensionParametric::GetEventSink() {
    if (!fEventSink) {
        fEventSink = CreateParametricEventSink(this);
        if (!fEventSink)
            return nullptr;
        // This is the extension's own reference, which the destructor releases; the one added
        // below is the caller's.
        fEventSink->AddRef();
    }
    fEventSink->AddRef();
    return fEventSink;
}

VWExtensionParametric::~VWExtensionParametric() {
    if (fEventSink)
        fEventSink->Release();
    for (const auto& [iid, provider] : fProviders)
        provider->Release();
}

IVWUnknown* VWExtensionParametric::QueryProvider(const VWIID& iid) {
    IVWUnknown* provider = nullptr;
    for (const auto& [madeFor, made] : fProviders)
        if (madeFor == iid)
            provider = made;
    if (!provider) {
        // OfferSink compares with this interface and makes nothing once fProvider is set, so the
        // first matching offer in DefineSinks wins.
        fRequestedIID = iid;
        fProvider = nullptr;
        DefineSinks();
        // Takes over the reference OfferSink added and empties the slot. An interface that gets no
        // offer is not remembered, so DefineSinks runs again at its next request.
        provider = std::exchange(fProvider, nullptr);
        if (!provider)
            return nullptr;
        fProviders.emplace_back(iid, provider);
    }
    provider->AddRef();
    return provider;
}

} // namespace VWFC::PluginSupport
