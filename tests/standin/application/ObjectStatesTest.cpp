// The stand-in host's object-update supports: how object states, notifications and resource-browser
// double-clicks reach them. A small module of the test's own registers two recording supports in the
// object-update group and talks to the host only through its callback block, as any module would; another
// defines the plug-in object types they subscribe.

#include "host/ExtendedProps.h"
#include "host/Filing.h"
#include "host/HostIdentifiers.h"
#include "host/HostRequests.h"
#include "host/ModuleExports.h"
#include "host/ObjUpdateSupport.h"
#include "standin/application/Application.h"
#include "standin/document/SlabObject.h"
#include "standin/document/ViewportGroups.h"
#include "standin/tools/SelectionEdits.h"
#include "support/NamedTypesModule.h"
#include "support/UndoCompared.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace VazavaZerev::Extension;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Links a small recording module into the host and checks what its two supports hear, in which
// order and how often. A test fills the static scripts; at the first event the host has the
// supports made through Main and calls Init, which subscribes what the script lists. From then on
// each event is written to the script's seen, and state and notification hooks run afterwards.
// Subscriptions must therefore stand in the script before the first event, and the fixture clears
// the scripts each time. HostEdits adds a support that edits the drawing itself; DocumentQueries
// uses the fixture for plain queries.
const VWIID kFirstStatesIID = MakeVWIID("0B5D1C70-1111-4A2B-9C3D-000000000001");
const VWIID kSecondStatesIID = MakeVWIID("0B5D1C70-1111-4A2B-9C3D-000000000002");

// What one support does and saw; the test sets the behaviour before the first event.
struct Script {
    std::vector<TXString> types;
    std::vector<TXString> internalTypes;
    std::vector<int16_t> objectTypes;  // host object kinds subscribed by number
    // Filled in Init in the order types, internalTypes, objectTypes: with three types and one
    // internal type, answers[3] belongs to the internal one.
    std::vector<int16_t> answers;      // what the host answered to each subscription, types first
    // Grows with OnState alone; internal states and notifications add to seen but not here.
    std::vector<int16_t> stateTypeIDs; // the host's identifier of each state's object type
    std::vector<OSType> codes;
    bool doubleClick = false;
    // Read at each double-click, not in Init, so a test may change it between two of them. Empty
    // means that the support declines the symbol.
    TXString toolName;                               // answered on a double-click when not empty
    std::function<void(const ObjectState&)> onState; // runs after the state was recorded
    std::function<void()> onNotification;            // runs after the notification was recorded
    std::function<void()> onInit;                    // runs at the end of Init
    int inits = 0;
    std::vector<std::string> seen; // "13 Duct-1", "DOCC 5", "symbol Sym"
};

// Everything here is static because the host reaches the module through plain function pointers
// that carry no object. One application at a time can therefore be recorded.
struct RecordingModule {
    // Fetched anew in each call of Main; Release needs it later, outside of Main.
    static inline VCOMCallbackTable* table = nullptr;
    // Index 0 goes with kFirstStatesIID, index 1 with kSecondStatesIID. The scripts outlive the
    // supports, which hold references to them.
    static inline Script scripts[2];
    static inline Standin::Application* app = nullptr;

    class Support : public IObjUpdateSupport {
    public:
        explicit Support(Script& script) : fScript(script) {}
        uint32_t AddRef() override { return ++fCount; }
        uint32_t Release() override {
            // A count already at 0 stays there instead of wrapping round to 4294967295. The result
            // is kept in a local because the members may be gone once the host has been notified.
            const uint32_t remaining = fCount > 0 ? --fCount : 0;
            if (remaining == 0)
                table->notifyDeleteInterface(table->host, this); // may delete this object
            return remaining;
        }
        // Subscribes in a fixed order, on which the indexes of answers depend. The lists are read
        // here alone, so filling them after Init has no effect.
        void Init(IObjUpdateSupportContext* context) override {
            ++fScript.inits;
            for (const TXString& type : fScript.types)
                fScript.answers.push_back(context->AcceptStateChanges(type));
            for (const TXString& type : fScript.internalTypes)
                fScript.answers.push_back(context->AcceptInternalStateChanges(type));
            for (const int16_t kind : fScript.objectTypes)
                fScript.answers.push_back(context->AcceptObjectTypeStateChanges(kind));
            for (const OSType code : fScript.codes)
                context->AcceptNotification(code);
            if (fScript.doubleClick)
                context->AcceptResourceBrowserDoubleClick();
            // Last, so that the hook runs with the subscriptions already made.
            if (fScript.onInit)
                fScript.onInit();
        }
        void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override {
            // Asked during the delivery and through the context, so that a test can compare the
            // identifier a support sees here with the one its subscription was answered.
            fScript.stateTypeIDs.push_back(context->GetObjectTypeID(state.object));
            // Label gives the object's name, or its kind when it has none, as in "13 kind 86". The
            // suffix shows a state that comes too late: a 14 sent after the removal would read "14
            // Void-1 (gone)" and fail the comparison.
            std::string seen = std::to_string(state.kind) + " " + Standin::Document::Label(state.object) +
                               (app->Doc().Contains(state.object) ? "" : " (gone)");
            // A parameter change adds its index and former value, as in: 3 Probe-1 parameter 1 was
            // "0".
            if (state.kind == kObjectState_ParameterChanged)
                seen += " parameter " + std::to_string(state.parameterIndex) + " was \"" +
                        state.previousValue.GetStdString() + "\"";
            // Recorded before the hook runs, because the hook may delete the object or set off
            // further events, whose lines have to come after this one.
            fScript.seen.push_back(seen);
            if (fScript.onState)
                fScript.onState(state);
        }
        void OnStateInternal(IObjUpdateSupportContext*, const ObjectState& state) override {
            fScript.seen.push_back("internal " + std::to_string(state.kind) + " " +
                                   Standin::Document::Label(state.object));
        }
        void OnNotification(IObjUpdateSupportContext* context) override {
            const OSType code = context->GetNotificationCode();
            // The highest byte of the code is its first letter: 0x444F4343 becomes "DOCC". The
            // final 0 ends the text.
            const char text[5] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code), 0};
            fScript.seen.push_back(std::string(text) + " " + std::to_string(context->GetNotificationData()));
            if (fScript.onNotification)
                fScript.onNotification();
        }
        bool OnResourceBrowserDoubleClickOnSymbol(IObjUpdateSupportContext* context,
                                                  TXString& toolName) override {
            fScript.seen.push_back("symbol " + Standin::Document::Label(context->GetDoubleClickedSymbol()));
            toolName = fScript.toolName;
            // False lets the host go on to the next support; true, with a tool name, ends the
            // search.
            return !toolName.IsEmpty();
        }

    private:
        Script& fScript;
        uint32_t fCount = 0;
    };

    static VCOMError Main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
        const int32_t version = 1;
        // Done first for every action, since registering uses the table at once and a support's
        // Release uses it later. The cast is needed because the request takes its argument as a
        // pointer to non-const data.
        block->request(block, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &table);
        if (action == kModuleAction_Register) {
            // Both go into the object-update group. The tests count on this order: the first
            // support hears each event before the second.
            table->registerInterface(table->host, kFirstStatesIID, &GROUPID_ObjUpdateSupport, moduleInfo,
                                     true);
            table->registerInterface(table->host, kSecondStatesIID, &GROUPID_ObjUpdateSupport, moduleInfo,
                                     true);
        } else if (action == kModuleAction_GetInterface &&
                   (iid == kFirstStatesIID || iid == kSecondStatesIID)) {
            // Each request makes a new support, bound to the script of its identifier and with its
            // count at 0.
            inOut = new Support(scripts[iid == kFirstStatesIID ? 0 : 1]);
        } else if (action == kModuleAction_ReleaseInterface &&
                   (iid == kFirstStatesIID || iid == kSecondStatesIID)) {
            // The module deletes what it made. Release does not delete; it only tells the host
            // that the count has reached 0. The cast leads from the general interface back to the
            // class that was created.
            delete dynamic_cast<Support*>(inOut);
            inOut = nullptr;
        }
        return kVCOMError_NoError;
    }
    static int32_t Version() { return 1; }
    static void Deinit() {}
};

