#include "voids/VoidDefinition.h"

#include "host/UUID.h"

namespace VWFC::Definitions {

sVoidDefinition::sVoidDefinition() : identifier(VWFC::Tools::UUID().ToString(true)) {}

} // namespace VWFC::Definitions
