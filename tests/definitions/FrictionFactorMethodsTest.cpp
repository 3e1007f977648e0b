// The friction factors of the module's five methods: agreement with reference values, the laminar switch,
// smooth pipes, Reynolds numbers that are not positive and non-finite inputs, and the precision of the
// Colebrook-White solution.

#include "definitions/FrictionFactorMethods.h"
#include "support/NonFinite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace VazavaZerev::Math;

IDuctSizingSupport_AltshulTsal gAltshulTsal;
IPipeSizingSupport_Zigrang gZigrang;
IPipeSizingSupport gColebrookWhite;
IPipeSizingSupport_Haaland gHaaland;
IPipeSizingSupport_Serghide gSerghide;

struct Method {
    const char* name;
    IMEPSizingSupport_Abstract& formulas;
};

const Method kAltshulTsal{"Altshul-Tsal", gAltshulTsal};
const Method kZigrang{"Zigrang", gZigrang};
const Method kColebrookWhite{"Colebrook-White", gColebrookWhite};
const Method kHaaland{"Haaland", gHaaland};
const Method kSerghide{"Serghide", gSerghide};

// The friction factor at relative roughness r: a roughness of r mm in a 1 mm diameter.
double FrictionFactor(const Method& method, double r, double reynolds) {
    return method.formulas.FrictionFactor(r, 1, reynolds);
}

// |1/√f + 2·log10(r/3.7 + 2.51/(Re·√f))| relative to 1/√f.
double ColebrookResidual(double f, double r, double reynolds) {
    const double x = 1 / std::sqrt(f);
    return std::fabs(x + 2 * std::log10(r / 3.7 + 2.51 * x / reynolds)) / x;
}

// Independent high-precision evaluations of the correlations at relative roughness 1e-4 and Re 1e5. The
// Zigrang value keeps the constants 3.77 and 3.71 of its inner terms and differs from the published
// Zigrang-Sylvester form (0.0185002131...) in the seventh digit.
TEST(FrictionFactorMethods, AgreeWithReferenceValues) {
    struct Case {
        const Method& method;
        double expected;
    };
    const Case cases[] = {
        {kColebrookWhite, 0.018513866077471648}, {kHaaland, 0.018265053014793857},
        {kSerghide, 0.01851358983180063},        {kAltshulTsal, 0.018382997825686878},
        {kZigrang, 0.018500219476790526},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method.name);
        EXPECT_NEAR(FrictionFactor(c.method, 1e-4, 1e5), c.expected, c.expected * 1e-9);
    }
}

TEST(FrictionFactorMethods, ApproximationsStayCloseToColebrookWhite) {
    const double colebrook = FrictionFactor(kColebrookWhite, 1e-4, 1e5);
    EXPECT_NEAR(FrictionFactor(kSerghide, 1e-4, 1e5), colebrook, colebrook * 1e-3);
    EXPECT_NEAR(FrictionFactor(kZigrang, 1e-4, 1e5), colebrook, colebrook * 1e-3);
    EXPECT_NEAR(FrictionFactor(kHaaland, 1e-4, 1e5), colebrook, colebrook * 2e-2);
}

// Only Haaland and Colebrook-White give 64/Re below Re 2300; at 2300 they use their turbulent formula.
TEST(FrictionFactorMethods, LaminarSwitchAt2300) {
    struct Case {
        const Method& method;
        bool switches;
    };
    const Case cases[] = {
        {kHaaland, true},   {kColebrookWhite, true}, {kZigrang, false},
        {kSerghide, false}, {kAltshulTsal, false},
    };
    const double below = std::nextafter(2300.0, 0.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method.name);
        const double atBelow = FrictionFactor(c.method, 1e-4, below);
        const double at2300 = FrictionFactor(c.method, 1e-4, 2300);
        if (c.switches) {
            EXPECT_EQ(atBelow, 64 / below);
        } else {
            EXPECT_NEAR(atBelow, at2300, at2300 * 1e-9);
        }
        EXPECT_GT(std::fabs(at2300 - 64.0 / 2300), 1e-3);
        EXPECT_EQ(FrictionFactor(c.method, 1e-4, 1000) == 64.0 / 1000, c.switches);
    }
}

TEST(FrictionFactorMethods, SmoothPipesAreValidForEveryMethod) {
    for (const Method* method : {&kAltshulTsal, &kZigrang, &kColebrookWhite, &kHaaland, &kSerghide})
        for (double reynolds : {2300.0, 1e4, 1e6, 1e8}) {
            SCOPED_TRACE(::testing::Message() << method->name << " at Re " << reynolds);
            const double f = FrictionFactor(*method, 0, reynolds);
            EXPECT_TRUE(std::isfinite(f));
            EXPECT_GT(f, 0.005);
            EXPECT_LT(f, 0.06);
        }
}

