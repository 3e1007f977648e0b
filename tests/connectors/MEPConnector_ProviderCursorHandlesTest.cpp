// The connector types' cursor handles: what the host shows of a connector's handle (its kind in the cue
// text, its kind and system membership in the image), what the provider remembers between requests, and
// drags, which change nothing.

#include "ConnectorProvidersTestModule.h"
#include "standin/tools/CursorHandleDrag.h"
#include "support/CursorHandlesTestContext.h"

namespace {

using namespace ConnectorProvidersTesting;
using VazavaZerev::Extension::ViewPt;
using Zeruzid::MEPConnector_ProviderCursorHandles;

const std::string kImages = "Zeruzid/Images/Controlpoints/";

class MEPConnector_ProviderCursorHandlesTest : public ConnectorProvidersFixture {};

// One request and what the host should get back. A system of -1 means the connector belongs to
// none, while 0 already counts as membership: a pipe connector with system 0 shows the assigned
// image.
struct AnswerCase {
    const char* type;
    int32_t system;
    int32_t handle;
    std::string cueText;
    std::string image;
    ViewPt offset;
};

// The cue text follows the provider's kind and the image follows the object's kind and system, so
// the two can differ for one object. A negative handle index yields neither and leaves the offset
// alone.
TEST_F(MEPConnector_ProviderCursorHandlesTest, HandleAnswersByKindAndSystem) {
    const AnswerCase cases[] = {
        {kDuct, 4, 0, "QV_DuctConnector", kImages + "ControlPoint_Ducting_Assigned.png", {4, 4}},
        {kDuct, -1, 0, "QV_DuctConnector", kImages + "ControlPoint_Ducting.png", {4, 4}},
        {kPipe, -1, 0, "QV_PipeConnector", kImages + "ControlPoint_Piping.png", {4, 4}},
        {kPipe, 0, 0, "QV_PipeConnector", kImages + "ControlPoint_Piping_Assigned.png", {4, 4}},
        {kElectrical, -1, 0, "QV_ElectricalConnector", kImages + "ControlPoint_Electrical.png", {4, 4}},
        {kElectrical,
         2,
         0,
         "QV_ElectricalConnector",
         kImages + "ControlPoint_Electrical_Assigned.png",
         {4, 4}},
        {kCableCarrier, -1, 0, "QV_CableCarrierConnector", kImages + "ControlPoint_CableCarrier.png", {4, 4}},
        {kCableCarrier,
         7,
         0,
         "QV_CableCarrierConnector",
         kImages + "ControlPoint_CableCarrier_Assigned.png",
         {4, 4}},
        // Any index the host passes on is a handle; past the control points the answers are the same.
        {kPipe, 3, 5, "QV_PipeConnector", kImages + "ControlPoint_Piping_Assigned.png", {4, 4}},
        // Off a handle: nothing, the host's offset left as it was.
        {kDuct, 4, -1, "", "", {0, 0}},
        {kCableCarrier, -1, -3, "", "", {0, 0}},
        // A type that is no connector offering a connector's handles: its cue names the provider's kind, the
        // image comes from the object's own kind, which is none.
        {kNoConnector, -1, 0, "QV_DuctConnector", "", {4, 4}},
        {kNoConnector, 1, 0, "QV_DuctConnector", "", {4, 4}},
    };
    for (const AnswerCase& test : cases) {
        SCOPED_TRACE(std::string(test.type) + " system " + std::to_string(test.system) + " handle " +
                     std::to_string(test.handle));
        const MCObjectHandle object = Create(test.type, test.system);
        const std::optional<Standin::HandleAnswers> answers =
            Standin::AskCursorHandle(app, object, test.handle);
        // Off a handle the host still returns a set of answers, with the same type, empty cursor
        // and visibility as on one. Only the cue, image and offset tell the cases apart.
        ASSERT_TRUE(answers.has_value());
        EXPECT_EQ(answers->type, 1);
        EXPECT_EQ(answers->cueText, test.cueText.c_str());
        EXPECT_EQ(answers->cursor, "");
        EXPECT_EQ(answers->image, test.image.c_str());
        EXPECT_EQ(answers->imageOffset, test.offset);
        EXPECT_TRUE(answers->visible);
    }
}

using Context = CursorHandlesTestContext;

// One request to the provider: an image request (`image`) or a cue-text request, with or without the
// object, on a handle or off one.
struct Request {
    bool image;
    bool withObject;
    int32_t index;
};

// The requests in `before` run in order on a new provider. A final cue request without an object
// then shows whether the provider still remembers one.
struct MemoryCase {
    const char* name;
    std::vector<Request> before;
    std::string cueWithoutObject; // the answer of a cue request on handle 0 without an object, afterwards
};

// An image request on a handle replaces the remembered object, even with none, while one off a
// handle leaves it alone. A cue request off a handle drops it, and one on a handle keeps it. For
// example, an image request with the pipe followed by one without an object on handle 2 ends with
// an empty cue.
TEST_F(MEPConnector_ProviderCursorHandlesTest, TheObjectOfTheLastImageRequestAnswersCueRequestsWithoutOne) {
    const MemoryCase cases[] = {
        {"nothing asked yet", {}, ""},
        {"image request with the object", {{true, true, 0}}, "QV_PipeConnector"},
        {"image request without an object", {{true, true, 0}, {true, false, 2}}, ""},
        {"image request off a handle changes nothing",
         {{true, true, 0}, {true, false, -1}},
         "QV_PipeConnector"},
        {"cue request off a handle forgets", {{true, true, 0}, {false, true, -1}}, ""},
        {"cue request on a handle keeps", {{true, true, 0}, {false, true, 1}}, "QV_PipeConnector"},
    };
    const MCObjectHandle object = Create(kPipe);
    for (const MemoryCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new provider for each case keeps one case's remembered object from answering in the
        // next. AddRef takes the test's own reference, which the Release at the end of the turn
        // gives back.
        auto* provider = new Zeruzid::PipeConnector_ProviderCursorHandles(nullptr);
        provider->AddRef();
        for (const Request& request : test.before) {
            // The context lives for this one request only, so whatever carries over to the next is
            // held by the provider.
            Context context(request.withObject ? object : nullptr, request.index);
            ViewPt offset;
            if (request.image)
                provider->GetHandleImageSpec(&context, offset);
            else
                provider->GetHandleCueText(&context);
        }
        Context withoutObject(nullptr, 0);
        EXPECT_EQ(provider->GetHandleCueText(&withoutObject), test.cueWithoutObject.c_str());
        provider->Release();
    }
}

// The base provider has no kind of its own, which separates the two sources: the duct connector in
// system 3 still gets its assigned image, but the cue has no kind to name. The image request comes
// first, so the empty cue is not for want of a remembered object.
TEST_F(MEPConnector_ProviderCursorHandlesTest, AProviderWithoutAKindNamesNothing) {
    const MCObjectHandle object = Create(kDuct, 3);
    auto* provider = new MEPConnector_ProviderCursorHandles(nullptr);
    provider->AddRef();
    EXPECT_EQ(provider->GetKind(), MEP::kNotAConnector);
    Context context(object, 0);
    ViewPt offset;
    // The image still shows the object's own kind.
    EXPECT_EQ(provider->GetHandleImageSpec(&context, offset),
              (kImages + "ControlPoint_Ducting_Assigned.png").c_str());
    EXPECT_EQ(provider->GetHandleCueText(&context), "");
    EXPECT_FALSE(provider->IsDefaultCursorHandled(&context));
    provider->Release();
}

// A negative handle is off the control points, and 1 or 40 lies past the single one a connector
// has. `cancel` is passed on inverted, since the drag's last argument says whether it is
// completed.
struct DragCase {
    const char* type;
    int32_t handle;
    bool cancel;
};

// The outcome is the same for a handle on or off the control point, for a type that is no
// connector, and for a drag completed or cancelled.
TEST_F(MEPConnector_ProviderCursorHandlesTest, ADragOfAConnectorHandleEndsAtThePressAndChangesNothing) {
    const DragCase cases[] = {
        {kDuct, 0, false},        {kPipe, 0, false},        {kElectrical, 0, false},
        {kCableCarrier, 0, true}, {kDuct, -1, false},       {kCableCarrier, -2, false},
        {kPipe, 1, false},        {kElectrical, 40, false}, {kNoConnector, 0, false},
        {kNoConnector, -1, true},
    };
    for (const DragCase& test : cases) {
        SCOPED_TRACE(std::string(test.type) + " handle " + std::to_string(test.handle));
        const MCObjectHandle object = Create(test.type, 3);
        // A known width and system 3 give the later checks values that an unwanted reset or write
        // would disturb.
        SetParameter(object, "Width", "250");
        // The count is taken after the object is made and its width set, so an event from that
        // preparation cannot be mistaken for one caused by the drag.
        const size_t events = app.Doc().Journal().Events().size();
        const TransformMatrix matrixBefore = object->matrix;

        const std::optional<Standin::HandleDragResult> drag =
            Standin::DragCursorHandle(app, object, test.handle, {{400, 300, 0}, {500, 300, 0}}, !test.cancel);

        ASSERT_TRUE(drag.has_value());
        // The press is not taken up, so the drag has no later stages: no moves are recorded and
        // there is no completion, though the path runs on 100 units along x.
        EXPECT_FALSE(drag->mouseDown);
        EXPECT_TRUE(drag->moves.empty());
        EXPECT_FALSE(drag->complete.has_value());
        EXPECT_FALSE(drag->dataBarAfterPress.has_value());
        // Neither the result of the press nor the screen may show a data bar; the screen is asked
        // as well, so one left installed would be noticed.
        EXPECT_FALSE(app.Screen().InstalledBar().has_value());
        EXPECT_EQ(app.Screen().BarCount(), 0u);
        EXPECT_EQ(app.Doc().Journal().Events().size(), events);
        EXPECT_EQ(Parameter(object, "__SystemIndex"), "3");
        EXPECT_EQ(Parameter(object, "Width"), "250");
        // The control point count and the matrix cover the two ways a drag could alter the
        // object's geometry: adding or removing a point, or moving the whole object.
        EXPECT_EQ(sdk.GetCustomControlPointCount(object), 1);
        EXPECT_EQ(object->matrix, matrixBefore);
    }
}

// The provider is the one the type itself hands out, not one made by the test, so this checks that
// each type is wired to the right kind.
TEST_F(MEPConnector_ProviderCursorHandlesTest, EachConnectorTypeKeepsTheProviderItMadeFirst) {
    const struct {
        const char* type;
        MEP::eConnectorType kind;
    } cases[] = {{kDuct, MEP::kConnectorDuct},
                 {kPipe, MEP::kConnectorPipe},
                 {kElectrical, MEP::kConnectorElectrical},
                 {kCableCarrier, MEP::kConnectorCableCarrier}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        auto* provider = dynamic_cast<MEPConnector_ProviderCursorHandles*>(
            ProviderMadeOnce(test.type, VazavaZerev::Extension::IID_ProviderCursorHandles));
        // The cast gives null both when the type offers no provider and when it offers one of
        // another class, so the test must stop here before asking for the kind.
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->GetKind(), test.kind);
        // Asking for a different provider interface gives null: the connector types answer for
        // cursor handles but have no special groups to offer.
        EXPECT_EQ(ProviderMadeOnce(test.type, VazavaZerev::Extension::IID_ProviderSpecialGroups), nullptr);
    }
}

} // namespace
