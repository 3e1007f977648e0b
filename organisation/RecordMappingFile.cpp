/*
 * Finds, reads, checks, puts aside and writes the XML file of the record mapping. Read builds the
 * entries through ReadRecord, and whatever is skipped on the way goes into one optional fault,
 * where the first reason stays while reading goes on. Check is a Read whose entries are dropped,
 * and PutAside renames the file to the name AsideName finds free. Nothing is kept between calls.
 * Write does not look at the old content, so a caller that wants to keep an unreadable file has to
 * call Check and PutAside before it.
 */
#include "organisation/RecordMappingFile.h"

#include "host/TXResStr.h"
#include "host/XMLFile.h"
#include "services/XMLNodes.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace VazavaZerev::Objects {

using namespace VazavaZerev::Filing;
using VWFC::Definitions::TableFile::Fault;
using XMLNodes::Child;
using XMLNodes::CreateChild;
using XMLNodes::ForEachFrom;
using XMLNodes::NodePtr;

namespace {

// Reading and writing share these names, except the root's, which reading does not compare. A
// changed name would leave mappings already on disk unread.
constexpr const char* kRoot = "Zeruzid";
constexpr const char* kRecords = "Records";
constexpr const char* kRecord = "Record";
constexpr const char* kObject = "Object";
constexpr const char* kName = "Name";

// Whether the parent holds an element before the first of that name (all of them when none has it), which
// reading skips.
bool SkipsBefore(IXMLFileNode& parent, const TXString& name) {
    // Looking at the first child is enough: if it bears the name, nothing can stand before it. No
    // child at all means nothing is skipped, and a child whose name cannot be read counts as
    // skipped.
    const NodePtr first = XMLNodes::FirstChild(&parent);
    TXString firstName;
    return first && (first->GetNodeName(firstName) != kVCOMError_NoError || firstName != name);
}

// Whether the root holds an element besides its first "Records".
bool HasOtherThanRecords(IXMLFileNode& root) {
    // Read asks this only after it has found a "Records", so a count above one means something
    // stands beside it, a second "Records" included.
    std::size_t elements = 0;
    for (NodePtr element = XMLNodes::FirstChild(&root); element;
         element = XMLNodes::NextSibling(element.Get()))
        ++elements;
    return elements > 1;
}

TXString MappingText(const char* key) {
    return TXResStr("OrganisationRecords", key);
}

// Keeps the first reason reading skips something: the file as a whole, no line of it named (the host's
// elements tell none).
void NoteSkipped(std::optional<Fault>& fault, const TXString& reason) {
    if (!fault)
        fault = Fault{0, reason, std::nullopt, false};
}

// The entry of a "Record" element; none without its "Name". What reading skips of it is noted.
std::optional<sRecordMap> ReadRecord(IXMLFileNode& element, std::optional<Fault>& fault) {
    sRecordMap entry;
    if (element.GetNodeAttributeValue(kName, entry.name) != kVCOMError_NoError) {
        NoteSkipped(fault, MappingText("Mapping_RecordUnnamed"));
        return std::nullopt;
    }
    if (SkipsBefore(element, kObject))
        NoteSkipped(fault, FillResourceText(MappingText("Mapping_BeforeObject"), entry.name));
    ForEachFrom(&element, kObject, [&](IXMLFileNode& object) {
        sObjectMap map;
        // The object stays in the entry; the name is reset in case the failed call left something
        // in it.
        if (object.GetNodeAttributeValue(kName, map.name) != kVCOMError_NoError)
            map.name = TXString();
        entry.objects.push_back(map);
    });
    return entry;
}

// The put-aside name of the attempt: kUnreadableName first, then numbered from 2.
TXString AsideNameOf(int attempt) {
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
    // Set before the objects and independent of them, so an entry without object types is written
    // too and can be read back.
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
    // The tests run in order: the folder has to be set before its path can be read, and the path
    // is needed to set the file. Folder path and file name are joined as they are, so the path has
    // to end with a separator.
    if (!folder || !file ||
        folder->Set(eFolderSpecifier_Settings, true, CRecordMappingFile::kFolder) != kVCOMError_NoError ||
        folder->GetFullPath(folderPath) != kVCOMError_NoError ||
        file->Set(folderPath + fileName) != kVCOMError_NoError)
        return {};
    // Only done on request, so that merely looking for the file leaves no empty folder behind.
    if (makeFolder)
        folder->Create();
    return file;
}

std::optional<Fault> CRecordMappingFile::Read(IFileIdentifier* file, RecordMaps& maps) {
    XMLNodes::ReadFault unread;
    const NodePtr root = XMLNodes::ReadRoot(file, &unread);
    if (!root) {
        bool exists = false;
        // A missing root can mean a missing file or an unreadable one, and only the second is a
        // fault. When the host cannot tell whether the file exists, it is treated as missing.
        if (file->Exists(exists) != kVCOMError_NoError || !exists)
            return std::nullopt;
        // The line is raised to 0 before the cast; a negative one such as -1 would otherwise
        // become a huge unsigned number.
        return Fault{std::size_t(std::max(unread.line, 0)),
                     unread.reason.IsEmpty() ? MappingText("Mapping_NotXML") : unread.reason, std::nullopt,
                     true};
    }
    const NodePtr records = Child(root.Get(), kRecords);
    if (!records)
        return Fault{0, MappingText("Mapping_NoRecords"), std::nullopt, true};
    std::optional<Fault> fault;
    // Since only the first reason is kept, the order of the checks decides which one is told:
    // elements beside "Records", then elements before the first "Record", then the records in file
    // order.
    if (HasOtherThanRecords(*root))
        NoteSkipped(fault, MappingText("Mapping_BesidesRecords"));
    if (SkipsBefore(*records, kRecord))
        NoteSkipped(fault, MappingText("Mapping_BeforeRecord"));
    ForEachFrom(records.Get(), kRecord, [&](IXMLFileNode& element) {
        if (std::optional<sRecordMap> entry = ReadRecord(element, fault))
            maps.push_back(std::move(*entry));
    });
    return fault;
}

std::optional<Fault> CRecordMappingFile::Check() {
    const VCOMPtr<IFileIdentifier> file = Location(false);
    // Takes the entries and is thrown away, so a check does not touch the mapping in memory.
    RecordMaps read;
    // Read uses the file without testing it for null, so that case is answered here.
    return file ? Read(file.Get(), read) : std::nullopt;
}

TXString CRecordMappingFile::AsideName() {
    for (int attempt = 1; attempt <= kMostAside; ++attempt) {
        const VCOMPtr<IFileIdentifier> aside = Location(false, AsideNameOf(attempt));
        // Starts as taken, so a name is offered only when the host has said that no such file
        // exists.
        bool taken = true;
        // The search ends here instead of trying the next number, as a name that could not be
        // checked might belong to an existing file.
        if (!aside || aside->Exists(taken) != kVCOMError_NoError)
            return TXString();
        if (!taken)
            return AsideNameOf(attempt);
    }
    return TXString();
}

bool CRecordMappingFile::PutAside() {
    const VCOMPtr<IFileIdentifier> file = Location(false);
    bool exists = false;
    if (!file || file->Exists(exists) != kVCOMError_NoError)
        return false;
    // Nothing stands in the way of a write, so this counts as success.
    if (!exists)
        return true;
    // Searched for again at this moment, so the name can differ from one a caller got from
    // AsideName earlier if files have appeared or gone since.
    const TXString aside = AsideName();
    return !aside.IsEmpty() && file->Rename(aside) == kVCOMError_NoError;
}

bool CRecordMappingFile::Write(IFileIdentifier* file, const RecordMaps& maps) {
    // The callback has no way to report an element that was not made, so true does not prove that
    // every entry is in the file.
    return XMLNodes::WriteDocument(file, kRoot, [&](IXMLFileNode& root) {
        if (const NodePtr records = CreateChild(&root, kRecords))
            for (const sRecordMap& entry : maps)
                WriteRecord(*records, entry);
    });
}

} // namespace VazavaZerev::Objects
