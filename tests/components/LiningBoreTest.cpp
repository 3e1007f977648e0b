// A lining is refused where it would leave its component no bore: as thick as half the smaller inner size,
// or thicker, it closes the duct (and beyond it the inner sizes the calculation works with turn negative).
// Typed in the pane or written by a script, such a thickness keeps the former one, and the alert names the
// thickness the lining must stay below. Come by another route, it is told where the result is made.

#include "ComponentFixture.h"

#include "components/HydraulicInputs.h"
#include "components/VWMEPComponentObj.h"
#include "host/CGenericParamProvider.h"
#include "host/TXResStr.h"
#include "standin/application/UpdateSupports.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/object_info/ObjectInfoRows.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace VWFC::VWObjects;

class LiningBoreTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // A lined duct, its lining 10 mm thick.
    MCObjectHandle Duct(const char* width, const char* height) {
        if (!fLining)
            fLining = AddRockWoolAndAcousticFelt(MEP::kDucting).second.id;
        return Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {2000, 0, 0}},
                      {{"Material", "Galvanised rectangular duct"},
                       {"Shape", "1"},
                       {"Width", width},
                       {"Height", height},
                       {"LiningID", std::to_string(*fLining)},
                       {"LiningThickness", "10"}});
    }

    double InnerSize(MCObjectHandle duct, bool height) {
        sMEPDimension start;
        VWMEPComponentObj(duct, Materials(MEP::kDucting)).GetDimensions(start, false);
        return height ? start.height.inner : start.width.inner;
    }

    void Give(MCObjectHandle duct, const char* thickness, bool byPane) {
        if (byPane) {
            ASSERT_TRUE(app.ObjectInfo().Show(duct));
            for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
                if (row->IsBound() && row->Parameter() == "LiningThickness")
                    app.ObjectInfo().TypeText(row->Record().fWidgetID, thickness);
            app.ObjectInfo().Hide();
            return;
        }
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(duct);
        InEvent([&] {
            VWFC::Tools::CGenericParamProvider(duct).SetParamString("LiningThickness", thickness);
            app.ObjectUpdates().ParametersChanged(duct, before);
            sdk.ResetObject(duct);
        });
    }

    std::optional<int32_t> fLining;
};

TEST_F(LiningBoreTest, ALiningThatWouldCloseTheBoreIsRefusedNamingTheThicknessItMustStayBelow) {
    struct Case {
        const char* name;
        const char* thickness;
        bool byPane;
        bool refused;
    };
    const Case cases[] = {
        {"a lining that leaves a bore, by a script", "60", false, false},
        {"a lining that leaves a bore, in the pane", "99", true, false},
        {"half the inner height or more, by a script", "100", false, true},
        {"half the inner height or more, in the pane", "100", true, true},
        {"thicker than the duct is wide, by a script", "450", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle duct = Duct("400", "200");
        ASSERT_DOUBLE_EQ(InnerSize(duct, true), 198.8) << "the height is the smaller inner size";
        app.ClearAlerts();
        Give(duct, c.thickness, c.byPane);
        EXPECT_EQ(Real(duct, "LiningThickness"), c.refused ? 10 : std::stod(c.thickness));
        if (!c.refused) {
            EXPECT_TRUE(app.Alerts().empty());
        } else {
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].text, GlobalText("Alert_LiningFillsBore_Title"));
            EXPECT_THAT(
                app.Alerts()[0].advice.GetStdString(),
                ::testing::EndsWith(": " + FillResourceText(GlobalText("Limits_BelowBore"),
                                                            sdk.MeasureToText(99.4, EMeasureKind::Dimension))
                                               .GetStdString()));
        }
        sdk.DeleteObject(duct);
    }
}