// Sets up an application with the recording module and three plug-in object types. As a test's
// body runs after SetUp and before the first event, it can still replace the subscriptions made
// here.
class ObjectStates : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripts are static and would otherwise bring the lines, hooks and subscriptions of
        // the previous test along.
        for (Script& script : RecordingModule::scripts)
            script = Script{};
        RecordingModule::app = &app;
        // Registered ahead of the type module; the tests that send a request as a module take
        // their callback block from Registrations().front().
        app.Register(app.LoadLinked("recording", &RecordingModule::Main, &RecordingModule::Version,
                                    &RecordingModule::Deinit));
        using NamedTypesTesting::TextParameter;
        // The order of QV_Probe's parameters matters below: Flow, Kind and Note are fields 0 to 2
        // of the record, but parameters 1 to 3 in a state.
        NamedTypesTesting::NamedTypesModule::Load(app, {{"QV_DuctComponent", {}},
                                                        {"QV_Void", {}},
                                                        {"QV_Probe",
                                                         {{"Flow", "Flow", "0", "0", 3, {}},
                                                          {"Kind", "Kind", "Base", "Base", 4, {}},
                                                          TextParameter("Note")}}});
        // Both supports subscribe the duct and only the second the void, so a test can tell
        // delivery to all from delivery to subscribers.
        first().types = {"QV_DuctComponent"};
        second().types = {"QV_DuctComponent", "QV_Void"};
    }
    // Every test of the fixture also requires that shutting down returns an empty list, whatever
    // its supports did.
    void TearDown() override { EXPECT_THAT(app.Shutdown(), IsEmpty()); }

    static Script& first() { return RecordingModule::scripts[0]; }
    static Script& second() { return RecordingModule::scripts[1]; }

    // Goes through the SDK call, which sends the creation states before it returns. An object made
    // with Doc().CreateObject sends none until ObjectAdded is called for it.
    HostObject* Create(const char* universalName, const char* name) {
        HostObject* object = app.SDK().CreateCustomObject(universalName, {0, 0, 0}, 0);
        app.Doc().SetName(object, name);
        return object;
    }

    Standin::Application app;
};

TEST_F(ObjectStates, CreationSendsThirteenToEverySupportBeforeZero) {
    HostObject* duct = app.SDK().CreateCustomObject("QV_DuctComponent", {0, 0, 0}, 0);
    const std::string label = Standin::Document::Label(duct);
    // Ordered by state first and by support second: the second support has heard 13 before the
    // first one hears 0.
    EXPECT_THAT(app.ObjectUpdates().Deliveries(),
                ElementsAre(Standin::StateDelivery{kFirstStatesIID, label, 13},
                            Standin::StateDelivery{kSecondStatesIID, label, 13},
                            Standin::StateDelivery{kFirstStatesIID, label, 0},
                            Standin::StateDelivery{kSecondStatesIID, label, 0}));
}

TEST_F(ObjectStates, EachRouteSendsItsStatesOnlyToSubscribers) {
    HostObject* duct = Create("QV_DuctComponent", "Duct-1");
    HostObject* opening = Create("QV_Void", "Void-1");
    app.SDK().MoveObject(duct, {10, 0, 0});
    // A duplicate is announced like a new object, with 13 and 0; its original gets no state.
    HostObject* copy = app.SDK().DuplicateObject(opening);
    app.Doc().SetName(copy, "Void-2");
    app.SDK().DeleteObject(opening);
    app.SDK().DeleteObject(app.SDK().CreateGroup()); // not a plug-in object: nobody hears of it

    // The names are set after creation, so the creation states name the objects by kind.
    EXPECT_THAT(first().seen, ElementsAre("13 kind 86", "0 kind 86", "1 Duct-1"));
    // In order: the duct made, the void made, the duct moved, the void copied and the original
    // void deleted. The 14 still shows the name without "(gone)", so it came before the removal.
    EXPECT_THAT(second().seen, ElementsAre("13 kind 86", "0 kind 86", "13 kind 86", "0 kind 86", "1 Duct-1",
                                           "13 kind 86", "0 kind 86", "14 Void-1"));
    // One Init each, however many events have followed.
    EXPECT_EQ(first().inits, 1);
    EXPECT_EQ(second().inits, 1);
}

