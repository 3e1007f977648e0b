// The sizing-method chooser run as a user meets it: the methods offered per discipline and family, what
// starts chosen, what is enabled, where the radio buttons stand, and what OK stores in the calculation
// service for the next run.

#include "definitions/CMenu_DuctSizing.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "settings_dialogs/CMEPSettingsDialog_ChooseMethod.h"
#include "support/DialogFixture.h"
#include "support/SingleExtensionModule.h"
#include "support/SizingSizes.h"

#include <sstream>

namespace {

using MethodChooser = VWFC::VWUI::CMEPSettingsDialog_ChooseMethod;
using VazavaZerev::Objects::IMEPCalculationSupport;
using namespace VWFC::Definitions;
using ::testing::ElementsAre;

// Velocities in m/s, pressure losses in Pa/m; nothing is read or written.
class MetricSettings : public MEPSettings {
public:
    // These units decide how entries are converted: a typed 5 m/s is stored as 5000 mm/s, and 1.5
    // Pa/m as 0.0015 Pa/mm.
    MetricSettings() {
        Unit_Velocity_Length = eUnit_Length_Meters;
        Unit_Velocity_Time = eUnit_Time_Second;
        Unit_Pressure = eUnit_Pressure_Pa;
        Unit_PressureDrop_Length = eUnit_Length_Meters;
    }
    // Left empty so that the units set in the constructor hold for the whole test, whoever calls
    // it.
    void Update() override {}
};

// Each test drives the chooser through Run and then looks in two places: the record of the closed
// dialog, through Shown and Rows, and the calculation service, through Service. The service
// outlives a single Run, so a second Run in the same test starts from what the first one stored.
class ChooseMethodDialog : public DialogFixture {
protected:
    ChooseMethodDialog() {
        // The flags decide which menu offers a size: 100 and 200 appear for width and height, 300
        // for width alone, and 400, whose last flag is false, in neither.
        material.name = "Galvanised";
        material.sizes = {SizingSize("100", 100, true, true), SizingSize("200", 200, true, true),
                          SizingSize("300", 300, true, false), SizingSize("400", 400, true, true, false)};
    }

    // Runs the chooser with the responder; answers its result and, after OK, the chosen methods' names.
    int16_t Run(MEP::eDiscipline discipline, uint64_t family, Standin::DialogResponder responder,
                std::vector<std::string>* chosen = nullptr) {
        // The responder has to be in place before RunDialogLayout, which does not return until the
        // dialog has closed.
        Dialogs().Respond(std::move(responder));
        MethodChooser chooser(discipline, family, material, &settings);
        const int16_t result = chooser.RunDialogLayout("");
        std::vector<sSizingMethod> methods;
        chooser.Get(methods);
        // Names are appended to `chosen` without clearing it, so a caller passes an empty vector
        // for each run.
        if (chosen)
            for (const sSizingMethod& method : methods)
                chosen->push_back(method.name.GetStdString());
        return result;
    }

    // The rows as the user saw them when the chooser closed: "yes Velocity", "no Friction".
    std::vector<std::string> Rows() {
        // Each line keeps its "row " prefix and its other cells, so callers match on a part of the
        // text.
        std::vector<std::string> rows;
        for (const std::string& line : Shown(MethodChooser::kMethodList).details)
            if (line.rfind("row ", 0) == 0)
                rows.push_back(line);
        return rows;
    }

    // A tick is an image, so the image's index is turned into its name and compared. A missing
    // browser, a cell without an image and any other image all count as not chosen.
    static bool IsChosen(Standin::DialogUser& user, int32_t row) {
        int32_t image = -1;
        Standin::ListBrowser* browser = user.Browser(MethodChooser::kMethodList);
        return browser && browser->GetItemImage(row, MethodChooser::kUseColumn, image) &&
               browser->GetImageName(image) == "Checkmark";
    }

    // Asks for the service anew on each call. The tests set values through one pointer and read
    // them through another, so they rely on both reaching the same service.
    VCOMPtr<IMEPCalculationSupport> Service() {
        return VCOMPtr<IMEPCalculationSupport>(Zeruzid::IID_IMEPCalculationSupport);
    }

