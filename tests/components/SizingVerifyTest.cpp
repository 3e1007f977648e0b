// The check of a candidate size by the sizing methods "Velocity" and "Friction" on real components: the
// candidate's inner sizes inside the component's lining, the medium of the component, and the verdict at
// and just beyond the maximum.

#include "HydraulicFixture.h"
#include "components/MEPSizing.h"
#include "definitions/DimensioningMethods.h"
#include "definitions/FrictionFactorMethods.h"

#include <memory>

namespace {

using VazavaZerev::Extension::IHvan_Dimensioning_Friction;
using VazavaZerev::Extension::IHvan_Dimensioning_Velocity;
using VazavaZerev::Extension::IHvan_MEP_Dimensioning;
using VWFC::VWObjects::MEPSizing;
using VWFC::VWObjects::VWMEPComponentObj;

constexpr int32_t kAcceptable = 0;
constexpr int32_t kNotAcceptable = 1;

class SizingVerify : public HydraulicFixture {
protected:
    // A straight duct of 400 × 300 along x, lined with 25 mm of a lining of roughness 0.9 when `lined`.
    std::unique_ptr<VWMEPComponentObj> Duct(bool lined, double length = 1000) {
        const int32_t lining = AddLining(MEP::kDucting, 0.9);
        const MCObjectHandle object = Create(
            MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {length, 0, 0}},
            GalvanisedDuct("400", "300",
                           {{"LiningID", lined ? std::to_string(lining) : "-1"}, {"LiningThickness", "25"}}));
        return Wrapper(object, Materials(MEP::kDucting));
    }

    // A copper pipe of 2 m whose family type conveys water at 20 °C and is half full; the check's own
    // degree of filling counts, not the family type's.
    std::unique_ptr<VWMEPComponentObj> WaterPipe() {
        water = Water(20);
        const int32_t type = AddFamilyType(MEP::kPiping, 0, "HTG", "D7782366-DD9C-4801-ADD5-C8FAE17BA8EF");
        SetPipingSettings(type, kWater, water.id, 0.5);
        const MCObjectHandle object =
            Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {2000, 0, 0}}, CopperPipe(OfFamilyType(0, type)));
        return Wrapper(object, Materials(MEP::kPiping));
    }

    VWFC::Definitions::sFluidData water;
    VazavaZerev::Math::IDuctSizingSupport_AltshulTsal altshulTsal;
    VazavaZerev::Math::IPipeSizingSupport_Haaland haaland;
};

// Accepted at the maximum itself, refused just below it.
template <class Check> void ExpectAcceptedUpTo(double maximum, Check verify) {
    EXPECT_EQ(verify(maximum), kAcceptable);
    EXPECT_EQ(verify(maximum * (1 - 1e-9)), kNotAcceptable);
}

// A 400 × 300 candidate carrying 1.05 m³/s: 1.05e9 / (400 · 300) = 8750 mm/s unlined; inside a 25 mm
// lining it is 350 × 250 and 1.05e9 / 87 500 = 12 000 mm/s.
TEST_F(SizingVerify, VelocityOfTheCandidateInsideTheLining) {
    struct Case {
        const char* name;
        bool lined;
        double velocity;
    };
    const Case cases[] = {{"unlined", false, 8750}, {"lined", true, 12000}};
    IHvan_Dimensioning_Velocity velocity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto duct = Duct(c.lined);
        ASSERT_TRUE(duct);
        ExpectAcceptedUpTo(c.velocity, [&](double maximum) {
            return velocity.Verify(&altshulTsal, duct.get(),
                                   SectionDimension(MEP::kRectangular, 400, 402, 300, 302), 1.05e9, maximum,
                                   0, 1);
        });
    }
}

// The pressure loss per length of the candidate, computed with the component's medium, wetted sizes and
// roughness: the air of the ducting settings (1.2026 kg/m³, 2e-5 Pa·s) and the lining's roughness 0.9
// inside 25 mm of lining; the water of the pipe's family type with the filling given to the check.
TEST_F(SizingVerify, FrictionLossWithTheMediumAndLiningOfTheComponent) {
    IHvan_Dimensioning_Friction friction;
    struct Case {
        const char* name;
        bool lined;
        sMEPDimension wetted;
        double roughness;
    };
    const Case ducts[] = {
        {"unlined duct", false, SectionDimension(MEP::kRectangular, 400, 402, 300, 302), 0.15},
        {"lined duct", true, SectionDimension(MEP::kRectangular, 350, 402, 250, 302), 0.9},
    };
    for (const Case& c : ducts) {
        SCOPED_TRACE(c.name);
        const auto duct = Duct(c.lined);
        ASSERT_TRUE(duct);
        MEPSizing expected;
        double filling = 1;
        expected.Calculate(&altshulTsal, 1e9, c.wetted, 2e-5, 1.2026, c.roughness, 1000, filling);
        ASSERT_GT(expected.pressureDrop, 0);
        ExpectAcceptedUpTo(expected.pressureDrop / 1000, [&](double maximum) {
            return friction.Verify(&altshulTsal, duct.get(),
                                   SectionDimension(MEP::kRectangular, 400, 402, 300, 302), 1e9, 0, maximum,
                                   1);
        });
    }

    SCOPED_TRACE("water pipe");
    const auto pipe = WaterPipe();
    ASSERT_TRUE(pipe);
    MEPSizing expected;
    double filling = 1;
    expected.Calculate(&haaland, 2e5, SectionDimension(MEP::kRound, 20, 22), water.viscosity, water.density,
                       0.0015, 2000, filling);
    ASSERT_GT(expected.pressureDrop, 0);
    ExpectAcceptedUpTo(expected.pressureDrop / 2000, [&](double maximum) {
        return friction.Verify(&haaland, pipe.get(), SectionDimension(MEP::kRound, 20, 22), 2e5, 0, maximum,
                               1);
    });
}