// A state of any kind the host sends goes to the subscribers of the type's states; an internal state to
// the subscribers of its internal states only, and not to the object's own sink.
TEST_F(ObjectStates, StatesOfAnyKindAndInternalStatesReachTheirSubscribers) {
    first().internalTypes = {"QV_DuctComponent"};
    HostObject* duct = Create("QV_DuctComponent", "Duct-1");
    first().seen.clear();
    second().seen.clear();
    app.ObjectUpdates().SendState(duct, 15);
    app.ObjectUpdates().SendInternalState(duct, 15);
    // The second support subscribes the void's states but not its internal ones, so it hears of
    // the creation and nothing after it. The first subscribes neither.
    app.ObjectUpdates().SendInternalState(Create("QV_Void", "Void-1"), 2);
    app.ObjectUpdates().SendInternalState(nullptr, 15);
    EXPECT_THAT(first().seen, ElementsAre("15 Duct-1", "internal 15 Duct-1"));
    EXPECT_THAT(second().seen, ElementsAre("15 Duct-1", "13 kind 86", "0 kind 86"));
}

TEST_F(ObjectStates, AnObjectDeletedByASupportGetsNoFurtherStates) {
    // Deletes the object at the first state it gets, while the second support is still waiting for
    // that same state.
    first().onState = [this](const ObjectState& state) {
        if (state.kind == kObjectState_AddedToDrawing)
            app.SDK().DeleteObject(state.object);
    };
    // The object is gone by the time the call returns, so the caller gets null and not a dangling
    // handle.
    EXPECT_EQ(app.SDK().CreateCustomObject("QV_DuctComponent", {0, 0, 0}, 0), nullptr);
    // The deletion's own 14 is dropped: the object's states are being delivered.
    EXPECT_THAT(first().seen, ElementsAre("13 kind 86"));
    // Not even the 13 reaches the second support, as the host checks the object again before it
    // goes on.
    EXPECT_THAT(second().seen, IsEmpty());
    EXPECT_TRUE(app.Doc().Traverse(TraversalOptions::Everything).empty());
}

TEST_F(ObjectStates, AStateForAnObjectThatIsGoneReachesNobody) {
    HostObject* duct = Create("QV_DuctComponent", "Duct-1");
    app.Doc().Delete(duct);
    first().seen.clear();
    // The handle is stale by now. The host has to find that the drawing no longer holds the object
    // before it tells anyone; a null handle is passed over in the same way.
    app.ObjectUpdates().ObjectChanged(duct);
    app.ObjectUpdates().ObjectDeleting(nullptr);
    EXPECT_THAT(first().seen, IsEmpty());
}

// A user's change of parameters: one state 3 per parameter whose value changed, with its index from 1 and
// its former value; the object's own sink hears of it first.
TEST_F(ObjectStates, AUsersParameterChangeSendsThreeForEachChangedParameter) {
    first().types = {"QV_Probe"};
    HostObject* probe = Create("QV_Probe", "Probe-1");
    HostObject* record = Standin::Document::ParametricRecord(probe);
    first().seen.clear();

    // The former values have to be taken before the fields are written: ParametersChanged compares
    // them with the present ones to find what changed.
    const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(probe);
    EXPECT_THAT(before, ElementsAre("0", "Base", ""));
    Standin::Document::SetFieldValue(record, 0, "2.5");
    Standin::Document::SetFieldValue(record, 1, "Base"); // written, but the same value
    Standin::Document::SetFieldValue(record, 2, "moved");
    // Writing the fields sent nothing; this call does. Field 0 went from "0" to "2.5" and field 2
    // from "" to "moved", which gives the indexes 1 and 3. Field 1 still reads "Base" and is left
    // out.
    app.ObjectUpdates().ParametersChanged(probe, before);
    EXPECT_THAT(first().seen,
                ElementsAre("3 Probe-1 parameter 1 was \"0\"", "3 Probe-1 parameter 3 was \"\""));

    first().seen.clear();
    // The pane takes the former value by itself; the test no longer passes one. Row 2 is Kind, so
    // the second entry of "Top" finds "Top" already there and sends nothing.
    ASSERT_TRUE(app.ObjectInfo().Show(probe));
    ASSERT_TRUE(app.ObjectInfo().TypeText(2, "Top")); // the host's own pane: a row per parameter, ids from 1
    ASSERT_TRUE(app.ObjectInfo().TypeText(2, "Top")); // the same value again changes nothing
    EXPECT_THAT(first().seen, ElementsAre("3 Probe-1 parameter 2 was \"Base\""));
    app.ObjectInfo().Hide();

    // Nothing for an object that is not a plug-in object.
    EXPECT_THAT(Standin::UpdateSupports::ParameterValues(app.SDK().CreateGroup()), IsEmpty());
}

TEST_F(ObjectStates, NotificationsReachTheSubscribersWithTheirData) {
    first().codes = {MakeOSType("DOCC")};
    second().codes = {MakeOSType("DOCC"), MakeOSType("QVRN")};
    app.ObjectUpdates().SendNotification(MakeOSType("DOCC"), 5);
    // Nobody subscribed this code, so it must leave no line in either script.
    app.ObjectUpdates().SendNotification(MakeOSType("AppA"), 0);

    // A module's own notification (request 5573) goes out the same way.
    const SNotification reset{MakeOSType("QVRN"), -2};
    CallBackBlock& block = app.Registrations().front().module->callbackBlock;
    // Sent through the module's own callback block, the way a module outside the host would do it.
    // The negative value shows that the sign of the data is kept.
    EXPECT_EQ(block.request(&block, kHostRequest_Notify, const_cast<SNotification*>(&reset), nullptr),
              kVCOMError_NoError);

    EXPECT_THAT(first().seen, ElementsAre("DOCC 5"));
    EXPECT_THAT(second().seen, ElementsAre("DOCC 5", "QVRN -2"));
}

// A module sends from inside a state event; the subscribers hear it, with the whole 64-bit value, before
// the request returns, and the state then goes on to the later supports.
TEST_F(ObjectStates, AModulesNotificationFromAStateEventIsDeliveredBeforeTheRequestReturns) {
    second().codes = {MakeOSType("QVRN")};
    // 2 to the power of 40 plus 7 is 1099511627783. Cut to 32 bits it would arrive as 7.
    const int64_t beyond32Bits = (int64_t(1) << 40) + 7;
    std::vector<std::string> heardBeforeReturn;
    first().onState = [&](const ObjectState& state) {
        // Sends at state 0 alone, so there is exactly one notification; the 13 before it passes
        // without one.
        if (state.kind != kObjectState_Created)
            return;
        SNotification reset{MakeOSType("QVRN"), beyond32Bits};
        CallBackBlock& block = app.Registrations().front().module->callbackBlock;
        EXPECT_EQ(block.request(&block, kHostRequest_Notify, &reset, nullptr), kVCOMError_NoError);
        // Copied as soon as the request is back. At this point the second support has the
        // notification but not yet the 0, which it gets only after this hook returns.
        heardBeforeReturn = second().seen;
    };
    Create("QV_DuctComponent", "Duct-1");
    EXPECT_THAT(heardBeforeReturn, ElementsAre("13 kind 86", "QVRN 1099511627783"));
    EXPECT_THAT(second().seen, ElementsAre("13 kind 86", "QVRN 1099511627783", "0 kind 86"));
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].data, beyond32Bits);
}

