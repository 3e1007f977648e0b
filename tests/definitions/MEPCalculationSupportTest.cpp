// The calculation service keeps the sizing settings and the chosen sizing methods for as long as the host
// runs, starting empty.

#include "definitions/MEPCalculationSupport.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IMEPCalculationSupport;

using MEPCalculationSupport = HostFixture;

TEST_F(MEPCalculationSupport, StartsWithANewSettingsRecordAndNoChosenMethods) {
    VCOMPtr<IMEPCalculationSupport> service(Zeruzid::IID_IMEPCalculationSupport);
    ASSERT_TRUE(service);
    const auto& settings = service->settings;
    EXPECT_FALSE(settings.lockWidth);
    EXPECT_FALSE(settings.lockHeight);
    EXPECT_TRUE(settings.widthSizeName.IsEmpty());
    EXPECT_TRUE(settings.heightSizeName.IsEmpty());
    EXPECT_EQ(settings.maxVelocity, 0);
    EXPECT_EQ(settings.maxPressureDrop, 0);
    // The one flag of the record that starts set, so a plain check for zeroed settings would not
    // do here.
    EXPECT_TRUE(settings.allMustPass);
    EXPECT_FALSE(settings.constraintsOn);
    for (MEP::eDiscipline discipline : {MEP::kElectrical, MEP::kDucting, MEP::kPiping}) {
        // Stops the test before the next line would dereference a null list.
        ASSERT_NE(service->ChosenMethods(discipline), nullptr);
        EXPECT_THAT(*service->ChosenMethods(discipline), IsEmpty());
    }
}

TEST_F(MEPCalculationSupport, ChosenMethodsPerDiscipline) {
    VCOMPtr<IMEPCalculationSupport> service(Zeruzid::IID_IMEPCalculationSupport);
    // Addresses are compared, not contents: the caller gets the service's own list, so what is
    // pushed through the pointer changes the service itself.
    EXPECT_EQ(service->ChosenMethods(MEP::kElectrical), &service->electricalMethods);
    EXPECT_EQ(service->ChosenMethods(MEP::kDucting), &service->ductingMethods);
    EXPECT_EQ(service->ChosenMethods(MEP::kPiping), &service->pipingMethods);
    EXPECT_EQ(service->ChosenMethods(MEP::kDisciplineNone), nullptr);
    // A value outside the enumerators gets null like kDisciplineNone, so callers must check the
    // pointer before they use it.
    EXPECT_EQ(service->ChosenMethods(MEP::eDiscipline(4)), nullptr);
}

TEST_F(MEPCalculationSupport, KeepsWhatWasConfirmedBetweenQueries) {
    {
        // The block ends this smart pointer's life before the second query. The values can be
        // found again only if something other than this test's pointer keeps the service.
        VCOMPtr<IMEPCalculationSupport> service(Zeruzid::IID_IMEPCalculationSupport);
        service->settings.maxVelocity = 5000;
        service->settings.lockWidth = true;
        service->settings.widthSizeName = "DN 50";
        service->ChosenMethods(MEP::kDucting)->push_back(Zeruzid::IID_IHvan_Dimensioning_Friction);
    }
    VCOMPtr<IMEPCalculationSupport> again(Zeruzid::IID_IMEPCalculationSupport);
    EXPECT_EQ(again->settings.maxVelocity, 5000);
    EXPECT_TRUE(again->settings.lockWidth);
    EXPECT_EQ(again->settings.widthSizeName, "DN 50");
    // Reads the member directly although the entry was pushed through ChosenMethods, and then
    // checks that the piping list did not receive it.
    EXPECT_THAT(again->ductingMethods, ElementsAre(Zeruzid::IID_IHvan_Dimensioning_Friction));
    EXPECT_THAT(again->pipingMethods, IsEmpty());
}

} // namespace
