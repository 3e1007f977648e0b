#pragma once
// Electrical circuits as the systems definitions store them, for tests of what lists them by panel.

#include "definitions/Systems.h"

inline VWFC::Definitions::sSystem CircuitRecord(int32_t id, const char* name, int32_t number, int32_t panelId,
                                                int32_t panelOrder, int32_t familyType = 0) {
    VWFC::Definitions::sSystem circuit;
    circuit.id = id;
    circuit.name = name;
    circuit.number = number;
    circuit.family = 0;
    circuit.familyType = familyType;
    circuit.panelId = panelId;
    circuit.panelOrder = panelOrder;
    return circuit;
}
