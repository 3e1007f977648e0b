// The hydraulic formulas that every friction-factor method inherits, one table of cases per operation,
// through one of the module's methods.

#include "definitions/FrictionFactorMethods.h"
#include "support/NonFinite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using VazavaZerev::Math::IMEPSizingSupport_Abstract;

constexpr double kPi = 3.141592653589793;
// Compares like EXPECT_DOUBLE_EQ but also accepts two infinities of one sign or two NaNs, which the
// formulas give for zero sections.
void ExpectSame(double actual, double expected) {
    // NaN is unequal to everything, itself included, so no comparison with the expected value
    // could pass.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else if (std::isinf(expected)) {
        // The difference of two equal infinities is NaN, which EXPECT_NEAR would reject. Equality
        // also checks the sign.
        EXPECT_EQ(actual, expected);
    } else {
        // The tolerance is relative: 1e-10 for an expected 100. For an expected 0 it is 0, so the
        // result must be exactly 0.
        EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12);
    }
}

// The shape is a plain number so that cases can pass values outside the enum, such as 3 or -1. The
// outer sizes stay 0 unless a case needs them.
sMEPDimension Dimension(int32_t shape, double innerWidth, double innerHeight, double outerWidth = 0,
                        double outerHeight = 0) {
    sMEPDimension dimension;
    dimension.shape = MEP::eShape(shape);
    dimension.width.inner = innerWidth;
    dimension.height.inner = innerHeight;
    dimension.width.outer = outerWidth;
    dimension.height.outer = outerHeight;
    return dimension;
}

// The calls go through the abstract base, and the Haaland object only makes it concrete. None of
// the formulas tested here asks for its friction factor; PressureDrop takes one as an argument.
class HydraulicFormulas : public ::testing::Test {
protected:
    IMEPSizingSupport_Abstract& formulas = method;

private:
    VazavaZerev::Math::IPipeSizingSupport_Haaland method;
};

struct DimensionCase {
    const char* what;
    sMEPDimension dimension;
    double expected;
};

