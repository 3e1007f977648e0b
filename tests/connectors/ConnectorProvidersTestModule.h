#pragma once
// A small module of the tests' own beside the plug-in's four connector types: a type that is no connector
// but offers the duct connector's handles, and an equipment-like type whose profile group is its connector
// group, offering the connector-group special groups. The host with the module and this one registered;
// objects are made at the origin with one custom control point.

#include "connectors/ConnectorTypeNames.h"
#include "connectors/MEPConnector_ProviderCursorHandles.h"
#include "equipment/InstallConnectorGroupProvider.h"
#include "frame/ExtensionRegistration.h"
#include "host/ProviderSpecialGroups.h"
#include "host/VWExtensionParametric.h"
#include "support/HostFixture.h"

namespace ConnectorProvidersTesting {

using namespace VWFC::PluginSupport;

inline const SParametricDef kPointDef{{"Global", "choice_Round"}, {kParametricObjectType_Point}};
inline const SParametricParamDef kConnectorParams[] = {
    {"Shape", {"Global", "param_Shape"}, "0", "0", 8, 0},
    {"__SystemIndex", {"Global", "param_System"}, "-1", "-1", 1, 0},
    {"Width", {"Global", "param_Width"}, "0", "0", 7, 0},
    {"__Version", {"Global", "param_DoNotChange"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};
inline const SParametricParamChcsDef kNoChoices[] = {{}};

// A type named `name` whose DefineSinks offers `Handles` for cursor handles, or the connector-group special
// groups when Handles is void.
template <const char* name, const VWIID& iid, class Handles> class ProbeType : public VWExtensionParametric {
public:
    explicit ProbeType(CallBackBlock* block)
        : VWExtensionParametric(block, kPointDef, kConnectorParams, kNoChoices) {}
    static const VWIID& _GetIID() { return iid; }
    TXString GetUniversalName() override { return name; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
    void DefineSinks() override {
        if constexpr (std::is_void_v<Handles>)
            Zeruzid::InstallConnectorGroupProvider(*this, VazavaZerev::Extension::IID_ProviderSpecialGroups);
        else
            OfferSink<Handles>(VazavaZerev::Extension::IID_ProviderCursorHandles, this);
    }
};

inline constexpr char kNoConnector[] = "QV_NoConnectorProbe";
inline constexpr char kEquipment[] = "QV_ConnectorGroupProbe";

inline constexpr VWIID kNoConnectorIID = MakeVWIID("0D7A5E31-6C2B-4F19-8A3E-5B9C1D2E4F05");
inline constexpr VWIID kEquipmentIID = MakeVWIID("0D7A5E31-6C2B-4F19-8A3E-5B9C1D2E4F06");

using NoConnectorType =
    ProbeType<kNoConnector, kNoConnectorIID, Zeruzid::DuctConnector_ProviderCursorHandles>;
using EquipmentType = ProbeType<kEquipment, kEquipmentIID, void>;

inline VCOMError ProbeModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                                 CallBackBlock* block) {
    using Zeruzid::Registration::ExtensionEntry;
    VCOMError reply = kVCOMError_NoError;
    ExtensionEntry<NoConnectorType>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut, block,
                                    reply);
    ExtensionEntry<EquipmentType>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut, block, reply);
    return reply;
}
inline int32_t ProbeModuleVersion() {
    return 1;
}
inline void ProbeModuleDeinit() {}

class ConnectorProvidersFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Register(app.LoadLinked("ConnectorProviderTests", &ProbeModuleMain, &ProbeModuleVersion,
                                    &ProbeModuleDeinit));
    }

    // An object of the type with one custom control point (a connector gets it when it is created), in the
    // system `system` (-1 none).
    MCObjectHandle Create(const char* universalName, int32_t system = -1) {
        MCObjectHandle object = sdk.CreateCustomObject(universalName, {100, 50, 0}, 0);
        if (object) {
            if (sdk.GetCustomControlPointCount(object) == 0)
                sdk.CreateCustomControlPoint(object, 0);
            SetParameter(object, "__SystemIndex", TXString(std::to_string(system)));
        }
        return object;
    }
    void SetParameter(MCObjectHandle object, const char* name, const TXString& value) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        sdk.SetFieldValue(record, sdk.GetFieldIndex(record, name), value);
    }
    TXString Parameter(MCObjectHandle object, const char* name) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, name))
            .value_or(TXString("<none>"));
    }

    // The provider of the interface that the type made (null when none), after checking that a second
    // request hands out the same one; the extension keeps it alive.
    IVWUnknown* ProviderMadeOnce(const char* universalName, const VWIID& iid) {
        IExtensionParametric* extension = app.ParametricTypes().Find(universalName);
        IVWUnknown* first = extension ? extension->QueryProvider(iid) : nullptr;
        IVWUnknown* second = extension ? extension->QueryProvider(iid) : nullptr;
        EXPECT_EQ(first, second);
        for (IVWUnknown* provider : {first, second})
            if (provider)
                provider->Release();
        return first;
    }

    Standin::HostSDK& sdk = app.SDK();
};

} // namespace ConnectorProvidersTesting
