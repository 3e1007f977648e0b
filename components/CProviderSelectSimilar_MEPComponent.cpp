/*
 * Builds the parameter name lists for comparing components, starting from a common base and
 * extending it by discipline and kind.
 */
#include "components/CProviderSelectSimilar_MEPComponent.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_MEPComponent::GetSubTypeParameters() {
    return TXStringArray{"__Family", "FamilyType"};
}

// "__Family", "Insulation" and "Lining" are no parameters of the components: they hand over nothing.
TXStringArray CProviderSelectSimilar_MEPComponent::GetRecordParameters() {
    TXStringArray names{"__Family", "FamilyType", "Material", "Shape", "Size"};
    if (fDiscipline == MEP::kElectrical) {
        names.Append("NumCompartments");
        names.Append("CableTrayHasCover");
    }
    if (fKind == MEP::kElbow) {
        names.Append("RoundElbow");
        names.Append("Radius");
    }
    // A transition shares the elbow's RoundElbow value but has no Radius entry.
    if (fKind == MEP::kTransition)
        names.Append("RoundElbow");
    // A pipe elbow ends with 5 + 2 + 6 = 13 names, a cable carrier of no particular kind with 5 +
    // 2 = 7.
    if (fDiscipline != MEP::kElectrical)
        for (const char* name : {"Insulation", "InsulationThickness", "InsulationThicknessByRange", "Lining",
                                 "LiningThickness", "LiningThicknessByRange"})
            names.Append(name);
    return names;
}

} // namespace Zeruzid
