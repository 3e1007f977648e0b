/*
 * Works out what a void's clearances add to its net size. The discipline picks a column, the
 * column picks the clearances, and these feed both the gross size and the profile box; only the
 * rounding step is changed in place.
 */
#include "voids/VoidSizes.h"

namespace VWFC::VWObjects {

int VoidClearanceColumn(int32_t discipline) {
    switch (discipline) {
    case MEP::kDucting:
        return 0;
    case MEP::kPiping:
        return 1;
    case MEP::kElectrical:
        return 2;
    case MEP::kDisciplineNone:
        return 3;
    default:
        return -1;
    }
}

VoidClearances VoidClearancesOf(const VWFC::Definitions::sVoidSettings& settings, int32_t discipline) {
    const int column = VoidClearanceColumn(discipline);
    // Stops -1 from being used as an index. The zero clearances returned leave the net size
    // unchanged in VoidGrossSize.
    if (column < 0)
        return {};
    return {settings.aroundRectangular[column], settings.aboveRectangular[column],
            settings.aroundCircular[column]};
}

VoidSize VoidGrossSize(int32_t shape, VoidSize net, const VoidClearances& clearances) {
    switch (shape) {
    case MEP::kRectangular:
    case MEP::kOval:
        // Net 300 by 200 with 20 around and 50 above gives 340 by 270.
        return {net.width + 2 * clearances.around, net.height + clearances.around + clearances.above};
    case MEP::kRound:
        return {net.width + 2 * clearances.circular, net.height};
    default:
        return net;
    }
}

VoidProfileBox VoidProfileBoxOf(int32_t shape, double grossWidth, double netHeight,
                                const VoidClearances& clearances) {
    const double half = grossWidth / 2;
    if (shape == MEP::kRound)
        return {half, -half, -half, half};
    // Unequal clearances put the box off the axis: net height 200 with 20 around and 50 above
    // gives top 150 and bottom -120, together the 270 of the gross height.
    return {clearances.above + netHeight / 2, -half, -(clearances.around + netHeight / 2), half};
}

void RaiseVoidRoundingStep(VWFC::Definitions::sVoidSettings& settings) {
    if (settings.roundingStep < 1)
        settings.roundingStep = 1;
}

} // namespace VWFC::VWObjects