TEST_F(ObjectStates, ANotificationSentDuringAnotherKeepsTheOuterCodeForLaterSupports) {
    first().codes = {MakeOSType("PObj"), MakeOSType("QVRN")};
    second().codes = {MakeOSType("PObj")};
    first().onNotification = [this] {
        // The inner notification comes back to this same hook, with two lines recorded by then.
        // Without the check it would send again and again without end.
        if (first().seen.size() == 1)
            app.ObjectUpdates().SendNotification(MakeOSType("QVRN"), 1);
    };
    app.ObjectUpdates().SendNotification(MakeOSType("PObj"), 0);
    EXPECT_THAT(first().seen, ElementsAre("PObj 0", "QVRN 1"));
    // The second support reads the code from the context after the inner notification is over. Had
    // that one replaced the outer code, the line here would start with QVRN.
    EXPECT_THAT(second().seen, ElementsAre("PObj 0"));
}

TEST_F(ObjectStates, ADoubleClickActivatesTheToolOfTheFirstSupportThatTakesTheSymbol) {
    // Both supports are asked, but the first has no tool name yet and declines, so the symbol goes
    // on to the second.
    first().doubleClick = true;
    second().doubleClick = true;
    second().toolName = "qf_Second Tool";
    HostObject* symbol = app.Doc().CreateSymbolDefinition("Pump");
    EXPECT_EQ(app.ObjectUpdates().DoubleClickSymbol(symbol), "qf_Second Tool");
    EXPECT_THAT(first().seen, ElementsAre("symbol Pump"));

    first().toolName = "qf_First Tool";
    EXPECT_EQ(app.ObjectUpdates().DoubleClickSymbol(symbol), "qf_First Tool");
    // Still one line, from the first double-click: once the first support takes the symbol, the
    // second is not asked again.
    EXPECT_THAT(second().seen, ElementsAre("symbol Pump"));
    EXPECT_THAT(app.ObjectUpdates().ActivatedTools(), ElementsAre("qf_Second Tool", "qf_First Tool"));
}

TEST_F(ObjectStates, ADoubleClickThatNoSupportTakesActivatesNothing) {
    first().doubleClick = true;
    // The support is asked and declines by leaving the tool name empty; the host then answers with
    // an empty name and records no tool.
    EXPECT_TRUE(app.ObjectUpdates().DoubleClickSymbol(app.Doc().CreateSymbolDefinition("Pump")).IsEmpty());
    EXPECT_THAT(app.ObjectUpdates().ActivatedTools(), IsEmpty());
}

TEST_F(ObjectStates, TypeIdentifiersAreStablePerUniversalName) {
    const int16_t duct = app.ObjectUpdates().TypeID("QV_DuctComponent");
    EXPECT_EQ(app.ObjectUpdates().TypeID("QV_DuctComponent"), duct);
    EXPECT_NE(app.ObjectUpdates().TypeID("QV_Void"), duct);
    EXPECT_EQ(app.ObjectUpdates().TypeIDOf(app.SDK().CreateCustomObject("QV_DuctComponent", {}, 0)), duct);
    EXPECT_EQ(app.ObjectUpdates().TypeIDOf(app.SDK().CreateGroup()), -1);
}

// A name that no module defines as a plug-in object type, nor the host: nothing subscribed, -1 answered, for
// the states and the internal states alike; the known type next to it is subscribed.
TEST_F(ObjectStates, AnUnknownTypeNameIsAnsweredMinusOneAndSubscribesNothing) {
    app.Doc().DefineParametricType({"QV_Stray", "Stray", {}}); // in the drawing, but no module defines it
    first().types = {"QV_Unknown", "QV_Stray", "QV_DuctComponent"};
    first().internalTypes = {"QV_Unknown"};
    second().types = {};
    HostObject* stray = Create("QV_Stray", "Stray-1");
    Create("QV_DuctComponent", "Duct-1");
    // Sent for a type whose subscription was refused, so it must leave no line.
    app.ObjectUpdates().SendInternalState(stray, 15);

    ASSERT_EQ(first().answers.size(), 4u);
    EXPECT_EQ(first().answers[0], -1);
    EXPECT_EQ(first().answers[1], -1);
    // The refused names before it do not stop the subscription of the known type, whose answer is
    // a positive identifier.
    EXPECT_GT(first().answers[2], 0);
    EXPECT_EQ(first().answers[3], -1);
    EXPECT_THAT(first().seen, ElementsAre("13 kind 86", "0 kind 86"));
    EXPECT_THAT(first().stateTypeIDs, ElementsAre(first().answers[2], first().answers[2]));
    EXPECT_EQ(app.ObjectUpdates().TypeIDOf(stray), -1);
}

