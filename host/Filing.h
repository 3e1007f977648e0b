#pragma once
// The host's filing: identifiers of folders and files, addressed the host's way (a folder specifier, the
// user's or the application's copy of that folder, and a path below it), the listener that a folder's
// enumeration calls, and the host's text files. Each interface is a host interface object: every query by
// its identifier (host/HostIdentifiers.h) makes a new instance, deleted when its last reference is
// released. Operations answer kVCOMError_NoError on success; kVCOMError_NotInitialized before the
// identifier was set or the file opened.

#include "host/HostIdentifiers.h"
#include "host/HostTypes.h"
#include "host/VCOM.h"

namespace VazavaZerev::Filing {

// The host's folders, by number. Each one exists as the application's copy and as the user's copy.
enum EFolderSpecifier : int32_t {
    eFolderSpecifier_None = 0,           // no folder: only the drawing's own resources; identifiers refuse it
    eFolderSpecifier_Help = 2,           // local help pages
    eFolderSpecifier_PluginContent = 13, // content of the plug-ins: tables, materials, libraries
    eFolderSpecifier_Settings = 15,      // settings
    eFolderSpecifier_Workspaces = 18,    // workspaces: the files that arrange menus and tool palettes
    eFolderSpecifier_Reports = 120,      // report documents and the script files their worksheet cells run
    eFolderSpecifier_Defaults = 199,     // the application's default resources (tag-label symbols ...)
};

class IFolderIdentifier;
class IFileIdentifier;

// What a listener answers for each entry of an enumeration.
enum EFolderContentListenerResult : int32_t {
    eFolderContentListenerResult_Continue = 0,
    eFolderContentListenerResult_Stop = 2, // ends the whole enumeration
};

// Called once per folder and once per file of an enumeration. The identifier belongs to the host and
// lives for the call; a listener that keeps it takes a reference.
class IFolderContentListener {
public:
    virtual ~IFolderContentListener() = default;
    virtual EFolderContentListenerResult OnFolderContent(IFolderIdentifier* folder) = 0;
    virtual EFolderContentListenerResult OnFileContent(IFileIdentifier* file) = 0;
};

class IFolderIdentifier : public IVWUnknown {
public:
    // From the operating system's full path of the folder, with or without a final "/";
    // kVCOMError_InvalidArg for a relative path.
    virtual VCOMError Set(const TXString& fullPath) = 0;
    // kVCOMError_InvalidArg for a specifier that names no folder and for a sub-folder that leaves the
    // specifier's folder. The folder need not exist. Sub-folder parts are separated by "/"; empty parts
    // and "." are skipped, ".." goes up one part.
    virtual VCOMError Set(EFolderSpecifier folder, bool userFolder, const TXString& subFolder) = 0;
    // The operating system's path of the folder, ending with "/".
    virtual VCOMError GetFullPath(TXString& fullPath) = 0;
    virtual VCOMError GetName(TXString& name) = 0;
    virtual VCOMError Exists(bool& exists) = 0;
    // Makes the folder with every missing folder above it. kVCOMError_NoError when the folder exists
    // afterwards (also when it existed before), kVCOMError_Failed when it cannot be made, as when a file
    // stands in its place or in the place of a folder above it.
    virtual VCOMError Create() = 0;
    // Calls the listener for every folder and file inside, folders and files together in the order of
    // their names (compared by character codes); hidden entries (names starting with ".") are left out.
    // With the recursive flag the contents of a folder follow it at once. kVCOMError_Failed when the folder
    // does not exist; a stop answered by the listener is no error.
    virtual VCOMError EnumerateContents(IFolderContentListener* listener, bool recursive) = 0;
    // Shows the folder to the user in the system's file browser; kVCOMError_Failed when it does not exist.
    virtual VCOMError RevealToUser() = 0;
};

class IFileIdentifier : public IVWUnknown {
public:
    // From the operating system's full path of the file; kVCOMError_InvalidArg for a relative path or one
    // that ends with "/".
    virtual VCOMError Set(const TXString& fullPath) = 0;
    // From a folder and the file's path below it, read as the sub-folder of IFolderIdentifier::Set;
    // kVCOMError_InvalidArg when that names no file inside the folder. The file need not exist.
    virtual VCOMError Set(EFolderSpecifier folder, bool userFolder, const TXString& relativePath) = 0;
    virtual VCOMError GetFullPath(TXString& fullPath) = 0;
    // The file's name with its extension.
    virtual VCOMError GetName(TXString& name) = 0;
    virtual VCOMError Exists(bool& exists) = 0;
    // Removes the file; kVCOMError_Failed when it does not exist or cannot be removed.
    virtual VCOMError Delete() = 0;
    // Gives the file a new name in its folder, replacing a file of that name in one step; the identifier
    // then names the renamed file. kVCOMError_InvalidArg for a name holding "/", kVCOMError_Failed when
    // the file does not exist or cannot be renamed.
    virtual VCOMError Rename(const TXString& newName) = 0;
};

// A text file read or written line by line. Files are written in UTF-8 and read as UTF-8, or as UTF-16 when
// they start with its byte-order mark; a line ends with "\n", "\r\n" or "\r", and the end of the file ends
// the last line. What is written reads back unchanged. One file is open at a time.
class ITextFile : public IVWUnknown {
public:
    // Lines come without their line ends unless keepLineEnds. kVCOMError_Failed when the file does not
    // exist or cannot be read. One byte-order mark at the start is taken off. Bytes that are not UTF-8
    // (or UTF-16) read as U+FFFD.
    virtual VCOMError OpenRead(IFileIdentifier* file, bool keepLineEnds) = 0;
    // Starts the file's new content, which replaces the old one at Close: the file is created when
    // missing. kVCOMError_Failed when its folder does not exist or the name is a folder's.
    virtual VCOMError OpenWrite(IFileIdentifier* file) = 0;
    // The next line; false when no line is left or the file is not open for reading.
    virtual bool ReadLine(TXString& line) = 0;
    // Writes the line followed by "\n", the first line after a byte-order mark when it starts with one.
    // kVCOMError_InvalidArg for a line holding a line end or a surrogate without its partner,
    // kVCOMError_Failed when the line could not be written; either makes the whole writing fail.
    virtual VCOMError WriteLine(const TXString& line) = 0;
    // Ends reading or writing. After writing, the file takes its new content in one step, or keeps its
    // old content whole when any write failed (kVCOMError_Failed). Releasing a file open for writing
    // without closing it keeps the old content too.
    virtual VCOMError Close() = 0;
};

// The host's folder chooser: the user picks a folder or cancels. Made anew for every query of
// IID_FolderChooser.
class IFolderChooser : public IVWUnknown {
public:
    virtual void SetTitle(const TXString& title) = 0;
    virtual void SetPrompt(const TXString& prompt) = 0;
    // The folder the chooser starts in; null for the host's choice. The chooser keeps its own reference.
    virtual void SetDefaultFolder(IFolderIdentifier* folder) = 0;
    // Shows the chooser; kVCOMError_NoError when the user confirmed a folder, kVCOMError_Failed when the
    // user cancelled.
    virtual VCOMError Run() = 0;
    // The confirmed folder as a new reference; kVCOMError_NotInitialized before a confirmed run.
    virtual VCOMError GetSelectedFolder(IFolderIdentifier** folder) = 0;
};

inline constexpr VWIID IID_FolderChooser = MakeVWIID("B51C2E7A-0D4F-4E93-8A16-7C3F92D0E4B8");

// The host's file chooser: in its open form the user picks one existing file, or several when allowed; in
// its save form one file, which need not exist yet. Every file chosen has the filter's extension. Made anew
// for every query of IID_FileChooserDialog; its settings apply to the next run.
class IFileChooserDialog : public IVWUnknown {
public:
    virtual void SetTitle(const TXString& title) = 0;
    // The extension, with its dot, that the files offered have (".xlsx"), compared ignoring letter case;
    // empty offers every file.
    virtual void SetFilter(const TXString& extension) = 0;
    // Whether the open form lets the user pick several files; one by default.
    virtual void SetMultipleSelection(bool several) = 0;
    // The name the save form proposes.
    virtual void SetDefaultFileName(const TXString& name) = 0;
    // The folder the chooser starts in; null for the host's choice. The chooser keeps its own reference.
    virtual void SetDefaultFolder(IFolderIdentifier* folder) = 0;
    // Show the chooser; kVCOMError_NoError when the user confirmed, kVCOMError_Failed when the user
    // cancelled (the chosen files of an earlier run are then gone).
    virtual VCOMError RunOpenDialog() = 0;
    virtual VCOMError RunSaveDialog() = 0;
    // The files of the last confirmed run, in the order the user picked them: their number (0 without a
    // confirmed run) and each one as a new reference; kVCOMError_InvalidArg for an index out of range.
    virtual VCOMError GetSelectedFileCount(int32_t& count) = 0;
    virtual VCOMError GetSelectedFile(int32_t index, IFileIdentifier** file) = 0;
};

inline constexpr VWIID IID_FileChooserDialog = MakeVWIID("E7A3D215-6C0B-4F8E-9D42-1B86C5F07A39");

} // namespace VazavaZerev::Filing
