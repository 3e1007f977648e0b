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
constexpr const char* kFileName = "RecordMapping.xml";
constexpr const char* kRoot = "Zeruzid";
constexpr const char* kRecords = "Records";
constexpr const char* kRecord = "Record";
constexpr const char* kObject = "Object";
constexpr const char* kName = "Name";

// The entry of a "Record" element; none without its "Name".
std::optional<sRecordMap> ReadRecord(IXMLFileNode& element) {
    sRecordMap entry;
    if (element.GetNodeAttributeValue(kName, entry.name) != kVCOMError_NoError)
        return std::nullopt;
    ForEachFrom(&element, kObject, [&](IXMLFileNode& object) {
        sObjectMap map;
        if (object.GetNodeAttributeValue(kName, map.name) != kVCOMError_NoError)
            map.name = TXString();
        entry.objects.push_back(map);
    });
    return entry;
}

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

VCOMPtr<IFileIdentifier> CRecordMappingFile::Location(bool makeFolder) {
    VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    TXString folderPath;
    if (!folder || !file || folder->Set(eFolderSpecifier_Settings, true, kFolder) != kVCOMError_NoError ||
        folder->GetFullPath(folderPath) != kVCOMError_NoError ||
        file->Set(folderPath + kFileName) != kVCOMError_NoError)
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
    ForEachFrom(Child(root.Get(), kRecords).Get(), kRecord, [&](IXMLFileNode& element) {
        if (std::optional<sRecordMap> entry = ReadRecord(element))
            maps.push_back(std::move(*entry));
    });
    return true;
}

bool CRecordMappingFile::Write(IFileIdentifier* file, const RecordMaps& maps) {
    return XMLNodes::WriteDocument(file, kRoot, [&](IXMLFileNode& root) {
        if (const NodePtr records = CreateChild(&root, kRecords))
            for (const sRecordMap& entry : maps)
                WriteRecord(*records, entry);
    });
}

} // namespace VazavaZerev::Objects
