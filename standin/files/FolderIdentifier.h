#pragma once
// The host's folder identifier (host/Filing.h) over the stand-in's folders.

#include "host/Filing.h"
#include "standin/files/FilingObject.h"

#include <filesystem>
#include <optional>

namespace Standin {

class FolderIdentifier : public FilingObject<VazavaZerev::Filing::IFolderIdentifier> {
public:
    explicit FolderIdentifier(FilingService& service) : FilingObject(service) {}
    // Already set to the folder, as the entries of an enumeration are.
    FolderIdentifier(FilingService& service, std::filesystem::path folder)
        : FilingObject(service), fPath(std::move(folder)) {}

    VCOMError Set(const TXString& fullPath) override;
    VCOMError Set(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                  const TXString& subFolder) override;
    VCOMError GetFullPath(TXString& fullPath) override;
    VCOMError GetName(TXString& name) override;
    VCOMError Exists(bool& exists) override;
    VCOMError Create() override;
    VCOMError EnumerateContents(VazavaZerev::Filing::IFolderContentListener* listener,
                                bool recursive) override;
    VCOMError RevealToUser() override;

private:
    std::optional<std::filesystem::path> fPath;
};

} // namespace Standin
