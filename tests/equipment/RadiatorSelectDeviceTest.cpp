// "Select device" on a radiator: the product chosen from the shipped catalogue is written in one undo step
// and the radiator regenerates with its size and its thermal balance.

#include "RadiatorCatalogueFixture.h"
#include "RadiatorFixture.h"
#include "equipment/CProviderShapePane_Radiator.h"

namespace {

using Standin::DialogUser;

class RadiatorSelectDeviceTest : public RadiatorFixture {};

TEST_F(RadiatorSelectDeviceTest, TheChosenProductRegeneratesTheRadiatorWithItsBalance) {
    const MCObjectHandle radiator = Radiator();
    ASSERT_TRUE(app.ObjectInfo().Show(radiator));
    app.Dialogs().Respond([](DialogUser& user) {
        ChooseProduct(user, "Panel-Aurelo-T22-Side");
        user.SetValue(16, "1750");
        user.ClickCell(8, 4, 4); // 1000 long (after 400, 500, 600 and 800), 600 high
        user.OK();
    });
    const size_t events = Doc().Journal().Events().size();
    EXPECT_TRUE(app.ObjectInfo().Press(Zeruzid::CProviderShapePane_Radiator::kSelectDevice));

    const std::pair<const char*, const char*> texts[] = {
        {"Type", "Panel"}, {"Brand", "Aurelo"}, {"Model", "T22"}, {"SubModel", "Side"}};
    for (const auto& [name, value] : texts)
        EXPECT_EQ(Param(radiator, name), value) << name;
    // The balance was handed back as it stood (0); the radiator's regeneration computed it.
    const std::pair<const char*, double> numbers[] = {
        {"ModelLength", 1000},          {"ModelWidth", 100},
        {"ModelHeight", 600},           {"ModelThermalPower", 1800},
        {"ThermalPower_Request", 1750}, {"ThermalPower_Balance", 50}};
    for (const auto& [name, value] : numbers)
        EXPECT_DOUBLE_EQ(std::stod(Param(radiator, name)), value) << name;
    // The press and the product it wrote are one undo step, named after the button.
    ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
    EXPECT_EQ(Doc().Journal().Events().back().name, "Select device");
}

} // namespace
