#pragma once
// The voids exchange file: the XML file through which two parties exchange the statuses and comments of the
// voids they share. It holds the owners of the writing document and its referenced voids:
//
//   <Zeruzid>
//     <Owners> <Owner SerialNumber="" Name="" Company=""/> ... </Owners>
//     <Voids>
//       <Void>
//         <Identification> <Identifier UUID="" UID=""/> ... </Identification>
//         <Status/> <Classname/> <Discipline/>
//         <Comments>
//           <Comment Date="">
//             <Owner SerialNumber="" Name="" Company=""/> <Description/> <IsStatusChanged Changed=""
//             Status=""/>
//           </Comment> ...
//         </Comments>
//       </Void> ...
//     </Voids>
//   </Zeruzid>
//
// Numbers are decimal texts. A void is known in every document by the pair of a document identifier and its
// number there ("__DocumentIdentifier" and "ID"); its identifiers list the pairs other documents gave it.
//
// Reading looks only for the elements above and ignores others, except that every sibling after the first
// "Owner", "Void" or "Comment" counts as one more of its kind; the root's name is not compared. What is
// missing, or a number that is none, keeps its default. Merging (CVoidsExchangeFile::Merge) brings the owners
// and comments of a file into the document and applies the latest status change its comments record.
// Whatever of a file reading or merging does not take is told, with its place and reason, in a list of
// refusals (voids/VoidsExchangeRefusals.h).

#include "host/Filing.h"
#include "voids/VoidDescription.h"
#include "voids/VoidOwner.h"
#include "voids/VoidSettings.h"
#include "voids/VoidsExchangeRefusals.h"

#include <optional>
#include <vector>

namespace VWFC::Definitions {

// A void as the file carries it.
struct sExchangedVoid {
    // All the void's pairs when written, its own among them; when read, the first "Identifier" that has both
    // its document identifier and its number (none: the void matches no void of a document).
    std::vector<VWFC::VWObjects::sVoidIdentifier> identifiers;
    int32_t status = MEP::kPending; // read, never applied: the comments carry the status changes
    TXString className;
    int32_t discipline = 0;
    std::vector<sVoidComment> comments;

    friend bool operator==(const sExchangedVoid&, const sExchangedVoid&) = default;
};

struct sVoidsExchange {
    std::vector<sOwner> owners;
    std::vector<sExchangedVoid> voids;

    friend bool operator==(const sVoidsExchange&, const sVoidsExchange&) = default;
};

class CVoidsExchangeFile {
public:
    // What a document sends: the owners, and of the voids those with the referenced flag, in order, each with
    // its stored comments. A void none of whose identifiers names its own document gets its own pair
    // ("__DocumentIdentifier", "ID") appended; nothing is stored on the void.
    static sVoidsExchange Of(const std::vector<sOwner>& owners,
                             const std::vector<VWFC::VWObjects::sVoid>& voids);

    // Writes the exchange to the file, replacing it; an element the host does not make is left out with its
    // content. False when no document could be made or the file not written.
    static bool Write(VazavaZerev::Filing::IFileIdentifier* file, const sVoidsExchange& exchange);
    // The file's exchange; none when the file cannot be read, is no XML or has no root element. A comment
    // records a status change only when "Changed" is "1" and its status is pending, accepted or rejected;
    // any other status reads as none (3). Appended to `refused`: a root holding neither "Owners" nor
    // "Voids", elements before the first "Owner", "Void" or "Comment" of their parent, a void whose first
    // identifier does not read, a comment without a date that reads (kept without one), and a status change
    // that is neither a change to 0, 1 or 2 nor none ("Changed" "0" or missing with "Status" 3 or missing).
    static std::optional<sVoidsExchange> Read(VazavaZerev::Filing::IFileIdentifier* file,
                                              ExchangeRefusals* refused = nullptr);

    // Merges the exchange into the document, everything recorded in the open undo event before it changes.
    // Owners: one the document lacks is appended, another's takes the file's name and company, the running
    // installation's never changes; stored only when one changed. Voids: each is the first document void of
    // its first identifier's pair (none: skipped). An imported comment is the stored one of the same owner
    // and date (whose text it replaces unless the comment is the running installation's) or appended; one
    // without a date is none and skipped. The comments are sorted by date and stored when they changed. The
    // latest status change they record, when it differs from the void's status, becomes the void's status
    // (no comment added) and the void is regenerated. Appended to `refused`, each named by its place in the
    // file: a void of the file that no document void matches; a comment of an owner and date that the file
    // gave the same document void before with another content; a comment of the running installation that
    // differs from its stored one; and the status change of a comment that differs from the stored comment's
    // (only the text is taken). A void without identifier and a comment without date are skipped silently:
    // reading told them.
    static void Merge(const sVoidsExchange& exchange, ExchangeRefusals* refused = nullptr);
};

} // namespace VWFC::Definitions
