// Regenerating placeholders beyond the sizes: the class of the drawn parts and the family names, the
// direction arrow, the control points at the ends and beyond them, the sizes read from a type's default
// record, and bad input (a path of one vertex, an unknown material or family type).

#include "PlaceholderFixture.h"
#include "host/VWClass.h"
#include "standin/document/HostObject.h"

namespace {

using VWFC::VWObjects::VWClass;

// Creates and regenerates placeholders and reads the outcome back from the drawn polygons, the
// control points and the parameter texts, or through a wrapper. A light wrapper is enough for the
// family, the family type and the direction, while the sizes need a full one. The base fixture
// sets up the host first; the discipline settings are verified after it and before a test adds
// family types or looks them up.
class PlaceholderDrawingTest : public PlaceholderFixture {
protected:
    void SetUp() override {
        PlaceholderFixture::SetUp();
        VerifyDisciplineSettings();
    }
};

TEST_F(PlaceholderDrawingTest, TheFamilyTypesClassDrawsThePartsAndItsNamesAreWritten) {
    const InternalIndex exhaust = VWClass("Exhaust").GetClassIndex();
    const int32_t type = AddFamilyType(MEP::kDucting, 2, "Kitchen exhaust", "", exhaust);
    const MCObjectHandle object = CreatePlaceholder(
        MEP::kDucting, kAlongX, {{"Family", "2"}, {"FamilyType", std::to_string(type)}, {"Display", "2"}});
    EXPECT_EQ(Param(object, "strFamilyType"), "Kitchen exhaust");
    EXPECT_FALSE(Param(object, "strFamily").empty());
    // The plan and the 3D part are separate objects, and the class of the family type has to reach
    // both of them.
    for (const ObjectKind kind : {ObjectKinds::Polygon, ObjectKinds::Polygon3D}) {
        const std::vector<HostObject*> drawn = Drawn(object, kind);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->classIndex, exhaust);
    }
    EXPECT_EQ(Param(object, "Class"), "") << "the object's own class parameter stays";
}

TEST_F(PlaceholderDrawingTest, FamilyAndFamilyTypeAreLookedUpInTheDiscipline) {
    const int32_t type = AddFamilyType(MEP::kDucting, 2, "Kitchen exhaust", "");
    const MCObjectHandle known =
        CreatePlaceholder(MEP::kDucting, kAlongX, {{"Family", "2"}, {"FamilyType", std::to_string(type)}});
    VWFC::Definitions::sFamily family;
    VWFC::Definitions::sFamilyType familyType;
    EXPECT_TRUE(Wrap(known, true)->GetFamily(family));
    EXPECT_EQ(family.index, 2);
    EXPECT_FALSE(family.name.IsEmpty());
    EXPECT_TRUE(Wrap(known, true)->GetFamilyType(familyType));
    EXPECT_EQ(familyType.name, "Kitchen exhaust");

    // The family is a valid one here, so the lookup fails on the type alone.
    const MCObjectHandle unknown =
        CreatePlaceholder(MEP::kDucting, kAlongX, {{"Family", "2"}, {"FamilyType", "99"}});
    EXPECT_FALSE(Wrap(unknown, true)->GetFamilyType(familyType));
}

TEST_F(PlaceholderDrawingTest, TheDirectionArrowMarksTheEndOrWhenReversedTheStart) {
    const SMarkerStyle arrow{2, 4.5, 15};
    // The marker belongs to the class, and the placeholder is put into that class through its
    // Class parameter. The flag only decides at which end the marker is shown: one end has it, the
    // other does not.
    Doc().Classes().SetMarker(VWClass("Routes").GetClassIndex(), arrow);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const MCObjectHandle object =
            CreatePlaceholder(MEP::kDucting, kAlongX,
                              {{"Class", "Routes"},
                               {"Display", "0"},
                               {"ShowDirection", "True"},
                               {"__DirectionIsReversed", reversed ? "True" : "False"}});
        const std::vector<HostObject*> plans = Drawn(object, ObjectKinds::Polygon);
        ASSERT_EQ(plans.size(), 1u);
        EXPECT_EQ(plans[0]->beginMarker.visible, reversed);
        EXPECT_EQ(plans[0]->endMarker.visible, !reversed);
    }
}

