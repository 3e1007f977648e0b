// The equipment cursor handles: one handle per connector of the object, shown with the image of the
// connector's kind and system membership and the connector's tooltip, all hidden while the object's
// connectors are switched off; the provider remembers the object of the last image request for cue-text
// requests that name none.

#include "EquipmentTypesFixture.h"
#include "connectors/VWMEPConnectorObj.h"
#include "equipment/MEPEquipment_ProviderCursorHandles.h"
#include "host/ProviderCursorHandles.h"
#include "standin/tools/CursorHandleDrag.h"
#include "support/CursorHandlesTestContext.h"

#include <memory>

namespace {

using VazavaZerev::Extension::ViewPt;
using VWFC::VWObjects::VWMEPConnectorObj;
using Zeruzid::MEPEquipment_ProviderCursorHandles;

// Common start of the expected image names. It is a std::string so that the tables below can
// append a file name with +; the comparisons then pass c_str() on.
const std::string kImages = "Zeruzid/Images/Controlpoints/";

using Context = CursorHandlesTestContext;

// Holds one reference to a provider, and the connectors that Accessory makes in group order, so
// that connectors[i] is the connector expected behind handle i. Cue and Image put their requests
// to that provider directly.
class EquipmentCursorHandles : public EquipmentTypesFixture {
protected:
    void SetUp() override {
        EquipmentTypesFixture::SetUp();
        provider = new MEPEquipment_ProviderCursorHandles(nullptr);
        // The provider is reference counted. This reference is given back by the Release in
        // TearDown, which runs before the base fixture is torn down.
        provider->AddRef();
    }
    void TearDown() override {
        provider->Release();
        EquipmentTypesFixture::TearDown();
    }

    // A duct accessory whose profile group holds a pipe connector outside any system, a duct connector in
    // system 2 and a pipe connector in system 0, in this order.
    MCObjectHandle Accessory() {
        // Call this once per test: handles are appended to the member without clearing it, so
        // after a second call indices 0 to 2 would still name the first accessory's connectors.
        const MCObjectHandle accessory = sdk.CreateCustomObject("QV_DuctAccessory", {0, 0, 0}, 0);
        const MCObjectHandle group = sdk.CreateGroup();
        for (const auto& [type, system] :
             {std::pair{"QV_PipeConnector", "-1"}, std::pair{"QV_DuctConnector", "2"},
              std::pair{"QV_PipeConnector", "0"}}) {
            const MCObjectHandle connector = sdk.CreateCustomObject(type, {0, 0, 0}, 0);
            Set(connector, {{"__SystemIndex", system}}, false);
            sdk.AddObjectToContainer(connector, group);
            connectors.push_back(connector);
        }
        // A fatal ASSERT returns without a value, so it cannot be used in a function that returns
        // a handle.
        EXPECT_TRUE(sdk.SetCustomObjectProfileGroup(accessory, group));
        return accessory;
    }

    // The expected text is taken from the connector's own wrapper, which the unique_ptr deletes on
    // return. The handle must be a connector, because the wrapper is dereferenced at once.
    static TXString Tooltip(MCObjectHandle connector) {
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        return wrapper->GetTooltip(true, true, true, true);
    }

    // A new context is built per call, so whatever carries over from one request to the next is
    // kept by the provider.
    TXString Cue(MCObjectHandle object, int32_t index) {
        Context context(object, index);
        return provider->GetHandleCueText(&context);
    }
    // The offset is dropped. Callers compare the returned image, or make the call just for its
    // effect on later cue requests.
    TXString Image(MCObjectHandle object, int32_t index) {
        Context context(object, index);
        ViewPt offset;
        return provider->GetHandleImageSpec(&context, offset);
    }