    sMEPMaterial material;
    MetricSettings settings;
};

// Ducting family 2 is offered Velocity alone. With one method there is nothing to combine, so the
// And button is disabled.
TEST_F(ChooseMethodDialog, ASingleOfferedMethodStartsChosenAndOKIsEnabledAtOnce) {
    std::vector<std::string> chosen;
    const int16_t result = Run(
        MEP::kDucting, 2,
        [](Standin::DialogUser& user) {
            ASSERT_EQ(user.Browser(MethodChooser::kMethodList)->GetRowCount(), 1);
            EXPECT_TRUE(IsChosen(user, 0));
            EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
            EXPECT_FALSE(user.Control(MethodChooser::kAndButton)->enabled);
            // The first click takes the tick away, and OK goes with it; the second brings the tick
            // back, so that OK can be pressed below.
            EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 0, MethodChooser::kUseColumn));
            EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
            EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 0, MethodChooser::kUseColumn));
            // With Velocity ticked, OK checks the maximum velocity, so a value within 0.001 to
            // 1000 m/s is entered.
            EXPECT_TRUE(user.SetValue(MethodChooser::kVelocityField, "5"));
            EXPECT_TRUE(user.OK());
        },
        &chosen);
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_THAT(chosen, ElementsAre("Velocity"));
    EXPECT_EQ(LastShown().title.GetStdString(), "Ducting Sizing");
    EXPECT_EQ(LastShown().savedCategory.GetStdString(), "Zeruzid/MEPSettings");
    EXPECT_EQ(LastShown().savedTag.GetStdString(), "ChooseMethod");
    // The service keeps the interface IDs of the chosen methods, while the chooser's Get answers
    // them with their names.
    EXPECT_THAT(Service()->ductingMethods, ElementsAre(Zeruzid::IID_IHvan_Dimensioning_Velocity));
}

// Ducting families other than 2 and every piping family are offered both methods; none starts chosen
// while the service holds no choice, so OK starts disabled.
TEST_F(ChooseMethodDialog, MethodsOfferedPerDisciplineAndFamily) {
    struct Case {
        MEP::eDiscipline discipline;
        uint64_t family;
        std::vector<std::string> names;
    };
    // Family 2 narrows the choice in ducting only; the same number in piping still gets both
    // methods.
    const Case cases[] = {{MEP::kDucting, 0, {"Velocity", "Friction"}},
                          {MEP::kDucting, 2, {"Velocity"}},
                          {MEP::kPiping, 2, {"Velocity", "Friction"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.discipline) + " family " + std::to_string(c.family));
        Run(c.discipline, c.family, [&](Standin::DialogUser& user) {
            Standin::ListBrowser* browser = user.Browser(MethodChooser::kMethodList);
            std::vector<std::string> names;
            for (int32_t row = 0; row < browser->GetRowCount(); ++row) {
                TXString name;
                browser->GetItemText(row, MethodChooser::kNameColumn, name);
                names.push_back(name.GetStdString());
            }
            EXPECT_EQ(names, c.names);
            // OK follows the ticks at opening: a single method is ticked already, while two
            // methods wait for the user.
            EXPECT_EQ(user.Control(kDefaultButtonID)->enabled, c.names.size() == 1);
            // Cancel stores nothing, so the next case again opens without an earlier choice.
            user.Cancel();
        });
    }
}

TEST_F(ChooseMethodDialog, EachDisciplineKeepsItsChosenMethods) {
    // Row 1 is Friction. Velocity stays unticked, so no velocity has to be entered before OK.
    Run(MEP::kDucting, 0, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 1, MethodChooser::kUseColumn));
        EXPECT_TRUE(user.OK());
    });
    // The piping list opens without a tick although ducting has just stored Friction: the two
    // disciplines have separate lists in the service.
    Run(MEP::kPiping, 0, [](Standin::DialogUser& user) {
        EXPECT_FALSE(IsChosen(user, 0));
        EXPECT_FALSE(IsChosen(user, 1));
        EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 0, MethodChooser::kUseColumn));
        EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 1, MethodChooser::kUseColumn));
        // Two ticked methods need a rule for combining them, so And is now enabled.
        EXPECT_TRUE(user.Control(MethodChooser::kAndButton)->enabled);
        EXPECT_TRUE(user.SetValue(MethodChooser::kVelocityField, "2"));
        EXPECT_TRUE(user.OK());
    });
    std::vector<std::string> chosen;
    // Back in ducting, Friction alone is ticked and OK works at once. The two methods stored for
    // piping in between have not touched this choice.
    Run(
        MEP::kDucting, 0,
        [](Standin::DialogUser& user) {
            EXPECT_FALSE(IsChosen(user, 0));
            EXPECT_TRUE(IsChosen(user, 1));
            EXPECT_TRUE(user.OK());
        },
        &chosen);
    EXPECT_THAT(chosen, ElementsAre("Friction"));
    EXPECT_THAT(Service()->ductingMethods, ElementsAre(Zeruzid::IID_IHvan_Dimensioning_Friction));
    EXPECT_THAT(Service()->pipingMethods, ElementsAre(Zeruzid::IID_IHvan_Dimensioning_Velocity,
                                                      Zeruzid::IID_IHvan_Dimensioning_Friction));
}

