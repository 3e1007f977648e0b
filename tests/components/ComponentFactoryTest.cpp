// Identifying component objects and picking their wrapper class; listing the components of a discipline.

#include "ComponentFixture.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPFlexibleSegmentObj.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPSegmentGroupObj.h"
#include "components/VWMEPSegmentObj.h"
#include "components/VWMEPTransitionObj.h"

#include <memory>
#include <optional>
#include <typeindex>

namespace {

using namespace VWFC::VWObjects;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A type that only the drawing defines, with a text parameter "ComponentType".
Standin::ParametricTypeDefinition DrawingType(const char* universalName, const char* componentType) {
    // The text is the default of the parameter, so an object made from the type has it without
    // anything being set.
    Standin::ParameterDefinition parameter;
    parameter.name = "ComponentType";
    parameter.defaultValue = componentType;
    return {universalName, universalName, {parameter}};
}

// Components come about here in two ways: on a path through the host, with the real types, or from
// types defined in the drawing, which lets a test choose any spelling of the name and any text for
// the kind.
class ComponentFactoryTest : public ComponentFixture {
protected:
    // The factory's wrapper of the object, with the discipline and kind it reports.
    struct Made {
        // The factory hands out a raw pointer which the caller has to delete, so it goes straight
        // into an owner.
        std::unique_ptr<VWMEPComponentObj> wrapper;
        // Starts at a number used for no discipline. If it is still -7 afterwards, the factory did
        // not write it.
        MEP::eDiscipline discipline = MEP::eDiscipline(-7);
        MEP::eComponentType kind = MEP::eComponentType(-7);
    };
    // Passes the two fields by reference, so they hold what the factory reported even when there
    // is no wrapper.
    static Made Make(MCObjectHandle object) {
        Made made;
        made.wrapper.reset(VWMEPComponentObj::NEW_GetMEPComponentPointer(object, made.discipline, made.kind));
        return made;
    }

    // An object of a type that only the drawing defines, with a "ComponentType" of that text.
    MCObjectHandle DrawingTypeObject(const char* universalName, const char* componentType) {
        // The type has to be defined before an object of it can be made.
        Doc().DefineParametricType(DrawingType(universalName, componentType));
        return Doc().CreateParametric(universalName);
    }
};

struct LeafCase {
    MEP::eDiscipline discipline;
    MEP::eComponentType kind;
    std::optional<std::type_index> leaf; // none: no wrapper
};

// The kind is not part of the type: an object is made for the discipline, gets the number of the
// kind as text, and the factory chooses the class from the two together.
TEST_F(ComponentFactoryTest, EveryDisciplineAndKindGetsItsLeafClass) {
    const std::optional<std::type_index> none;
    // Covers the six kinds in each discipline. There is no class for the flexible cable carrier,
    // nor for a placeholder or the number 7.
    const LeafCase cases[] = {
        {MEP::kPiping, MEP::kSegment, typeid(VWPipeSegmentObj)},
        {MEP::kPiping, MEP::kSegmentGroup, typeid(VWPipeSegmentGroupObj)},
        {MEP::kPiping, MEP::kFlexibleSegment, typeid(VWPipeFlexibleSegmentObj)},
        {MEP::kPiping, MEP::kElbow, typeid(VWPipeElbowObj)},
        {MEP::kPiping, MEP::kTransition, typeid(VWPipeTransitionObj)},
        {MEP::kPiping, MEP::kJunction, typeid(VWPipeJunctionObj)},
        {MEP::kDucting, MEP::kSegment, typeid(VWDuctSegmentObj)},
        {MEP::kDucting, MEP::kSegmentGroup, typeid(VWDuctSegmentGroupObj)},
        {MEP::kDucting, MEP::kFlexibleSegment, typeid(VWDuctFlexibleSegmentObj)},
        {MEP::kDucting, MEP::kElbow, typeid(VWDuctElbowObj)},
        {MEP::kDucting, MEP::kTransition, typeid(VWDuctTransitionObj)},
        {MEP::kDucting, MEP::kJunction, typeid(VWDuctJunctionObj)},
        {MEP::kElectrical, MEP::kSegment, typeid(VWCableCarrierSegmentObj)},
        {MEP::kElectrical, MEP::kSegmentGroup, typeid(VWCableCarrierSegmentGroupObj)},
        {MEP::kElectrical, MEP::kFlexibleSegment, none},
        {MEP::kElectrical, MEP::kElbow, typeid(VWCableCarrierElbowObj)},
        {MEP::kElectrical, MEP::kTransition, typeid(VWCableCarrierTransitionObj)},
        {MEP::kElectrical, MEP::kJunction, typeid(VWCableCarrierJunctionObj)},
        {MEP::kPiping, MEP::kPlaceholder, none},
        {MEP::kDucting, MEP::eComponentType(7), none},
        {MEP::kElectrical, MEP::kPlaceholder, none},
    };
    for (const LeafCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "discipline " << c.discipline << ", kind " << c.kind);
        const MCObjectHandle object = sdk.CreateCustomObjectPath(UniversalName(c.discipline), Path(kAlongX));
        ASSERT_NE(object, nullptr);
        Set(object, {{"ComponentType", std::to_string(c.kind)}}, false);
        const Made made = Make(object);
        // Discipline and kind are reported in each case, also where no wrapper is made.
        EXPECT_EQ(made.discipline, c.discipline);
        EXPECT_EQ(made.kind, c.kind);
        if (!c.leaf) {
            EXPECT_EQ(made.wrapper, nullptr);
            // What follows looks into the wrapper, so the cases without one end here.
            continue;
        }
        ASSERT_NE(made.wrapper, nullptr);
        // Through a reference to a polymorphic class, typeid gives the class of the object itself.
        // The comparison is therefore exact, where a dynamic_cast would also accept a class
        // derived from the expected one.
        const auto& wrapper = *made.wrapper;
        EXPECT_EQ(std::type_index(typeid(wrapper)), *c.leaf);
        EXPECT_EQ(made.wrapper->GetDiscipline(), c.discipline);
        EXPECT_EQ(made.wrapper->GetComponentSettings().componentType, c.kind);
    }
}

