#pragma once
// The sizes of a template material, kept on a document object as tagged data "QVMS": one group per size
// (0, 1, 2, ...) holding its nominal, outer, inner, article, maximum length and four flags.

#include "definitions/MEPMaterial.h"
#include "host/HostTypes.h"

#include <vector>

class cTemplateMaterial {
public:
    // The sizes up to the first group that lacks one of its values; empty for a null object. The
    // thickness, which is not stored, is derived from the outer and inner size.
    static std::vector<sMEPSize> Get(MCObjectHandle object);
    // Replaces the sizes stored on the object.
    static void Set(MCObjectHandle object, const std::vector<sMEPSize>& sizes);
};
