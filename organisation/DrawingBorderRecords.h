#pragma once
// The drawing borders of the document (the host's title blocks "Drawing Border - Universal" on sheet layers)
// with their revision and issue records, the five record formats that hold the lists and the manager's
// settings, and the list operations the manager's editing is built from. Nothing here opens an undo event:
// the manager writes to the document directly.
//
// Every list operation takes a handle that is either an attached record or a record format (whose default
// values hold the drawing-wide lists); any other handle reads as empty slots and is never written.

#include "organisation/DrawingBorderEntries.h"

#include <optional>
#include <vector>

namespace Zeruzid {

namespace DrawingBorderNames {

inline constexpr const char* kTitleBlock = "Drawing Border - Universal";

// Parameters of the title block.
inline constexpr const char* kInsertRevBlock = "insertRevBlock";     // boolean
inline constexpr const char* kShowZone = "showZone";                 // boolean
inline constexpr const char* kUseNumForRev = "__useNumForRev";       // boolean
inline constexpr const char* kUseNumForIssue = "__useNumForIssue";   // boolean
inline constexpr const char* kNumRevsToShow = "__numRevsToShow";     // integer
inline constexpr const char* kNumIssuesToShow = "__numIssuesToShow"; // integer

// Record formats.
inline constexpr const char* kRevisionData = "Revision Data";
inline constexpr const char* kIssueData = "Issue Data";
inline constexpr const char* kGlobalRevisionData = "Global Revision Data";
inline constexpr const char* kGlobalIssueData = "Global Issue Data";
inline constexpr const char* kManagerSettings = "DrawingBorderManager";

// Fields of "DrawingBorderManager", held in its default values.
inline constexpr const char* kUseRevDefaultModus = "useRevDefaultModus"; // boolean, default true
inline constexpr const char* kUseIssDefaultModus = "useIssDefaultModus"; // boolean, default true
inline constexpr const char* kIncrementNumOnAdd = "IncrementNumOnAdd";   // boolean, default true
inline constexpr const char* kDateNotation = "DateNotation";             // default "%Y-%m-%d"
inline constexpr const char* kTBRecordName = "TBRecordName";
inline constexpr const char* kTBRFN_LastRevision = "TBRFN_LastRevision";
inline constexpr const char* kTBRFN_Date = "TBRFN_Date";

inline constexpr const char* kDefaultDateNotation = "%Y-%m-%d";

} // namespace DrawingBorderNames

// One drawing border: the title block and its records of "Revision Data" and "Issue Data".
struct DrawingBorderStruct {
    MCObjectHandle titleBlock = nullptr;
    MCObjectHandle revisionRecord = nullptr;
    MCObjectHandle issueRecord = nullptr;
};

// The handles the manager keeps of the formats it looked up. Each is the object that bears the name, which
// may be something other than a record format when the drawing holds such an object under that name;
// callers check the kind before using it.
struct DrawingBorderFormats {
    MCObjectHandle globalRevisions = nullptr;
    MCObjectHandle globalIssues = nullptr;
    MCObjectHandle settings = nullptr;
};

// Makes sure the five formats exist, in the order "Global Revision Data", "Global Issue Data",
// "DrawingBorderManager", "Revision Data", "Issue Data": a missing list format is created with its 200 text
// fields and hidden; a found "DrawingBorderManager" is hidden, a new one gets its seven fields with their
// defaults and keeps the visibility the host gives it. Only record formats are ever hidden.
DrawingBorderFormats LoadRecordFormats();

// The title blocks that the host's traversal 6 offers, in its order, that lie on a sheet layer, each with
// the last of its attached records of "Revision Data" and of "Issue Data"; a missing record is attached
// (none can be when the format is missing). Title blocks on other layers are left alone.
std::vector<DrawingBorderStruct> LoadDrawingBorders();

// The last filled revision before the first slot that is not filled (slot 50's when all are); an empty
// revision when slot 1 is not filled.
Revision GetLastRevision(MCObjectHandle revisionRecord);

// The lowest slot whose entry is not filled; none when all 50 are.
std::optional<int32_t> FirstFreeRevisionSlot(MCObjectHandle recordOrFormat);
std::optional<int32_t> FirstFreeIssueSlot(MCObjectHandle recordOrFormat);

// After the entries of the removed slots have been cleared, moves the entries after each removed slot down
// by one, pass by pass from the largest removed slot to the smallest. A pass reads and clears each slot
// after its removed one and writes a filled entry one slot lower; it ends at the first slot that was not
// filled, which it has cleared all the same (so a partial entry there is lost). Slots outside 1 to 50 and
// repeated slots are ignored.
void CloseRevisionGaps(MCObjectHandle recordOrFormat, std::vector<int32_t> removedSlots);
void CloseIssueGaps(MCObjectHandle recordOrFormat, std::vector<int32_t> removedSlots);

} // namespace Zeruzid
