/*
 * Turns worksheet names and export targets into file names, paths and start folders by plain text
 * rules; only NamesFolder asks the file system, and StartFolder builds on its answer.
 */
#include "annotation/WorkbookTargets.h"

#include "frame/NameChecks.h"
#include "host/Filing.h"
#include "host/VCOMImpl.h"

namespace Zeruzid::WorkbookTargets {

TXString WorkbookFileName(const TXString& worksheetName) {
    TXString name = worksheetName;
    for (size_t i = 0; i < name.GetLength(); ++i)
        if (NameChecks::FileNameCannotHold(name.GetAt(i)))
            name.SetAt(i, u'_');
    return name + ".xlsx";
}

TXString DefaultWorkbookName(const std::vector<TXString>& worksheetNames) {
    return worksheetNames.size() == 1 ? WorkbookFileName(worksheetNames.front()) : TXString("Export.xlsx");
}

TXString JoinPath(const TXString& folder, const TXString& fileName) {
    return folder.EndsWith("/") ? folder + fileName : folder + "/" + fileName;
}

bool NamesFolder(const TXString& path) {
    if (path.EndsWith("/"))
        return true;
    using namespace VazavaZerev::Filing;
    VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
    bool exists = false;
    // A failure at any step ends the chain and counts as "no folder".
    return folder && folder->Set(path) == kVCOMError_NoError &&
           folder->Exists(exists) == kVCOMError_NoError && exists;
}

TXString StartFolder(const TXString& target) {
    if (!target.BeginsWith("/"))
        return {};
    if (NamesFolder(target))
        return target;
    // The leading "/" checked above guarantees a match, and the + 1 keeps the slash: "/a/b.xlsx"
    // gives "/a/".
    return target.Left(target.ReverseFind(u'/') + 1);
}

} // namespace Zeruzid::WorkbookTargets
