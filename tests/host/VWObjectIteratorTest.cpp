// Walking the selected objects of a list from a starting object, both ways.

#include "host/VWObjectIterator.h"
#include "host/ISDK.h"
#include "support/HostFixture.h"

namespace {

using VWFC::VWObjects::VWObjectIterator;

class VWObjectIteratorTest : public HostFixture {
protected:
    // The base SetUp has to run first, because the objects are created in the document it
    // prepares.
    void SetUp() override {
        HostFixture::SetUp();
        // Five loci on the active layer, the second inside a group; the first, third and fifth selected.
        for (int i = 0; i < 5; ++i)
            loci.push_back(app.Doc().CreateObject(ObjectKinds::Locus));
        group = app.Doc().CreateObject(ObjectKinds::Group);
        inGroup = app.Doc().CreateObject(ObjectKinds::Locus, group);
        for (MCObjectHandle selected : {loci[0], loci[2], loci[4], inGroup})
            gSDK->SetSelected(selected, true);
    }

    // Kept in the order of creation, which is the order the walk is expected to follow.
    std::vector<MCObjectHandle> loci;
    MCObjectHandle group = nullptr;
    // Selected although its group is not, to show that a walk along the layer does not go down
    // into groups.
    MCObjectHandle inGroup = nullptr;
};

TEST_F(VWObjectIteratorTest, StepsToTheSelectedObjectsOfTheListInDrawingOrder) {
    // The starting object is current at once; the first move already leaves it and skips the
    // unselected loci[1].
    VWObjectIterator walk(loci[0]);
    EXPECT_EQ(*walk, loci[0]);
    EXPECT_EQ(walk.MoveNextSelected(), loci[2]);
    EXPECT_EQ(*walk, loci[2]);
    EXPECT_EQ(walk.MoveNextSelected(), loci[4]);
    EXPECT_EQ(walk.MoveNextSelected(), nullptr)
        << "the group is not selected, its member lies in another list";
    EXPECT_EQ(walk.MoveNextSelected(), nullptr) << "past the end it stays there";
    // Having run off the end, the iterator does not find its way back: a step in the other
    // direction gives null as well.
    EXPECT_EQ(walk.MovePrevSelected(), nullptr);
}

TEST_F(VWObjectIteratorTest, WalksBackAndStartsAtAnyObject) {
    // The start is not selected itself and only fixes the position from which the search goes on.
    VWObjectIterator back(loci[3]);
    EXPECT_EQ(back.MovePrevSelected(), loci[2]) << "an unselected start";
    EXPECT_EQ(back.MovePrevSelected(), loci[0]);
    EXPECT_EQ(back.MovePrevSelected(), nullptr);

    // A walk from null has no list to follow, and moving it is still allowed.
    VWObjectIterator none(nullptr);
    EXPECT_EQ(none.MoveNextSelected(), nullptr);
}

} // namespace
