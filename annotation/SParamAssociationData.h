#pragma once
// One parameter association of a tag label, as the host's tag label keeps it. The plug-in loads, copies and
// saves these entries without interpreting them.

#include "host/TXString.h"

#include <cstdint>

namespace Zerazuzuro::Data {

struct SParamAssociationData {
    int32_t number = 2; // stored as a signed 16-bit value
    TXString text1;
    TXString text2;
    TXString text3;
    bool flag1 = true;
    bool flag2 = false;
    TXString text4;
    TXString text5;
    friend bool operator==(const SParamAssociationData&, const SParamAssociationData&) = default;
};

} // namespace Zerazuzuro::Data