    MEPEquipment_ProviderCursorHandles* provider = nullptr;
    std::vector<MCObjectHandle> connectors;
};

TEST_F(EquipmentCursorHandles, EachHandleShowsItsConnector) {
    const MCObjectHandle accessory = Accessory();
    struct Case {
        int32_t handle;
        std::string image;
        ViewPt offset;
        int connector; // -1: no connector at the handle
    };
    // System 0 counts as assigned just as system 2 does; "-1" gives the plain image. Handle 3 lies
    // past the three connectors and has no image, yet its offset is still {4, 4}, while handle -1
    // gives {0, 0}.
    const Case cases[] = {
        {0, kImages + "ControlPoint_Piping.png", {4, 4}, 0},
        {1, kImages + "ControlPoint_Ducting_Assigned.png", {4, 4}, 1},
        {2, kImages + "ControlPoint_Piping_Assigned.png", {4, 4}, 2},
        {3, "", {4, 4}, -1},
        {-1, "", {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        const std::optional<Standin::HandleAnswers> answers =
            Standin::AskCursorHandle(app, accessory, c.handle);
        ASSERT_TRUE(answers.has_value());
        EXPECT_EQ(answers->type, 1);
        EXPECT_EQ(answers->image, c.image.c_str());
        EXPECT_EQ(answers->imageOffset, c.offset);
        EXPECT_EQ(answers->cursor, "");
        EXPECT_TRUE(answers->visible);
        if (c.connector < 0) {
            EXPECT_EQ(answers->cueText, "");
        } else {
            // Without this check two empty strings would compare equal below and the tooltip would
            // go untested.
            EXPECT_FALSE(answers->cueText.IsEmpty());
            EXPECT_EQ(answers->cueText, Tooltip(connectors[size_t(c.connector)]));
        }
    }
}

TEST_F(EquipmentCursorHandles, LeavingItsSystemGivesTheUnassignedImage) {
    const MCObjectHandle accessory = Accessory();
    EXPECT_EQ(Image(accessory, 2), (kImages + "ControlPoint_Piping_Assigned.png").c_str());
    // The same provider is asked before and after the change, so an image kept from the first
    // request would show up here as a stale "Assigned" one.
    Set(connectors[2], {{"__SystemIndex", "-1"}}, false);
    EXPECT_EQ(Image(accessory, 2), (kImages + "ControlPoint_Piping.png").c_str());
}

TEST_F(EquipmentCursorHandles, HandlesAreShownOrHiddenTogether) {
    const MCObjectHandle accessory = Accessory();
    for (const bool show : {false, true}) {
        Set(accessory, {{"__ShowConnectors", show ? "1" : "0"}}, false);
        // Handle 7 has no connector behind it but still follows the object's switch.
        for (const int32_t handle : {0, 1, 2, 7}) {
            Context context(accessory, handle);
            EXPECT_EQ(provider->GetHandleIsVisible(&context), show) << handle;
        }
        // With no handle or no object the answer stays true. The pass with show == false is the
        // telling one, since there the real handles are hidden.
        Context offHandle(accessory, -1);
        Context noObject(nullptr, 0);
        EXPECT_TRUE(provider->GetHandleIsVisible(&offHandle));
        EXPECT_TRUE(provider->GetHandleIsVisible(&noObject));
    }
}

// One request or several before a cue-text request on handle 1 that names no object.
TEST_F(EquipmentCursorHandles, TheObjectOfTheLastImageRequestAnswersCueRequestsWithoutOne) {
    const MCObjectHandle accessory = Accessory();
    struct Request {
        bool image;
        bool withObject;
        int32_t index;
    };
    struct Case {
        const char* name;
        std::vector<Request> before;
        bool remembered;
    };
    // The flag tells whether the accessory is still known afterwards. An image request at index 2
    // without an object replaces the memory with nothing, but the same request at index -1 leaves
    // it alone. A cue request at -1 or 9 clears it even though it names the accessory.
    const Case cases[] = {
        {"nothing asked yet", {}, false},
        {"image request with the object", {{true, true, 0}}, true},
        {"image request without an object", {{true, true, 0}, {true, false, 2}}, false},
        {"image request off a handle changes nothing", {{true, true, 0}, {true, false, -1}}, true},
        {"image request past the connectors still remembers", {{true, true, 9}}, true},
        {"cue request off a handle forgets", {{true, true, 0}, {false, true, -1}}, false},
        {"cue request past the connectors forgets", {{true, true, 0}, {false, true, 9}}, false},
        {"cue request on a connector keeps", {{true, true, 0}, {false, true, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The memory lives in the provider, so each case starts with a new one. The reference from
        // SetUp or from the case before is released first, and TearDown releases the last.
        provider->Release();
        provider = new MEPEquipment_ProviderCursorHandles(nullptr);
        provider->AddRef();
        for (const Request& request : c.before) {
            if (request.image)
                Image(request.withObject ? accessory : nullptr, request.index);
            else
                Cue(request.withObject ? accessory : nullptr, request.index);
        }
        EXPECT_EQ(Cue(nullptr, 1), c.remembered ? Tooltip(connectors[1]) : TXString());
    }
}

// A press on the first handle or on none is answered false, on any other true; the move and the release
// are answered true only off a handle. Nothing changes the object.
TEST_F(EquipmentCursorHandles, MouseActionsAnswerByHandle) {
    const MCObjectHandle accessory = Accessory();
    struct Case {
        int32_t handle;
        bool mouseDown;
        bool moveAndComplete;
    };
    // Handle 5 is past the three connectors and is answered like handle 1: the index decides, not
    // whether a connector exists.
    for (const Case& c :
         {Case{-1, false, true}, Case{0, false, false}, Case{1, true, false}, Case{5, true, false}}) {
        SCOPED_TRACE(c.handle);
        Context context(accessory, c.handle);
        EXPECT_EQ(provider->OnCursorAction_MouseDown(&context), c.mouseDown);
        EXPECT_EQ(provider->OnCursorAction_MouseMove(&context), c.moveAndComplete);
        EXPECT_EQ(provider->OnCursorAction_Complete(&context), c.moveAndComplete);
        EXPECT_TRUE(provider->IsDefaultCursorHandled(&context));
    }
    // The accessory was created at the origin, so any offset left by a move would show here.
    EXPECT_EQ(accessory->matrix.offset, (WorldPt3{0, 0, 0}));
}

} // namespace