// An oval is a rectangle with a half circle at each end. For 200 by 100 that is (200 - 100) · 100
// = 10000 plus a circle of diameter 100, π · 2500, whichever side is the longer. A shape outside
// the three known ones gives -1.
TEST_F(HydraulicFormulas, Section) {
    const DimensionCase cases[] = {
        {"round", Dimension(MEP::kRound, 100, 0), kPi * 2500},
        {"round ignores the height", Dimension(MEP::kRound, 100, 40), kPi * 2500},
        {"rectangular", Dimension(MEP::kRectangular, 200, 100), 20000},
        {"oval of equal sides is round", Dimension(MEP::kOval, 100, 100), kPi * 2500},
        {"oval, wide", Dimension(MEP::kOval, 200, 100), 10000 + kPi * 2500},
        {"oval, tall", Dimension(MEP::kOval, 100, 200), 10000 + kPi * 2500},
        {"zero round", Dimension(MEP::kRound, 0, 0), 0},
        {"unknown shape", Dimension(3, 100, 100), -1},
        {"no shape", Dimension(-1, 100, 100), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSame(formulas.Section(c.dimension), c.expected);
    }
}

TEST_F(HydraulicFormulas, Perimeter) {
    struct Case {
        const char* what;
        sMEPDimension dimension;
        bool outer;
        double expected;
    };
    // An oval has two straight sides as long as the difference of its axes, plus a circle of the
    // shorter one: 2 · (200 - 100) + π · 100. The tall oval has inner sizes of 0, so its result
    // can only come from the outer ones.
    const Case cases[] = {
        {"round inner", Dimension(MEP::kRound, 100, 0, 110, 0), false, kPi * 100},
        {"round outer", Dimension(MEP::kRound, 100, 0, 110, 0), true, kPi * 110},
        {"rectangular inner", Dimension(MEP::kRectangular, 200, 100, 210, 110), false, 600},
        {"rectangular outer", Dimension(MEP::kRectangular, 200, 100, 210, 110), true, 640},
        {"oval of equal sides is round", Dimension(MEP::kOval, 100, 100), false, kPi * 100},
        {"oval, wide", Dimension(MEP::kOval, 200, 100), false, 200 + kPi * 100},
        {"oval, tall outer", Dimension(MEP::kOval, 0, 0, 100, 200), true, 200 + kPi * 100},
        {"unknown shape", Dimension(5, 100, 100, 100, 100), true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSame(formulas.Perimeter(c.dimension, c.outer), c.expected);
    }
}

TEST_F(HydraulicFormulas, HydraulicDiameter) {
    struct Case {
        const char* what;
        sMEPDimension dimension;
        double filling;
        double expected;
    };
    // The rectangle gives four times the section over the perimeter, 4 · 20000 / 600 = 400/3, and
    // the filling scales that result. The oval gets the value of the rectangle with the same
    // sides; its own section and perimeter would give about 138.9. An unknown shape gives 0 here,
    // not -1, and a zero rectangle divides 0 by 0.
    const Case cases[] = {
        {"round: the filling does not count", Dimension(MEP::kRound, 100, 0), 0.5, 100},
        {"rectangular full", Dimension(MEP::kRectangular, 200, 100), 1.0, 400.0 / 3},
        {"rectangular half-filled", Dimension(MEP::kRectangular, 200, 100), 0.5, 200.0 / 3},
        {"oval full", Dimension(MEP::kOval, 200, 100), 1.0, 400.0 / 3},
        {"unknown shape", Dimension(7, 200, 100), 1.0, 0},
        {"zero rectangle", Dimension(MEP::kRectangular, 0, 0), 1.0, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSame(formulas.HydraulicDiameter(c.dimension, c.filling), c.expected);
    }
}

TEST_F(HydraulicFormulas, EquivalentDiameter) {
    // The rectangle follows 1.30 · (a · b)^0.625 / (a + b)^0.25, the oval 1.55 · A^0.625 / P^0.25
    // with its section A and perimeter P. An oval of equal sides therefore gives 100.11 and not
    // 100, although Section and Perimeter treat it as round.
    const DimensionCase cases[] = {
        {"round", Dimension(MEP::kRound, 100, 0), 100},
        {"rectangular", Dimension(MEP::kRectangular, 200, 100), 152.33748659260966},
        {"oval of equal sides differs from round", Dimension(MEP::kOval, 100, 100), 100.10952617863403},
        {"oval, height as minor axis", Dimension(MEP::kOval, 200, 100), 147.87396191881762},
        {"unknown shape", Dimension(9, 200, 100), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSame(formulas.EquivalentDiameter(c.dimension), c.expected);
    }
}

TEST_F(HydraulicFormulas, Velocity) {
    // The wetted part of a circle filled to a quarter of its diameter is 1/3 − √3/(4π) of it.
    const double quarterFilled = 1.0 / 3 - std::sqrt(3.0) / (4 * kPi);
    struct Case {
        const char* what;
        double flow;
        double section;
        double filling;
        double expected;
    };
    // Flow over section, 1e6 / 1e4 = 100, is divided by the wetted share when the filling lies
    // between 0 and 1; any other filling counts as full. A negative flow gives 0. A zero section
    // is not caught: it gives infinity with a flow, and NaN without one or when partly filled.
    const Case cases[] = {
        {"full", 1e6, 1e4, 1.0, 100},
        {"half-filled uses half the area", 1e6, 1e4, 0.5, 200},
        {"quarter-filled", 1e6, 1e4, 0.25, 100 / quarterFilled},
        {"three quarters filled", 1e6, 1e4, 0.75, 100 / (1 - quarterFilled)},
        {"filling 0 uses the full area", 1e6, 1e4, 0.0, 100},
        {"filling above 1 uses the full area", 1e6, 1e4, 1.2, 100},
        {"negative filling uses the full area", 1e6, 1e4, -0.1, 100},
        {"no flow", 0, 1e4, 1.0, 0},
        {"negative flow", -5, 1e4, 0.5, 0},
        {"zero section", 1e6, 0, 1.0, kInf},
        {"zero section without flow", 0, 0, 1.0, kNaN},
        {"zero section partly filled", 1e6, 0, 0.5, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSame(formulas.Velocity(c.flow, c.section, c.filling), c.expected);
    }
}

TEST_F(HydraulicFormulas, ReynoldsNumberAndFlowState) {
    // A diameter of 1 m and a kinematic viscosity of 1 m²/s make the Reynolds number the velocity in m/s,
    // exactly.
    struct Case {
        const char* what;
        double diameter;
        double velocity;
        double viscosity;
        double expected;
        MEP::eFlowState state;
    };
    // A value that is no flow state, so a case can show that Re leaves the state alone when it
    // returns -1.
    constexpr auto kUntouched = MEP::eFlowState(99);
    // Diameter and velocity are in mm and mm/s, the viscosity in m²/s: 0.1 m · 1 m/s / 1e-6 = 1e5.
    // Both limits, 2300 and 4000, belong to the transition. A NaN velocity has to give -1 too,
    // which a plain test for velocity <= 0 would miss, since any ordering comparison with NaN is
    // false.
    const Case cases[] = {
        {"water in a 100 mm pipe at 1 m/s", 100, 1000, 1e-6, 1e5, MEP::kFlowStateTurbulent},
        {"just below 2300", 1000, 2299500, 1, 2299.5, MEP::kFlowStateLaminar},
        {"exactly 2300", 1000, 2300000, 1, 2300, MEP::kFlowStateTransition},
        {"exactly 4000", 1000, 4000000, 1, 4000, MEP::kFlowStateTransition},
        {"just above 4000", 1000, 4000500, 1, 4000.5, MEP::kFlowStateTurbulent},
        {"zero velocity", 100, 0, 1e-6, -1, kUntouched},
        {"negative velocity", 100, -10, 1e-6, -1, kUntouched},
        {"undefined velocity", 100, kNaN, 1e-6, -1, kUntouched},
        {"zero viscosity", 100, 1000, 0, kInf, MEP::kFlowStateTurbulent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MEP::eFlowState state = kUntouched;
        ExpectSame(formulas.Re(c.diameter, c.velocity, c.viscosity, state), c.expected);
        EXPECT_EQ(state, c.state);
    }
}

TEST_F(HydraulicFormulas, RelativeRoughness) {
    struct Case {
        double diameter;
        double roughness;
        double expected;
    };
    // Roughness over diameter, 0.15 / 100 = 0.0015. A zero diameter gives 0 and not infinity,
    // while a NaN diameter is passed on.
    const Case cases[] = {
        {100, 0.15, 0.0015}, {100, 0, 0}, {0, 0.15, 0}, {0, 0, 0}, {kNaN, 0.15, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.diameter << ", " << c.roughness);
        ExpectSame(formulas.RelativeRoughness(c.diameter, c.roughness), c.expected);
    }
}

TEST_F(HydraulicFormulas, PressureDrop) {
    struct Case {
        const char* what;
        double frictionFactor, length, diameter, density, velocity;
        double expected;
    };
    // Friction factor · length / diameter · density · v² / 2, with the velocity turned from mm/s
    // into m/s: 0.02 · 10 · 1000 · 1 / 2 = 100 Pa. Only the ratio of length to diameter counts, so
    // any unit shared by the two will do.
    const Case cases[] = {
        {"1 m of 100 mm pipe", 0.02, 1000, 100, 1000, 1000, 100},
        {"length and diameter in one other unit", 0.02, 1, 0.1, 1000, 1000, 100},
        {"twice the velocity, four times the drop", 0.02, 1000, 100, 1000, 2000, 400},
        {"zero length", 0.02, 0, 100, 1000, 1000, 0},
        {"zero diameter", 0.02, 1000, 0, 1000, 1000, kInf},
        {"zero length and diameter", 0.02, 0, 0, 1000, 1000, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSame(formulas.PressureDrop(c.frictionFactor, c.length, c.diameter, c.density, c.velocity),
                   c.expected);
    }
}

TEST_F(HydraulicFormulas, VelocityPressureViscosityAndCrossSection) {
    // The velocity is in mm/s here too: 1.2 · 5² / 2 = 15.
    ExpectSame(formulas.VelocityPressure(1.2, 5000), 15);
    ExpectSame(formulas.VelocityPressure(1000, 0), 0);
    ExpectSame(formulas.KinematicViscosity(1e-3, 1000), 1e-6);
    ExpectSame(formulas.KinematicViscosity(1e-3, 0), kInf);
    // The section is flow over velocity, the reverse of Velocity for a full pipe. A zero velocity
    // gives infinity.
    ExpectSame(formulas.CrossSection(1e6, 100), 1e4);
    ExpectSame(formulas.CrossSection(1e6, 0), kInf);
}

} // namespace