// Host objects subscribed by their kind's number: a new wall, made as a step makes it or duplicated by a
// module, sends 13, then 0; the support reads the identifier it was answered. The host's slab, a plug-in
// object type of its own, and a group reach nobody that did not subscribe them.
TEST_F(ObjectStates, AWallSubscriptionByNumberHearsOfNewWallsOnly) {
    first().types = {};
    first().objectTypes = {ObjectKinds::Wall};
    second().types = {};
    second().objectTypes = {ObjectKinds::Parametric, 7777};
    // Making the wall in the document sends nothing yet. It gets its name and points first and is
    // announced by ObjectAdded, so its states already read "W1".
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    app.Doc().SetName(wall, "W1");
    wall->points = {{0, 0, 0}, {1000, 0, 0}};
    app.ObjectUpdates().ObjectAdded(wall);
    // The SDK call announces the copy by itself. The copy does not take the name over, which is
    // why its two states read "kind 68".
    HostObject* copy = app.SDK().DuplicateObject(wall);
    app.SDK().CreateCustomObject(Standin::SlabObject::kUniversalName, {0, 0, 0}, 0);
    app.ObjectUpdates().ObjectAdded(app.SDK().CreateGroup());

    ASSERT_THAT(first().answers, ElementsAre(::testing::Gt(0)));
    const int16_t wallType = first().answers[0];
    EXPECT_THAT(first().seen, ElementsAre("13 W1", "0 W1", "13 kind 68", "0 kind 68"));
    // Two states for the wall and two for its copy, all with the identifier from the subscription;
    // the document queries below must give the same one.
    EXPECT_THAT(first().stateTypeIDs, ElementsAre(wallType, wallType, wallType, wallType));
    EXPECT_EQ(app.ObjectUpdates().TypeIDOf(copy), wallType);
    EXPECT_EQ(app.ObjectUpdates().KindTypeID(ObjectKinds::Wall), wallType);
    EXPECT_THAT(second().answers, ElementsAre(-1, -1)) << "plug-in objects go by name; 7777 is no kind";
    EXPECT_THAT(second().seen, IsEmpty());
}

// The host's slab is subscribed by its universal name, as any plug-in object type.
TEST_F(ObjectStates, TheHostsOwnPlugInTypesAreSubscribedByName) {
    first().types = {Standin::SlabObject::kUniversalName};
    second().types = {};
    // A subscription by kind in the same run, to show that the slab's states do not reach it.
    second().objectTypes = {ObjectKinds::Wall};
    HostObject* slab = app.SDK().CreateCustomObject(Standin::SlabObject::kUniversalName, {0, 0, 0}, 0);
    ASSERT_NE(slab, nullptr);
    EXPECT_THAT(first().seen, ElementsAre("13 kind 86", "0 kind 86"));
    EXPECT_THAT(first().stateTypeIDs, ElementsAre(first().answers[0], first().answers[0]));
    EXPECT_THAT(second().seen, IsEmpty());
}

// The host initialises the supports once, at the first event: a drawing opened before it (as vzhost opens
// the drawing of --open before the document's first notification) is the one their Init reads.
TEST_F(ObjectStates, SupportsAreInitialisedOnceWithTheDrawingOpenedBeforeTheFirstEvent) {
    const std::string file = testing::TempDir() + "object-states-opened.json";
    {
        // A document of its own writes the file and is gone before the application opens it. The
        // record format serves as the mark by which Init can recognise the drawing.
        Standin::Document saved;
        ASSERT_NE(saved.CreateRecordFormat("Asset"), nullptr);
        saved.SaveFile(file);
    }
    bool formatSeen = false;
    // Looks for the format at the moment of Init. It is found only if the drawing was loaded
    // before the supports were initialised.
    first().onInit = [&] { formatSeen = app.SDK().GetNamedObject("Asset") != nullptr; };
    app.Doc().LoadFile(file);
    // The first event, and with it the moment of Init. The object created next is the second event
    // and must not bring another Init.
    app.ObjectUpdates().SendNotification(MakeOSType("DOCC"), 0);
    Create("QV_DuctComponent", "Duct-1");
    std::remove(file.c_str());

    EXPECT_TRUE(formatSeen);
    EXPECT_EQ(first().inits, 1);
    EXPECT_EQ(second().inits, 1);
}

// The supports of a module registered after the first state are made at the next one, which they hear.
TEST(ObjectStatesOfALateModule, ASupportRegisteredAfterTheFirstStateHearsTheStatesAfterIt) {
    // This test works without the fixture, so it has to clear the static scripts itself, and it
    // checks the shutdown at its end.
    for (Script& script : RecordingModule::scripts)
        script = Script{};
    RecordingModule::scripts[0].types = {"QV_DuctComponent"};
    Standin::Application app;
    RecordingModule::app = &app;
    NamedTypesTesting::NamedTypesModule::Load(app, {{"QV_DuctComponent", {}}});
    // Sends its states while the recording module is not registered yet. They are not delivered
    // later: the lines below belong to the second duct alone.
    app.SDK().CreateCustomObject("QV_DuctComponent", {0, 0, 0}, 0);
    app.Register(app.LoadLinked("recording", &RecordingModule::Main, &RecordingModule::Version,
                                &RecordingModule::Deinit));
    HostObject* duct = app.SDK().CreateCustomObject("QV_DuctComponent", {0, 0, 0}, 0);
    app.Doc().SetName(duct, "Duct-2");
    app.SDK().MoveObject(duct, {10, 0, 0});

    EXPECT_THAT(RecordingModule::scripts[0].seen, ElementsAre("13 kind 86", "0 kind 86", "1 Duct-2"));
    EXPECT_EQ(RecordingModule::scripts[0].inits, 1);
    // The second support subscribes nothing here but is made and initialised all the same.
    EXPECT_EQ(RecordingModule::scripts[1].inits, 1);
    EXPECT_THAT(app.Shutdown(), IsEmpty());
}

// A support keeping a companion in step, as a module follows an object with its label: on a move it moves
// the object named after it by the state's offset, on state 14 it deletes it, each into the open event.
class HostEdits : public ObjectStates {
protected:
    void SetUp() override {
        // The base comes first, as it clears the scripts and would wipe out the hook and codes set
        // below. Both have to be in place before the first Create, which leads to Init.
        ObjectStates::SetUp();
        first().onState = [this](const ObjectState& state) {
            // Found by name alone: "Duct-1" leads to "Duct-1LABEL". An object without such a
            // partner gives null, and nothing is edited for it.
            HostObject* companion = app.Doc().Find(state.object->name + "LABEL");
            if (state.kind == kObjectState_Changed) {
                // Noted whether or not there is a companion, so that the tests can check the
                // offsets of the state itself.
                offsets.push_back(state.position.offset);
                if (companion) {
                    // The first record has to hold the companion's old place and the last its new
                    // one, so the move stands between them. No event is opened here: the records
                    // join the one the host has open.
                    app.SDK().AddBeforeSwapObject(companion);
                    app.SDK().MoveObject(companion, state.position.offset);
                    app.SDK().AddAfterSwapObject(companion);
                }
            } else if (state.kind == kObjectState_BeforeDelete && companion) {
                // State 14 comes while the owner is still in the drawing, so its name can still be
                // read to find the companion.
                app.SDK().DeleteObject(companion);
            }
        };
        // The start and end codes of deletions, moves and resets. They put marks around the states
        // in seen, so a test can check that each state falls inside its step.
        first().codes = {VazavaZerev::Extension::kNotification_DeletionStarted,
                         VazavaZerev::Extension::kNotification_DeletionEnded,
                         VazavaZerev::Extension::kNotification_MoveStarted,
                         VazavaZerev::Extension::kNotification_MoveEnded,
                         VazavaZerev::Extension::kNotification_ResetStarted,
                         VazavaZerev::Extension::kNotification_ResetEnded};
        duct = Create("QV_DuctComponent", "Duct-1");
        label = app.Doc().CreateObject(ObjectKinds::Locus2D);
        app.Doc().SetName(label, "Duct-1LABEL");
        label->points = {{0, 0, 0}};
        // Drops the lines of the duct's creation, so that the tests start from an empty list.
        first().seen.clear();
    }

