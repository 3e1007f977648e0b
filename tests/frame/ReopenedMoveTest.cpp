// Every plug-in type the module registers whose objects are reset when the user moves them, placed in a
// kitchen and moved by the host into the office next door: in a new drawing, and in the same drawing saved
// before the move and opened in a session of its own. The opened drawing knows its types from the file
// alone, yet the move resets the object there too, and the drawing saves as the new one does.

#include "host/ExtensionParametric.h"
#include "host/ModuleExports.h"
#include "host/VWParametricObj.h"
#include "standin/application/Application.h"
#include "standin/tools/SelectionEdits.h"
#include "support/HostSpace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// One session of the host with the module registered.
class Session {
public:
    Session() {
        app.Register(
            app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    }
    ~Session() { EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty()); }

    Standin::Application app;
};

// The types whose registered definitions declare their objects reset on a move, as the host finds them.
std::vector<std::string> TypesResetOnMove() {
    Session session;
    std::vector<std::string> names;
    for (const Standin::Registration& entry : session.app.Registrations()) {
        IVWUnknown* instance = nullptr;
        if (entry.group != GROUPID_ExtensionParametric ||
            session.app.QueryInterface(entry.iid, &instance) != kVCOMError_NoError || !instance)
            continue;
        auto* extension = dynamic_cast<IExtensionParametric*>(instance);
        if (extension && extension->GetObjectSettings().behaviour.resetOnMove)
            names.push_back(extension->GetUniversalName().GetStdString());
        instance->Release();
    }
    return names;
}

constexpr WorldPt3 kInKitchen{1000, 1000, 0};
constexpr WorldPt3 kIntoOffice{3000, 0, 0};

// Two rooms side by side, 3000 x 4000 each, and the object placed in the first as the host's point tool
// places it.
HostObject* PlaceInKitchen(Standin::Application& app, const std::string& universalName) {
    HostObject* kitchen = HostSpace(app, "Space-Kitchen", {0, 0}, {3000, 4000});
    HostObject* office = HostSpace(app, "Space-Office", {3000, 0}, {6000, 4000});
    if (!kitchen || !office)
        return nullptr;
    for (auto [space, name] : {std::pair{kitchen, "Kitchen"}, std::pair{office, "Office"}}) {
        EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(space).SetParamString("11_Name", name));
        app.SDK().ResetObject(space);
    }
    app.SDK().SupportUndoAndRemove();
    HostObject* object = app.SDK().CreateCustomObject(TXString(universalName), kInKitchen, 0);
    app.SDK().EndUndoEvent();
    return object;
}

// The only object of the type at the top of the drawing's layers.
HostObject* ObjectOfType(Standin::Document& document, const std::string& universalName) {
    for (HostObject* layer : document.Layers())
        for (HostObject* object : Standin::Document::Members(layer))
            if (object->kind == ObjectKinds::Parametric && object->universalName == TXString(universalName))
                return object;
    return nullptr;
}

// The host's move into the office: the object is reset by it, and the drawing is saved after it.
json MovedIntoOffice(Standin::Application& app, HostObject* object) {
    const int32_t before = object->regenerations;
    Standin::MoveObjects(app, {object}, kIntoOffice, "Move");
    EXPECT_GT(object->regenerations, before) << "not reset by the move";
    return app.Doc().Save();
}

class ReopenedMove : public ::testing::TestWithParam<std::string> {};

TEST(ReopenedMoveTable, HoldsTheRadiatorAndTheLamp) {
    const std::vector<std::string> types = TypesResetOnMove();
    EXPECT_THAT(types, ::testing::IsSupersetOf({"QV_Radiator", "QV_LightingFixture"}));
}

TEST_P(ReopenedMove, AnObjectMovedInADrawingOpenedFromAFileSavesAsInANewDrawing) {
    const std::string& type = GetParam();
    json moved;
    {
        Session fresh;
        HostObject* object = PlaceInKitchen(fresh.app, type);
        ASSERT_NE(object, nullptr);
        moved = MovedIntoOffice(fresh.app, object);
    }
    json placed;
    {
        Session first;
        ASSERT_NE(PlaceInKitchen(first.app, type), nullptr);
        placed = first.app.Doc().Save();
    }
    Session reopened;
    reopened.app.Doc().Load(placed);
    reopened.app.ContinueIdentifiers();
    HostObject* object = ObjectOfType(reopened.app.Doc(), type);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(MovedIntoOffice(reopened.app, object), moved);
}

INSTANTIATE_TEST_SUITE_P(EveryTypeResetOnMove, ReopenedMove, ::testing::ValuesIn(TypesResetOnMove()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
