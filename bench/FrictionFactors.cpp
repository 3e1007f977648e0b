// Cost of the friction-factor methods per call and of the component calculation's chain of hydraulic
// formulas for one round pipe and one rectangular duct section, each called through the method interface
// as the component calculation calls them.

#include "definitions/FrictionFactorMethods.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using namespace VazavaZerev::Math;

// Turbulent inputs spread over the range a building's pipes and ducts see: relative roughness 0 to 0.01
// (as roughness in mm over a 1 mm diameter) and Re 4000 to 1e7.
struct Input {
    double roughness;
    double reynolds;
};

std::array<Input, 64> MakeInputs() {
    std::array<Input, 64> inputs;
    for (size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = {i % 8 == 0 ? 0 : 0.01 * std::pow(10.0, -double(i % 8)),
                     4000 * std::pow(2500.0, double(i) / double(inputs.size() - 1))};
    return inputs;
}

const std::array<Input, 64> kInputs = MakeInputs();

void FrictionFactor(benchmark::State& state, IMEPSizingSupport_Abstract* method) {
    size_t i = 0;
    for (auto _ : state) {
        const Input& input = kInputs[i++ % kInputs.size()];
        benchmark::DoNotOptimize(method->FrictionFactor(input.roughness, 1, input.reynolds));
    }
}

IDuctSizingSupport_AltshulTsal gAltshulTsal;
IPipeSizingSupport_Zigrang gZigrang;
IPipeSizingSupport gColebrookWhite;
IPipeSizingSupport_Haaland gHaaland;
IPipeSizingSupport_Serghide gSerghide;

BENCHMARK_CAPTURE(FrictionFactor, AltshulTsal, &gAltshulTsal);
BENCHMARK_CAPTURE(FrictionFactor, Zigrang, &gZigrang);
BENCHMARK_CAPTURE(FrictionFactor, ColebrookWhite, &gColebrookWhite);
BENCHMARK_CAPTURE(FrictionFactor, Haaland, &gHaaland);
BENCHMARK_CAPTURE(FrictionFactor, Serghide, &gSerghide);

sMEPDimension Section(MEP::eShape shape, double width, double height, double wall) {
    sMEPDimension dimension;
    dimension.shape = shape;
    dimension.width.inner = width;
    dimension.width.outer = width + 2 * wall;
    dimension.height.inner = height;
    dimension.height.outer = height + 2 * wall;
    return dimension;
}

// The component calculation's order: outer perimeter, section, hydraulic and equivalent diameter, then
// velocity, viscosity, Reynolds number, relative roughness, friction factor, pressure drop and velocity
// pressure.
void Chain(benchmark::State& state, IMEPSizingSupport_Abstract* method, sMEPDimension dimension, double flow,
           double viscosity, double density, double roughness) {
    const double length = 6000;
    const double filling = 1.0;
    size_t i = 0;
    for (auto _ : state) {
        const double q = flow * (1 + double(i++ % 16) / 16);
        const double area = method->Perimeter(dimension, true) * length;
        const double section = method->Section(dimension);
        const double diameter = method->HydraulicDiameter(dimension, filling);
        const double equivalent = method->EquivalentDiameter(dimension);
        const double velocity = method->Velocity(q, section, filling);
        MEP::eFlowState flowState = MEP::kFlowStateUnknown;
        const double reynolds =
            method->Re(diameter, velocity, method->KinematicViscosity(viscosity, density), flowState);
        const double relative = method->RelativeRoughness(diameter, roughness);
        const double f = method->FrictionFactor(roughness, diameter, reynolds);
        const double drop = method->PressureDrop(f, length, diameter, density, velocity);
        const double velocityPressure = method->VelocityPressure(density, velocity);
        benchmark::DoNotOptimize(area + equivalent + relative + drop / length + velocityPressure +
                                 int(flowState));
    }
}

// Water at 10 °C in a 50 mm steel pipe, 1 to 2 l/s.
BENCHMARK_CAPTURE(Chain, RoundPipeColebrookWhite, &gColebrookWhite, Section(MEP::kRound, 53.1, 0, 2.9), 1e6,
                  1.3e-3, 999.7, 0.045);
// Air in a 400 × 200 mm duct, 0.2 to 0.4 m³/s.
BENCHMARK_CAPTURE(Chain, RectangularDuctAltshulTsal, &gAltshulTsal, Section(MEP::kRectangular, 400, 200, 0.8),
                  2e8, 1.8e-5, 1.2, 0.09);
BENCHMARK_CAPTURE(Chain, RectangularDuctColebrookWhite, &gColebrookWhite,
                  Section(MEP::kRectangular, 400, 200, 0.8), 2e8, 1.8e-5, 1.2, 0.09);

} // namespace
