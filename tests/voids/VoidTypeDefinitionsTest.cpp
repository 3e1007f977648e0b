// The void-type providers as void generation finds them: the module's placeholder provider in the host's
// group of void-type definitions, one entry a name, another module's provider beside it, the provider of an
// object, and the solid that stands for a placeholder: its section by shape, extruded along its segment,
// turned back when the segment falls, and made inside the caller's undo event.

#include "voids/VoidTypeDefinitions.h"
#include "components/ComponentFixture.h"
#include "frame/ExtensionRegistration.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWExtrudeObj.h"
#include "support/DrawingChanges.h"
#include "voids/IHvan_VoidTypeDefinition_Placeholders.h"
#include "voids/VoidsIdentifiers.h"

#include <string>
#include <vector>

namespace {

using VazavaZerev::Extension::IHvan_VoidTypeDefinition;
using VazavaZerev::Extension::IHvan_VoidTypeDefinition_Placeholders;
using VWFC::Definitions::CVoidTypeDefinitions;
using VWFC::Definitions::sVoidTypeDefinition;
using VWFC::VWObjects::VWExtrudeObj;

// Differs from the identifier of the module's own provider, so a test can tell from an entry which
// provider it came from.
const VWIID kTypesOtherProvider = MakeVWIID("7D1A0001-0000-4000-8000-000000000001");

// Another module's provider: two types, and an empty name between them that the list leaves out.
class TypesOtherProvider : public VCOMImmediateImpl<IHvan_VoidTypeDefinition> {
public:
    TXStringArray GetObjectNames() override { return {"OT_Beam", "", "OT_Column"}; }
    MEP::eDiscipline GetDiscipline(const MCObjectHandle&) override { return MEP::kDisciplineNone; }
    MEP::eDiscipline GetDiscipline(const TXString&) override { return MEP::kDisciplineNone; }
    // Null with status 1 is the same answer the placeholder provider gives when it can make no
    // solid.
    MCObjectHandle GetCustomGeometry(MCObjectHandle, int& status) override {
        status = 1;
        return nullptr;
    }
};

// Entry point of the other module as LoadLinked takes it. It passes the action and its arguments
// on to one group member entry, which registers the provider in the same group as the module's
// own, and returns the reply.
VCOMError TypesOtherModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                               CallBackBlock* block) {
    using namespace Zeruzid::Registration;
    VCOMError reply = kVCOMError_NoError;
    GroupMemberEntry<TypesOtherProvider, MadeWith::DefaultConstructor>(Zeruzid::GROUPID_VoidTypeDefinitions,
                                                                       kTypesOtherProvider, action,
                                                                       moduleInfo, iid, inOut, block, reply);
    return reply;
}
// LoadLinked takes a version and a clean-up function besides the entry point; this module has
// nothing to clean up.
int32_t TypesOtherModuleVersion() {
    return 1;
}
void TypesOtherModuleDeinit() {}

// Keeps the order and any repeats, so comparing the result checks the sequence and the count along
// with the names.
std::vector<std::string> TypesNames(const std::vector<sVoidTypeDefinition>& list) {
    std::vector<std::string> names;
    for (const sVoidTypeDefinition& entry : list)
        names.push_back(entry.objectName.GetStdString());
    return names;
}

// In the order in which the provider's names are listed; the tests compare whole vectors, so a
// changed order fails them.
const std::vector<std::string> kTypesPlaceholders{"QV_DuctPlaceholder", "QV_PipePlaceholder",
                                                  "QV_CablecarrierPlaceholder"};

class VoidTypeDefinitions : public ComponentFixture {
protected:
    // The references to the providers of the void-type-definition group beyond the one the host keeps of
    // every singleton.
    uint32_t ProviderReferences() {
        uint32_t held = 0;
        for (const auto& [instance, live] : app.LiveInstances()) {
            // The registration is dereferenced without a check, so this relies on every live
            // instance having one. Providers of other groups are passed over.
            if (app.FindRegistration(live.iid)->group != Zeruzid::GROUPID_VoidTypeDefinitions)
                continue;
            // AddRef answers the count including the reference just taken, so 2 is subtracted:
            // that one and the host's own. A provider held by the host alone answers 2 and adds 0;
            // one leaked reference makes it 3 and adds 1. The Release that follows restores the
            // count.
            held += instance->AddRef() - 2;
            instance->Release();
        }
        return held;
    }