// A lining that closes the bore by a route no pane checks is told where the component's result is made: its
// thickness taken from a size range, the component narrowed by a script after it was lined, a thickness
// written as a workbook's import or the insulation dialog writes it. The duct then shows no result (no
// velocity, no pressure drop, its flow state unknown), and the alert names it, the thickness and what the
// lining must stay below, once: the next regeneration does not tell it again.
TEST_F(LiningBoreTest, ALiningThatClosesTheBoreByAnyOtherRouteIsToldWhereTheResultIsMade) {
    struct Case {
        const char* name;
        std::function<void(MCObjectHandle)> route;
        const char* told; // what the alert names after the duct's size
    };
    const Case cases[] = {
        {"a thickness by size range",
         [this](MCObjectHandle duct) {
             VWFC::Definitions::sLining lining =
                 VWFC::Definitions::Lining::GetLining(MEP::kDucting, *fLining);
             VWFC::Definitions::TInsulationRanges ranges{{0, 150, lining.id}};
             InEvent([&] {
                 VWFC::Definitions::Lining::Edit(MEP::kDucting, lining, ranges);
                 VWFC::Tools::CGenericParamProvider(duct).SetParamBool("LiningThicknessByRange", true);
                 sdk.ResetObject(duct);
             });
         },
         "150 mm found, below 99.4 mm"},
        {"the duct narrowed by a script",
         [this](MCObjectHandle duct) {
             Give(duct, "75", false);
             const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(duct);
             InEvent([&] {
                 VWFC::Tools::CGenericParamProvider(duct).SetParamString("Height", "150");
                 app.ObjectUpdates().ParametersChanged(duct, before);
                 sdk.ResetObject(duct);
             });
         },
         "75 mm found, below 74.4 mm"},
        {"a thickness written without a change told, as an import writes it",
         [this](MCObjectHandle duct) {
             InEvent([&] {
                 VWFC::Tools::CGenericParamProvider(duct).SetParamString("LiningThickness", "120");
                 sdk.ResetObject(duct);
             });
         },
         "120 mm found, below 99.4 mm"},
    };
    // A family type computed by the Altshul-Tsal method (its interface identifier).
    const int32_t supply = AddFamilyType(MEP::kDucting, 1, "SUP", "db175fce-6187-40f5-b901-783ac340013b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle duct = Duct("400", "200");
        InEvent([&] {
            VWFC::Tools::CGenericParamProvider params(duct);
            params.SetParamString("Family", "1");
            params.SetParamString("FamilyType", TXString(std::to_string(supply)));
            params.SetParamString("AdditionalFlow", "500000000");
            sdk.ResetObject(duct);
        });
        ASSERT_GT(Real(duct, "Velocity"), 0) << "a result while the lining leaves a bore";
        app.ClearAlerts();
        c.route(duct);
        sdk.ResetObject(duct);
        EXPECT_EQ(Real(duct, "Velocity"), 0);
        EXPECT_EQ(Real(duct, "PressureDrop"), 0);
        EXPECT_EQ(Real(duct, "FlowState"), 0);
        std::vector<std::string> told;
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.text == GlobalText("Alert_LiningClosesBore_Title"))
                told.push_back(alert.advice.GetStdString());
        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_THAT(told[0], ::testing::HasSubstr(c.told));
        sdk.DeleteObject(duct);
    }
}

// Half the smaller inner size; half the inner diameter of a round component, whose height row holds none.
TEST_F(LiningBoreTest, TheBoreClosesAtHalfTheSmallerInnerSize) {
    sMEPDimension rectangular;
    rectangular.shape = MEP::kRectangular;
    rectangular.width.inner = 400;
    rectangular.height.inner = 200;
    EXPECT_EQ(LiningFillingBore(rectangular), 100);
    sMEPDimension round;
    round.shape = MEP::kRound;
    round.width.inner = 160;
    EXPECT_EQ(LiningFillingBore(round), 80);
    sMEPDimension unsized;
    unsized.shape = MEP::kRectangular;
    EXPECT_EQ(LiningFillingBore(unsized), 0) << "no sizes: nothing to bound by";
}

} // namespace
