/*
 * Wraps the host's identifier, enumeration and text file interfaces in single calls that answer
 * true or false. Each call obtains its interfaces afresh, sets the address on an identifier and
 * only then lists, resolves, reads or writes. Results are gathered in locals or appended only once
 * the file is open, so a failure up to that point leaves the caller's data alone.
 */
#include "services/Explorer.h"

#include "host/VCOMImpl.h"
#include "services/FolderListener.h"

using namespace VazavaZerev::Filing;

namespace Explorer {

bool EnumerateFolder(EFolderSpecifier folder, bool userFolder, const TXString& subFolder, bool recursive,
                     IFolderContentListener& listener) {
    VCOMPtr<IFolderIdentifier> identifier(IID_FolderIdentifier);
    if (!identifier || identifier->Set(folder, userFolder, subFolder) != kVCOMError_NoError)
        return false;
    return identifier->EnumerateContents(&listener, recursive) == kVCOMError_NoError;
}

bool GetFolderContent(EFolderSpecifier folder, bool userFolder, const TXString& subFolder, bool recursive,
                      TXStringArray& folderNames, TXStringArray& fileNames) {
    // Receives the paths that this overload's caller did not ask for and is then dropped.
    TXStringArray folderPaths;
    return GetFolderContent(folder, userFolder, subFolder, recursive, folderNames, fileNames, folderPaths);
}

bool GetFolderContent(EFolderSpecifier folder, bool userFolder, const TXString& subFolder, bool recursive,
                      TXStringArray& folderNames, TXStringArray& fileNames, TXStringArray& folderPaths) {
    // Names collected before an enumeration fails stay in this local listener and never reach the
    // caller's arrays.
    CMyFolderListener listener;
    if (!EnumerateFolder(folder, userFolder, subFolder, recursive, listener))
        return false;
    folderNames = listener.folderNames;
    fileNames = listener.fileNames;
    folderPaths = listener.folderPaths;
    return true;
}

bool GetFolderPath(EFolderSpecifier folder, bool userFolder, const TXString& subFolder, TXString& path) {
    VCOMPtr<IFolderIdentifier> identifier(IID_FolderIdentifier);
    TXString fullPath;
    // The order matters: the identifier must exist before it is addressed, and be addressed before
    // it is asked for its path.
    if (!identifier || identifier->Set(folder, userFolder, subFolder) != kVCOMError_NoError ||
        identifier->GetFullPath(fullPath) != kVCOMError_NoError)
        return false;
    path = fullPath;
    return true;
}

bool GetFileContent(EFolderSpecifier folder, bool userFolder, const TXString& subFolder,
                    const TXString& fileName, TXStringArray& lines) {
    VCOMPtr<IFileIdentifier> fileIdentifier(IID_FileIdentifier);
    VCOMPtr<ITextFile> textFile(IID_TextFile);
    if (!fileIdentifier || !textFile)
        return false;
    // The folder's full path ends with a separator, so the name follows it directly.
    TXString folderPath;
    // Evaluation stops at the first failure, so the file is opened only after the folder has
    // resolved and the identifier holds the full name.
    if (!GetFolderPath(folder, userFolder, subFolder, folderPath) ||
        fileIdentifier->Set(folderPath + fileName) != kVCOMError_NoError ||
        textFile->OpenRead(fileIdentifier.Get(), false) != kVCOMError_NoError)
        return false;
    TXString line;
    while (textFile->ReadLine(line))
        lines.Append(line);
    textFile->Close();
    return true;
}

bool SetFileContent(EFolderSpecifier folder, bool userFolder, const TXString& subFolder,
                    const TXString& fileName, const TXStringArray& lines) {
    VCOMPtr<IFileIdentifier> fileIdentifier(IID_FileIdentifier);
    if (!fileIdentifier ||
        fileIdentifier->Set(folder, userFolder, subFolder + "/" + fileName) != kVCOMError_NoError)
        return false;
    VCOMPtr<ITextFile> textFile(IID_TextFile);
    if (!textFile || textFile->OpenWrite(fileIdentifier.Get()) != kVCOMError_NoError)
        return false;
    // After a failed line the host keeps the old content whatever follows, so writing stops there.
    bool written = true;
    for (std::size_t index = 0; index < lines.GetSize() && written; ++index)
        written = textFile->WriteLine(lines[index]) == kVCOMError_NoError;
    // Closing comes before the results are combined, so that a failed line cannot skip it; a
    // failed close also makes the whole write count as failed.
    const bool closed = textFile->Close() == kVCOMError_NoError;
    return written && closed;
}

} // namespace Explorer
