#pragma once
// Text files and folder listings in the host's folders. A file is addressed the host's way: a folder
// specifier, whether the user's copy of that folder is meant rather than the application's, a sub-folder
// below it ("Zeruzid/Electrical") and the file's name with its extension. A file's content is one text
// per line, without line ends, in file order. The host's interfaces are held for one operation only.

#include "host/Filing.h"

namespace Explorer {

// Replaces both arrays by the names of the folders and of the files (with extensions) in the folder, and
// with the recursive flag of those in every folder below it, in one flat list each. False, the arrays
// untouched, when the host cannot list the folder.
bool GetFolderContent(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                      const TXString& subFolder, bool recursive, TXStringArray& folderNames,
                      TXStringArray& fileNames);
// As above; the third array is replaced by an empty list.
bool GetFolderContent(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                      const TXString& subFolder, bool recursive, TXStringArray& folderNames,
                      TXStringArray& fileNames, TXStringArray& folderPaths);

// The operating system's full path of the folder as the host resolves it, ending with a separator. False,
// the path untouched, when the host cannot resolve the address.
bool GetFolderPath(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder, const TXString& subFolder,
                   TXString& path);

// Appends the file's lines to the array, after the lines it holds. False, the array untouched, when the
// file cannot be read (a missing file too).
bool GetFileContent(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder, const TXString& subFolder,
                    const TXString& fileName, TXStringArray& lines);

// Makes the lines the whole content of the file, creating it when missing (its folder must exist). False
// when the file could not be written; the file then keeps its old content.
bool SetFileContent(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder, const TXString& subFolder,
                    const TXString& fileName, const TXStringArray& lines);

// Sets a folder identifier to the address and has the host enumerate it with the listener. False when no
// identifier is available, the address does not resolve or the folder cannot be enumerated.
bool EnumerateFolder(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder, const TXString& subFolder,
                     bool recursive, VazavaZerev::Filing::IFolderContentListener& listener);

} // namespace Explorer
