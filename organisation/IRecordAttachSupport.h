#pragma once
// The record mapping: which record formats of the drawing new objects of which types receive. The service
// holds it for the whole run: the host makes it once, on first request, and it reads the mapping then from
// "RecordMapping.xml" in the folder "Zeruzid" of the user's settings folder
// (organisation/RecordMappingFile.h); entries of one record name are read as one: the first, followed by the
// object types of the later ones that it lacks. It hands out copies and, given a new mapping, keeps it and
// writes the file again at once, making the folder when it is missing; when the file cannot be written the
// new mapping stays in memory and the caller is answered so, to tell the user. A file that is there but does
// not read wholly as a mapping (no XML, broken off, no "Records", elements that reading skips) gives what
// could be read and is not written over: the first write renames it to "RecordMapping.unreadable.xml" beside
// it (or, when that is taken, to the first free of "RecordMapping.unreadable-2.xml", "-3" ...), so that a
// mapping edited by hand with a slip is kept for the user to mend.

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
    // Keeps the mapping in the caller's order and writes the file, whether it changed or not; false when the
    // file could not be written.
    virtual bool SetMaps(const RecordMaps& maps);

private:
    void ImportFromXML();
    bool ExportToXML();

    RecordMaps fMaps;
    // The file read was there but did not read wholly as a mapping; it is renamed aside before the first
    // write.
    bool fUnreadable = false;
};

} // namespace VazavaZerev::Objects