TEST_F(ChooseMethodDialog, PipingHidesTheHeightLockAndTheSizesOfferedAreThoseForSizing) {
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting}) {
        SCOPED_TRACE(discipline);
        Run(discipline, 0, [](Standin::DialogUser& user) { user.Cancel(); });
        // The record of the closed dialog is read here, so cancelling straight away is enough.
        EXPECT_EQ(Shown(MethodChooser::kLockHeightBox).visible, discipline != MEP::kPiping);
        EXPECT_EQ(Shown(MethodChooser::kHeightMenu).visible, discipline != MEP::kPiping);
        EXPECT_TRUE(Shown(MethodChooser::kLockWidthBox).visible);
        // 300 is offered as a width but not as a height, and 400 as neither. The height menu is
        // filled in piping too, although it is hidden there.
        EXPECT_THAT(Shown(MethodChooser::kWidthMenu).details,
                    ElementsAre("item 100", "item 200", "item 300"));
        EXPECT_THAT(Shown(MethodChooser::kHeightMenu).details, ElementsAre("item 100", "item 200"));
        // No lock is on, so there is no width to pick. The menu is enabled once the constraints
        // group and the width lock are on, as the reopening test shows.
        EXPECT_FALSE(Shown(MethodChooser::kWidthMenu).enabled);
    }
}

// A velocity typed in m/s is kept in mm/s and shown again as typed; the pressure drop in Pa/m is kept in
// Pa/mm; the locks, locked sizes and the combination come back as left.
TEST_F(ChooseMethodDialog, ReopeningShowsTheStoredLimitsAndLocks) {
    // The constraints group is switched on before the locks, and each lock before its menu,
    // because a size menu is disabled while its lock is off.
    Run(MEP::kDucting, 0, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 0, MethodChooser::kUseColumn));
        EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 1, MethodChooser::kUseColumn));
        EXPECT_TRUE(user.Press(MethodChooser::kOrButton));
        EXPECT_TRUE(user.SetValue(MethodChooser::kVelocityField, "5"));
        EXPECT_TRUE(user.SetValue(MethodChooser::kPressureDropField, "1.5"));
        EXPECT_TRUE(user.SetValue(MethodChooser::kConstraintsGroup, "on"));
        EXPECT_TRUE(user.SetValue(MethodChooser::kLockWidthBox, "on"));
        EXPECT_TRUE(user.SetValue(MethodChooser::kWidthMenu, "200"));
        EXPECT_TRUE(user.SetValue(MethodChooser::kLockHeightBox, "on"));
        EXPECT_TRUE(user.SetValue(MethodChooser::kHeightMenu, "100"));
        // The height lock is taken off again after 100 was picked. The size name must be stored
        // all the same, so that it is there when the lock is next switched on.
        EXPECT_TRUE(user.SetValue(MethodChooser::kLockHeightBox, "off"));
        EXPECT_TRUE(user.OK());
    });
    const sSizingMethod_Settings stored = Service()->settings;
    // 5 m/s times 1000 gives 5000 mm/s, and 1.5 Pa/m divided by 1000 gives 0.0015 Pa/mm. The Or
    // button is stored as allMustPass being false.
    EXPECT_DOUBLE_EQ(stored.maxVelocity, 5000);
    EXPECT_DOUBLE_EQ(stored.maxPressureDrop, 0.0015);
    EXPECT_FALSE(stored.allMustPass);
    EXPECT_TRUE(stored.constraintsOn);
    EXPECT_TRUE(stored.lockWidth);
    EXPECT_FALSE(stored.lockHeight);
    EXPECT_EQ(stored.widthSizeName.GetStdString(), "200");
    EXPECT_EQ(stored.heightSizeName.GetStdString(), "100");
    // GetSettings is called on the class, with no chooser open, and reads what the last OK stored.
    sSizingMethod_Settings got;
    MethodChooser::GetSettings(got);
    EXPECT_EQ(got.widthSizeName.GetStdString(), "200");

    material.sizes.erase(material.sizes.begin() + 1); // the locked width 200 is gone
    // Opened only to be looked at; Cancel leaves the stored settings as they were.
    Run(MEP::kDucting, 0, [](Standin::DialogUser& user) { user.Cancel(); });
    EXPECT_EQ(Shown(MethodChooser::kVelocityField).value, "5");
    EXPECT_EQ(Shown(MethodChooser::kPressureDropField).value, "1.5");
    EXPECT_EQ(Shown(MethodChooser::kOrButton).value, "on");
    EXPECT_EQ(Shown(MethodChooser::kAndButton).value, "off");
    EXPECT_EQ(Shown(MethodChooser::kConstraintsGroup).value, "on");
    EXPECT_EQ(Shown(MethodChooser::kLockWidthBox).value, "on");
    EXPECT_EQ(Shown(MethodChooser::kLockHeightBox).value, "off");
    // The width lock comes back on with its menu enabled, but the stored name "200" no longer
    // matches an offered size, so nothing is selected. The height "100" is still offered and is
    // selected even though its lock is off.
    EXPECT_TRUE(Shown(MethodChooser::kWidthMenu).enabled);
    EXPECT_EQ(Shown(MethodChooser::kWidthMenu).value, "");
    EXPECT_EQ(Shown(MethodChooser::kHeightMenu).value, "100");
    EXPECT_THAT(Rows(), ElementsAre(::testing::HasSubstr("Velocity"), ::testing::HasSubstr("Friction")));
}

