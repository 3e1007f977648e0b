/*
 * Keeps a table of pipe sizes in the order it was given and picks from it the first row that suits
 * a flow, for drains and for gas pipes. Inladen has to fill the table before the other methods can
 * find anything. Both sizing methods walk from the front and stop at the first fit, so they give
 * the smallest pipe only when the rows ascend in size. When nothing fits, the drain falls back on
 * the last row, while the gas pipe is refused.
 */
#include "definitions/LeidingDimensionering.h"

#include "definitions/DrainageDimension.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <cmath>

namespace {

// 1 l/s is 3600 l/h, or 3.6 m³/h; a flow of 5 l/s becomes 18.
constexpr double kCubicMetresPerHourPerLitrePerSecond = 3.6;
// Velocity (m/s) of q m³/h in a pipe of d mm: q / 3600 / (π/4 · d² / 10⁶) = 353.7 · q / d².
constexpr double kVelocityFactor = 353.7;
constexpr double kPressureLossFactor = 22799.999999999996;
constexpr double kPressureLossAllowance = 1.2;
constexpr double kFlowExponent = 1.8;
constexpr double kDiameterExponent = 4.8;

struct sGasFactors {
    double rise = 0;     // f₁
    double friction = 0; // f₂
};

sGasFactors GasFactors(int32_t gasType) {
    switch (gasType) {
    case 0:
        return {0.046, 0.644};
    case 1:
        return {0.048, 0.625};
    default:
        gSDK->AlertInform("Gasleiding", "Onherkenbaar gastype", false);
        return {};
    }
}

// With the 0 of an unknown application, only a flow of 0 still finds a pipe.
double AllowedVelocity(int32_t application) {
    switch (application) {
    case 0:
        return 15;
    case 1:
        return 20;
    default:
        gSDK->AlertInform("Gasleiding", "Onherkenbare toepassing", false);
        return 0;
    }
}

double Column(const TXStringArray& column, size_t index) {
    return index < column.GetSize() ? column.GetAt(index).atof() : 0;
}

} // namespace

void LeidingDimensionering::Inladen(const TXStringArray& nominals, const TXStringArray& outers,
                                    const TXStringArray& walls) {
    fRows.clear();
    for (size_t i = 0; i < outers.GetSize(); ++i) {
        const TXString& outer = outers.GetAt(i);
        // Passes over titles and blank cells. The index i keeps counting, so the three columns
        // stay aligned. An outer diameter of 110 with a wall of 3.2 gives an inner one of 103.6.
        if (!outer.IsNumber() || !(outer.atof() > 0))
            continue;
        sPipe pipe;
        pipe.outer = outer.atof();
        pipe.nominal = Column(nominals, i);
        pipe.wall = Column(walls, i);
        pipe.inner = pipe.outer - 2 * pipe.wall;
        pipe.name = i < nominals.GetSize() ? nominals.GetAt(i) : TXString();
        fRows.push_back(pipe);
    }
}

LeidingDimensionering::sPipe LeidingDimensionering::LoadPipeData(double nominal) const {
    // Compares exactly, which suits a nominal taken from this table; a calculated one may miss by
    // rounding.
    for (const sPipe& pipe : fRows)
        if (pipe.nominal == nominal)
            return pipe;
    return {};
}

bool LeidingDimensionering::Afvoerleiding(double flow, double filling, double slope, double roughness,
                                          double& velocity, double& capacity, double minimumOuter,
                                          double& nominal) const {
    velocity = 0;
    capacity = 0;
    nominal = 0;
    if (fRows.empty())
        return false;
    // The fallback may miss the flow or the minimum diameter and the answer is still true, so a
    // caller must compare the capacity with the flow to know.
    const sPipe* chosen = &fRows.back();
    for (const sPipe& pipe : fRows) {
        if (flow <= DrainageDimension::PartFilled(pipe.inner, filling, slope, roughness).capacity &&
            pipe.outer >= minimumOuter) {
            chosen = &pipe;
            break;
        }
    }
    const DrainageDimension::sCapacity carried =
        DrainageDimension::PartFilled(chosen->inner, filling, slope, roughness);
    velocity = carried.velocity;
    capacity = carried.capacity;
    nominal = chosen->nominal;
    return true;
}

bool LeidingDimensionering::Gasleiding(int32_t gasType, int32_t application, double flow, double length,
                                       double rise, double minimumNominal, double& velocity, double& nominal,
                                       double& pressureLoss) const {
    const sGasFactors factors = GasFactors(gasType);
    const double allowed = AllowedVelocity(application);
    const double q = flow * kCubicMetresPerHourPerLitrePerSecond;
    velocity = 0;
    nominal = 0;
    pressureLoss = 0;
    // Also stops a flow that is not a number; a negative one would have no real power of 1.8
    // below.
    if (!(q >= 0))
        return false;
    for (const sPipe& pipe : fRows) {
        if (pipe.nominal < minimumNominal || !(pipe.inner > 0))
            continue;
        // Set before the test, so a refusal leaves the last velocity tried. For q = 18, an inner
        // diameter of 20 gives 15.9 m/s, too fast for application 0; the next row, of 25, gives
        // 10.2 and is taken.
        velocity = kVelocityFactor * q / (pipe.inner * pipe.inner);
        if (velocity <= allowed) {
            nominal = pipe.nominal;
            // The rise term is subtracted: a positive rise lowers the loss, even below 0 when it
            // outweighs the friction.
            pressureLoss = kPressureLossAllowance * length * kPressureLossFactor * factors.friction *
                               std::pow(q, kFlowExponent) / std::pow(pipe.inner, kDiameterExponent) -
                           factors.rise * rise;
            return true;
        }
    }
    return false;
}
