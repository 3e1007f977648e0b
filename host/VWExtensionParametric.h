#pragma once
// The host framework's base of a parametric object type. A type is described by three static tables: the
// object definition, the parameter table (ended by a row with an empty name) and the choice table (ended
// by a row of list 0). Labels are string-table keys of the module's container, or of a host string file
// when the table is a whole ".vwstrings" path. A derived type names itself, makes its event sink and
// offers its providers in DefineSinks. The event sink and each provider are made once, on the first
// request for them; the extension keeps one reference to each until the extension itself is deleted and
// hands the host a counted reference at every request.

#include "host/ExtensionParametric.h"
#include "host/ParametricEventSink.h"
#include "host/VCOMImpl.h"

#include <utility>
#include <vector>

namespace VWFC::PluginSupport {

// A text of a string table.
struct SResString {
    const char* table = "";
    const char* key = "";
};

// A label of the "Global" table, which holds the labels the object types share.
constexpr SResString GlobalLabel(const char* key) {
    return {"Global", key};
}

struct SParametricDef {
    SResString localizedName;
    ParametricObjectBehaviour behaviour;
};

struct SParametricParamDef {
    const char* name = "";
    SResString label;
    const char* imperialDefault = "";
    const char* metricDefault = "";
    EFieldStyle style = 0;
    int16_t choiceList = 0; // 0 for none
};

struct SParametricParamChcsDef {
    int16_t list = 0;
    const char* value = "";
    SResString label;
};

class VWExtensionParametric : public VCOMImpl<IExtensionParametric> {
public:
    VWExtensionParametric(CallBackBlock* callbackBlock, const SParametricDef& definition,
                          const SParametricParamDef* parameters, const SParametricParamChcsDef* choices);
    ~VWExtensionParametric() override;

    ParametricObjectSettings GetObjectSettings() override;
    std::vector<ParametricParameter> GetParameters() override;
    IParametricEventSink* GetEventSink() override;
    IVWUnknown* QueryProvider(const VWIID& iid) override;

    // Makes the provider when the request is for its interface and nothing was made for it yet. Public so
    // that sink definitions shared by several types (Zeruzid::DefineTagLabelSink) can offer theirs from a
    // type's DefineSinks.
    template <class Provider, class... Args> void OfferSink(const VWIID& providerIID, Args&&... args) {
        if (fProvider || providerIID != fRequestedIID)
            return;
        fProvider = new Provider(std::forward<Args>(args)...);
        fProvider->AddRef();
    }

protected:
    // A new sink of the type's class.
    virtual VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) = 0;
    // Offers the type's providers, in order, each through OfferSink. Called for each request of an interface
    // whose provider was not made yet.
    virtual void DefineSinks() {}

private:
    const SParametricDef& fDefinition;
    const SParametricParamDef* fParameters;
    const SParametricParamChcsDef* fChoices;
    VWParametric_EventSink* fEventSink = nullptr; // made on the first request, one reference
    VWIID fRequestedIID{};
    IVWUnknown* fProvider = nullptr;                       // made by the DefineSinks call under way
    std::vector<std::pair<VWIID, IVWUnknown*>> fProviders; // made so far, one reference each
};

} // namespace VWFC::PluginSupport