TEST_F(PlaceholderDrawingTest, FourControlPointsAtTheEndsAndBeyondThemAtAScreenDistance) {
    // The distance beyond an end is 25 divided by the zoom factor, and the factor is the variable
    // divided by 10: 20 gives zoom 2 and 12.5. A variable of 0 counts as zoom 1 and gives 25.
    const struct {
        const char* what;
        double zoomVariable; // program variable 500: ten times the zoom factor
        double beyond;
    } cases[] = {{"zoom 1", 10, 25}, {"zoom 2", 20, 12.5}, {"no zoom answered: as zoom 1", 0, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().SetProgramVariable(500, TVariableBlock(c.zoomVariable));
        const MCObjectHandle object = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {0, 1000, 0}});
        // The order matters: start, end, beyond the start, beyond the end. The path runs along y,
        // so the outer points lie at -25 and 1025 at zoom 1.
        EXPECT_EQ(
            ControlPoints(object),
            (std::vector<WorldPt3>{{0, 0, 0}, {0, 1000, 0}, {0, -c.beyond, 0}, {0, 1000 + c.beyond, 0}}));
        // Regenerating must replace the points or leave them; adding them anew would make eight.
        sdk.ResetObject(object);
        EXPECT_EQ(sdk.GetCustomControlPointCount(object), 4) << "made once";
    }
}

TEST_F(PlaceholderDrawingTest, TheSizesOfATypesDefaultRecordAreReadAndWritten) {
    ASSERT_TRUE(sdk.DefineCustomObject("QV_DuctPlaceholder", 2));
    // SetDimensions and GetDimensions are static and take a handle, so they work on the type's
    // record without a placed object.
    const MCObjectHandle format = sdk.GetParametricFormat("QV_DuctPlaceholder");
    sMEPDimension dimension;
    dimension.shape = MEP::kRectangular;
    dimension.width.nominal = "500";
    dimension.height.nominal = "250";
    Placeholder::SetDimensions(format, "Galvanised rectangular duct", dimension);
    TXString material, width, height;
    // Starts as round, so that the rectangular shape found below must have come from the record.
    MEP::eShape shape = MEP::kRound;
    Placeholder::GetDimensions(format, material, shape, width, height);
    EXPECT_EQ(material, "Galvanised rectangular duct");
    EXPECT_EQ(shape, MEP::kRectangular);
    EXPECT_EQ(width, "500");
    EXPECT_EQ(height, "250");

    // Nothing for an object that is no placeholder.
    const MCObjectHandle segment = Create(MEP::kDucting, MEP::kSegment, kAlongX);
    const std::string before = Param(segment, "Width");
    Placeholder::SetDimensions(segment, "Galvanised rectangular duct", dimension);
    EXPECT_EQ(Param(segment, "Width"), before);
}

TEST_F(PlaceholderDrawingTest, BadInputChangesNothingBeyondWhatIsRead) {
    const MCObjectHandle single = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}}, {}, false);
    ASSERT_NE(single, nullptr);
    // One vertex makes no segment: regenerating answers -2 and the length stays at 0.
    EXPECT_EQ(Regenerate(single), -2);
    EXPECT_EQ(Param(single, "Length"), "0");

    const MCObjectHandle unknown = CreatePlaceholder(
        MEP::kDucting, kAlongX,
        {{"Material", "Cardboard"}, {"Width", "300"}, {"FamilyType", "99"}, {"Family", "77"}});
    EXPECT_EQ(Param(unknown, "Size"), "Ø300") << "the nominal text as read";
    EXPECT_EQ(Param(unknown, "strFamilyType"), "");
    sMEPDimension dimension;
    // The result is true even though the material is unknown, and the outer size is then 0. A
    // caller must not read true as proof that the sizes were found.
    EXPECT_TRUE(Wrap(unknown, false)->GetDimensions(dimension));
    EXPECT_EQ(dimension.width.outer, 0);
    EXPECT_FALSE(Wrap(unknown, true)->GetDimensions(dimension)) << "a light wrapper loads no sizes";
}

TEST_F(PlaceholderDrawingTest, ReversingTogglesTheStoredFlag) {
    const MCObjectHandle object = CreatePlaceholder(MEP::kPiping, kAlongX);
    for (const bool expected : {true, false}) {
        // A new wrapper is made for each pass. The first check reads the wrapper that made the
        // change, the second a fresh one, so the flag must have reached the object as well.
        // Reversing twice leads back to false.
        std::unique_ptr<Placeholder> light = Wrap(object, true);
        InEvent([&] { light->SetReverseDirection(); });
        EXPECT_EQ(light->IsReversed(), expected);
        EXPECT_EQ(Wrap(object, true)->IsReversed(), expected);
    }
}

} // namespace
