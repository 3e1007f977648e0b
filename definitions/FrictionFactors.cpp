// The friction-factor formulas of the module's five methods. r is the relative roughness, always taken
// from RelativeRoughness; log is log10.

#include "definitions/FrictionFactorMethods.h"

#include <cmath>

namespace VazavaZerev::Math {

namespace {

double InverseSquare(double x) {
    return 1 / (x * x);
}

// Colebrook-White: x = 1/√f is the root of g(x) = x + 2·log(a + b·x) with a = r/3.7 and b = 2.51/Re.
// For Re > 0 and r ≥ 0, g is increasing and concave and has exactly one root.
//
// Start: the equation evaluated once with f = 1/64 on its right side, x0 = −2·log(a + 8·b), an explicit
// approximation within about 10 % of the root from Re 2300 to 1e8 and r up to 0.05.
//
// Then Halley steps, x ← x − 2·g·g′ / (2·g′² − g·g″), with g′ = 1 + c·b/u, g″ = −c·b²/u², u = a + b·x and
// c = 2/ln 10. The convergence is cubic and |g″/g′| and |g‴/g′| stay below 0.1 there, so a step of
// relative size δ leaves an error of the order of δ³: stopping once a step is below 1e-6 of x leaves an
// error at the rounding of the last digit. Over that domain this takes at most three steps, four
// logarithms in all, taken as natural logarithms (2·log u = c·ln u), which cost less than decimal ones.
// The step limit bounds the loop for inputs outside that domain; a NaN ends the loop at once.
double ColebrookWhite(double r, double reynolds) {
    constexpr double c = 2 / 2.302585092994046;
    constexpr int kMaxSteps = 8;
    const double a = r / 3.7;
    const double b = 2.51 / reynolds;
    double x = -c * std::log(a + 8 * b);
    for (int i = 0; i < kMaxSteps; ++i) {
        const double u = a + b * x;
        const double g = x + c * std::log(u);
        const double g1 = 1 + c * b / u;
        const double g2 = -c * b * b / (u * u);
        const double step = 2 * g * g1 / (2 * g1 * g1 - g * g2);
        x -= step;
        if (!(std::fabs(step) > 1e-6 * x))
            break;
    }
    return InverseSquare(x);
}

} // namespace

double IDuctSizingSupport_AltshulTsal::FrictionFactor(double roughness, double hydraulicDiameter,
                                                      double reynolds) {
    const double r = RelativeRoughness(hydraulicDiameter, roughness);
    const double f = 0.11 * std::pow(r + 68 / reynolds, 0.25);
    return f >= 0.018 ? f : 0.85 * f + 0.0028;
}

// The inner terms divide r by 3.77 and 3.71, the outer one by 3.7.
double IPipeSizingSupport_Zigrang::FrictionFactor(double roughness, double hydraulicDiameter,
                                                  double reynolds) {
    if (!(reynolds > 0))
        return 0;
    const double r = RelativeRoughness(hydraulicDiameter, roughness);
    const double s = std::log10(r / 3.77 + 13 / reynolds);
    const double u = std::log10(r / 3.71 - 5.02 / reynolds * s);
    return InverseSquare(-2 * std::log10(r / 3.7 - 5.02 / reynolds * u));
}

double IPipeSizingSupport::FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) {
    if (reynolds < kLaminarLimit)
        return 64 / reynolds;
    return ColebrookWhite(RelativeRoughness(hydraulicDiameter, roughness), reynolds);
}

double IPipeSizingSupport_Haaland::FrictionFactor(double roughness, double hydraulicDiameter,
                                                  double reynolds) {
    if (reynolds < kLaminarLimit)
        return 64 / reynolds;
    const double r = RelativeRoughness(hydraulicDiameter, roughness);
    return InverseSquare(-1.8 * std::log10(std::pow(r / 3.7, 1.11) + 6.9 / reynolds));
}

double IPipeSizingSupport_Serghide::FrictionFactor(double roughness, double hydraulicDiameter,
                                                   double reynolds) {
    const double r = RelativeRoughness(hydraulicDiameter, roughness);
    const double A = -2 * std::log10(r / 3.7 + 12 / reynolds);
    const double B = -2 * std::log10(r / 3.7 + 2.51 * A / reynolds);
    const double C = -2 * std::log10(r / 3.7 + 2.51 * B / reynolds);
    return InverseSquare(A - (B - A) * (B - A) / (C - 2 * B + A));
}

} // namespace VazavaZerev::Math
