// Replies of the module's entry to the host's -4 and -5 requests, and what every entry call does to the
// module-wide host pointers.

#include "components/ComponentsIdentifiers.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "frame/DisciplineMarkers.h"
#include "frame/FrameIdentifiers.h"
#include "host/SupportServices.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "services/ServicesIdentifiers.h"
#include "support/HostFixture.h"
#include "voids/VoidsIdentifiers.h"

#include <cstring>

namespace {

using namespace VazavaZerev::Extension;

// An interface object that belongs to nobody in the module.
class Foreign : public IVWUnknown {
public:
    // Constant counts, since the object lives on a test's stack and must not be freed by a
    // Release.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
};

// Own and OtherClass are instances made by the module itself, while Foreign is an object the
// module has never made.
enum class Held { Null, Own, OtherClass, Foreign };
enum class After { Null, MadeOfClass, Unchanged };

// held and iid describe the call, reply and after its outcome. reply alone doesn't tell whether an
// instance was made, since 12 occurs with MadeOfClass as well as with Null, so each row states
// both.
struct ReplyCase {
    const char* what;
    int32_t action;
    VWIID iid;
    Held held;
    VCOMError reply;
    After after;
};

// Belongs to no class of the module, so its rows show what the entries leave behind when none of
// them matches: 12 for -4 with an empty pointer, 0 for -5.
const VWIID kUnknown = MakeVWIID("00000000-0000-0000-0000-0000000000AB");

// Expected replies for the classes built so far. A -4 for a class placed before the first built service or
// group-member entry (the void-type definition, fifth) or for that entry itself ends with 0; for any later
// one that entry, finding the pointer still empty, has set 12. A group member that deletes its own instance
// on -5 leaves the reply at 0.
const ReplyCase kCases[] = {
    {"-4 for the void-type definition makes it", -4, Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders,
     Held::Null, 0, After::MadeOfClass},
    {"-5 for the void-type definition with its instance keeps 0", -5,
     Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders, Held::Own, 0, After::Null},
    {"-5 for the void-type definition with another class's instance", -5,
     Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders, Held::OtherClass, 12, After::Unchanged},
    {"-4 for the placeholder update support makes it", -4, Zeruzid::IID_IObjUpdateSupport_MEPPlaceholder,
     Held::Null, 12, After::MadeOfClass},
    {"-4 for the placeholder service makes it", -4, Zeruzid::IID_IMEPPlaceholderSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-4 for the flow transfer makes it", -4, Zeruzid::IID_IMEPTransferSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the flow transfer with its instance keeps 0", -5, Zeruzid::IID_IMEPTransferSupport, Held::Own, 0,
     After::Null},
    {"-5 for the flow transfer with another class's instance", -5, Zeruzid::IID_IMEPTransferSupport,
     Held::OtherClass, 12, After::Unchanged},
    {"-4 for the plug-in-wide update support makes it", -4, Zeruzid::IID_CObjUpdateSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-4 for the system test makes it", -4, Zeruzid::IID_SystemTest_Zeruzid, Held::Null, 0,
     After::MadeOfClass},
    {"-5 for the system test with its instance", -5, Zeruzid::IID_SystemTest_Zeruzid, Held::Own, 12,
     After::Null},
    {"-5 for the system test with another class's instance", -5, Zeruzid::IID_SystemTest_Zeruzid,
     Held::OtherClass, 12, After::Unchanged},
    {"-4 for the sizing command makes it", -4, Zeruzid::IID_CMenu_DuctSizing, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the sizing command with its instance", -5, Zeruzid::IID_CMenu_DuctSizing, Held::Own, 12,
     After::Null},
    {"-4 for the workspace command makes it", -4, Zeruzid::IID_CMenu_CreateWorkspace_Korvix, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the workspace command with its instance", -5, Zeruzid::IID_CMenu_CreateWorkspace_Korvix,
     Held::Own, 12, After::Null},
    {"-4 for the select-similar command makes it", -4, Zeruzid::IID_CMenu_SelectSimilar, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the select-similar command with its instance", -5, Zeruzid::IID_CMenu_SelectSimilar, Held::Own,
     12, After::Null},
    {"-4 for the insulation command makes it", -4, Zeruzid::IID_CMenu_ManageInsulation, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the insulation command with its instance", -5, Zeruzid::IID_CMenu_ManageInsulation, Held::Own,
     12, After::Null},
    {"-4 for the worksheet unit translation makes it", -4, Zeruzid::IID_IObjUpdateSupport_Units, Held::Null,
     12, After::MadeOfClass},
    {"-5 for the worksheet unit translation with its instance keeps 0", -5,
     Zeruzid::IID_IObjUpdateSupport_Units, Held::Own, 0, After::Null},
    {"-5 for the worksheet unit translation with a marker", -5, Zeruzid::IID_IObjUpdateSupport_Units,
     Held::OtherClass, 12, After::Unchanged},
    {"-4 for the material service makes it", -4, Zeruzid::IID_IMEPMaterialSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-4 for a discipline marker makes it", -4, Zeruzid::IID_IHvan_Electrical_Base, Held::Null, 12,
     After::MadeOfClass},
    {"-4 for the last marker makes it", -4, Zeruzid::IID_IHvan_Piping_Base, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the material service with its instance", -5, Zeruzid::IID_IMEPMaterialSupport, Held::Own, 12,
     After::Null},
    {"-5 for the material service with a marker", -5, Zeruzid::IID_IMEPMaterialSupport, Held::OtherClass, 12,
     After::Unchanged},
    {"-4 for a calculation method makes it", -4, Zeruzid::IID_IPipeSizingSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for a calculation method with its instance keeps 0", -5, Zeruzid::IID_IPipeSizingSupport_Haaland,
     Held::Own, 0, After::Null},
    {"-5 for a calculation method with a cleared pointer", -5, Zeruzid::IID_IPipeSizingSupport_Haaland,
     Held::Null, 12, After::Null},
    {"-5 for a calculation method with another class's instance", -5,
     Zeruzid::IID_IDuctSizingSupport_AltshulTsal, Held::OtherClass, 12, After::Unchanged},
    {"-4 for a sizing method makes it", -4, Zeruzid::IID_IHvan_Dimensioning_Velocity, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for a sizing method with its instance keeps 0", -5, Zeruzid::IID_IHvan_Dimensioning_Friction,
     Held::Own, 0, After::Null},
    {"-5 for a sizing method with a foreign object", -5, Zeruzid::IID_IHvan_Dimensioning_Friction,
     Held::Foreign, 12, After::Unchanged},
    {"-4 for the custom units service makes it", -4, Zeruzid::IID_ICustomUnitsSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the custom units service with its instance", -5, Zeruzid::IID_ICustomUnitsSupport, Held::Own, 12,
     After::Null},
    {"-4 for the calculation service makes it", -4, Zeruzid::IID_IMEPCalculationSupport, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the calculation service with its instance", -5, Zeruzid::IID_IMEPCalculationSupport, Held::Own,
     12, After::Null},
    {"-4 for the script-function library makes it", -4, Zeruzid::IID_VWExtensionVSFunctions_Zeruzid,
     Held::Null, 12, After::MadeOfClass},
    {"-5 for the script-function library with its instance", -5, Zeruzid::IID_VWExtensionVSFunctions_Zeruzid,
     Held::Own, 12, After::Null},
    {"-5 for the script-function library with another class's instance", -5,
     Zeruzid::IID_VWExtensionVSFunctions_Zeruzid, Held::OtherClass, 12, After::Unchanged},
    {"-4 for a component object type makes it", -4, Zeruzid::IID_PipeComponent, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for a component object type with its instance", -5, Zeruzid::IID_DuctComponent, Held::Own, 12,
     After::Null},
    {"-5 for a component object type with another class's instance", -5, Zeruzid::IID_CableCarrierComponent,
     Held::OtherClass, 12, After::Unchanged},
    {"-4 for a connector tool makes it", -4, Zeruzid::IID_PipeConnector_ToolDef, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for a connector tool with its instance", -5, Zeruzid::IID_PipeConnector_ToolDef, Held::Own, 12,
     After::Null},
    {"-4 for a connector object type makes it", -4, Zeruzid::IID_ElectricalConnector, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for a connector object type with its instance", -5, Zeruzid::IID_ElectricalConnector, Held::Own, 12,
     After::Null},
    {"-5 for a connector object type with another class's instance", -5, Zeruzid::IID_CableCarrierConnector,
     Held::OtherClass, 12, After::Unchanged},
    {"-4 for a flexible-segment tool makes it", -4, Zeruzid::IID_DuctFlexSegment_DefTool, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for a flexible-segment tool with its instance", -5, Zeruzid::IID_PipeFlexibleSegment_DefTool,
     Held::Own, 12, After::Null},
    {"-5 for a flexible-segment tool with another class's instance", -5,
     Zeruzid::IID_PipeFlexibleSegment_DefTool, Held::OtherClass, 12, After::Unchanged},
    {"-4 for the conversion command makes it", -4, Zeruzid::IID_CMenu_ConvertToMEPComponent, Held::Null, 12,
     After::MadeOfClass},
    {"-5 for the conversion command with its instance", -5, Zeruzid::IID_CMenu_ConvertToMEPComponent,
     Held::Own, 12, After::Null},
    {"-4 for the group conversion command makes it", -4, Zeruzid::IID_CMenu_ConvertToMEPComponentGroup,
     Held::Null, 12, After::MadeOfClass},
    {"-5 for the group conversion command with another class's instance", -5,
     Zeruzid::IID_CMenu_ConvertToMEPComponentGroup, Held::OtherClass, 12, After::Unchanged},
    {"-4 for an unknown identifier", -4, kUnknown, Held::Null, 12, After::Null},
    {"-5 for a service with its instance", -5, Zeruzid::IID_IHvan_Electrical_Base, Held::Own, 12,
     After::Null},
    {"-5 for a service with a cleared pointer", -5, Zeruzid::IID_IHvan_Electrical_Base, Held::Null, 12,
     After::Null},
    {"-5 for a service with another class's instance", -5, Zeruzid::IID_IHvan_Electrical_Base,
     Held::OtherClass, 12, After::Unchanged},
    {"-5 for a service with a foreign object", -5, Zeruzid::IID_IHvan_Ducting_Base, Held::Foreign, 12,
     After::Unchanged},
    {"-5 for an unknown identifier", -5, kUnknown, Held::Foreign, 0, After::Unchanged},
    {"another action", 7, Zeruzid::IID_IHvan_Piping_Base, Held::Foreign, 0, After::Unchanged},
    {"another action with a null pointer", 0, Zeruzid::IID_IHvan_Piping_Base, Held::Null, 0, After::Null},
};

class EntryReplies : public HostFixture {
protected:
    // A fresh instance of the class with the given identifier, made through the module.
    IVWUnknown* Make(const VWIID& iid) {
        // Must start as null, because the module's reply and the entries' work depend on whether
        // the pointer is empty. The reply is ignored, as a successful request may end with 0 or
        // 12; an identifier that no class has leaves null.
        IVWUnknown* instance = nullptr;
        Call(kModuleAction_GetInterface, iid, instance);
        return instance;
    }
    // instance is a copy, so the module clears only this copy. The caller's own pointer keeps its
    // old value and must not be used afterwards.
    void Delete(const VWIID& iid, IVWUnknown* instance) {
        Call(kModuleAction_ReleaseInterface, iid, instance);
    }
};

TEST_F(EntryReplies, FollowTheRulesOfEachKind) {
    // Declared outside the loop so that it outlives every call that is handed its address.
    Foreign foreign;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        IVWUnknown* pointer = nullptr;
        // Second hold on the other class's instance. The call receives pointer by reference and
        // could change it, and the instance still has to be released at the end of the round.
        IVWUnknown* otherClass = nullptr;
        switch (c.held) {
        case Held::Null:
            break;
        case Held::Own:
            pointer = Make(c.iid);
            break;
        case Held::OtherClass:
            // The ducting marker stands in for any wrong class. A row that uses OtherClass must
            // therefore not ask for the ducting marker itself, or the instance would be its own
            // and be deleted.
            pointer = otherClass = Make(Zeruzid::IID_IHvan_Ducting_Base);
            break;
        case Held::Foreign:
            pointer = &foreign;
            break;
        }
        // Kept because the call may overwrite pointer, and the checks below need the value that
        // went in.
        IVWUnknown* const before = pointer;

        // One call runs through all entries of the module, so the reply is their joint result. The
        // placeholder service, for example, is made and still ends with 12, because an earlier
        // entry found the pointer empty; the system test is made with 0.
        EXPECT_EQ(Call(c.action, c.iid, pointer), c.reply);

        switch (c.after) {
        case After::Null:
            // Reached in two ways: the class deleted its own instance and cleared the pointer, or
            // the pointer was null and nothing filled it.
            EXPECT_EQ(pointer, nullptr);
            break;
        case After::MadeOfClass:
            // ASSERT ends the test on null, since the instance is handed on below.
            ASSERT_NE(pointer, nullptr);
            EXPECT_NE(pointer, before);
            // Goes back under the identifier it was made with, so that the entry of its own class
            // deletes it.
            Delete(c.iid, pointer);
            break;
        case After::Unchanged:
            // The object was refused or not asked about. It is still alive here: foreign belongs
            // to the test, and the other class's instance is released below.
            EXPECT_EQ(pointer, before);
            break;
        }
        // Released only after the checks, and under the ducting identifier rather than c.iid,
        // whose entry has just refused it.
        if (otherClass)
            Delete(Zeruzid::IID_IHvan_Ducting_Base, otherClass);
    }
}

