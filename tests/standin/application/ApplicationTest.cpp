// The stand-in host's registry and instance bookkeeping, driven by a small module of the test's own that
// talks to the host only through its callback block and registry table, as any module would.

#include "frame/FrameIdentifiers.h"
#include "support/HostFixture.h"

#include <gmock/gmock.h>

namespace {

// The two class identifiers differ in their last digit only, so a lookup that compared just part
// of an identifier would mix them up.
const VWIID kProbeIID = MakeVWIID("11111111-2222-3333-4444-555555555555");
const VWIID kSecondIID = MakeVWIID("11111111-2222-3333-4444-555555555556");
const VWIID kProbeGroup = MakeVWIID("99999999-2222-3333-4444-555555555555");

// The probe module: two classes, both in kProbeGroup, made fresh on every -4 and deleted on -5.
struct ProbeModule {
    // Main fills this in before it looks at the action, so the table is there by the time a probe
    // exists and its Release needs it.
    static inline VCOMCallbackTable* table = nullptr;
    static inline int made = 0;
    static inline int deleted = 0;

    class Probe : public IVWUnknown {
    public:
        uint32_t AddRef() override { return ++count; }
        // The last release does not delete directly. It notifies the host, which calls Main with
        // the release action, and that deletes the probe. The remaining count is kept in a local
        // because the member may be gone once the notification returns.
        uint32_t Release() override {
            const uint32_t remaining = --count;
            if (remaining == 0)
                table->notifyDeleteInterface(table->host, this); // may delete this object
            return remaining;
        }
        ~Probe() override { ++deleted; }
        uint32_t count = 0;
    };

    // An action or identifier that no branch takes changes nothing and still returns no error,
    // with inOut left as it came.
    static VCOMError Main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
        const int32_t version = 1;
        block->request(block, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &table);
        if (action == kModuleAction_Register) {
            // The order of these two calls is the order in which the group is enumerated:
            // kProbeIID at 0 and kSecondIID at 1.
            table->registerInterface(table->host, kProbeIID, &kProbeGroup, moduleInfo, true);
            table->registerInterface(table->host, kSecondIID, &kProbeGroup, moduleInfo, true);
        } else if (action == kModuleAction_GetInterface && (iid == kProbeIID || iid == kSecondIID)) {
            inOut = new Probe;
            ++made;
        } else if (action == kModuleAction_ReleaseInterface && (iid == kProbeIID || iid == kSecondIID)) {
            // The cast gives null for an object of another class, and deleting null does nothing.
            // Clearing inOut leaves the caller no pointer to the deleted probe.
            delete dynamic_cast<Probe*>(inOut);
            inOut = nullptr;
        }
        return kVCOMError_NoError;
    }
    static int32_t Version() { return 1; }
    static void Deinit() {}
};

// Services kept by the host (singletons), two of which hold a reference to another one for their whole
// life, as an extension's provider holds the service it queried. Holder A is made after its service,
// holder B before its own, so the two pairs lie both ways round in the host's bookkeeping.
struct HoldingModule {
    static inline VCOMCallbackTable* table = nullptr;
    static inline int alive = 0;
    static inline const VWIID kServiceA = MakeVWIID("21111111-2222-3333-4444-555555555551");
    static inline const VWIID kHolderA = MakeVWIID("21111111-2222-3333-4444-555555555552");
    static inline const VWIID kServiceB = MakeVWIID("21111111-2222-3333-4444-555555555553");
    static inline const VWIID kHolderB = MakeVWIID("21111111-2222-3333-4444-555555555554");

    class Service : public IVWSingletonUnknown {
    public:
        Service() { ++alive; }
        ~Service() override { --alive; }
        uint32_t AddRef() override { return ++count; }
        // Unlike the probe, a service tells nobody when its count reaches 0, as its lifetime is
        // the host's business. The count stops at 0 instead of wrapping round.
        uint32_t Release() override { return count > 0 ? --count : 0; }
        uint32_t count = 0;
    };
    class Holder : public Service {
    public:
        // The constructor calls back into the host while the host is still making this holder. For
        // holder B that nested query is also what creates service B.
        explicit Holder(const VWIID& service) { table->queryInterface(table->host, service, &held); }
        // The held service must still exist here, so the host has to delete a holder before the
        // service it holds. The base destructor then lowers the count of living services.
        ~Holder() override { held->Release(); }
        IVWUnknown* held = nullptr;
    };

    static VCOMError Main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
        const int32_t version = 1;
        block->request(block, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &table);
        if (action == kModuleAction_Register) {
            // These classes are registered without a group, so they can be reached by identifier
            // but do not show up in the probe group.
            for (const VWIID& each : {kServiceA, kHolderA, kServiceB, kHolderB})
                table->registerInterface(table->host, each, nullptr, moduleInfo, true);
        } else if (action == kModuleAction_GetInterface) {
            if (iid == kServiceA || iid == kServiceB)
                inOut = new Service;
            else if (iid == kHolderA)
                inOut = new Holder(kServiceA);
            else if (iid == kHolderB)
                inOut = new Holder(kServiceB);
        } else if (action == kModuleAction_ReleaseInterface) {
            // Holder derives from Service, so this cast covers both, and the virtual destructor
            // lets a holder release what it holds.
            delete dynamic_cast<Service*>(inOut);
            inOut = nullptr;
        }
        return kVCOMError_NoError;
    }
    static int32_t Version() { return 1; }
    static void Deinit() {}
};

