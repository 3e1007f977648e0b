#pragma once
// One entry of a list of text pairs kept in the order of adding, such as the keys and texts of a pop-up.

#include "host/TXString.h"

struct sTXString2TXStringSTLUnsortedMap {
    TXString key;
    TXString value;
};