    // A duct placeholder between the points with the shape and sizes.
    MCObjectHandle Duct(const WorldPt3& from, const WorldPt3& to, MEP::eShape shape, const char* width,
                        const char* height) {
        // The material follows the shape: spiral duct for round, and rectangular duct for the
        // others, oval included.
        const char* material =
            shape == MEP::kRound ? "Galvanised spiral duct" : "Galvanised rectangular duct";
        return CreatePlaceholder(
            MEP::kDucting, {from, to},
            {{"Material", material}, {"Shape", std::to_string(shape)}, {"Width", width}, {"Height", height}});
    }

    // Made directly instead of being queried from the host, so the tests of disciplines and solids
    // don't depend on registration.
    IHvan_VoidTypeDefinition_Placeholders provider;
};

TEST_F(VoidTypeDefinitions, TheModulesProviderAnswersForTheThreePlaceholdersOnceACall) {
    std::vector<sVoidTypeDefinition> list;
    ASSERT_TRUE(CVoidTypeDefinitions::Get(list));
    EXPECT_EQ(TypesNames(list), kTypesPlaceholders);
    for (const sVoidTypeDefinition& entry : list)
        EXPECT_EQ(entry.provider, Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders);
    EXPECT_EQ(ProviderReferences(), 0u) << "every provider queried is released";

    ASSERT_TRUE(CVoidTypeDefinitions::Get(list));
    // Get doesn't clear the list it is given: three entries from the first call and three from
    // this one. A caller that wants a fresh list has to pass an empty one.
    ASSERT_EQ(list.size(), 6u) << "a second call appends";
    EXPECT_EQ(TypesNames({list.begin() + 3, list.end()}), kTypesPlaceholders);
}

TEST_F(VoidTypeDefinitions, AnotherModulesProviderJoinsAfterTheModulesOwn) {
    // Registered before the list is fetched, since Get asks the providers that are in the group at
    // the time of the call.
    app.Register(
        app.LoadLinked("other", &TypesOtherModuleMain, &TypesOtherModuleVersion, &TypesOtherModuleDeinit));
    std::vector<sVoidTypeDefinition> list;
    ASSERT_TRUE(CVoidTypeDefinitions::Get(list));
    std::vector<std::string> expected = kTypesPlaceholders;
    // The provider names three types but adds two entries, because its empty name is skipped. They
    // therefore stand at indexes 3 and 4, right behind the three placeholders.
    expected.insert(expected.end(), {"OT_Beam", "OT_Column"});
    EXPECT_EQ(TypesNames(list), expected);
    EXPECT_EQ(list[3].provider, kTypesOtherProvider);
    EXPECT_EQ(list[4].provider, kTypesOtherProvider);
    EXPECT_EQ(ProviderReferences(), 0u);
}