TEST_F(EntryReplies, MadeInstancesAreOfTheRequestedClassAndDistinct) {
    IVWUnknown* first = Make(Zeruzid::IID_IHvan_Ducting_Base);
    IVWUnknown* second = Make(Zeruzid::IID_IHvan_Ducting_Base);
    // Two requests must give two objects, not one shared instance. Both are alive at this point,
    // so equal addresses could not come from reused memory.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<IHvan_Ducting_Base*>(first), nullptr);
    // The markers must be separate types: on -5 an entry tells its own instance from another
    // class's, which would fail if a ducting marker also passed as a piping one.
    EXPECT_EQ(dynamic_cast<IHvan_Piping_Base*>(first), nullptr);
    // Each instance needs a release of its own, as they are separate objects.
    Delete(Zeruzid::IID_IHvan_Ducting_Base, first);
    Delete(Zeruzid::IID_IHvan_Ducting_Base, second);
}

TEST_F(EntryReplies, EveryCallRefreshesTheHostPointersWithoutKeepingAReference) {
    // The starting point for the same check after the call: no reference to the host object is
    // held from outside.
    EXPECT_EQ(app.SDK().ForeignReferences(), 0u);
    IVWUnknown* none = nullptr;
    Call(1, VWIID{}, none);
    // Both sides are compared as IVWUnknown, since gSDK is declared with another interface type
    // and its address is comparable only through a common base.
    EXPECT_EQ(static_cast<IVWUnknown*>(gSDK), &app.SDK());
    // gSDK is set and the count is still 0, so the pointer is borrowed. Code that uses it must not
    // release it.
    EXPECT_EQ(app.SDK().ForeignReferences(), 0u);
    // The block that came with the call is itself kept in gCBP, not a copy of it.
    EXPECT_EQ(gCBP, &module->callbackBlock);
    ASSERT_NE(gVCOMCallback, nullptr);
    // Asserted because the next line calls through the pointer.
    ASSERT_NE(gVWMM, nullptr);
    EXPECT_EQ(gVWMM->Name(), "VWMainPartition");
}

