#pragma once
// A host text list as standard strings, so that comparisons print what they compare.

#include "host/TXStringArray.h"

#include <string>
#include <vector>

inline std::vector<std::string> Texts(const TXStringArray& texts) {
    std::vector<std::string> list;
    for (size_t i = 0; i < texts.GetSize(); ++i)
        list.push_back(texts.GetAt(i).GetStdString());
    return list;
}