    // Lists the names in the order of recording. An object recorded both before and after its
    // change appears twice.
    std::vector<std::string> Recorded(const Standin::UndoEvent& event) {
        std::vector<std::string> names;
        for (const Standin::UndoRecord& record : event.records)
            names.push_back(record.objectName.GetStdString());
        return names;
    }

    HostObject* duct = nullptr;
    HostObject* label = nullptr;
    std::vector<WorldPt3> offsets;
};

TEST_F(HostEdits, MovingObjectsTellsEachItsOffsetInOneEvent) {
    HostObject* opening = Create("QV_Void", "Void-1");
    Standin::MoveObjects(app, {duct, opening}, {100, 50, 0}, "Move");

    // The void moves too, but the first support does not subscribe its type, so one state stands
    // between the two notifications.
    EXPECT_THAT(first().seen, ElementsAre("MovS 0", "1 Duct-1", "MovE 0"));
    EXPECT_THAT(offsets, ElementsAre(WorldPt3{100, 50, 0}));
    EXPECT_EQ(duct->matrix.offset, (WorldPt3{100, 50, 0}));
    EXPECT_EQ(opening->matrix.offset, (WorldPt3{100, 50, 0}));
    const WorldRect companion = app.Doc().Bounds(label);
    // The label's point was at the origin, so after the move its bounds begin at the offset
    // itself, 100 and 50.
    EXPECT_EQ(companion.left, 100) << "moved along";
    EXPECT_EQ(companion.bottom, 50);
    ASSERT_EQ(app.Doc().Journal().Events().size(), 1u);
    const Standin::UndoEvent& event = app.Doc().Journal().Events().back();
    EXPECT_EQ(event.name, "Move");
    // The duct is recorded and moved, and its state makes the support record the label before and
    // after moving it. Then the void is recorded and moved. The closing records of the duct and
    // the void come last, together.
    EXPECT_THAT(Recorded(event),
                ElementsAre("Duct-1", "Duct-1LABEL", "Duct-1LABEL", "Void-1", "Duct-1", "Void-1"));
}

// The offset of a plain move, vertical ones too; a turn moves by no offset.
TEST_F(HostEdits, OnlyAPlainMoveCarriesAnOffset) {
    app.SDK().MoveObject(duct, {0, 0, 300});
    // The matrix of this turn also shifts by 500, yet the state's offset stays at its default.
    app.SDK().TransformObject(duct, Standin::Document::PlacementMatrix({500, 0, 0}, 90));
    EXPECT_THAT(offsets, ElementsAre(WorldPt3{0, 0, 300}, WorldPt3{}));
}