TEST_F(EntryReplies, TheVersionReachesTheHostAtEveryCall) {
    EXPECT_EQ(plugin_module_ver(), 2800);
    // The fixture may already have made entry calls, so the test counts from here and not from 0.
    const size_t before = module->versionsReceived.size();
    IVWUnknown* none = nullptr;
    // Three different actions with an identifier nobody answers to: the version must be reported
    // even when no entry has anything to do.
    Call(-4, kUnknown, none);
    Call(-5, kUnknown, none);
    Call(3, kUnknown, none);
    // Exactly one report for each call: three calls, three more versions.
    ASSERT_EQ(module->versionsReceived.size(), before + 3);
    // Runs over the whole list, so reports from before this test's own calls are checked as well.
    for (int32_t version : module->versionsReceived)
        EXPECT_EQ(version, 2800);
}

TEST_F(EntryReplies, AnyEntryCallAndDeinitReleaseTheSupportServicesOnce) {
    IVWUnknown* none = nullptr;
    Call(1, VWIID{}, none);
    // The services are taken on the first Get and not by the entry call, so each has to be asked
    // for before there is anything to release.
    ASSERT_NE(gIFC.Get(), nullptr);
    ASSERT_NE(gDataTagSupport.Get(), nullptr);
    ASSERT_NE(gFormatHandlerSupport.Get(), nullptr);
    // One reference is held while the service is in use, unlike gSDK, which holds none.
    EXPECT_EQ(app.IFC().ForeignReferences(), 1u);

    const size_t registrations = app.Registrations().size();
    // The next entry call gives back what was taken since the last one. A service pointer obtained
    // from Get must therefore not be kept across entry calls.
    Call(1, VWIID{}, none);
    EXPECT_FALSE(gIFC.IsHeld());
    EXPECT_EQ(app.IFC().ForeignReferences(), 0u);
    // The same action is sent a second time, and it must not add registrations again.
    EXPECT_EQ(app.Registrations().size(), registrations);

    // Only two of the three are taken again. The format handlers stay released, so that the calls
    // below have one service with nothing to give back.
    gIFC.Get();
    gDataTagSupport.Get();
    // Counts from here, because the entry call above has already released each service once.
    const uint32_t ifcReleases = app.IFC().ReleaseCalls();
    const uint32_t tagReleases = app.DataTags().ReleaseCalls();
    const uint32_t formatReleases = app.FormatHandlers().ReleaseCalls();
    plugin_module_deinit();
    // The second call finds nothing held. The counts below must therefore rise by 1 and not by 2,
    // which shows that releasing also clears the holder.
    plugin_module_deinit();
    EXPECT_EQ(app.IFC().ReleaseCalls(), ifcReleases + 1);
    EXPECT_EQ(app.DataTags().ReleaseCalls(), tagReleases + 1);
    // Not taken since the last entry call, so neither deinit call may release it.
    EXPECT_EQ(app.FormatHandlers().ReleaseCalls(), formatReleases);
    EXPECT_EQ(app.IFC().ForeignReferences(), 0u);
}

