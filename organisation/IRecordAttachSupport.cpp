#include "organisation/IRecordAttachSupport.h"

#include "host/TXResStr.h"
#include "organisation/OrganisationIdentifiers.h"
#include "organisation/RecordMappingFile.h"
#include "services/Explorer.h"

#include <algorithm>

namespace VazavaZerev::Objects {

namespace TableFile = VWFC::Definitions::TableFile;

void SortByRecordName(RecordMaps& maps) {
    std::ranges::stable_sort(maps, {}, &sRecordMap::name);
}

IRecordAttachSupport::IRecordAttachSupport(CallBackBlock*) {
    ImportFromXML();
}

VCOMPtr<IRecordAttachSupport> IRecordAttachSupport::Service() {
    return VCOMPtr<IRecordAttachSupport>(Zeruzid::IID_IRecordAttachSupport);
}

RecordMaps IRecordAttachSupport::GetMaps() const {
    return fMaps;
}

VWFC::Definitions::TableFile::Saved IRecordAttachSupport::SetMaps(const RecordMaps& maps) {
    if (&maps != &fMaps)
        fMaps = maps;
    return ExportToXML();
}

namespace {

// Entries of one record name as the first of them, followed by the object types of the later ones that it
// does not hold, in order: a record is one entry of the mapping, however often a file written by hand
// names it.
void MergeEntriesOfOneName(RecordMaps& maps) {
    RecordMaps merged;
    for (sRecordMap& entry : maps) {
        const auto same = std::ranges::find(merged, entry.name, &sRecordMap::name);
        if (same == merged.end()) {
            merged.push_back(std::move(entry));
            continue;
        }
        for (sObjectMap& object : entry.objects)
            if (std::ranges::find(same->objects, object.name, &sObjectMap::name) == same->objects.end())
                same->objects.push_back(std::move(object));
    }
    maps = std::move(merged);
}

// Tells the file's fault (TableFile::TellOnce), naming it by its full path.
void TellUnread(VazavaZerev::Filing::IFileIdentifier& file, const TableFile::Fault& fault) {
    TXString path;
    file.GetFullPath(path);
    TXStringArray lines;
    Explorer::GetFileContent(VazavaZerev::Filing::eFolderSpecifier_Settings, true,
                             CRecordMappingFile::kFolder, CRecordMappingFile::kFileName, lines);
    TableFile::TellOnce(path, path, lines, {fault}, TXResStr("OrganisationRecords", "Alert_MappingUnread"));
}

} // namespace

// Whatever the file holds, also nothing, ends up sorted. A file that does not read as a mapping is told
// where it is read, once while it holds what it held.
void IRecordAttachSupport::ImportFromXML() {
    const VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file = CRecordMappingFile::Location(false);
    if (file)
        if (const std::optional<TableFile::Fault> fault = CRecordMappingFile::Read(file.Get(), fMaps))
            TellUnread(*file, *fault);
    MergeEntriesOfOneName(fMaps);
    SortByRecordName(fMaps);
}

// A mapping that cannot be written stays in memory. A file that does not read as a mapping now is renamed
// aside first; when that fails, it is not written over.
TableFile::Saved IRecordAttachSupport::ExportToXML() {
    if (const std::optional<TableFile::Fault> fault = CRecordMappingFile::Check();
        fault && !CRecordMappingFile::PutAside())
        return {false, FillResourceText(TXResStr("OrganisationRecords", "Mapping_NotPutAside"),
                                        CRecordMappingFile::kFileName) +
                           "\n" + TableFile::LineText(*fault)};
    const VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file = CRecordMappingFile::Location(true);
    return {file && CRecordMappingFile::Write(file.Get(), fMaps), TXString()};
}

} // namespace VazavaZerev::Objects
