#pragma once
// A person who owns voids and writes their comments. The owners of a document are kept on its "VoidSettings"
// record (see CVoidSettings::GetOwners); the person running the host is the owner whose identifier is the
// installation's serial number.

#include "host/TXString.h"

#include <vector>

namespace VWFC::Definitions {

struct sOwner {
    TXString identifier; // the owner's key: the installation's serial number for the person running the host
    TXString name;
    TXString company;

    // The first owner of the list with the key; an empty key stands for the running installation. An owner
    // not listed yet is appended (identifier and name the key, no company) and the whole list stored on the
    // document's record, recorded in the open undo event. An installation without a serial number gives the
    // owner with an empty identifier.
    static sOwner GetOwner(std::vector<sOwner>& owners, TXString key);
    // Copies the name of the first owner with the key; false, `name` untouched, when none has it.
    static bool GetOwnerName(const std::vector<sOwner>& owners, const TXString& key, TXString& name);

    // "company (name)" when both are set, the one that is set, else the identifier.
    TXString GetDisplayName() const;

    friend bool operator==(const sOwner&, const sOwner&) = default;
};

} // namespace VWFC::Definitions
