#pragma once
// The host's file identifier (host/Filing.h) over the stand-in's folders.

#include "host/Filing.h"
#include "standin/files/FilingObject.h"

#include <filesystem>
#include <optional>

namespace Standin {

class FileIdentifier : public FilingObject<VazavaZerev::Filing::IFileIdentifier> {
public:
    explicit FileIdentifier(FilingService& service) : FilingObject(service) {}
    // Already set to the file, as the entries of an enumeration are.
    FileIdentifier(FilingService& service, std::filesystem::path file)
        : FilingObject(service), fPath(std::move(file)) {}

    VCOMError Set(const TXString& fullPath) override;
    VCOMError Set(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                  const TXString& relativePath) override;
    VCOMError GetFullPath(TXString& fullPath) override;
    VCOMError GetName(TXString& name) override;
    VCOMError Exists(bool& exists) override;
    VCOMError Delete() override;
    VCOMError Rename(const TXString& newName) override;

private:
    std::optional<std::filesystem::path> fPath;
};

} // namespace Standin
