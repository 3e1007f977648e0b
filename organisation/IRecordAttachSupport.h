#pragma once
// The record mapping: which record formats of the drawing new objects of which types receive. The service
// holds it for the whole run: the host makes it once, on first request, and it reads the mapping then from
// "RecordMapping.xml" in the folder "Zeruzid" of the user's settings folder
// (organisation/RecordMappingFile.h); entries of one record name are read as one: the first, followed by the
// object types of the later ones that it lacks. It hands out copies and, given a new mapping, keeps it and
// writes the file again at once, making the folder when it is missing; when the file cannot be written the
// new mapping stays in memory and the caller is answered so, to tell the user. A file that is there but does
// not read wholly as a mapping (no XML, broken off, empty, 8-bit text without its declaration, no "Records",
// elements that reading skips) gives what could be read, and its reading tells the user once while it holds
// what it held: the file, the line and the reason, and that new objects get none of the records it could
// not give until it is mended. Such a file, as it stands when a mapping is written, is not written over: the
// write renames it to "RecordMapping.unreadable.xml" beside it (or, when that is taken, to the first free of
// "RecordMapping.unreadable-2.xml", "-3" ...), so that a mapping edited by hand with a slip is kept for the
// user to mend; a caller that writes for the user asks first (CRecordMappingFile::Check, AsideName).

#include "definitions/TableFile.h"
#include "host/HostTypes.h"
#include "host/TXString.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace VazavaZerev::Objects {

// One object type of an entry: "Wall" or a plug-in object's universal name, kept as given (also empty).
// The type is -1 (not resolved) everywhere but in the attach support's own copy.
struct sObjectMap {
    int16_t type = -1;
    TXString name;
    friend bool operator==(const sObjectMap&, const sObjectMap&) = default;
};

// One entry: a record format's name and the object types that get it.
struct sRecordMap {
    TXString name;
    std::vector<sObjectMap> objects;
    friend bool operator==(const sRecordMap&, const sRecordMap&) = default;
};

using RecordMaps = std::vector<sRecordMap>;

// Orders the entries by record name, ascending in the text type's order; entries of one name keep their
// order.
void SortByRecordName(RecordMaps& maps);

class IRecordAttachSupport : public VCOMImmediateImpl<IVWSingletonUnknown> {
public:
    // Reads the file: the mapping in ascending order of record name.
    explicit IRecordAttachSupport(CallBackBlock* callbackBlock = nullptr);

    // The service the host keeps; empty when the host offers none.
    static VCOMPtr<IRecordAttachSupport> Service();

    virtual RecordMaps GetMaps() const;
    // Keeps the mapping in the caller's order and writes the file, whether it changed or not. Not written
    // when the file could not be written, or when it does not read as a mapping and could not be put aside:
    // then with the reason, the file named and left as it is.
    virtual VWFC::Definitions::TableFile::Saved SetMaps(const RecordMaps& maps);

private:
    void ImportFromXML();
    VWFC::Definitions::TableFile::Saved ExportToXML();

    RecordMaps fMaps;
};

} // namespace VazavaZerev::Objects
