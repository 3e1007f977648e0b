// The user's edit of a plug-in object's profile group: the provider is asked before the group is entered,
// objects move in and out in one undo event, keeping their places in the drawing, and the object gets state 6
// once afterwards; a refused edit moves nothing and sends nothing.

#include "standin/tools/ProfileGroupEdit.h"
#include "host/ObjUpdateSupport.h"
#include "host/ProviderSpecialGroups.h"
#include "host/VWTransformMatrix.h"
#include "standin/ParametricTestModule.h"

#include <algorithm>

namespace {

using namespace ParametricTesting;
using VazavaZerev::Extension::IProviderSpecialGroups;
using VazavaZerev::Extension::kObjectState_ProfileGroupChanged;

const VWIID kProfileEditIID = MakeVWIID("3A9D5E21-7C44-4B0F-9E1A-6D2C8F0B5A73");

// Lets the profile group be entered while `allowed`, and counts the questions.
class ProfileEditProvider : public VCOMImpl<IProviderSpecialGroups> {
public:
    bool OnEnterProfileGroup(MCObjectHandle) override {
        ++asked;
        return allowed;
    }

    static inline int asked = 0;
    static inline bool allowed = true;

protected:
    void OnRefCountZero() override { delete this; }
};

// The test module's sink, which logs every state, with the provider above.
class ProfileEditType : public VWExtensionParametric {
public:
    explicit ProfileEditType(CallBackBlock* block)
        : VWExtensionParametric(block, kTestRunDef, kTestRunParams, kTestRunChoices) {}
    static const VWIID& _GetIID() { return kProfileEditIID; }
    TXString GetUniversalName() override { return "QV_ProfileEditTest"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new TestRunSink(parent);
    }
    void DefineSinks() override {
        OfferSink<ProfileEditProvider>(VazavaZerev::Extension::IID_ProviderSpecialGroups);
    }
};

VCOMError ProfileEditModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                                CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<ProfileEditType>(GROUPID_ExtensionParametric, action, moduleInfo,
                                                           iid, inOut, block, reply);
    return reply;
}
int32_t ProfileEditModuleVersion() {
    return 1;
}
void ProfileEditModuleDeinit() {}

// An object "Array" with a line "Inside" in its profile group, and the lines "Free" and "Other" beside it on
// the layer.
class ProfileGroupEditTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        ProfileEditProvider::asked = 0;
        ProfileEditProvider::allowed = true;
        app.Register(app.LoadLinked("ProfileEditTests", &ProfileEditModuleMain, &ProfileEditModuleVersion,
                                    &ProfileEditModuleDeinit));
        object = sdk.CreateCustomObject("QV_ProfileEditTest", {}, 0);
        sdk.SetObjectName(object, "Array");
        group = sdk.CreateGroup();
        sdk.SetCustomObjectProfileGroup(object, group);
        inside = Line("Inside", group);
        free = Line("Free");
        other = Line("Other");
        gSinkScript.states.clear();
        gSinkScript.log.clear();
    }

    MCObjectHandle Line(const char* name, MCObjectHandle container = nullptr) {
        MCObjectHandle line = app.Doc().CreateObject(ObjectKinds::Line, container);
        sdk.SetObjectName(line, name);
        return line;
    }
    size_t GroupChanges() const {
        return size_t(std::ranges::count_if(gSinkScript.states, [](const ParametricObjectState& state) {
            return state.type == kObjectState_ProfileGroupChanged;
        }));
    }

    MCObjectHandle object = nullptr;
    MCObjectHandle group = nullptr;
    MCObjectHandle inside = nullptr;
    MCObjectHandle free = nullptr;
    MCObjectHandle other = nullptr;
};

TEST_F(ProfileGroupEditTest, ObjectsMoveInAndOutAndTheObjectHearsOnceAfterwards) {
    // The state comes once the objects are in place: the sink sees the group as the user left it.
    std::vector<MCObjectHandle> membersSeen;
    gSinkScript.onState = [&](const ParametricObjectState& state) {
        if (state.type == kObjectState_ProfileGroupChanged)
            membersSeen = Standin::Document::Members(group);
    };
    EXPECT_EQ(Standin::EditProfileGroup(app, object, {free, other}, {inside}, "Edit"), std::nullopt);
    gSinkScript.onState = nullptr;

    EXPECT_EQ(ProfileEditProvider::asked, 1);
    EXPECT_EQ(Standin::Document::Members(group), (std::vector<MCObjectHandle>{free, other}));
    EXPECT_EQ(inside->container, Standin::Document::LayerOf(object));
    EXPECT_EQ(GroupChanges(), 1u);
    EXPECT_EQ(gSinkScript.log, std::vector<std::string>{"state 6 Array"});
    EXPECT_EQ(membersSeen, (std::vector<MCObjectHandle>{free, other}));

    // One undo event, which puts every object back.
    EXPECT_EQ(app.Doc().UndoLastEvent(), TXString("Edit"));
    EXPECT_EQ(Standin::Document::Members(group), std::vector<MCObjectHandle>{inside});
    EXPECT_EQ(free->container, Standin::Document::LayerOf(object));
}