// The loss per length does not depend on the length, so a component of length 0 is judged by the same
// loss as a longer one instead of by 0 / 0.
TEST_F(SizingVerify, FrictionOfAComponentWithoutLength) {
    IHvan_Dimensioning_Friction friction;
    const auto duct = Duct(false, 0);
    ASSERT_TRUE(duct);
    ASSERT_EQ(duct->GetComponentSettings().length, 0);
    const sMEPDimension candidate = SectionDimension(MEP::kRectangular, 400, 402, 300, 302);
    MEPSizing expected;
    double filling = 1;
    expected.Calculate(&altshulTsal, 1e9, candidate, 2e-5, 1.2026, 0.15, 1000, filling);
    ExpectAcceptedUpTo(expected.pressureDrop / 1000, [&](double maximum) {
        return friction.Verify(&altshulTsal, duct.get(), candidate, 1e9, 0, maximum, 1);
    });
}

// A candidate that the duct's 25 mm lining closes carries nothing, with or without flow: inside the lining
// its section is 0, negative, or positive from two negative sides, and no maximum makes it acceptable. One
// side just open enough stays acceptable.
TEST_F(SizingVerify, ACandidateTheLiningClosesIsNeverAcceptable) {
    constexpr double kLining = 25;
    struct Case {
        const char* name;
        double innerWidth;
        double innerHeight;
        bool open;
    };
    const Case cases[] = {
        {"height closed", 148.8, 2 * kLining, false},
        {"height negative", 148.8, 48.8, false},
        {"width negative", 48.8, 148.8, false},
        {"both sides negative", 48.8, 48.8, false},
        {"just open", 2 * kLining + 1, 2 * kLining + 1, true},
    };
    const auto duct = Duct(true);
    ASSERT_TRUE(duct);
    IHvan_Dimensioning_Velocity velocity;
    IHvan_Dimensioning_Friction friction;
    for (const Case& c : cases) {
        const sMEPDimension candidate = SectionDimension(MEP::kRectangular, c.innerWidth, c.innerWidth + 1.2,
                                                         c.innerHeight, c.innerHeight + 1.2);
        const bool open = c.innerWidth - 2 * kLining > 0 && c.innerHeight - 2 * kLining > 0;
        ASSERT_EQ(open, c.open) << c.name;
        for (const double flow : {1e8, 0.0}) {
            SCOPED_TRACE(std::string(c.name) + (flow > 0 ? " with flow" : " without flow"));
            const int32_t expected = c.open ? kAcceptable : kNotAcceptable;
            EXPECT_EQ(velocity.Verify(&altshulTsal, duct.get(), candidate, flow, 1e12, 0, 1), expected);
            EXPECT_EQ(friction.Verify(&altshulTsal, duct.get(), candidate, flow, 0, 1e12, 1), expected);
        }
    }
}

TEST_F(SizingVerify, WithoutMethodOrComponentNothingIsAcceptable) {
    IHvan_Dimensioning_Velocity velocity;
    IHvan_Dimensioning_Friction friction;
    const auto duct = Duct(false);
    ASSERT_TRUE(duct);
    const sMEPDimension candidate = SectionDimension(MEP::kRectangular, 400, 402, 300, 302);
    for (IHvan_MEP_Dimensioning* sizing :
         {static_cast<IHvan_MEP_Dimensioning*>(&velocity), static_cast<IHvan_MEP_Dimensioning*>(&friction)}) {
        SCOPED_TRACE(sizing->GetName().GetStdString());
        EXPECT_EQ(sizing->Verify(nullptr, duct.get(), candidate, 1e9, 1e9, 1e9, 1), kNotAcceptable);
        EXPECT_EQ(sizing->Verify(&altshulTsal, nullptr, candidate, 1e9, 1e9, 1e9, 1), kNotAcceptable);
    }
}

} // namespace