// A turn about a centre and a mirror across an axis place the object as they place each point of it: the
// expectation is the image of its origin and of its plan axes, worked out from the edit's geometry.
TEST_F(HostEdits, TurningAndMirroringPlaceTheObjectAsTheyPlaceItsPoints) {
    constexpr double kDegree = std::numbers::pi / 180;
    struct Case {
        const char* name;
        std::function<void(HostObject*)> edit;
        std::function<WorldPt(WorldPt)> image; // where the edit takes a point of the plan
        bool mirrors;
    };
    const auto turnAbout = [&](double degrees, WorldPt c) {
        // Captures the angle and centre by value, as the function outlives this call. A positive
        // angle turns from x towards y: 90 degrees about (100, 0) takes (200, 0) to (100, 100).
        return [=](WorldPt p) {
            const double a = degrees * kDegree;
            return WorldPt{c.x + (p.x - c.x) * std::cos(a) - (p.y - c.y) * std::sin(a),
                           c.y + (p.x - c.x) * std::sin(a) + (p.y - c.y) * std::cos(a)};
        };
    };
    // Across the line through a and b: p less twice its distance along the unit normal.
    const auto mirrorAcross = [](WorldPt a, WorldPt b) {
        // For the line x = 100, with a = (100, 0) and b = (100, 50), the normal is (-1, 0). The
        // point (400, 250) has the distance -300 and goes to 400 - 600 = -200 in x, while y stays
        // 250.
        return [=](WorldPt p) {
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            const WorldPt normal{-(b.y - a.y) / length, (b.x - a.x) / length};
            const double distance = (p.x - a.x) * normal.x + (p.y - a.y) * normal.y;
            return WorldPt{p.x - 2 * distance * normal.x, p.y - 2 * distance * normal.y};
        };
    };
    const std::vector<Case> cases{
        {"turned 30 about (100, 0)",
         [&](HostObject* o) {
             Standin::RotateObjects(app, {o}, 30, {100, 0}, "Rotate");
         },
         turnAbout(30, {100, 0}), false},
        {"mirrored across x = 100",
         [&](HostObject* o) {
             Standin::MirrorObjects(app, {o}, {100, 0}, {100, 50}, "Mirror");
         },
         mirrorAcross({100, 0}, {100, 50}), true},
        {"mirrored across the diagonal through (0, 100)",
         [&](HostObject* o) {
             Standin::MirrorObjects(app, {o}, {0, 100}, {300, 400}, "Mirror");
         },
         mirrorAcross({0, 100}, {300, 400}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same place, off the origin and already turned by 20 degrees.
        // An edit that handled only the origin or only the axes would miss the expected points.
        app.SDK().SetEntityMatrix(duct, Standin::Document::PlacementMatrix({400, 250, 0}, 20));
        const TransformMatrix before = duct->matrix;
        // Applies a matrix to a point of the object's own plan: row 0 is where its x axis goes,
        // row 1 its y axis, and the offset is added.
        const auto placed = [](const TransformMatrix& m, WorldPt p) {
            return WorldPt{m.offset.x + p.x * m.v[0][0] + p.y * m.v[1][0],
                           m.offset.y + p.x * m.v[0][1] + p.y * m.v[1][1]};
        };
        // Cleared after the object was placed, so that only the lines and the undo event of the
        // edit count.
        first().seen.clear();
        const size_t events = app.Doc().Journal().Events().size();
        c.edit(duct);

        // The origin and one point on each axis settle the whole placement in the plan. At a
        // distance of 1000 even a small error of the angle shows.
        for (const WorldPt local : {WorldPt{0, 0}, WorldPt{1000, 0}, WorldPt{0, 1000}}) {
            const WorldPt expected = c.image(placed(before, local));
            const WorldPt got = placed(duct->matrix, local);
            EXPECT_NEAR(got.x, expected.x, 1e-9) << local.x << ", " << local.y;
            EXPECT_NEAR(got.y, expected.y, 1e-9) << local.x << ", " << local.y;
        }
        // The determinant of the plan part is negative when the axes have changed their sense.
        // That tells a mirrored object from a turned one, whatever its angle.
        const double determinant =
            duct->matrix.v[0][0] * duct->matrix.v[1][1] - duct->matrix.v[0][1] * duct->matrix.v[1][0];
        EXPECT_EQ(determinant < 0, c.mirrors);
        EXPECT_THAT(first().seen, ElementsAre("MovS 0", "1 Duct-1", "2 Duct-1", "MovE 0"));
        EXPECT_EQ(app.Doc().Journal().Events().size(), events + 1);
        EXPECT_EQ(app.Doc().UndoLastEvent(), TXString(c.mirrors ? "Mirror" : "Rotate"));
        // Compared exactly, without a tolerance: undo puts the former matrix back and does not
        // calculate the edit backwards.
        EXPECT_EQ(duct->matrix, before) << "undone";
    }
}

TEST_F(HostEdits, DeletingObjectsSendsFourteenFirstAndOneEventUndoesAll) {
    HostObject* second = Create("QV_DuctComponent", "Duct-2");
    first().seen.clear();
    std::vector<bool> eventOpen;
    // Runs for the start and the end notification, so two values are expected; the undo event has
    // to be open at both.
    first().onNotification = [&] { eventOpen.push_back(app.Doc().Journal().IsOpen()); };
    Standin::DeleteObjects(app, {duct, second}, "Delete");

    EXPECT_THAT(first().seen, ElementsAre("DelS 0", "14 Duct-1", "14 Duct-2", "DelE 0"))
        << "each sent while it was still in the drawing, between the notifications";
    EXPECT_THAT(eventOpen, ElementsAre(true, true));
    EXPECT_EQ(app.Doc().Find("Duct-1"), nullptr);
    EXPECT_EQ(app.Doc().Find("Duct-1LABEL"), nullptr);
    ASSERT_EQ(app.Doc().Journal().Events().size(), 1u);
    // The label comes first, because the support deletes it on state 14, before the duct itself is
    // removed. Duct-2 has no companion and adds a single record.
    EXPECT_THAT(Recorded(app.Doc().Journal().Events().back()),
                ElementsAre("Duct-1LABEL", "Duct-1", "Duct-2"));

    EXPECT_EQ(app.Doc().UndoLastEvent(), TXString("Delete"));
    // The same objects come back, not new ones like them, so handles taken before the deletion are
    // valid again.
    EXPECT_EQ(app.Doc().Find("Duct-1"), duct);
    EXPECT_EQ(app.Doc().Find("Duct-1LABEL"), label);
}

// A paste tells each copy 13 and 0 once every copy is in the drawing, inside one reset step, resets them and
// selects them alone; its one event undone gives back the drawing and the selection as they were.
TEST_F(HostEdits, PastingTellsTheCopiesInOneResetStepAndItsUndoGivesBackTheDrawing) {
    // Gives the drawing a selection before the paste. The paste replaces it, and the undo has to
    // bring it back.
    app.Doc().SetSelected(label, true);
    HostObject* opening = Create("QV_Void", "Void-1");
    // Taken after the void was made and the label selected, so it describes the drawing directly
    // before the paste.
    const nlohmann::json before = UndoCompared(app.Doc());
    const size_t events = app.Doc().Journal().Events().size();
    const int32_t regenerations = duct->regenerations;

    const Standin::Pasted pasted = Standin::PasteObjects(app, {duct, opening}, {0, 1000, 0}, "Paste");

    ASSERT_EQ(pasted.copies.size(), 2u);
    EXPECT_EQ(pasted.outside, nullptr);
    // The codes at both ends are those of a reset, not of a move, although the copies lie 1000
    // away from their originals.
    EXPECT_THAT(first().seen, ElementsAre("RstS 0", "13 kind 86", "0 kind 86", "RstE 0"))
        << "the duct's copy told once both copies were in, no move sent";
    EXPECT_EQ(pasted.copies[0]->matrix.offset, (WorldPt3{0, 1000, 0}));
    EXPECT_EQ(pasted.copies[0]->universalName, "QV_DuctComponent");
    // Reset exactly once, although the copy was also created and placed in the same step.
    EXPECT_EQ(pasted.copies[0]->regenerations, 1);
    EXPECT_EQ(duct->regenerations, regenerations) << "the object copied is left alone";
    EXPECT_TRUE(pasted.copies[0]->name.IsEmpty());
    for (HostObject* copy : pasted.copies) {
        EXPECT_EQ(copy->container, app.Doc().ActiveLayer());
        EXPECT_TRUE(copy->selected);
    }
    EXPECT_FALSE(label->selected);
    ASSERT_EQ(app.Doc().Journal().Events().size(), events + 1);
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Paste");

    EXPECT_EQ(app.Doc().UndoLastEvent(), TXString("Paste"));
    EXPECT_EQ(UndoCompared(app.Doc()), before);
    EXPECT_TRUE(label->selected) << "the selection back";
    EXPECT_EQ(app.Doc().Traverse(TraversalOptions::AllSelected).size(), 1u);
}

TEST_F(HostEdits, APastePastTheDrawingsLimitsIsRefusedWithNothingChanged) {
    const nlohmann::json before = UndoCompared(app.Doc());
    const size_t events = app.Doc().Journal().Events().size();
    // Twice the largest legal coordinate puts the copy out of bounds wherever a legal original
    // lies on the positive side; the duct is at 0.
    const Standin::Pasted pasted =
        Standin::PasteObjects(app, {duct}, {2 * kMaxLegalWorldCoord, 0, 0}, "Paste");
    // Names the original whose copy would not fit. The list of lines is empty too, so the refusal
    // comes before the first notification is sent.
    EXPECT_EQ(pasted.outside, duct);
    EXPECT_THAT(pasted.copies, IsEmpty());
    EXPECT_THAT(first().seen, IsEmpty());
    EXPECT_EQ(app.Doc().Journal().Events().size(), events);
    EXPECT_EQ(UndoCompared(app.Doc()), before);
}

// Host queries that the supports rely on.
using DocumentQueries = ObjectStates;

TEST_F(DocumentQueries, ObjectsAtAnyDepthOfAViewportGroupLieInItForItsKindOnly) {
    HostObject* viewport = app.Doc().CreateObject(ObjectKinds::Viewport);
    // Asking the document makes the group if the viewport has none. The line below lies two levels
    // down: in a group inside this one.
    HostObject* annotations = app.Doc().ViewportGroup(viewport, Standin::kViewportGroupKind_Annotations);
    HostObject* inner = app.Doc().CreateObject(ObjectKinds::Group, annotations);
    HostObject* deep = app.Doc().CreateObject(ObjectKinds::Line, inner);
    HostObject* outside = app.Doc().CreateObject(ObjectKinds::Line);
    EXPECT_TRUE(app.SDK().IsInViewportGroup(deep, 1));
    EXPECT_TRUE(app.SDK().IsInViewportGroup(inner, 1));
    EXPECT_FALSE(app.SDK().IsInViewportGroup(deep, 4)) << "another kind";
    EXPECT_FALSE(app.SDK().IsInViewportGroup(deep, 0)) << "no kind";
    // The viewport group does not count as lying in itself, and neither does the viewport that
    // holds it.
    EXPECT_FALSE(app.SDK().IsInViewportGroup(annotations, 1));
    EXPECT_FALSE(app.SDK().IsInViewportGroup(viewport, 1));
    EXPECT_FALSE(app.SDK().IsInViewportGroup(outside, 1));
    EXPECT_FALSE(app.SDK().IsInViewportGroup(nullptr, 1));
}

TEST_F(DocumentQueries, AViewportKeepsOneGroupOfEachKindAndNoOtherObject) {
    HostObject* viewport = app.Doc().CreateObject(ObjectKinds::Viewport);
    // The SDK query only looks up, while the document's ViewportGroup makes a missing group. The
    // order matters: after the next line this query would find one.
    EXPECT_EQ(app.SDK().GetViewportGroup(viewport, 4), nullptr) << "none made yet";
    HostObject* shown = app.Doc().ViewportGroup(viewport, 4);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(app.Doc().ViewportGroup(viewport, 4), shown) << "found, not made again";
    EXPECT_EQ(app.SDK().GetViewportGroup(viewport, 4), shown);
    // Making the group of kind 4 has not made any of another kind.
    EXPECT_EQ(app.SDK().GetViewportGroup(viewport, 1), nullptr);
    EXPECT_EQ(app.Doc().ViewportGroup(viewport, 5), nullptr) << "a kind out of range";
    EXPECT_EQ(app.Doc().ViewportGroup(shown, 1), nullptr) << "no viewport";
    EXPECT_EQ(app.SDK().GetViewportGroup(shown, 4), nullptr) << "no viewport";
    EXPECT_EQ(app.Doc().CreateObject(ObjectKinds::Line, viewport), nullptr) << "no object of its own";
    EXPECT_NE(app.Doc().CreateObject(ObjectKinds::Line, shown), nullptr);
    EXPECT_FALSE(app.Doc().SetObjectVariable(viewport, Standin::kObjectVariable_ViewportGroup,
                                             TVariableBlock(int16_t{1})))
        << "only a group has a viewport group kind";
}

TEST_F(DocumentQueries, TheActiveDocumentsFileIdentifierIsSetOnlyWithAFile) {
    auto fileIsSet = [this] {
        // The call succeeds with or without a file. The difference lies in the identifier it hands
        // out, whose GetFullPath fails until the document has a file.
        VazavaZerev::Filing::IFileIdentifier* file = nullptr;
        bool readOnly = true;
        EXPECT_TRUE(app.SDK().GetActiveDocument(&file, readOnly));
        TXString path;
        const bool set = file->GetFullPath(path) == kVCOMError_NoError;
        // The caller has to release the identifier, and does so after its last use; the answer is
        // already in a local.
        file->Release();
        return set;
    };
    EXPECT_FALSE(fileIsSet());
    app.Doc().SetDocumentFile("/projects/Office.vwx");
    EXPECT_TRUE(fileIsSet());
}

TEST_F(DocumentQueries, ExtendedPropertiesAreRecordedWithProgramVariable590) {
    IVWUnknown* found = nullptr;
    ASSERT_EQ(app.QueryInterface(IID_ExtendedProps, &found), kVCOMError_NoError);
    // A second view of the object that found refers to, without a reference of its own. It must
    // not be used after found is released.
    auto* properties = dynamic_cast<IExtendedProps*>(found);
    ASSERT_NE(properties, nullptr);
    HostObject* line = app.Doc().CreateObject(ObjectKinds::Line);
    const int32_t id = properties->GetObjectReferenceNumber(line);
    EXPECT_EQ(id, app.Doc().ReferenceNumber(line));
    // Set before the program variable has a value, so its record carries none. The next property
    // is set after it and its record carries the 3.
    properties->SetObjectProperty(id, 59, true);
    app.Doc().SetProgramVariable(kProgramVariable_ExtendedProps, TVariableBlock(int16_t(3)));
    properties->SetObjectPropertyChar(id, 81, 2);
    found->Release();

    EXPECT_THAT(app.ExtendedProps().Records(),
                ElementsAre(Standin::ExtendedPropertyRecord{id, 59, false, 1, std::nullopt},
                            Standin::ExtendedPropertyRecord{id, 81, true, 2, int16_t(3)}));
    // True is kept as 1, and a property that was never set answers with no value instead of 0.
    EXPECT_EQ(app.ExtendedProps().Value(id, 59), 1);
    EXPECT_EQ(app.ExtendedProps().Value(id, 60), std::nullopt);
}

} // namespace