TEST_F(ProfileGroupEditTest, ARefusedEditMovesNothingAndSendsNothing) {
    using Handles = std::vector<MCObjectHandle>;
    const struct {
        const char* what;
        Handles added;
        Handles removed;
        bool allowed;
        const char* message;
    } cases[] = {
        {"provider refuses", {free}, {}, false, "the profile group of Array cannot be entered"},
        {"no member", {free}, {other}, true, "Other is no member of the profile group of Array"},
        {"member added", {free, inside}, {}, true, "Inside does not lie on a layer beside Array"},
        {"itself", {object}, {}, true, "Array does not lie on a layer beside Array"},
        {"twice", {free}, {free}, true, "Free is named twice"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        ProfileEditProvider::allowed = entry.allowed;
        const size_t events = app.Doc().Journal().Events().size();
        EXPECT_EQ(Standin::EditProfileGroup(app, object, entry.added, entry.removed, "Edit"),
                  std::optional<std::string>(entry.message));
        EXPECT_EQ(Standin::Document::Members(group), std::vector<MCObjectHandle>{inside});
        EXPECT_EQ(free->container, Standin::Document::LayerOf(object));
        EXPECT_EQ(GroupChanges(), 0u);
        EXPECT_EQ(app.Doc().Journal().Events().size(), events);
    }
}

// A type that offers no special-groups provider has no one to ask: its object's group is entered.
TEST_F(ProfileGroupEditTest, AnObjectWhoseTypeOffersNoProviderIsEnteredWithoutAsking) {
    MCObjectHandle plain = Create("Plain");
    MCObjectHandle plainGroup = sdk.CreateGroup();
    sdk.SetCustomObjectProfileGroup(plain, plainGroup);
    gSinkScript.log.clear();
    EXPECT_EQ(Standin::EditProfileGroup(app, plain, {free}, {}, "Edit"), std::nullopt);
    EXPECT_EQ(Standin::Document::Members(plainGroup), std::vector<MCObjectHandle>{free});
    EXPECT_EQ(ProfileEditProvider::asked, 0);
    EXPECT_EQ(gSinkScript.log, std::vector<std::string>{"state 6 Plain"});
}

// Moved in or out, an object stays where it stood in the drawing: inside the group of an object turned by 90°
// at (1000, 500) its own matrix is read in the object's coordinates, and taken out it is read in the layer's
// again; an object of a raised layer keeps its height. Undoing the edit gives the old matrices back.
TEST_F(ProfileGroupEditTest, MovedObjectsKeepTheirPlacesInTheDrawing) {
    using VWFC::Math::VWTransformMatrix;
    const auto inDrawing = [this](MCObjectHandle moved) {
        TransformMatrix matrix;
        EXPECT_TRUE(sdk.GetObjectModelMatrix(moved, matrix));
        return VWTransformMatrix(matrix);
    };
    sdk.SetEntityMatrix(object, Standin::Document::PlacementMatrix({1000, 500, 0}, 90));
    sdk.SetEntityMatrix(free, Standin::Document::PlacementMatrix({1200, 500, 0}, 0));
    sdk.SetEntityMatrix(inside, Standin::Document::PlacementMatrix({100, 0, 0}, 0));
    HostObject* raised = app.Doc().CreateLayer("Raised");
    ASSERT_TRUE(sdk.SetLayerElevation(raised, 3000, 0));
    MCObjectHandle high = app.Doc().CreateObject(ObjectKinds::Line, raised);
    sdk.SetEntityMatrix(high, Standin::Document::PlacementMatrix({1000, 500, 200}, 0));

    const struct {
        const char* what;
        MCObjectHandle moved;
        TransformMatrix own; // afterwards
    } cases[] = {
        {"into the group", free, Standin::Document::PlacementMatrix({0, -200, 0}, -90)},
        {"out of the group", inside, Standin::Document::PlacementMatrix({1000, 600, 0}, 90)},
        {"from a raised layer", high, Standin::Document::PlacementMatrix({0, 0, 3200}, -90)},
    };
    std::vector<VWTransformMatrix> before, ownBefore;
    for (const auto& entry : cases) {
        before.push_back(inDrawing(entry.moved));
        ownBefore.push_back(VWTransformMatrix(entry.moved->matrix));
    }
    ASSERT_EQ(Standin::EditProfileGroup(app, object, {free, high}, {inside}, "Edit"), std::nullopt);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_TRUE(VWTransformMatrix(cases[i].moved->matrix).IsEqual(cases[i].own, 1e-9));
        EXPECT_TRUE(inDrawing(cases[i].moved).IsEqual(before[i], 1e-9));
    }

    ASSERT_EQ(app.Doc().UndoLastEvent(), TXString("Edit"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(cases[i].moved->matrix, ownBefore[i].GetTransformMatrix());
    }
}

} // namespace
