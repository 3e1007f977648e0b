// The hydraulic results of one section computed through a real friction-factor method, against values
// worked out by hand from the formulas. Internal units: mm, mm², mm³/s, mm/s; Pa for pressures, Pa/mm
// for the friction loss.

#include "components/MEPSizing.h"
#include "SectionDimension.h"
#include "definitions/FrictionFactorMethods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using VazavaZerev::Math::IMEPSizingSupport_Abstract;
using VWFC::VWObjects::MEPSizing;

struct ExpectedSizing {
    double perimeter;
    double area;
    double section;
    double hydraulicDiameter;
    double equivalentDiameter;
    double velocity;
    double reynoldsNumber;
    MEP::eFlowState flowState;
    double relativeRoughness;
    double frictionFactor;
    double pressureDrop;
    double frictionLoss;
    double velocityPressure;
};

struct Case {
    const char* name;
    std::shared_ptr<IMEPSizingSupport_Abstract> method;
    double flow;
    sMEPDimension dimension;
    double viscosity;
    double density;
    double roughness;
    double length;
    double filling;
    ExpectedSizing expected;
};

// Rectangular duct, inner 400 × 200, outer 402 × 202, 1 m long, 0.5 m³/s of air (1.2 kg/m³, 1.8e-5 Pa·s),
// galvanised steel 0.15 mm, Altshul-Tsal:
//   perimeter 2·(402 + 202) = 1208; area 1208 · 1000 = 1 208 000
//   section 400 · 200 = 80 000; Dh 2 · 400 · 200 / 600 = 266.667; De 1.3 · 80000^0.625 / 600^0.25 = 304.675
//   v 0.5e9 / 80 000 = 6250 mm/s; ν 1.8e-5 / 1.2 = 1.5e-5; Re 0.266667 · 6.25 / 1.5e-5 = 111 111 (turbulent)
//   r 0.15 / 266.667 = 5.625e-4; f 0.11 · (5.625e-4 + 68 / 111111)^0.25 = 0.0203637 (not below 0.018)
//   Δp 0.0203637 · (1 / 0.266667) · 1.2 · 6.25² / 2 = 1.78978 Pa; loss 1.78978 / 1000 Pa/mm
//   velocity pressure 1.2 · 6.25² / 2 = 23.4375 Pa
const ExpectedSizing kDuctSizing{1208,
                                 1208000,
                                 80000,
                                 266.6666666666667,
                                 304.67497318521936,
                                 6250,
                                 111111.11,
                                 MEP::kFlowStateTurbulent,
                                 5.625e-4,
                                 0.020363664837506283,
                                 1.7897752298589504,
                                 1.7897752298589504e-3,
                                 23.4375};

// Round water pipe, inner 50, outer 60, 2 m long, 1 l/s of water at 20 °C (998.2 kg/m³, 1.002e-3 Pa·s),
// roughness 0.05 mm, Haaland:
//   perimeter π · 60 = 188.496; area 188.496 · 2000 = 376 991; section π · 50² / 4 = 1963.50; Dh = De = 50
//   v 1e6 / 1963.50 = 509.296 mm/s; ν 1.002e-3 / 998.2 = 1.00381e-6; Re 0.05 · 0.509296 / 1.00381e-6 = 25 368
//   r 0.05 / 50 = 0.001; f (−1.8 · log10((0.001 / 3.7)^1.11 + 6.9 / 25368))^−2 = 0.0264102
//   Δp 0.0264102 · (2 / 0.05) · 998.2 · 0.509296² / 2 = 136.760 Pa; loss 136.760 / 2000 = 0.0683801 Pa/mm
//   velocity pressure 998.2 · 0.509296² / 2 = 129.458 Pa
const ExpectedSizing kPipeSizing{
    188.49555921538757, 376991.1184307751,   1963.4954084936207,       50,    50,
    509.29581789406507, 25368.217835421947,  MEP::kFlowStateTurbulent, 0.001, 0.02641022232746046,
    136.76023498239664, 0.06838011749119832, 129.45767105508043};

// The same pipe, inner 100, outer 110, 2 l/s, half full: the velocity runs through the wetted half circle,
//   v 2e6 / (π · 100² / 4 / 2) = 2e6 / 3926.99 = 509.296 mm/s
// while Dh stays 100 (round) and the section stays π · 100² / 4 = 7853.98. Full, v would be 254.648.
//   Re 0.1 · 0.509296 / 1.00381e-6 = 50 736; r 0.05 / 100 = 5e-4
//   f (−1.8 · log10((5e-4 / 3.7)^1.11 + 6.9 / 50736))^−2 = 0.0221979
//   Δp 0.0221979 · (1 / 0.1) · 998.2 · 0.509296² / 2 = 28.7368 Pa over 1 m; loss 0.0287368 Pa/mm
const ExpectedSizing kDrainSizing{
    345.57519189487726, 345575.19189487726,   7853.981633974483,        100,  100,
    509.29581789406507, 50736.43567084389,    MEP::kFlowStateTurbulent, 5e-4, 0.022197872070641732,
    28.73684820643894,  0.028736848206438938, 129.45767105508043};

