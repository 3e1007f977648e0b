#include "symbols/SymbolReplacement.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/UtilityLayers.h"
#include "services/UtilityRequests.h"
#include "services/UtilityResources.h"
#include "symbols/VWArrayObj.h"

#include <cmath>
#include <optional>

namespace Zeruzid {

namespace {

// The host's scale type of an instance that scales nothing.
constexpr int16_t kUnscaled = 1;

bool IsDrawingSymbolDefinition(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::SymbolDefinition;
}

bool IsSymbolInstance(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::SymbolInstance;
}

// An array's copy is the array's to make and keep: a replacement outside the array would leave the array
// to put a new copy of its reference object into the same cell at its next regeneration.
bool IsArrayCopy(MCObjectHandle instance) {
    return !Utility::ResetAssociatedObjects(instance, VWFC::VWObjects::VWArrayObj::kUniversalName).empty();
}

// The copies left as they are, each by its symbol and its cell, one to a line after three blanks.
void ReportArrayCopies(const std::vector<MCObjectHandle>& copies) {
    if (copies.empty())
        return;
    TXString advice;
    for (const MCObjectHandle copy : copies) {
        const MCObjectHandle definition = gSDK->GetSymbolDefinition(copy);
        const WorldPt3 cell = VWFC::VWObjects::VWArrayObj::ReadCopyIndex(copy);
        if (!advice.IsEmpty())
            advice += "\n";
        advice += "   " + (definition ? gSDK->GetObjectName(definition) : TXString()) +
                  TXString::Format(" (%ld, %ld, %ld): ", std::lround(cell.x), std::lround(cell.y),
                                   std::lround(cell.z)) +
                  TXResStr("ReplaceSymbol", "Alert_ArrayCopy");
    }
    gSDK->AlertCritical(TXResStr("ReplaceSymbol", "Alert_ArrayCopies_Title"), advice);
}

// The class the new instances go into when the class changes, found (or made) once for the run; the old
// instance's class (none) when it does not change or the host takes no class of the name.
std::optional<InternalIndex> ChosenClass(const SReplaceSymbolOptions& options) {
    if (!options.changeClass || options.newClassName.IsEmpty())
        return std::nullopt;
    const InternalIndex index = gSDK->AddClass(options.newClassName);
    if (!gSDK->ClassIndexToName(index).EqualNoCase(options.newClassName))
        return std::nullopt;
    return index;
}

// The old instance's matrix and its scale, which the host keeps apart from the matrix.
void TakePlace(MCObjectHandle from, MCObjectHandle to) {
    TransformMatrix matrix;
    if (gSDK->GetEntityMatrix(from, matrix))
        gSDK->SetEntityMatrix(to, matrix);
    const Utility::SymbolInstanceScale scale = Utility::GetSymbolInstanceScale(from);
    if (scale.type > kUnscaled)
        Utility::ScaleSymbolInstance(to, scale.type - 1, scale.x, scale.y, scale.z);
}

// A copy of each record of the old instance, in its order, onto the new one.
void MergeRecords(CUndoSupport& undo, MCObjectHandle from, MCObjectHandle to) {
    const int16_t count = gSDK->GetNumRecords(from);
    for (int16_t index = 0; index < count; ++index) {
        const MCObjectHandle record = gSDK->GetRecord(from, index);
        if (!record)
            continue;
        const MCObjectHandle copy = gSDK->AttachRecordCopy(to, record);
        if (!copy)
            continue;
        undo.AddAfterSwapObject(copy);
        undo.AddBeforeMoveObject(copy);
        undo.AddAfterMoveObject(copy);
    }
}

void ReplaceInstance(CUndoSupport& undo, MCObjectHandle old, MCObjectHandle definition,
                     const SReplaceSymbolOptions& options, std::optional<InternalIndex> newClass) {
    undo.AddBeforeSwapObject(old);
    const MCObjectHandle layer = Utility::GetLayer(old);
    const InternalIndex oldClass = gSDK->GetObjectClass(old);
    const TXString name = gSDK->GetObjectName(old);
    const bool selected = gSDK->IsSelected(old);

    const MCObjectHandle instance = gSDK->PlaceSymbol(definition, {0, 0}, 0);
    if (!instance)
        return;
    TakePlace(old, instance);
    undo.AddAfterSwapObject(instance);
    undo.AddBeforeMoveObject(instance);
    if (layer)
        gSDK->AddObjectToContainer(instance, layer);
    undo.AddAfterMoveObject(instance);
    gSDK->SetObjectClass(instance, newClass.value_or(oldClass));
    gSDK->SetSelected(instance, options.keepSelection && selected);
    if (options.mergeRecords)
        MergeRecords(undo, old, instance);
    gSDK->DeleteObject(old);
    if (!name.IsEmpty())
        gSDK->SetObjectName(instance, name);
    gSDK->ResetObject(instance);
}

} // namespace

bool ReplaceSymbolInstances(const std::vector<MCObjectHandle>& instances, MCObjectHandle definition,
                            const SReplaceSymbolOptions& options) {
    if (!IsDrawingSymbolDefinition(definition))
        return false;
    std::vector<MCObjectHandle> arrayCopies;
    {
        CUndoSupport undo(kUndoMethod, "Replace symbols");
        const std::optional<InternalIndex> newClass = ChosenClass(options);
        for (const MCObjectHandle instance : instances) {
            if (!IsSymbolInstance(instance))
                continue;
            if (IsArrayCopy(instance)) {
                arrayCopies.push_back(instance);
                continue;
            }
            ReplaceInstance(undo, instance, definition, options, newClass);
        }
    }
    ReportArrayCopies(arrayCopies);
    return true;
}

} // namespace Zeruzid
