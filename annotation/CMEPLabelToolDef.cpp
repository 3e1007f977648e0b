/*
 * Sets up the segment label tool by passing its base class a plain tool record, made from the
 * label type's universal name, strings, image and cursor, and the tool's own universal name.
 */
#include "annotation/CMEPLabelToolDef.h"

#include "annotation/VWMEPLabelObj.h"
#include "equipment/PlainToolRecord.h"

namespace Zeruzid {

CMEPLabelToolDef::CMEPLabelToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(callbackBlock,
                               PlainToolRecord(VWFC::VWObjects::VWMEPLabelObj::kUniversalName,
                                               "MEPSegmentLabel", "Zeruzid/Images/Tools/MEPStamp.png",
                                               "Vazavazerev/Cursors/SmallCrosshair.png", {20, 20, 28, 22}),
                               "qf_MEP Segment Label Tool") {}

} // namespace Zeruzid
