/*
 * Hands the type's tables to the framework base and keeps only a reference to them, so the tables
 * must outlive the definition.
 */
#include "components/MEPComponentDefinition.h"

namespace Zeruzid {

MEPComponentDefinition::MEPComponentDefinition(CallBackBlock* callbackBlock,
                                               const ComponentObjectTables& tables)
    : VWExtensionParametric(callbackBlock, tables.definition, tables.parameters.data(),
                            tables.choices.data()),
      fTables(tables) {}

TXString MEPComponentDefinition::GetUniversalName() {
    return fTables.universalName;
}

} // namespace Zeruzid