std::shared_ptr<IMEPSizingSupport_Abstract> AltshulTsal() {
    return std::make_shared<VazavaZerev::Math::IDuctSizingSupport_AltshulTsal>();
}
std::shared_ptr<IMEPSizingSupport_Abstract> Haaland() {
    return std::make_shared<VazavaZerev::Math::IPipeSizingSupport_Haaland>();
}

void ExpectRelative(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-6) << what;
}

TEST(MEPSizing, ResultsOfDuctPipeAndPartlyFilledDrain) {
    const Case cases[] = {
        {"duct", AltshulTsal(), 0.5e9, SectionDimension(MEP::kRectangular, 400, 402, 200, 202), 1.8e-5, 1.2,
         0.15, 1000, 1.0, kDuctSizing},
        {"pipe", Haaland(), 1e6, SectionDimension(MEP::kRound, 50, 60), 1.002e-3, 998.2, 0.05, 2000, 1.0,
         kPipeSizing},
        {"drain", Haaland(), 2e6, SectionDimension(MEP::kRound, 100, 110), 1.002e-3, 998.2, 0.05, 1000, 0.5,
         kDrainSizing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MEPSizing sizing;
        double filling = c.filling;
        sizing.Calculate(c.method.get(), c.flow, c.dimension, c.viscosity, c.density, c.roughness, c.length,
                         filling);
        const ExpectedSizing& e = c.expected;
        ExpectRelative(sizing.perimeter, e.perimeter, "perimeter");
        ExpectRelative(sizing.area, e.area, "area");
        ExpectRelative(sizing.section, e.section, "section");
        ExpectRelative(sizing.hydraulicDiameter, e.hydraulicDiameter, "hydraulic diameter");
        ExpectRelative(sizing.equivalentDiameter, e.equivalentDiameter, "equivalent diameter");
        ExpectRelative(sizing.velocity, e.velocity, "velocity");
        ExpectRelative(sizing.reynoldsNumber, e.reynoldsNumber, "Reynolds number");
        EXPECT_EQ(sizing.flowState, e.flowState);
        ExpectRelative(sizing.relativeRoughness, e.relativeRoughness, "relative roughness");
        ExpectRelative(sizing.frictionFactor, e.frictionFactor, "friction factor");
        ExpectRelative(sizing.pressureDrop, e.pressureDrop, "pressure drop");
        ExpectRelative(sizing.frictionLoss, e.frictionLoss, "friction loss");
        ExpectRelative(sizing.velocityPressure, e.velocityPressure, "velocity pressure");
    }
}

// Without a flow only the geometry is computed; without a method nothing at all.
TEST(MEPSizing, NoFlowGivesGeometryOnlyAndNoMethodNothing) {
    const sMEPDimension duct = SectionDimension(MEP::kRectangular, 400, 402, 200, 202);
    double filling = 1.0;

    MEPSizing noFlow;
    const auto method = AltshulTsal();
    noFlow.Calculate(method.get(), 0, duct, 1.8e-5, 1.2, 0.15, 1000, filling);
    EXPECT_DOUBLE_EQ(noFlow.area, kDuctSizing.area);
    EXPECT_DOUBLE_EQ(noFlow.section, kDuctSizing.section);
    EXPECT_DOUBLE_EQ(noFlow.hydraulicDiameter, kDuctSizing.hydraulicDiameter);
    for (double value :
         {noFlow.velocity, noFlow.reynoldsNumber, noFlow.relativeRoughness, noFlow.frictionFactor,
          noFlow.pressureDrop, noFlow.frictionLoss, noFlow.velocityPressure})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(noFlow.flowState, MEP::kFlowStateUnknown);

    MEPSizing noMethod;
    noMethod.Calculate(nullptr, 0.5e9, duct, 1.8e-5, 1.2, 0.15, 1000, filling);
    for (double value : {noMethod.perimeter, noMethod.area, noMethod.section, noMethod.hydraulicDiameter,
                         noMethod.equivalentDiameter, noMethod.velocity, noMethod.pressureDrop})
        EXPECT_EQ(value, 0);
}

// A friction factor of 0 gives no pressure drop, and a component without length a drop of 0: the friction
// loss then stays 0 instead of 0 / length or 0 / 0.
class FrictionlessMethod : public VazavaZerev::Math::ModuleFrictionFactorMethod {
public:
    TXString GetName() override { return "frictionless"; }
    TXString GetDescription() override { return {}; }
    double FrictionFactor(double, double, double) override { return 0; }
};

TEST(MEPSizing, FrictionLossOnlyForAPositivePressureDrop) {
    struct LossCase {
        const char* name;
        std::shared_ptr<IMEPSizingSupport_Abstract> method;
        double length;
    };
    const LossCase cases[] = {
        {"no friction", std::make_shared<FrictionlessMethod>(), 1000},
        {"no length", AltshulTsal(), 0},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        MEPSizing sizing;
        double filling = 1.0;
        sizing.Calculate(c.method.get(), 0.5e9, SectionDimension(MEP::kRectangular, 400, 402, 200, 202),
                         1.8e-5, 1.2, 0.15, c.length, filling);
        EXPECT_EQ(sizing.pressureDrop, 0);
        EXPECT_EQ(sizing.frictionLoss, 0);
        EXPECT_DOUBLE_EQ(sizing.velocityPressure, kDuctSizing.velocityPressure);
    }
}

} // namespace
