#pragma once
// Listeners of the resource browser: each recognises the resources kept in its folder of the document's
// resource tree and answers a double-click on one of them with the tool that uses it. The pipe, duct and
// cable-carrier listeners recognise the symbol definitions of their discipline's material folder.

#include "host/HostTypes.h"

#include <map>
#include <vector>

class cResourceManagerListener {
public:
    virtual ~cResourceManagerListener() = default;

    // The listener's folder, as the names of the folders from the outermost.
    virtual std::vector<TXString> GetFolderStructure() const = 0;
    // Names the tool that takes the resource; true when it did.
    virtual bool OnResourceDoubleClick(MCObjectHandle resource, TXString& toolName) = 0;
    // Whether resources in folders below the listener's folder are its too.
    virtual bool IsResursive() const = 0;
    // The tag of the tagged data that the listener's resources carry; -1 for none.
    virtual int32_t GetDataTag() const = 0;
    // The host kind of the listener's resources; -1 for none, which no resource matches.
    virtual ObjectKind IsOfType() const = 0;

    bool ResourceIsOfType(MCObjectHandle resource) const;
    bool ResourceIsOfTag(MCObjectHandle resource) const;
    // The names of the resource folders that hold the resource, from the outermost.
    std::vector<TXString> GetParentFolderStructure(MCObjectHandle resource) const;
    // True for the listener's folder itself and, for a recursive listener, any folder below it.
    bool IsValidFolderStructure(const std::vector<TXString>& path) const;
    bool ResourceIsOfFolder(MCObjectHandle resource) const;
    bool ResourceIsValid(MCObjectHandle resource) const;
    // Every valid resource of the document by name.
    std::map<TXString, MCObjectHandle> GetAll() const;
    // Appends the valid resources among the container's members and, folder by folder, below them: a
    // folder is entered when its path (`path` and its name) is valid or leads towards the listener's
    // folder. True when the found list is not empty afterwards.
    bool Traverse(MCObjectHandle container, const std::vector<TXString>& path,
                  std::vector<MCObjectHandle>& found) const;

private:
    bool LeadsToFolderStructure(const std::vector<TXString>& path) const;
};

// The symbol definitions of one discipline's material folder: "Zeruzid Materials" then the folder, and the
// folders below it. A double-click names the discipline's component tool.
class cDisciplineMaterialsListener : public cResourceManagerListener {
public:
    std::vector<TXString> GetFolderStructure() const override;
    bool OnResourceDoubleClick(MCObjectHandle resource, TXString& toolName) override;
    bool IsResursive() const override { return true; }
    int32_t GetDataTag() const override { return -1; }
    ObjectKind IsOfType() const override { return ObjectKinds::SymbolDefinition; }

protected:
    cDisciplineMaterialsListener(const char* folder, const char* tool) : fFolder(folder), fTool(tool) {}

private:
    const char* fFolder;
    const char* fTool;
};

// A double-click also makes sure the document has a symbol definition named after the resource followed
// by "X", made empty when missing.
class cResourceManagerPipes : public cDisciplineMaterialsListener {
public:
    cResourceManagerPipes() : cDisciplineMaterialsListener("Pipe Materials", "qf_PipeComponent Tool") {}
    bool OnResourceDoubleClick(MCObjectHandle resource, TXString& toolName) override;
};

class cResourceManagerDucts : public cDisciplineMaterialsListener {
public:
    cResourceManagerDucts() : cDisciplineMaterialsListener("Duct Materials", "qf_DuctComponent Tool") {}
};

class cResourceManagerCableTrays : public cDisciplineMaterialsListener {
public:
    cResourceManagerCableTrays()
        : cDisciplineMaterialsListener("CableCarrier Materials", "qf_Cable Carrier Tool") {}
};