// A type name and a kind text, what GetComponentType makes of them, and then whether the factory
// gives a wrapper and which kind it leaves behind.
struct IdentityCase {
    const char* universalName;
    const char* componentType;
    bool identified;
    MEP::eDiscipline discipline;
    MEP::eComponentType reported; // by GetComponentType
    bool wrapped;
    MEP::eComponentType afterFactory;
};

// The name must match as a whole but in any case, so an added "X" is enough to miss. The number at
// the start of the text is the kind: "5 elbows" gives 5 and "12abc" gives 12, while "x" and an
// empty text give 0. The factory takes 0 for a segment, whereas 12 and -1 are identified but get
// no wrapper.
TEST_F(ComponentFactoryTest, UniversalNameAndComponentTypeTextDecide) {
    const IdentityCase cases[] = {
        {"qv_pipecomponent", "4", true, MEP::kPiping, MEP::kElbow, true, MEP::kElbow},
        {"QV_DUCTCOMPONENT", "", true, MEP::kDucting, MEP::kComponentNone, true, MEP::kSegment},
        {"Qv_CableCarrierComponent", "0", true, MEP::kElectrical, MEP::kComponentNone, true, MEP::kSegment},
        {"QV_PipeComponentX", "1", false, MEP::eDiscipline(-7), MEP::kComponentNone, false,
         MEP::kComponentNone},
        {"qv_ductComponent", "x", true, MEP::kDucting, MEP::kComponentNone, true, MEP::kSegment},
        {"qv_ductcomponent", "12abc", true, MEP::kDucting, MEP::eComponentType(12), false,
         MEP::eComponentType(12)},
        {"qv_PipeComponent", "5 elbows", true, MEP::kPiping, MEP::kTransition, true, MEP::kTransition},
        {"QV_pipecomponent", "-1", true, MEP::kPiping, MEP::eComponentType(-1), false,
         MEP::eComponentType(-1)},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.universalName << " \"" << c.componentType << "\"");
        const MCObjectHandle object = DrawingTypeObject(c.universalName, c.componentType);
        ASSERT_NE(object, nullptr);
        MEP::eDiscipline discipline = MEP::eDiscipline(-7);
        MEP::eComponentType kind = MEP::eComponentType(-7);
        EXPECT_EQ(VWMEPComponentObj::GetComponentType(object, discipline, kind), c.identified);
        EXPECT_EQ(discipline, c.discipline) << "left as it was when not identified";
        // Unlike the discipline, the kind is written even when the object is not identified: it
        // goes from -7 to none.
        EXPECT_EQ(kind, c.reported);

        const Made made = Make(object);
        EXPECT_EQ(made.wrapper != nullptr, c.wrapped);
        // For an object that is not identified the kind left by the factory is not checked.
        if (c.identified) {
            EXPECT_EQ(made.kind, c.afterFactory) << "kind 0 becomes 1 in the caller's variable";
        }
    }
}

