// Converting the class list of legends stored by older versions into the legend's own storage.

#include "annotation/VWClassLegendObj.h"
#include "frame/CObjUpdateSupport.h"
#include "frame/ObjectVersion.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "services/SearchObjects.h"

namespace VazavaZerev::Extension {

using VWFC::VWObjects::VWClassLegendObj;

namespace {

// Legends whose version names this year keep what they hold.
constexpr const char* kKeptVersion = "2018";

// The old record's list goes into the legend's storage and the record goes.
void ConvertOldRecord(CUndoSupport& undo, VWClassLegendObj& legend) {
    const MCObjectHandle record = legend.FindRecordObject(VWClassLegendObj::kOldClassRecord);
    if (!record)
        return;
    legend.SetClasses(legend.deprecated_GetClassList());
    undo.AddBeforeSwapObject(record);
    gSDK->DeleteObject(record);
}

} // namespace

// A legend of a kept version may still carry the old record: its format stays then, since deleting a
// format takes every record of it along.
void CObjUpdateSupport::Update_ClassLegends() {
    CUndoSupport undo(kUndoMethod, "Converting class legends");
    const SearchObjects::Results legends = SearchObjects().Search(
        TraversalOptions::AllDrawing, ObjectKinds::Parametric, VWClassLegendObj::kUniversalName);
    bool recordKept = false;
    for (MCObjectHandle object : legends) {
        undo.AddBothSwapObject(object);
        VWClassLegendObj legend(object);
        if (legend.GetParamString("__Version").Find(kKeptVersion) != TXString::npos) {
            recordKept = recordKept || legend.FindRecordObject(VWClassLegendObj::kOldClassRecord);
            continue;
        }
        ConvertOldRecord(undo, legend);
        legend.SetParamString("__Version", Zeruzid::kObjectVersion);
    }
    const MCObjectHandle format = gSDK->GetNamedObject(VWClassLegendObj::kOldClassRecord);
    if (!format || recordKept)
        return;
    undo.AddBeforeSwapObject(format);
    gSDK->DeleteObject(format);
}

} // namespace VazavaZerev::Extension
