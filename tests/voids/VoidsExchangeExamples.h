#pragma once
// What the voids exchange tests share: the numbers other documents gave a void (its 'VWVI' rows), a file
// named by its full path as the host's chooser hands it over, and a file's bytes.

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "host/VWDataSerializerSimple.h"
#include "voids/VoidDescription.h"
#include "voids/VoidOwner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Carl runs the host (its serial number is his identifier); Ann works for another party.
inline const VWFC::Definitions::sOwner kExchangeCarl{"SN-1", "Carl", "Dee Eng"};
inline const VWFC::Definitions::sOwner kExchangeAnn{"SN-2", "Ann", "Bee Ltd"};

// A new folder "exchange" under the host's filing root.
inline std::filesystem::path MakeExchangeFolder(const std::string& filingRoot) {
    const std::filesystem::path folder = std::filesystem::path(filingRoot) / "exchange";
    std::filesystem::create_directories(folder);
    return folder;
}

// Stores the void's identifiers list: row i holds the document identifier (id 0) and the number (id 1).
inline void StoreVoidIdentifiers(MCObjectHandle object,
                                 const std::vector<VWFC::VWObjects::sVoidIdentifier>& identifiers) {
    VWFC::Tools::VWDataSerializerSimple store(object, MakeOSType("VWVI"));
    for (uint32_t row = 0; row < identifiers.size(); ++row) {
        store.SetValueTXString(0xFFFF0000, row, identifiers[row].documentIdentifier);
        store.SetValueSint32(0xFFFF0001, row, identifiers[row].number);
    }
    store.Save();
}

// The host's identifier of the file at the full path.
inline VCOMPtr<VazavaZerev::Filing::IFileIdentifier> ExchangeFileAt(const std::filesystem::path& path) {
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
    if (file)
        file->Set(TXString(path.string()));
    return file;
}

inline std::string ExchangeFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