// A maximum velocity of 0 or below, or past any fluid's speed, made every size fail and the largest win. It
// is refused with the field and its limits in the unit shown, the dialog staying open with nothing stored
// (not the methods either).
TEST_F(ChooseMethodDialog, AMaximumVelocityOutsideItsLimitsIsRefusedNamingTheFieldAndItsLimits) {
    // The limits of 0.001 and 1000 m/s are 1 and 1,000,000 mm/s. 0.0009 and 1000.001 fall just
    // outside them, 0 and -5 lie below, and 1e308 would pass the largest double, about 1.8e308,
    // once multiplied by 1000.
    const char* const refused[] = {"1e308", "0", "-5", "0.0009", "1000.001"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        // Each round ends with an accepted OK, so its traces are cleared first. Old alerts would
        // spoil the count of one, and a stored Velocity would open ticked, so that the click below
        // would untick it.
        app.ClearAlerts();
        Service()->settings.maxVelocity = 4000;
        Service()->settings.maxPressureDrop = 0.001;
        Service()->ductingMethods.clear();
        std::vector<std::string> chosen;
        const int16_t result = Run(
            MEP::kDucting, 0,
            [&](Standin::DialogUser& user) {
                EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 0, MethodChooser::kUseColumn));
                EXPECT_TRUE(user.SetValue(MethodChooser::kVelocityField, typed));
                // A valid pressure drop, 0.002 in stored units, goes along with the refused
                // velocity. The stored 0.001 must survive the refusal, which shows that OK checks
                // before it stores anything.
                EXPECT_TRUE(user.SetValue(MethodChooser::kPressureDropField, "2"));
                EXPECT_FALSE(user.OK());
                EXPECT_TRUE(user.IsOpen());
                // Asserted, not just expected, because the next line reads the first alert and
                // there must be one.
                ASSERT_EQ(app.Alerts().size(), 1u);
                EXPECT_EQ(app.Alerts().front().advice, "Maximum velocity (m/s): from 0.001 m/s to 1000 m/s");
                EXPECT_EQ(user.Value(MethodChooser::kVelocityField), typed) << "the entry stays";
                EXPECT_THAT(Service()->ductingMethods, ::testing::IsEmpty());
                EXPECT_DOUBLE_EQ(Service()->settings.maxPressureDrop, 0.001);
                // The upper limit itself is accepted. The same dialog is corrected and confirmed,
                // so a refusal does not stop the user from going on.
                EXPECT_TRUE(user.SetValue(MethodChooser::kVelocityField, "1000"));
                EXPECT_TRUE(user.OK());
            },
            &chosen);
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_THAT(chosen, ElementsAre("Velocity"));
        // 1000 m/s is 1e6 mm/s. The pressure drop typed before the refusal is stored now, together
        // with the velocity.
        EXPECT_DOUBLE_EQ(Service()->settings.maxVelocity, 1e6);
        EXPECT_DOUBLE_EQ(Service()->settings.maxPressureDrop, 0.002);
    }
}