// A record format is accepted like an object of the type. Its kind is still none, which
// GetComponentType reports as it is and the factory turns into a segment.
TEST_F(ComponentFactoryTest, TheTypesDefaultRecordFormatIsADuctSegment) {
    ASSERT_TRUE(sdk.DefineCustomObject("QV_DuctComponent", 2));
    const MCObjectHandle format = sdk.GetParametricFormat("QV_DuctComponent");
    ASSERT_NE(format, nullptr);
    // Both start at values other than the expected ones, so the checks show that they were
    // written.
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kElbow;
    EXPECT_TRUE(VWMEPComponentObj::GetComponentType(format, discipline, kind));
    EXPECT_EQ(discipline, MEP::kDucting);
    EXPECT_EQ(kind, MEP::kComponentNone);

    const Made made = Make(format);
    ASSERT_NE(made.wrapper, nullptr);
    EXPECT_NE(dynamic_cast<VWDuctSegmentObj*>(made.wrapper.get()), nullptr);
    EXPECT_EQ(made.kind, MEP::kSegment);
}

// Having a "ComponentType" parameter with a valid number is not enough, as the object of
// "QV_TestThing" shows; the name of the type decides. Null, a bare path and an unrelated record
// format are refused without a wrapper as well.
TEST_F(ComponentFactoryTest, OtherObjectsAreNoComponents) {
    Doc().DefineParametricType(DrawingType("QV_TestThing", "1"));
    const MCObjectHandle others[] = {nullptr, Path(kAlongX), Doc().CreateParametric("QV_TestThing"),
                                     Doc().CreateRecordFormat("QV_Unrelated")};
    for (const MCObjectHandle object : others) {
        // Null has no label to ask for, so it gets a text of its own.
        SCOPED_TRACE(object ? Standin::Document::Label(object) : "null");
        // A real discipline this time, to see that it is kept for an object that is refused.
        MEP::eDiscipline discipline = MEP::kDucting;
        MEP::eComponentType kind = MEP::kElbow;
        EXPECT_FALSE(VWMEPComponentObj::GetComponentType(object, discipline, kind));
        EXPECT_EQ(discipline, MEP::kDucting);
        EXPECT_EQ(Make(object).wrapper, nullptr);
    }
}

// The spelling matters here, with a small c in "Cablecarrier", although identifying an object
// ignores case. No discipline and an unknown one both give an empty name.
TEST_F(ComponentFactoryTest, ComponentNamesByDiscipline) {
    EXPECT_EQ(VWMEPComponentObj::GetComponentName(MEP::kDisciplineNone), "");
    EXPECT_EQ(VWMEPComponentObj::GetComponentName(MEP::kPiping), "QV_PipeComponent");
    EXPECT_EQ(VWMEPComponentObj::GetComponentName(MEP::kDucting), "QV_DuctComponent");
    EXPECT_EQ(VWMEPComponentObj::GetComponentName(MEP::kElectrical), "QV_CablecarrierComponent");
    EXPECT_EQ(VWMEPComponentObj::GetComponentName(MEP::eDiscipline(4)), "");
}

// The components are of different kinds, which plays no part in the listing. The object of
// "QV_TestThing" is there to be left out, although it has a kind as well.
TEST_F(ComponentFactoryTest, GetAllListsTheComponentsOfTheDiscipline) {
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, kAlongX);
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kElbow, kAlongX);
    const MCObjectHandle carrier = Create(MEP::kElectrical, MEP::kSegment, kAlongX);
    Doc().DefineParametricType(DrawingType("QV_TestThing", "1"));
    Doc().CreateParametric("QV_TestThing");

    EXPECT_THAT(VWMEPComponentObj::GetAll(MEP::kPiping), ElementsAre(pipe));
    EXPECT_THAT(VWMEPComponentObj::GetAll(MEP::kDucting), ElementsAre(duct));
    EXPECT_THAT(VWMEPComponentObj::GetAll(MEP::kElectrical), ElementsAre(carrier));
    // No discipline means the components of all three, in any order. A number that belongs to none
    // of them lists nothing.
    EXPECT_THAT(VWMEPComponentObj::GetAll(MEP::kDisciplineNone), UnorderedElementsAre(pipe, duct, carrier));
    EXPECT_THAT(VWMEPComponentObj::GetAll(MEP::eDiscipline(4)), IsEmpty());
}

} // namespace
