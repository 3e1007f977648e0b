/*
 * Gives each new definition an identifier of its own and orders definitions by a single joined
 * text.
 */
#include "voids/VoidDefinition.h"

#include "host/UUID.h"
#include "services/UtilityNames.h"

namespace VWFC::Definitions {

sVoidDefinition::sVoidDefinition() : identifier(VWFC::Tools::UUID().ToString(true)) {}

namespace {

TXString SortKey(const sVoidDefinition& definition) {
    // Equal keys put neither definition first, as a sort's comparison needs.
    return Utility::GetDisciplineName2(definition.discipline) + definition.name;
}

} // namespace

bool sVoidDefinition::SortUsingDiscipline(const sVoidDefinition& a, const sVoidDefinition& b) {
    return SortKey(a) < SortKey(b);
}

} // namespace VWFC::Definitions
