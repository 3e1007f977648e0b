#pragma once
// A table of pipe sizes (nominal, outer and inner diameter, wall, in mm) and the sizing of drainage and gas
// pipes from it.

#include "host/TXString.h"

#include <vector>

class LeidingDimensionering {
public:
    struct sPipe {
        double nominal = 0;
        double outer = 0;
        double inner = 0;
        double wall = 0;
        TXString name; // the nominal as the table gives it
    };

    // Replaces the rows by rows from three columns of texts: one for every index whose outer diameter (B) is
    // a number above 0, with the nominal from A and the wall from C (0 where those columns are shorter); the
    // inner diameter is outer - 2 · wall.
    void Inladen(const TXStringArray& nominals, const TXStringArray& outers, const TXStringArray& walls);

    // The row with exactly that nominal; an empty row when none has it.
    sPipe LoadPipeData(double nominal) const;

    // A drain for the flow (l/s) filled to the fraction at the slope (percent) with the roughness (mm): the
    // first row whose capacity reaches the flow and whose outer diameter reaches the minimum, else the last
    // row, with its nominal, velocity (m/s) and capacity (l/s). False, with 0 for all three, without rows.
    bool Afvoerleiding(double flow, double filling, double slope, double roughness, double& velocity,
                       double& capacity, double minimumOuter, double& nominal) const;

    // A gas pipe for the flow (l/s, so that q = flow · 3.6 is in m³/h) of gas type 0 or 1 in application 0
    // (15 m/s allowed) or 1 (20 m/s) over the length `length` and the rise `rise`: the first row of at least
    // the minimum nominal whose velocity 353.7 · q / d² (m/s, d the inner diameter) stays within the allowed
    // one, with its nominal and pressure loss 1.2 · length · 22800 · f₂ · q^1.8 / d^4.8 − f₁ · rise, the
    // factors f₁ and f₂ those of the gas type (0.046 and 0.644 for type 0, 0.048 and 0.625 for 1). The
    // velocity answered is that of the last row tried (0 when none was tried). An unknown gas type or
    // application is reported with an alert and computed with factors, or an allowed velocity, of 0. False,
    // the nominal and pressure loss 0, when no row is taken (always for a negative flow); rows without an
    // inner diameter are passed over.
    bool Gasleiding(int32_t gasType, int32_t application, double flow, double length, double rise,
                    double minimumNominal, double& velocity, double& nominal, double& pressureLoss) const;

    const std::vector<sPipe>& Rows() const { return fRows; }

private:
    std::vector<sPipe> fRows;
};
