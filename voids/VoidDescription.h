#pragma once
// The description of one void as the void generation creates it and the void lists show it: the void's
// parameters, its handle and layer, the numbers other documents gave it and whether it is referenced
// content.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"

#include <vector>

namespace VWFC::VWObjects {

// The void's number in another document, kept on the void under 'VWVI'.
struct sVoidIdentifier {
    TXString documentIdentifier;
    int32_t number = 0;

    friend bool operator==(const sVoidIdentifier&, const sVoidIdentifier&) = default;
};

struct sVoid {
    TXString className;
    MCObjectHandle object = nullptr;
    int32_t id = -1;
    TXString strId;
    TXString documentIdentifier;
    int32_t shape = -1; // MEP::eShape, -1 for none
    double netWidth = 0;
    double netHeight = 0;
    double length = 0;
    double grossWidth = 0;
    double grossHeight = 0;
    MEP::eStatus status = MEP::kPending;
    MEP::eStatus prevStatus = MEP::kPending;
    int32_t host = -1; // reference numbers; -1 for none
    int32_t collider = -1;
    int32_t clipper = -1;
    bool customSettings = false;
    bool customDimensions = false;
    int32_t discipline = 0; // MEP::eDiscipline, 4 architectural, 5 structural
    MCObjectHandle layer = nullptr;
    std::vector<sVoidIdentifier> identifiers;
    bool referenced = false;
};

} // namespace VWFC::VWObjects
