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

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "organisation/IRecordAttachSupport.h"

namespace VazavaZerev::Objects {

class CRecordMappingFile {
public:
    // The name a file that cannot be read is given before a mapping is written in its place.
    static constexpr const char* kUnreadableName = "RecordMapping.unreadable.xml";

    // The file's identifier; null when the host's filing cannot name it. With `makeFolder` the folder is made
    // first when it is missing (a folder that cannot be made still answers the identifier).
    static VCOMPtr<VazavaZerev::Filing::IFileIdentifier> Location(bool makeFolder);

    // Appends the file's entries to the mapping in file order. Reading ends at the first host call that
    // fails, keeping what was read: a missing file or one that is no XML adds nothing. False when the file is
    // there but is no XML the host reads (broken off, not XML, empty).
    static bool Read(VazavaZerev::Filing::IFileIdentifier* file, RecordMaps& maps);
    // Writes the mapping in its order, replacing the file. An element the host does not make is left out
    // with its content (without "Records" only the root is written). False when no document could be made or
    // the file not written.
    static bool Write(VazavaZerev::Filing::IFileIdentifier* file, const RecordMaps& maps);
};

} // namespace VazavaZerev::Objects
