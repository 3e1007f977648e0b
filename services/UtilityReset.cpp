/*
 * Regenerates all objects of one plug-in type in the drawing. The checks run from cheap to costly:
 * name and definition first, then the search, then the progress service. Only after them is
 * anything recorded or reset.
 */
#include "services/UtilityReset.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/ProgressDialog.h"
#include "host/VCOMImpl.h"
#include "services/SearchObjects.h"

namespace Utility {

void ResetAllNamedParametricObjects(const TXString& universalName, bool showProgress) {
    // The type's definition bears the universal name, so when no object has that name the whole
    // drawing need not be searched.
    if (universalName.IsEmpty() || !gSDK->GetNamedObject(universalName))
        return;
    SearchObjects search;
    // The results are complete before the first reset, so regenerating an object does not disturb
    // the walk.
    const SearchObjects::Results objects =
        search.Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric, universalName);
    if (objects.empty())
        return;
    VCOMPtr<VazavaZerev::UI::IProgressDialog> progress(IID_ProgressDialog);
    if (!progress)
        return;
    if (showProgress)
        progress->Open("Updating all instances of: " + universalName, uint16_t(objects.size()));
    CUndoSupport undo;
    for (size_t index = 0; index < objects.size(); ++index) {
        // Each object is recorded just before its own reset, while it still has its old state.
        undo.AddBothSwapObject(objects[index]);
        gSDK->ResetObject(objects[index]);
        if (showProgress)
            progress->Advance(uint16_t(index));
    }
    progress->Close();
}

} // namespace Utility
