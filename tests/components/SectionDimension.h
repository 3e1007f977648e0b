#pragma once
// A component end given by its inner and outer sizes; a round end uses only the width.

#include "definitions/MEPMaterial.h"

inline sMEPDimension SectionDimension(MEP::eShape shape, double innerWidth, double outerWidth,
                                      double innerHeight = 0, double outerHeight = 0) {
    sMEPDimension dimension;
    dimension.shape = shape;
    dimension.width.inner = innerWidth;
    dimension.width.outer = outerWidth;
    dimension.height.inner = innerHeight;
    dimension.height.outer = outerHeight;
    return dimension;
}