TEST(ModuleEntry, ResourceIdentifierIsOneStaticText) {
    const char* first = DefaultPluginVWRIdentifier();
    EXPECT_STREQ(first, "Zeruzid");
    // Compares the two addresses, not the characters: every call returns the same storage, so a
    // caller may keep the pointer and must not free it.
    EXPECT_EQ(DefaultPluginVWRIdentifier(), first);
}

// A host that answers nothing: no registry table, no host interface object. The entries still run.
TEST(ModuleEntry, WithoutAHostRegistryTheEntriesStillRun) {
    // Two kinds of silent host: no callback block at all, and a block that is present but empty.
    // The cast gives both list elements the same type, which the braced list needs.
    for (CallBackBlock* block : {static_cast<CallBackBlock*>(nullptr), new CallBackBlock{}}) {
        IVWUnknown* pointer = nullptr;
        EXPECT_EQ(plugin_module_main(kModuleAction_Register, nullptr, VWIID{}, pointer, block), 0);
        // The host pointers are set anew at each call, so they must be null here even if an
        // earlier test in the same process left them filled.
        EXPECT_EQ(gSDK, nullptr);
        EXPECT_EQ(gVCOMCallback, nullptr);
        // The marker is made without a host. The reply is 12 as it is with one, because an earlier
        // entry finds the pointer empty before the marker's own entry fills it.
        EXPECT_EQ(plugin_module_main(kModuleAction_GetInterface, nullptr, Zeruzid::IID_IHvan_Electrical_Base,
                                     pointer, block),
                  12);
        // A null pointer would make the release below meaningless, so the test stops here.
        ASSERT_NE(pointer, nullptr);
        // Release works without a host too: the marker's entry deletes its instance, clears the
        // pointer and replies 12.
        EXPECT_EQ(plugin_module_main(kModuleAction_ReleaseInterface, nullptr,
                                     Zeruzid::IID_IHvan_Electrical_Base, pointer, block),
                  12);
        EXPECT_EQ(pointer, nullptr);
        // Does nothing in the first round, where block is null; deleting a null pointer is
        // allowed.
        delete block;
    }
}

} // namespace