// Only the "Velocity" method reads the maximum velocity: with "Friction" alone it is stored as typed.
TEST_F(ChooseMethodDialog, AMaximumVelocityIsNotCheckedWhileVelocityIsNotTicked) {
    Run(MEP::kDucting, 0, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(MethodChooser::kMethodList, 1, MethodChooser::kUseColumn));
        // The same 0 is refused in the test above, where Velocity is ticked.
        EXPECT_TRUE(user.SetValue(MethodChooser::kVelocityField, "0"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_TRUE(app.Alerts().empty());
    EXPECT_THAT(Service()->ductingMethods, ElementsAre(Zeruzid::IID_IHvan_Dimensioning_Friction));
}

// The And and Or buttons stand beside the middle of the ten-row list.
TEST_F(ChooseMethodDialog, RadioButtonsAreCentredBesideTheList) {
    Run(MEP::kDucting, 0, [](Standin::DialogUser& user) { user.Cancel(); });
    // Reads a control's recorded rectangle, written as four numbers in the order left, top, right,
    // bottom.
    const auto rect = [this](TControlID id) {
        std::istringstream in(Shown(id).rect);
        SLayoutRect r;
        in >> r.left >> r.top >> r.right >> r.bottom;
        return r;
    };
    const SLayoutRect list = rect(MethodChooser::kMethodList);
    const SLayoutRect andButton = rect(MethodChooser::kAndButton);
    const SLayoutRect orButton = rect(MethodChooser::kOrButton);
    ASSERT_GT(list.Height(), 0);
    EXPECT_GT(andButton.left, list.right);
    // The two buttons are taken as one block of twice a button's height, with half of the
    // remaining height above it. For a list 200 high and buttons 20 high that is (200 - 40) / 2 =
    // 80 below the list's top.
    EXPECT_EQ(andButton.top - list.top, (list.Height() - 2 * andButton.Height()) / 2);
    EXPECT_GE(orButton.top, andButton.bottom);
    EXPECT_EQ(orButton.left, andButton.left);
    EXPECT_GT(Shown(MethodChooser::kVelocityLabel).rect.size(), 0u);
}

} // namespace

namespace {

// The module's entry cut down to the sizing command: the host pointers are set as on every entry call, but
// no calculation service and no sizing method is registered.
VCOMError SizingCommandOnly(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                            CallBackBlock* block) {
    // VCOM is initialised first, since the SDK pointer two lines below is fetched through a
    // VCOMPtr.
    GS_InitializeVCOM(block);
    gCBP = block;
    gSDK = VCOMPtr<ISDK>(IID_HostSDK).Get();
    // Hands the call on to the entry for a single extension, the sizing menu command, so a request
    // for the calculation service finds nothing registered.
    return SingleExtensionModuleMain<Zeruzid::CMenu_DuctSizing, GROUPID_ExtensionMenu>(action, moduleInfo,
                                                                                       iid, inOut, block);
}

// Builds its own application and does not use DialogFixture, because the service has to be absent
// here.
class ChooseMethodWithoutService : public ::testing::Test {
protected:
    // Loads and registers the cut-down module before the test body runs, so the host pointers are
    // set by the time the chooser is built.
    void SetUp() override {
        module = &app.LoadLinked("Zeruzid", &SizingCommandOnly, &SingleExtensionModuleVersion,
                                 &SingleExtensionModuleDeinit);
        app.Register(*module);
    }
    // Anything that Shutdown reports fails the test.
    void TearDown() override { EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty()); }

    Standin::Application app;
    // Points at the module that `app` loaded; the fixture does not own it.
    Standin::LoadedModule* module = nullptr;
};

TEST_F(ChooseMethodWithoutService, TheListStaysEmptyAndOKDisabled) {
    sMEPMaterial material;
    // The material does have a size, so the empty method list comes from the absent service and
    // not from an empty material.
    material.sizes = {SizingSize("100", 100)};
    MetricSettings settings;
    MethodChooser chooser(MEP::kDucting, 0, material, &settings);
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        EXPECT_EQ(user.Browser(MethodChooser::kMethodList)->GetRowCount(), 0);
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
        // Pressing the disabled OK answers false and leaves the dialog open, so Cancel can still
        // close it.
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(chooser.RunDialogLayout(""), kDialogResult_Cancel);
    std::vector<sSizingMethod> methods;
    chooser.Get(methods);
    EXPECT_THAT(methods, ::testing::IsEmpty());
    sSizingMethod_Settings settingsRead;
    // 7 is a marker: with no service to read from, GetSettings must leave the caller's settings as
    // they were and not reset them.
    settingsRead.maxVelocity = 7;
    MethodChooser::GetSettings(settingsRead);
    EXPECT_EQ(settingsRead.maxVelocity, 7);
}

} // namespace
