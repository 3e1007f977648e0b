#pragma once
// The default report worksheets in their own document, the reports file "Zeruzid Reports.vwx" of the
// user's copy of host folder 120.

#include "annotation/cWorkSheetManager.h"

class WorksheetManager : public cWorkSheetManager {
public:
    // Builds the reports file when it is missing; with `rebuild`, rebuilds the default worksheets of the
    // file that exists, keeping its other worksheets. The worksheets are made in one undo event
    // "WorksheetManager" of the reports file, and an alert tells the user once the file is saved.
    // Nothing is done, and nothing shown, when the file exists and `rebuild` is false, when the host cannot
    // tell whether it exists, and when it cannot be opened as a drawing (a damaged file is left as it is).
    void GenerateZeruzidWorksheets(bool rebuild);
};
