/*
 * Builds the tool from a plain tool record naming "QV_MEPLabel", its icon and its cursor, and
 * returns the class id kept with the other equipment identifiers.
 */
#include "equipment/CWapeningToolDef.h"

#include "equipment/EquipmentIdentifiers.h"
#include "equipment/PlainToolRecord.h"

namespace Zeruzid {

CWapeningToolDef::CWapeningToolDef(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock,
                      PlainToolRecord("QV_MEPLabel", "Wapening", "Zeruzid/Images/Tools/MEPStamp.png",
                                      "Vazavazerev/Cursors/SmallCrosshair.png", {20, 20, 28, 22})) {}

const VWIID& CWapeningToolDef::_GetIID() {
    return IID_CWapeningToolDef;
}

} // namespace Zeruzid
