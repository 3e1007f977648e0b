/*
 * Groups circuit objects for select-similar. The base class has the first say on the sub-type, and
 * only when it succeeds and leaves the text empty is one built from the family and family type of
 * the circuit loaded from the object.
 */
#include "electrical/CProviderSelectSimilar_ElectricalCircuit.h"

#include "electrical/CircuitObjectConnectors.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_ElectricalCircuit::GetRecordParameters() {
    return {"ReferenceLevel", "AutoAlignTag", "TagAlignment", "TextHAlign", "TextVAlign", "ReferenceLevel"};
}

VCOMError CProviderSelectSimilar_ElectricalCircuit::DefineSubType(MCObjectHandle object, TXString& subType) {
    const VCOMError styled = QV_ISelectSimilarProvider::DefineSubType(object, subType);
    if (styled != kVCOMError_NoError || !subType.IsEmpty())
        return styled;
    VWFC::Definitions::sSystem circuit;
    LoadObjectCircuit(object, circuit);
    subType += "F";
    subType += TXString::ToStringInt(circuit.family);
    subType += "FT";
    subType += TXString::ToStringInt(circuit.familyType);
    return kVCOMError_NoError;
}

} // namespace Zeruzid
