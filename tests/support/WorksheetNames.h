#pragma once
// The names of the drawing's worksheets, in the order of its worksheet list.

#include "standin/document/Document.h"

#include <string>
#include <vector>

inline std::vector<std::string> WorksheetNames(const Standin::Document& document) {
    std::vector<std::string> names;
    for (const HostObject* worksheet : Standin::Document::Members(document.WorksheetList()))
        names.push_back(worksheet->name.GetStdString());
    return names;
}
