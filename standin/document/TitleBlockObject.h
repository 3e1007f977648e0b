#pragma once
// The host's own title block "Drawing Border - Universal": the frame of a sheet, a landscape A3 page with a
// border 10 mm inside its edge, placed at its lower left corner. The host defines the type itself (as it does
// the "Space") and regenerates it. What it shows is set by its parameters: "insertRevBlock" adds the
// revision block in the lower right corner, one row a revision shown ("__numRevsToShow", at most 50), with a
// column for the zone when "showZone" is on; the issue block stands left of it, one row an issue shown
// ("__numIssuesToShow"). "__useNumForRev" and "__useNumForIssue" choose digits or letters for the numbers,
// which the stand-in does not write out. The revisions and issues themselves are kept in the records
// "Revision Data" and "Issue Data" that the plug-in attaches.

#include "standin/document/HostObject.h"
#include "standin/document/ParametricType.h"

namespace Standin {

class Document;

namespace TitleBlockObject {

inline constexpr const char* kUniversalName = "Drawing Border - Universal";

ParametricTypeDefinition Definition();
void Regenerate(Document& document, HostObject* titleBlock);

} // namespace TitleBlockObject

} // namespace Standin
