#pragma once
// Sizes of a material as the sizing tests write them: inner equals outer (no wall), with the flags given.

#include "definitions/MEPMaterial.h"

inline sMEPSize SizingSize(const char* nominal, double inner, bool asWidth = true, bool asHeight = true,
                           bool forSizing = true) {
    sMEPSize size;
    size.nominal = nominal;
    size.outer = inner;
    size.inner = inner;
    size.useAsWidth = asWidth;
    size.useAsHeight = asHeight;
    size.useForSizing = forSizing;
    return size;
}
