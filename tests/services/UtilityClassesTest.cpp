// Forcing objects into classes and applying a class's line-end markers.

#include "services/UtilityClasses.h"
#include "host/VWObject.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

namespace {

// The fixture's pump is a plug-in object of a type without parameters. Creating it does not count
// as a regeneration: the counter starts at 0, and the tests below rely on that.
class UtilityClassesTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_Pump", "Pump", {}});
        pump = app.Doc().CreateParametric("QV_Pump");
    }

    TXString ClassOf(HostObject* object) { return app.Doc().Classes().Get(object->classIndex)->name; }

    HostObject* pump = nullptr;
};

TEST_F(UtilityClassesTest, ForceClassAddsAMissingClassAndResetsOnRequest) {
    Utility::ForceClass(pump, "MEP-Pumps", true);
    EXPECT_EQ(ClassOf(pump), "MEP-Pumps");
    // The third argument asks for a reset after the class change, so the counter goes from 0 to 1.
    // The call below passes false and leaves it at 1 although the class does change.
    EXPECT_EQ(pump->regenerations, 1);

    Utility::ForceClass(pump, "MEP-Valves", false);
    EXPECT_EQ(ClassOf(pump), "MEP-Valves");
    EXPECT_EQ(pump->regenerations, 1);
}

TEST_F(UtilityClassesTest, ForceClassLeavesAnObjectAlreadyInTheClass) {
    Utility::ForceClass(pump, "MEP-Pumps", false);
    // Taken once the pump has its class, so the comparison at the end covers just the four calls
    // that must do nothing.
    const auto before = app.Doc().Save();
    Utility::ForceClass(pump, "MEP-Pumps", true);
    // Class names match without regard to case, so this is the class the pump already has: no
    // second class is added and no reset happens, even with true.
    Utility::ForceClass(pump, "mep-pumps", true);
    Utility::ForceClass(pump, "", true);
    Utility::ForceClass(nullptr, "Other", true);
    EXPECT_EQ(pump->regenerations, 0);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(UtilityClassesTest, ClassArrowAppliesTheClassMarkersToBothEnds) {
    const InternalIndex arrows = app.Doc().Classes().Add("Arrows").value();
    const SMarkerStyle marker{3, 2.5, 30};
    app.Doc().Classes().SetMarker(arrows, marker);
    app.Doc().SetObjectClass(pump, arrows);
    HostObject* line = app.Doc().CreateObject(ObjectKinds::Line);

    // The class is read from the first object and the markers are written to the second. Both ends
    // get the class's style, while the two flags set only the visibility of the begin and the end
    // marker.
    Utility::UseClassArrow(VWFC::VWObjects::VWObject(pump), line, true, false, 0);
    EXPECT_EQ(line->beginMarker.style, marker);
    EXPECT_TRUE(line->beginMarker.visible);
    EXPECT_EQ(line->endMarker.style, marker);
    EXPECT_FALSE(line->endMarker.visible);
}

} // namespace
