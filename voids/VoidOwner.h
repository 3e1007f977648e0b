#pragma once
// A person who owns voids and writes their comments. The owners of a document are kept on its
// "VoidSettings" record (see CVoidSettings::GetOwners); the person running the host is the owner whose
// identifier is the installation's serial number.

#include "host/TXString.h"

#include <vector>

namespace VWFC::Definitions {

struct sOwner {
    TXString identifier; // the owner's key: for the person running the host, the installation's serial number
    TXString name;
    TXString company;

    // Copies the name of the first owner with the key; false, `name` untouched, when none has it.
    static bool GetOwnerName(const std::vector<sOwner>& owners, const TXString& key, TXString& name);

    // "company (name)" when both are set, the one that is set, else the identifier.
    TXString GetDisplayName() const;

    friend bool operator==(const sOwner&, const sOwner&) = default;
};

} // namespace VWFC::Definitions
