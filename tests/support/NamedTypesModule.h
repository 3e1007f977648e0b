#pragma once
// A module of the tests' own that defines plug-in object types by their universal name and parameters alone
// (no event sink, no providers), registered through the module entry as any module registers its types: the
// host knows them from their extensions, and the object-update supports can subscribe them. The types are
// given when the module is loaded; a test loads it once.

#include "host/ExtensionParametric.h"
#include "host/HostIdentifiers.h"
#include "host/HostRequests.h"
#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include <optional>
#include <utility>
#include <vector>

namespace NamedTypesTesting {

struct NamedType {
    TXString universalName;
    std::vector<ParametricParameter> parameters;
};

// A text parameter of the name, without default.
inline ParametricParameter TextParameter(const TXString& name) {
    return {name, name, "", "", 4, {}};
}

class NamedTypesModule {
public:
    // Loads the module into the host and registers its types.
    static void Load(Standin::Application& app, std::vector<NamedType> types) {
        sTypes = std::move(types);
        app.Register(app.LoadLinked("NamedTypes", &Main, &Version, &Deinit));
    }

private:
    class Extension : public IExtensionParametric {
    public:
        explicit Extension(const NamedType& type) : fType(type) {}
        uint32_t AddRef() override { return ++fCount; }
        uint32_t Release() override {
            const uint32_t remaining = fCount > 0 ? --fCount : 0;
            if (remaining == 0)
                sTable->notifyDeleteInterface(sTable->host, this); // may delete this object
            return remaining;
        }
        TXString GetUniversalName() override { return fType.universalName; }
        int16_t GetVersion() override { return 1; }
        ParametricObjectSettings GetObjectSettings() override { return {fType.universalName, {}}; }
        std::vector<ParametricParameter> GetParameters() override { return fType.parameters; }
        IParametricEventSink* GetEventSink() override { return nullptr; }
        IVWUnknown* QueryProvider(const VWIID&) override { return nullptr; }

    private:
        const NamedType& fType;
        uint32_t fCount = 0;
    };

    // The identifier of the type at the index (of the first 256).
    static VWIID IIDOf(size_t index) {
        VWIID iid = MakeVWIID("7E57A1D0-0000-4000-8000-000000000000");
        iid.data4[7] = uint8_t(index);
        return iid;
    }
    static std::optional<size_t> IndexOf(const VWIID& iid) {
        for (size_t index = 0; index < sTypes.size(); ++index)
            if (IIDOf(index) == iid)
                return index;
        return std::nullopt;
    }

    static VCOMError Main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
        const int32_t version = 1;
        block->request(block, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &sTable);
        const std::optional<size_t> index = IndexOf(iid);
        if (action == kModuleAction_Register) {
            for (size_t type = 0; type < sTypes.size(); ++type) {
                const VWIID typeIID = IIDOf(type);
                sTable->registerInterface(sTable->host, typeIID, &GROUPID_ExtensionParametric, moduleInfo,
                                          true);
            }
        } else if (action == kModuleAction_GetInterface && index) {
            inOut = new Extension(sTypes[*index]);
        } else if (action == kModuleAction_ReleaseInterface && index) {
            delete dynamic_cast<Extension*>(inOut);
            inOut = nullptr;
        }
        return kVCOMError_NoError;
    }
    static int32_t Version() { return 1; }
    static void Deinit() {}

    static inline VCOMCallbackTable* sTable = nullptr;
    static inline std::vector<NamedType> sTypes;
};

} // namespace NamedTypesTesting
