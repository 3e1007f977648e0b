#pragma once
// "RecordMapping.xml", the only storage of the record mapping, in the folder "Zeruzid" of the user's
// settings folder:
//
//   <Zeruzid>
//     <Records>
//       <Record Name="Asset"> <Object Name="Wall"/> <Object Name="QV_DuctComponent"/> </Record>
//       <Record Name="Unused"/>
//     </Records>
//   </Zeruzid>
//
// Nothing else is written: no object type identifier, no text. Reading takes the first "Records" of the root
// (whose name it does not compare) and in it the first "Record" with every sibling after it, whatever their
// names; likewise the first "Object" of a record and its siblings. A record without "Name" is skipped; an
// object without "Name" is kept with an empty name. Every object read has type -1.
//
// A file that does not read wholly as a mapping (no XML, no "Records" in the root, or anything that reading
// skips) is not written over: it is put aside first, so that a mapping edited by hand with a slip is kept for
// the user to mend. Reading says why, as the table files' reader reports a line it could not read.

#include "definitions/TableFile.h"
#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "organisation/IRecordAttachSupport.h"

#include <optional>

namespace VazavaZerev::Objects {

class CRecordMappingFile {
public:
    static constexpr const char* kFileName = "RecordMapping.xml";
    // The mapping's folder in the user's settings folder.
    static constexpr const char* kFolder = "Zeruzid";
    // The name a file that does not read as a mapping is given before a mapping is written in its place;
    // when that name is taken, the first free of "RecordMapping.unreadable-2.xml", "-3" and so on.
    static constexpr const char* kUnreadableName = "RecordMapping.unreadable.xml";

    // The identifier of the file of that name in the mapping's folder; null when the host's filing cannot
    // name it. With `makeFolder` the folder is made first when it is missing (a folder that cannot be made
    // still answers the identifier).
    static VCOMPtr<VazavaZerev::Filing::IFileIdentifier> Location(bool makeFolder,
                                                                  const TXString& fileName = kFileName);

    // Appends the file's entries to the mapping in file order. Reading ends at the first host call that
    // fails, keeping what was read: a missing file or one that is no XML adds nothing. Answers why the file
    // is there but does not read wholly as a mapping, none when it does or is missing: no XML the host reads
    // (broken off, not XML, empty, not UTF-8 without a declaration of its 8-bit encoding), with the line and
    // the reason the host gives and `whole` set; a root without "Records" (`whole` too); another element of
    // the root, or an element that reading skips (before the first "Record" or "Object", a "Record" without
    // "Name"), the first of them, on no line.
    static std::optional<VWFC::Definitions::TableFile::Fault> Read(VazavaZerev::Filing::IFileIdentifier* file,
                                                                   RecordMaps& maps);
    // Why the file as it stands now does not read wholly as a mapping (Read); none when it does or is
    // missing, or when the host's filing cannot name it.
    static std::optional<VWFC::Definitions::TableFile::Fault> Check();
    // The name PutAside gives the file now: the first free put-aside name; empty when none is free or the
    // host cannot tell.
    static TXString AsideName();
    // Renames the file aside under AsideName; true when it is aside or was not there.
    static bool PutAside();
    // Writes the mapping in its order, replacing the file. An element the host does not make is left out
    // with its content (without "Records" only the root is written). False when no document could be made or
    // the file not written.
    static bool Write(VazavaZerev::Filing::IFileIdentifier* file, const RecordMaps& maps);
};

} // namespace VazavaZerev::Objects