TEST(FrictionFactorMethods, AltshulTsalLowersSmallFactors) {
    // At r = 0.0015 and Re 1e5, f′ = 0.11·(0.0015 + 0.00068)^0.25 is above 0.018 and stays.
    EXPECT_NEAR(FrictionFactor(kAltshulTsal, 0.0015, 1e5), 0.023768775493250627, 1e-15);
    // A smooth duct at Re 1e6: f′ = 0.11·(68/Re)^0.25 ≈ 0.00999 becomes 0.85·f′ + 0.0028.
    EXPECT_NEAR(FrictionFactor(kAltshulTsal, 0, 1e6), 0.011290608948191642, 1e-15);
}

// Callers only ask with a flow, but a Reynolds number that is not positive or not finite must not trap or
// hang: Haaland and Colebrook-White give 64/Re, Zigrang 0, the others what their formula gives.
TEST(FrictionFactorMethods, ReynoldsNumbersThatAreNotPositiveOrNotFinite) {
    struct Case {
        const Method& method;
        double reynolds;
        double expected;
    };
    const double fullyRough = 1 / std::pow(2 * std::log10(3.7 / 1e-4), 2);
    const Case cases[] = {
        {kHaaland, 0, kInf},
        {kHaaland, -1000, -0.064},
        {kColebrookWhite, 0, kInf},
        {kColebrookWhite, -1000, -0.064},
        {kZigrang, 0, 0},
        {kZigrang, -1000, 0},
        {kZigrang, kNaN, 0},
        {kAltshulTsal, 0, kInf},
        {kAltshulTsal, -1000, kNaN},
        {kSerghide, 0, kNaN},
        {kColebrookWhite, kNaN, kNaN},
        {kHaaland, kNaN, kNaN},
        {kColebrookWhite, kInf, fullyRough},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.method.name << " at Re " << c.reynolds);
        const double f = FrictionFactor(c.method, 1e-4, c.reynolds);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(f)) << f;
        } else if (std::isinf(c.expected)) {
            EXPECT_EQ(f, c.expected);
        } else {
            EXPECT_NEAR(f, c.expected, std::fabs(c.expected) * 1e-12);
        }
    }
}

TEST(FrictionFactorMethods, NonFiniteRoughnessGivesNoNumber) {
    for (const Method* method : {&kAltshulTsal, &kZigrang, &kColebrookWhite, &kHaaland, &kSerghide}) {
        SCOPED_TRACE(method->name);
        EXPECT_TRUE(std::isnan(method->formulas.FrictionFactor(kNaN, 100, 1e5)));
        EXPECT_TRUE(std::isnan(method->formulas.FrictionFactor(0.1, kNaN, 1e5)));
    }
}

// The relative roughness comes from RelativeRoughness: roughness over diameter.
TEST(FrictionFactorMethods, RoughnessIsRelativeToTheDiameter) {
    for (const Method* method : {&kAltshulTsal, &kZigrang, &kColebrookWhite, &kHaaland, &kSerghide}) {
        SCOPED_TRACE(method->name);
        EXPECT_DOUBLE_EQ(method->formulas.FrictionFactor(0.015, 150, 1e5),
                         FrictionFactor(*method, 1e-4, 1e5));
    }
}

TEST(ColebrookWhite, SolvesTheEquationToFullPrecision) {
    std::vector<double> roughnesses = {0, 1e-8, 1e-6};
    for (int i = 0; i <= 40; ++i)
        roughnesses.push_back(0.05 * std::pow(10.0, -i / 10.0));
    std::vector<double> reynolds = {2300, std::nextafter(2300.0, 3000.0), 4000, 1e8};
    for (int i = 0; i <= 100; ++i)
        reynolds.push_back(2300 * std::pow(1e8 / 2300, i / 100.0));

    double worst = 0;
    for (double r : roughnesses)
        for (double re : reynolds) {
            const double f = FrictionFactor(kColebrookWhite, r, re);
            const double residual = ColebrookResidual(f, r, re);
            EXPECT_LT(residual, 1e-12) << "r " << r << ", Re " << re << ", f " << f;
            worst = std::max(worst, residual);
        }
    RecordProperty("WorstRelativeResidual", std::to_string(worst));
}

} // namespace