TEST_F(VoidTypeDefinitions, OnlyAPluginObjectOfANamedTypeHasAProvider) {
    const VWIID wallProvider = MakeVWIID("7D1A0002-0000-4000-8000-000000000001");
    // The hand-made entry bears the name Wall to show that a matching name isn't enough: the wall
    // below still gets no provider. Get then appends the real entries behind it.
    std::vector<sVoidTypeDefinition> list{{"Wall", wallProvider}};
    CVoidTypeDefinitions::Get(list);

    HostObject* wall = Doc().CreateObject(ObjectKinds::Wall);
    const MCObjectHandle duct = Duct({0, 0, 0}, {1000, 0, 0}, MEP::kRound, "200", "200");
    const MCObjectHandle segment = Create(MEP::kDucting, MEP::kSegment, kAlongX);
    const struct {
        const char* name;
        MCObjectHandle object;
        VWIID provider;
    } cases[] = {
        {"a wall, though an entry is named Wall", wall, VWIID{}},
        {"a duct placeholder", duct, Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders},
        {"a duct segment", segment, VWIID{}},
        {"no object", nullptr, VWIID{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to a real identifier, so the null expected for an object without a provider
        // proves that GetIID resets its output and doesn't merely return false.
        VWIID provider = kTypesOtherProvider;
        EXPECT_EQ(CVoidTypeDefinitions::GetIID(list, c.object, provider), !c.provider.IsNull());
        EXPECT_EQ(provider, c.provider);
    }
}

TEST_F(VoidTypeDefinitions, APlaceholdersDisciplineByObjectAndByTypeName) {
    const struct {
        MEP::eDiscipline discipline;
        const char* name;
    } placeholders[] = {{MEP::kDucting, "QV_DuctPlaceholder"},
                        {MEP::kPiping, "QV_PipePlaceholder"},
                        {MEP::kElectrical, "QV_CablecarrierPlaceholder"}};
    for (const auto& p : placeholders) {
        SCOPED_TRACE(p.name);
        // The name alone has to be enough here, before any object of the type has been made; the
        // object overload is asked afterwards and has to agree.
        EXPECT_EQ(provider.GetDiscipline(TXString(p.name)), p.discipline);
        const MCObjectHandle object = CreatePlaceholder(p.discipline, kAlongX);
        EXPECT_EQ(provider.GetDiscipline(object), p.discipline);
    }
    EXPECT_EQ(provider.GetDiscipline(TXString("QV_Void")), MEP::kDisciplineNone);
    // The explicit handle type selects the object overload, which has to accept null.
    EXPECT_EQ(provider.GetDiscipline(MCObjectHandle(nullptr)), MEP::kDisciplineNone);
    // A pipe segment belongs to piping as well, yet the provider answers just for placeholders and
    // gives no discipline for it.
    EXPECT_EQ(provider.GetDiscipline(Create(MEP::kPiping, MEP::kSegment, kAlongX)), MEP::kDisciplineNone);
}

// Each placeholder runs along x from the origin; the extrusion's box (its section tilted by a fall reaches
// beyond the ends by a few hundredths) and its thickness's sign.
TEST_F(VoidTypeDefinitions, APlaceholdersSolidIsItsSectionAlongItsSegment) {
    // The width lies along y and the height along z: 400 × 200 around z = 1000 gives y from -200
    // to 200 and z from 900 to 1100. A round section takes its diameter from the width, so a
    // height of 800 changes nothing. The falls of 0.05 and 0.2 bracket the limit beyond which a
    // segment counts as falling and its thickness turns negative.
    const struct {
        const char* name;
        MEP::eShape shape;
        const char* width;
        const char* height;
        double fall; // of the second point below the first, which stands at 1000
        WorldCube box;
        bool negative;
    } cases[] = {
        {"round 200", MEP::kRound, "200", "200", 0, {{0, -100, 900}, {1000, 100, 1100}}, false},
        {"round 200 whatever its height",
         MEP::kRound,
         "200",
         "800",
         0,
         {{0, -100, 900}, {1000, 100, 1100}},
         false},
        {"rectangular 400 × 200",
         MEP::kRectangular,
         "400",
         "200",
         0,
         {{0, -200, 900}, {1000, 200, 1100}},
         false},
        {"oval 400 × 200", MEP::kOval, "400", "200", 0, {{0, -200, 900}, {1000, 200, 1100}}, false},
        {"falling 0.05 mm counts as level",
         MEP::kRectangular,
         "400",
         "200",
         0.05,
         {{0, -200, 899.95}, {1000, 200, 1100}},
         false},
        {"falling 0.2 mm turns back towards the second point",
         MEP::kRectangular,
         "400",
         "200",
         0.2,
         {{0, -200, 899.8}, {1000, 200, 1100}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle duct = Duct({0, 0, 1000}, {1000, 0, 1000 - c.fall}, c.shape, c.width, c.height);
        // Neither 0 nor 1, so the status checked below must have been set by the call.
        int status = -1;
        MCObjectHandle solid = nullptr;
        InEvent([&] { solid = provider.GetCustomGeometry(duct, status); });
        // Has to stop the test on failure, because the solid is wrapped as an extrusion in the
        // lines that follow.
        ASSERT_TRUE(VWExtrudeObj::IsExtrudeObject(solid));
        EXPECT_EQ(status, 0);
        // The length is the same whichever way the solid is extruded, and the sign is checked
        // apart. A fall of 0.2 over 1000 lengthens the segment by just 0.00002, well within the
        // tolerance.
        EXPECT_NEAR(std::abs(VWExtrudeObj(solid).GetThickness()), 1000, 1e-3);
        EXPECT_EQ(VWExtrudeObj(solid).GetThickness() < 0, c.negative);
        const WorldCube cube = sdk.GetObjectCube(solid);
        for (const auto& [got, wanted] :
             {std::pair{cube.lower, c.box.lower}, std::pair{cube.upper, c.box.upper}}) {
            // The tolerance leaves room for the tilt: with a fall of 0.2 over 1000, a section
            // reaching 100 above and below its axis passes the ends by about 100 × 0.2 / 1000 =
            // 0.02.
            EXPECT_NEAR(got.x, wanted.x, 0.05);
            EXPECT_NEAR(got.y, wanted.y, 0.05);
            EXPECT_NEAR(got.z, wanted.z, 0.05);
        }
    }
}

// A vertical segment has no horizontal direction to orient the section by, so this case stands
// apart from the table above.
TEST_F(VoidTypeDefinitions, ASteepFallExtrudesDownToTheSecondPoint) {
    const MCObjectHandle riser = Duct({0, 0, 3000}, {0, 0, 1000}, MEP::kRound, "200", "200");
    int status = -1;
    MCObjectHandle solid = nullptr;
    InEvent([&] { solid = provider.GetCustomGeometry(riser, status); });
    const WorldCube cube = sdk.GetObjectCube(solid);
    // The solid has to fill the 2000 between the two points; extruded upwards from the first point
    // it would reach 5000 instead.
    EXPECT_NEAR(cube.lower.z, 1000, 0.01);
    EXPECT_NEAR(cube.upper.z, 3000, 0.01);
    // The full diameter across x shows that the section lies flat, square to the vertical segment.
    EXPECT_NEAR(cube.upper.x - cube.lower.x, 200, 0.01);
}

TEST_F(VoidTypeDefinitions, TheSolidIsMadeInsideTheCallersEventAndGoesWithIt) {
    const MCObjectHandle duct = Duct({0, 0, 0}, {1000, 0, 0}, MEP::kRound, "200", "200");
    const std::vector<MCObjectHandle> before = LayerObjects();
    {
        CUndoSupport event(21, "Generate");
        int status = -1;
        const MCObjectHandle solid = provider.GetCustomGeometry(duct, status);
        ASSERT_NE(solid, nullptr);
        // A reference into the open event, so it has to be used before the scope closes that
        // event.
        const auto& records = Doc().Journal().OpenEvents().back().records;
        // One record for the finished solid is enough: the section it is made from leaves no
        // record of its own.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::AfterSwap);
        EXPECT_EQ(records[0].object, solid);
        EXPECT_EQ(LayerObjects().size(), before.size() + 1) << "the section went into the extrusion";
        event.SetState(false);
    }
    // The event was marked as failed, so its end removes the solid and the layer holds the same
    // objects in the same order as before.
    EXPECT_EQ(LayerObjects(), before);
    // Here the event is completed and then undone instead of cancelled; the empty answer means
    // that no change is left, on the duct either.
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       int status = -1;
                                       provider.GetCustomGeometry(duct, status);
                                   }),
              "")
        << "the placeholder read as it is";
}

TEST_F(VoidTypeDefinitions, NoSolidForAnythingButAPlaceholderWithASectionOfAKnownShape) {
    const MCObjectHandle square = Duct({0, 0, 0}, {1000, 0, 0}, MEP::kRectangular, "200", "200");
    // Changed after creation, so the object is a genuine duct placeholder in everything but its
    // shape number, and the refusal must come from the shape.
    Set(square, {{"Shape", "7"}}, false);
    const struct {
        const char* name;
        MCObjectHandle object;
    } cases[] = {
        {"no object", nullptr},
        {"a duct segment", Create(MEP::kDucting, MEP::kSegment, kAlongX)},
        {"a wall", Doc().CreateObject(ObjectKinds::Wall)},
        {"a placeholder of an unknown shape", square},
    };
    // Taken after the table has created its objects, so that they belong to the state compared at
    // the end.
    const std::vector<MCObjectHandle> before = LayerObjects();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to the value that means success, so the 1 expected below has to be written by the
        // call, for a null object too.
        int status = 0;
        MCObjectHandle solid = nullptr;
        InEvent([&] { solid = provider.GetCustomGeometry(c.object, status); });
        EXPECT_EQ(solid, nullptr);
        EXPECT_EQ(status, 1);
    }
    // Compared once after all the cases: a section drawn before the shape was found to be unknown
    // would show up here as an extra object.
    EXPECT_EQ(LayerObjects(), before) << "no section left behind";
}

} // namespace
