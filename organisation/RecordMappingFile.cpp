#include "organisation/RecordMappingFile.h"

#include "host/XMLFile.h"
#include "services/XMLNodes.h"

#include <optional>
#include <utility>

namespace VazavaZerev::Objects {

using namespace VazavaZerev::Filing;
using XMLNodes::Child;
using XMLNodes::CreateChild;
using XMLNodes::ForEachFrom;
using XMLNodes::NodePtr;

namespace {

constexpr const char* kFolder = "Zeruzid";
constexpr const char* kRoot = "Zeruzid";
constexpr const char* kRecords = "Records";
constexpr const char* kRecord = "Record";
constexpr const char* kObject = "Object";
constexpr const char* kName = "Name";

// Whether the parent holds an element before the first of that name (all of them when none has it), which
// reading skips.
bool SkipsBefore(IXMLFileNode& parent, const TXString& name) {
    const NodePtr first = XMLNodes::FirstChild(&parent);
    TXString firstName;
    return first && (first->GetNodeName(firstName) != kVCOMError_NoError || firstName != name);
}

// Whether the root holds an element besides its first "Records".
bool HasOtherThanRecords(IXMLFileNode& root) {
    std::size_t elements = 0;
    for (NodePtr element = XMLNodes::FirstChild(&root); element;
         element = XMLNodes::NextSibling(element.Get()))
        ++elements;
    return elements > 1;
}

// The entry of a "Record" element; none without its "Name". `whole` turns false when reading skips an
// element of it.
std::optional<sRecordMap> ReadRecord(IXMLFileNode& element, bool& whole) {
    sRecordMap entry;
    if (element.GetNodeAttributeValue(kName, entry.name) != kVCOMError_NoError) {
        whole = false;
        return std::nullopt;
    }
    whole = whole && !SkipsBefore(element, kObject);
    ForEachFrom(&element, kObject, [&](IXMLFileNode& object) {
        sObjectMap map;
        if (object.GetNodeAttributeValue(kName, map.name) != kVCOMError_NoError)
            map.name = TXString();
        entry.objects.push_back(map);
    });
    return entry;
}

// The put-aside name of the attempt: kUnreadableName first, then numbered from 2.
TXString AsideName(int attempt) {
    if (attempt == 1)
        return CRecordMappingFile::kUnreadableName;
    return TXString("RecordMapping.unreadable-") + TXString::ToStringInt(attempt) + ".xml";
}

// Gives up after so many put-aside files, rather than search without end.
constexpr int kMostAside = 1000;

void WriteRecord(IXMLFileNode& records, const sRecordMap& entry) {
    const NodePtr element = CreateChild(&records, kRecord);
    if (!element)
        return;
    element->SetNodeAttributeValue(kName, entry.name);
    for (const sObjectMap& map : entry.objects)
        if (const NodePtr object = CreateChild(element.Get(), kObject))
            object->SetNodeAttributeValue(kName, map.name);
}

} // namespace

VCOMPtr<IFileIdentifier> CRecordMappingFile::Location(bool makeFolder, const TXString& fileName) {
    VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    TXString folderPath;
    if (!folder || !file || folder->Set(eFolderSpecifier_Settings, true, kFolder) != kVCOMError_NoError ||
        folder->GetFullPath(folderPath) != kVCOMError_NoError ||
        file->Set(folderPath + fileName) != kVCOMError_NoError)
        return {};
    if (makeFolder)
        folder->Create();
    return file;
}

bool CRecordMappingFile::Read(IFileIdentifier* file, RecordMaps& maps) {
    const NodePtr root = XMLNodes::ReadRoot(file);
    if (!root) {
        bool exists = false;
        return file->Exists(exists) != kVCOMError_NoError || !exists;
    }
    const NodePtr records = Child(root.Get(), kRecords);
    if (!records)
        return false;
    bool whole = !HasOtherThanRecords(*root) && !SkipsBefore(*records, kRecord);
    ForEachFrom(records.Get(), kRecord, [&](IXMLFileNode& element) {
        if (std::optional<sRecordMap> entry = ReadRecord(element, whole))
            maps.push_back(std::move(*entry));
    });
    return whole;
}

bool CRecordMappingFile::PutAside() {
    const VCOMPtr<IFileIdentifier> file = Location(false);
    bool exists = false;
    if (!file || file->Exists(exists) != kVCOMError_NoError)
        return false;
    if (!exists)
        return true;
    for (int attempt = 1; attempt <= kMostAside; ++attempt) {
        const VCOMPtr<IFileIdentifier> aside = Location(false, AsideName(attempt));
        bool taken = true;
        if (!aside || aside->Exists(taken) != kVCOMError_NoError)
            return false;
        if (!taken)
            return file->Rename(AsideName(attempt)) == kVCOMError_NoError;
    }
    return false;
}

bool CRecordMappingFile::Write(IFileIdentifier* file, const RecordMaps& maps) {
    return XMLNodes::WriteDocument(file, kRoot, [&](IXMLFileNode& root) {
        if (const NodePtr records = CreateChild(&root, kRecords))
            for (const sRecordMap& entry : maps)
                WriteRecord(*records, entry);
    });
}

} // namespace VazavaZerev::Objects
