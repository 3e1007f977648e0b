#pragma once
// A folder reader that keeps its address and what it found between calls. The owner sets the address
// fields after construction; each operation then works on that folder.

#include "host/Filing.h"

class ReadFiles {
public:
    // Replaces file names, folder names and folder paths with what the folder holds (with the recursive
    // flag: also every folder below it). A folder whose full path the host cannot give is left out, and
    // ends the listing. Nothing changes when the folder cannot be listed.
    void GetContent();
    // Appends the lines of the file of that name in the folder to the lines.
    void ReadFile(const TXString& fileName);
    // The operating system's full path of the file as the host resolves it; false, the path untouched,
    // when the host cannot resolve the address.
    static bool GetFullFilePath(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                                const TXString& relativePath, TXString& fullPath);

    int32_t folderSpecifier = -1; // a host folder specifier
    bool userFolder = true;
    bool recursive = false;
    TXString subFolder;

    TXStringArray lines;       // read by ReadFile
    TXStringArray fileNames;   // found by GetContent, with extensions
    TXStringArray folderNames; // found by GetContent
    TXStringArray folderPaths; // full paths of those folders, index for index
};
