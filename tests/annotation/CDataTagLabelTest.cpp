// A tag label's side of its association: the object it is attached to and where the tag hangs on it.

#include "annotation/CDataTagLabel.h"
#include "TagLabelFixture.h"
#include "annotation/CObjTagLabelAssoc.h"
#include "host/VWTransformMatrix.h"

namespace {

using VWFC::Math::VWPoint3D;
using Zerazuzuro::Data::CDataTagLabel;
using Zerazuzuro::Data::CObjTagLabelAssoc;

// Checks that a tag label finds the object that resets it and reports where that object lies, in
// world or in tag coordinates. Each test takes a tag from TurnedTag, adds associations with the
// resetting object as first argument and the reset one as second, and then asks a CDataTagLabel
// made on the tag.
class CDataTagLabelTest : public TagLabelFixture {
protected:
    // A tag label at (100, 100), turned a quarter counter-clockwise.
    MCObjectHandle TurnedTag() {
        const MCObjectHandle tag = sdk.CreateCustomObject("Tag Label", {}, 0);
        VWFC::Math::VWTransformMatrix matrix;
        matrix.SetRotation(90, {0, 0, 1});
        matrix.SetOffset({100, 100, 0});
        EXPECT_TRUE(sdk.SetEntityMatrix(tag, matrix));
        return tag;
    }
};

TEST_F(CDataTagLabelTest, TheAttachedObjectAndWhereTheTagHangsOnIt) {
    const MCObjectHandle stake = sdk.CreateCustomObject("Stake Object", {300, 400, 50}, 0);
    const MCObjectHandle tag = TurnedTag();
    CObjTagLabelAssoc::AddAssociation(stake, tag);
    const CDataTagLabel data(tag);
    EXPECT_EQ(data.GetTagLabelObject(), tag);
    struct Case {
        const char* what;
        bool local;
        VWPoint3D location;
    };
    // Less the tag's offset, (300, 400) is (200, 300); undoing the quarter turn makes that x 300
    // and y -200. The stake's height of 50 appears in neither answer.
    const Case cases[] = {
        {"in world coordinates: the insertion point in plan", false, {300, 400, 0}},
        {"in the tag's own coordinates", true, {300, -200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VWPoint3D location;
        EXPECT_EQ(data.GetAssociatedObject(&location, c.local), stake);
        EXPECT_NEAR(location.x, c.location.x, 1e-9);
        EXPECT_NEAR(location.y, c.location.y, 1e-9);
        EXPECT_NEAR(location.z, c.location.z, 1e-9);
    }
    EXPECT_EQ(data.GetAssociatedObject(nullptr, false), stake) << "without a location";
}

TEST_F(CDataTagLabelTest, OnlyAParametricObjectThatResetsTheTagCounts) {
    const MCObjectHandle tag = TurnedTag();
    // Values other than zero, so that a location cleared on failure would show.
    VWPoint3D location{7, 8, 9};
    EXPECT_EQ(CDataTagLabel(tag).GetAssociatedObject(&location, false), nullptr) << "no association";
    // The line has the right direction but is not parametric; the Stake Object below is parametric
    // but stands on the reset side.
    CObjTagLabelAssoc::AddAssociation(sdk.CreateLine({0, 0}, {10, 0}), tag);
    const MCObjectHandle other = sdk.CreateCustomObject("Stake Object", {}, 0);
    CObjTagLabelAssoc::AddAssociation(tag, other);
    EXPECT_EQ(CDataTagLabel(tag).GetAssociatedObject(&location, false), nullptr)
        << "a line resetting it, and an object it resets";
    EXPECT_EQ(location.x, 7) << "the location is left alone";
}

} // namespace
