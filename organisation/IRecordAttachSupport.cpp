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

void IRecordAttachSupport::SetMaps(const RecordMaps& maps) {
    if (&maps != &fMaps)
        fMaps = maps;
    ExportToXML();
}

// Whatever the file holds, also nothing, ends up sorted.
void IRecordAttachSupport::ImportFromXML() {
    if (const VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file = CRecordMappingFile::Location(false))
        fUnreadable = !CRecordMappingFile::Read(file.Get(), fMaps);
    SortByRecordName(fMaps);
}

// A mapping that cannot be written stays in memory; nobody is told. A file that did not read as a mapping is
// renamed aside first; when that fails, it is not written over.
void IRecordAttachSupport::ExportToXML() {
    if (fUnreadable && !CRecordMappingFile::PutAside())
        return;
    fUnreadable = false;
    if (const VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file = CRecordMappingFile::Location(true))
        CRecordMappingFile::Write(file.Get(), fMaps);
}

} // namespace VazavaZerev::Objects
