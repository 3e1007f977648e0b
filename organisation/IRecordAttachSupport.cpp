#include "organisation/IRecordAttachSupport.h"

#include "organisation/OrganisationIdentifiers.h"
#include "organisation/RecordMappingFile.h"

#include <algorithm>

namespace VazavaZerev::Objects {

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

bool IRecordAttachSupport::SetMaps(const RecordMaps& maps) {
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

} // namespace

// Whatever the file holds, also nothing, ends up sorted.
void IRecordAttachSupport::ImportFromXML() {
    if (const VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file = CRecordMappingFile::Location(false))
        fUnreadable = !CRecordMappingFile::Read(file.Get(), fMaps);
    MergeEntriesOfOneName(fMaps);
    SortByRecordName(fMaps);
}

// A mapping that cannot be written stays in memory. A file that did not read as a mapping is renamed aside
// first; when that fails, it is not written over.
bool IRecordAttachSupport::ExportToXML() {
    if (fUnreadable && !CRecordMappingFile::PutAside())
        return false;
    fUnreadable = false;
    const VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file = CRecordMappingFile::Location(true);
    return file && CRecordMappingFile::Write(file.Get(), fMaps);
}

} // namespace VazavaZerev::Objects
