#pragma once
// The select-similar provider of the circuit objects: two circuit objects are of one sub-type when their
// circuits share family and family type ("F0FT4": power, family type 4); the host compares the reference
// level, the tag alignment choices and the text alignments.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_ElectricalCircuit : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override { return {}; }
    // "ReferenceLevel" first and again last, as stored objects were compared.
    TXStringArray GetRecordParameters() override;
    // "F", the circuit's family, "FT", its family type, appended; a style's name for a styled object.
    VCOMError DefineSubType(MCObjectHandle object, TXString& subType) override;
};

} // namespace Zeruzid
