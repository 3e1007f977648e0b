#pragma once
// The void definitions and mappings as the module keeps them on the drawing's hidden record format
// "VoidSettings": tagged data 'QVVD' with one row a definition and 'QVVM' with one row an entry of a
// mapping's host or collider list, value n of a row in the group 0xFFFF0000 + n. A list is read from row 0 up
// to the first row that is not complete.

#include "standin/document/HostObject.h"
#include "standin/sdk/HostSDK.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VzHost {

struct VoidDefinitionRow {
    std::string identifier;  // 1
    std::string name;        // 2
    int16_t objectType = -1; // 3
    std::string objectName;  // 4
    int16_t discipline =
        0;             // 5: 0 other, 1 plumbing, 2 mechanical, 3 electrical, 4 architectural, 5 structural
    std::string value; // 6
    std::string fieldName;  // 7
    std::string recordName; // 8
    int16_t filterKind = 0; // 9
    std::string scriptName; // 10
};

struct VoidMappingRow {
    std::string mapping;    // 1
    bool host = false;      // 3: an entry of the host list, else of the collider list
    std::string definition; // 2: the definition's identifier
};

// Replaces both stores of the record with the rows.
void WriteVoidSettingsRows(Standin::HostSDK& sdk, HostObject* record,
                           const std::vector<VoidDefinitionRow>& definitions,
                           const std::vector<VoidMappingRow>& mappings);
std::vector<VoidDefinitionRow> ReadVoidDefinitionRows(Standin::HostSDK& sdk, HostObject* record);
std::vector<VoidMappingRow> ReadVoidMappingRows(Standin::HostSDK& sdk, HostObject* record);

} // namespace VzHost
