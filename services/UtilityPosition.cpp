#include "services/UtilityPosition.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"

namespace Utility {

bool MoveObject2D(const TXString& objectName, const SObjectPositionChange& change, bool reset) {
    const MCObjectHandle object = gSDK->GetNamedObject(objectName);
    if (!object)
        return false;
    using VWFC::Math::MathUtils::Equalish;
    const WorldPt3& offset = change.offset;
    if (Equalish(offset.x, 0, kNearlyEqualEpsilonForWorldCoords) &&
        Equalish(offset.y, 0, kNearlyEqualEpsilonForWorldCoords))
        return false;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(object);
    gSDK->MoveObject(object, {offset.x, offset.y, 0});
    undo.AddAfterSwapObject(object);
    if (reset)
        gSDK->ResetObject(object);
    return true;
}

} // namespace Utility