class StandinApplication : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The counters are static and would otherwise carry over from the test before.
        ProbeModule::made = ProbeModule::deleted = 0;
        probe = &app.LoadLinked("probe", &ProbeModule::Main, &ProbeModule::Version, &ProbeModule::Deinit);
        app.Register(*probe);
    }
    Standin::LoadedModule* probe = nullptr;
};

TEST_F(StandinApplication, EnumeratesAGroupInRegistrationOrder) {
    ASSERT_EQ(app.GroupCount(kProbeGroup), 2u);
    EXPECT_EQ(app.GroupMember(kProbeGroup, 0), kProbeIID);
    EXPECT_EQ(app.GroupMember(kProbeGroup, 1), kSecondIID);
    EXPECT_EQ(app.GroupMember(kProbeGroup, 2), std::nullopt);
    EXPECT_EQ(app.GroupCount(MakeVWIID("00000000-0000-0000-0000-000000000001")), 0u);
}

// Two queries give two separate objects, each handed out with one reference that the caller owns
// and must release.
TEST_F(StandinApplication, AnInstanceLivesUntilItsLastReferenceIsReleased) {
    IVWUnknown* first = nullptr;
    IVWUnknown* second = nullptr;
    ASSERT_EQ(app.QueryInterface(kProbeIID, &first), kVCOMError_NoError);
    ASSERT_EQ(app.QueryInterface(kProbeIID, &second), kVCOMError_NoError);
    EXPECT_NE(first, second);
    EXPECT_EQ(ProbeModule::made, 2);

    // The first probe's count goes from 1 to 2 and back to 1, which must not delete it. The next
    // release brings it to 0.
    first->AddRef();
    first->Release();
    EXPECT_EQ(ProbeModule::deleted, 0);
    first->Release();
    second->Release();
    EXPECT_EQ(ProbeModule::deleted, 2);
    EXPECT_TRUE(app.LiveInstances().empty());
}

TEST_F(StandinApplication, AnUnknownIdentifierGivesNoInstance) {
    // The pointer starts as a value that is not null and is never dereferenced, so the test can
    // tell that a failed query sets it to null.
    IVWUnknown* instance = reinterpret_cast<IVWUnknown*>(0x1);
    EXPECT_EQ(app.QueryInterface(MakeVWIID("00000000-0000-0000-0000-000000000002"), &instance),
              kVCOMError_NoInstance);
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(app.QueryInterface(kProbeIID, nullptr), kVCOMError_NoInstance);
}

TEST_F(StandinApplication, SingletonsAreKeptByTheHostUntilShutdown) {
    IVWUnknown* first = nullptr;
    IVWUnknown* second = nullptr;
    ASSERT_EQ(app.QueryInterface(Zeruzid::IID_IHvan_Piping_Base, &first), kVCOMError_NoError);
    // This gives back the only reference the test holds. A probe would be deleted at this point,
    // whereas the singleton stays and the second query returns the same object.
    first->Release();
    ASSERT_EQ(app.QueryInterface(Zeruzid::IID_IHvan_Piping_Base, &second), kVCOMError_NoError);
    EXPECT_EQ(first, second);
    second->Release();
    EXPECT_EQ(app.LiveInstances().size(), 1u);
}

TEST_F(StandinApplication, ReferencesStillHeldAtShutdownAreReported) {
    IVWUnknown* kept = nullptr;
    ASSERT_EQ(app.QueryInterface(kProbeIID, &kept), kVCOMError_NoError);
    IVWUnknown* sdk = nullptr;
    ASSERT_EQ(app.QueryInterface(IID_HostSDK, &sdk), kVCOMError_NoError);

    // One reference to a probe and one to the host's own interface are still out, and the report
    // lists the module's instance before the host interface.
    const auto leaks = app.Shutdown();
    ASSERT_EQ(leaks.size(), 2u);
    EXPECT_NE(leaks[0].find(VWIIDToText(kProbeIID, true)), std::string::npos) << leaks[0];
    EXPECT_NE(leaks[0].find("1 references"), std::string::npos) << leaks[0];
    EXPECT_NE(leaks[1].find("host interface object"), std::string::npos) << leaks[1];

    // References reported as leaks can still be released after the shutdown, and the probe is then
    // really deleted.
    sdk->Release();
    kept->Release();
    EXPECT_EQ(ProbeModule::deleted, 1);
}

TEST_F(StandinApplication, AServiceHeldByAnotherOneGoesWithItAtShutdownWhicheverIsReleasedFirst) {
    app.Register(
        app.LoadLinked("holding", &HoldingModule::Main, &HoldingModule::Version, &HoldingModule::Deinit));
    // Service B is not queried here, yet four objects are alive afterwards, since making holder B
    // creates it. After the releases the test holds nothing, and the references left are those the
    // holders have on their services.
    for (const VWIID& iid : {HoldingModule::kServiceA, HoldingModule::kHolderA, HoldingModule::kHolderB}) {
        IVWUnknown* instance = nullptr;
        ASSERT_EQ(app.QueryInterface(iid, &instance), kVCOMError_NoError);
        instance->Release();
    }
    ASSERT_EQ(HoldingModule::alive, 4);

    EXPECT_THAT(app.Shutdown(), testing::IsEmpty());
    EXPECT_EQ(HoldingModule::alive, 0);
}

// The probe lives on the stack and was never handed out by the host, so deleting it would be an
// error. The count is checked before the end of the scope, where its own destructor raises it.
TEST_F(StandinApplication, ANotificationForAnUnknownObjectDeletesNothing) {
    ProbeModule::Probe stranger;
    EXPECT_EQ(app.NotifyDelete(&stranger), kVCOMError_NoInstance);
    EXPECT_EQ(ProbeModule::deleted, 0);
}

} // namespace
