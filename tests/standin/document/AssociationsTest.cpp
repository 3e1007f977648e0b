// Associations made through the host's numbered request 3463: what each object lists, and resets and
// deletions that follow them.

#include "standin/DocumentFixture.h"

#include "host/HostRequests.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AssociationsTest : public DocumentFixture {
protected:
    void SetUp() override {
        doc.DefineParametricType({"QV_Pipe", "Pipe", {}});
        pipe = doc.CreateParametric("QV_Pipe");
        label = doc.CreateParametric("QV_Pipe");
        doc.SetName(pipe, "Pipe");
        doc.SetName(label, "Label");
    }

    int32_t Request(int16_t operation, MCObjectHandle first, int16_t kind, MCObjectHandle second) {
        SVariantRequest request;
        request.operation = operation;
        request.arguments[0] = first;
        request.arguments[1] = kind;
        request.arguments[2] = second;
        return app.NumberedRequest(kHostRequest_Association, &request, nullptr);
    }

    std::vector<std::pair<int16_t, std::string>> Listed(MCObjectHandle object) {
        std::vector<std::pair<int16_t, std::string>> listed;
        for (int32_t i = 0; i < sdk.GetNumAssociations(object); ++i) {
            int16_t kind = 0;
            MCObjectHandle other = nullptr;
            EXPECT_TRUE(sdk.GetAssociation(object, i, kind, other));
            listed.emplace_back(kind, Standin::Document::Label(other));
        }
        return listed;
    }

    MCObjectHandle pipe = nullptr;
    MCObjectHandle label = nullptr;
};

TEST_F(AssociationsTest, BothObjectsListAResetAssociation) {
    ASSERT_EQ(Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, label), 0);
    EXPECT_THAT(Listed(pipe), ElementsAre(std::pair<int16_t, std::string>{17, "Label"}));
    EXPECT_THAT(Listed(label), ElementsAre(std::pair<int16_t, std::string>{6, "Pipe"}));

    ASSERT_EQ(Request(kAssociationOperation_Add, pipe, kAssociationKind_Delete, label), 0);
    EXPECT_THAT(Listed(label), ElementsAre(std::pair<int16_t, std::string>{6, "Pipe"}))
        << "the second object of a delete association lists nothing";

    EXPECT_NE(Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, label), 0) << "already there";
    ASSERT_EQ(Request(kAssociationOperation_Remove, pipe, kAssociationKind_Reset, label), 0);
    EXPECT_THAT(Listed(label), IsEmpty());
    EXPECT_NE(Request(kAssociationOperation_Remove, pipe, kAssociationKind_Reset, label), 0) << "gone";
}

TEST_F(AssociationsTest, MalformedRequestsAreRefused) {
    EXPECT_NE(Request(kAssociationOperation_Add, pipe, 3, label), 0) << "an unknown kind";
    EXPECT_NE(Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, pipe), 0) << "itself";
    EXPECT_NE(Request(kAssociationOperation_Add, nullptr, kAssociationKind_Reset, label), 0);
    EXPECT_NE(Request(21, pipe, kAssociationKind_Reset, label), 0) << "an unknown operation";
    SVariantRequest wrongSlots;
    wrongSlots.operation = kAssociationOperation_Add;
    wrongSlots.arguments[0] = pipe;
    wrongSlots.arguments[1] = 17.0;
    wrongSlots.arguments[2] = label;
    EXPECT_NE(app.NumberedRequest(kHostRequest_Association, &wrongSlots, nullptr), 0)
        << "the kind is a number";
    EXPECT_THAT(Listed(pipe), IsEmpty());
}

TEST_F(AssociationsTest, AResetFollowsResetAssociationsOnceEach) {
    Request(kAssociationOperation_Add, pipe, kAssociationKind_Reset, label);
    Request(kAssociationOperation_Add, label, kAssociationKind_Reset, pipe);
    sdk.ResetObject(pipe);
    EXPECT_EQ(pipe->regenerations, 1) << "a loop of associations stops";
    EXPECT_EQ(label->regenerations, 1);

    Request(kAssociationOperation_Remove, pipe, kAssociationKind_Reset, label);
    sdk.ResetObject(pipe);
    EXPECT_EQ(label->regenerations, 1) << "removed";
    sdk.ResetObject(label);
    EXPECT_EQ(pipe->regenerations, 3) << "the association from the label still stands";
}

TEST_F(AssociationsTest, ADeleteAssociationTakesTheSecondObjectAlongAndUndoBringsBoth) {
    Request(kAssociationOperation_Add, pipe, kAssociationKind_Delete, label);
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(label);
    EXPECT_TRUE(doc.Contains(pipe)) << "deleting the second object leaves the first";
    sdk.UndoAndRemove();

    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(pipe);
    EXPECT_FALSE(doc.Contains(label));
    sdk.UndoAndRemove();
    EXPECT_TRUE(doc.Contains(pipe));
    EXPECT_TRUE(doc.Contains(label));
    EXPECT_THAT(Listed(pipe), ElementsAre(std::pair<int16_t, std::string>{5, "Label"}));

    sdk.DeleteObject(label);
    EXPECT_THAT(Listed(pipe), IsEmpty()) << "an association ends with its object";
}

TEST_F(AssociationsTest, DashedSegmentsAndNotificationsAreRecorded) {
    SDashedSegment3D segment{{0, 0, 0}, {1, 2, 3}, 5, 2};
    EXPECT_EQ(app.NumberedRequest(kHostRequest_DashedSegment3D, &segment, nullptr), 0);
    SNotification notification{MakeOSType("QVRN"), 7};
    EXPECT_EQ(app.NumberedRequest(kHostRequest_Notify, &notification, nullptr), 0);
    EXPECT_NE(app.NumberedRequest(kHostRequest_Notify, nullptr, nullptr), 0);
    EXPECT_NE(app.NumberedRequest(4711, &notification, nullptr), 0) << "an unknown request";
    ASSERT_EQ(app.Requests().dashedSegments.size(), 1u);
    EXPECT_EQ(app.Requests().dashedSegments[0].end, (WorldPt3{1, 2, 3}));
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].code, MakeOSType("QVRN"));
    EXPECT_EQ(app.Requests().notifications[0].data, 7);
}

} // namespace
