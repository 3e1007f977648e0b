// A handle of an object that was deleted already (a reset deleted it, as equipment deletes its connectors
// when it rebuilds its profile group): the host's calls that act on an object check it first and neither
// read nor change it.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

using DeletedHandles = DocumentFixture;

TEST_F(DeletedHandles, CallsThatActOnAnObjectLeaveAFreedHandleAlone) {
    struct Case {
        const char* call;
        std::function<void(ISDK&, MCObjectHandle)> act;
    };
    const Case cases[] = {
        {"ResetObject", [](ISDK& host, MCObjectHandle object) { host.ResetObject(object); }},
        {"DeleteObject", [](ISDK& host, MCObjectHandle object) { host.DeleteObject(object); }},
        {"MoveObject",
         [](ISDK& host, MCObjectHandle object) {
             host.MoveObject(object, {1, 2, 0});
         }},
        {"SetObjectName",
         [](ISDK& host, MCObjectHandle object) { EXPECT_FALSE(host.SetObjectName(object, "Taken")); }},
        {"SetSelected", [](ISDK& host, MCObjectHandle object) { host.SetSelected(object, true); }},
        {"SetLocked", [](ISDK& host, MCObjectHandle object) { host.SetLocked(object, true); }},
        {"SetEntityMatrix",
         [](ISDK& host, MCObjectHandle object) { EXPECT_FALSE(host.SetEntityMatrix(object, {})); }},
        {"AddBothSwapObject",
         [](ISDK& host, MCObjectHandle object) { EXPECT_FALSE(host.AddBothSwapObject(object)); }},
        {"SetActiveLayer", [](ISDK& host, MCObjectHandle object) { host.SetActiveLayer(object); }},
        {"SetLayerVisibility", [](ISDK& host, MCObjectHandle object) { host.SetLayerVisibility(object, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        HostObject* layer = doc.CreateLayer("Gone");
        HostObject* line = Named(ObjectKinds::Line, "Connector-1", layer);
        sdk.DeleteObject(line);
        sdk.DeleteObject(layer);
        ASSERT_FALSE(doc.Owns(line)) << "freed outside an undo event";
        const size_t logged = app.CallLog().size();

        c.act(sdk, line);
        c.act(sdk, layer);
        EXPECT_THAT(std::vector(app.CallLog().begin() + logged, app.CallLog().end()), IsEmpty());
    }
}

} // namespace
