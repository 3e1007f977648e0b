/*
 * Runs the script routines: DispatchRoutine turns the host's index into a name, finds the method
 * under that name and calls it with the script's arguments. The methods read their inputs by
 * position and write answers into output arguments or the result. Panels, circuits, families and
 * family types are offered as a count and a lookup, and each call queries afresh, so a position
 * from an earlier call holds only while the data is unchanged. MoveObjects remembers its target
 * layer for the next time the layer dialog is shown.
 */
#include "frame/VWPluginLibraryRoutine_Zeruzid.h"

#include "annotation/WorksheetManager.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "frame/CChooseResourceDialog.h"
#include "frame/CMenu_SelectSimilar.h"
#include "frame/CSelectLayersDialog.h"
#include "frame/UndoSupport.h"
#include "frame/VWExtensionVSFunctions_Zeruzid.h"
#include "host/ISDK.h"
#include "organisation/IFCManager.h"
#include "services/CWorkSpaceSupport.h"
#include "services/SearchObjects.h"
#include "services/UtilityRecords.h"
#include "services/UtilityReferenceNumbers.h"
#include "symbols/CMenu_ConvertToArrayObject.h"
#include "symbols/CMenu_ConvertToSymbolObject.h"

#include <cstring>

namespace Zeruzid {

using VWFC::Definitions::Families;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFamilyType;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::VWObjects::VWPanelObj;

namespace {

bool IsLayer(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Layer;
}

MEP::eDiscipline Discipline(VWFC::PluginSupport::VWPluginLibraryArgument& argument) {
    return MEP::eDiscipline(argument.GetArgumentLong());
}

// The element at a position of the list; null for a position outside it.
template <class List> const typename List::value_type* At(const List& list, int32_t position) {
    // The sign is tested before the cast, which would turn -1 into a huge index. In a list of
    // three, positions 0 to 2 give an element, and 3 or -1 gives null. The pointer leads into the
    // list, so callers keep the list in a local variable while they use it.
    return position >= 0 && size_t(position) < list.size() ? &list[size_t(position)] : nullptr;
}

} // namespace

// Matched by name, so the order need not follow kZeruzidRoutines. Script and method names may
// differ: QV_MoveToLayer runs MoveObjects.
const VWPluginLibraryRoutine_Zeruzid::NamedRoutine VWPluginLibraryRoutine_Zeruzid::kRoutines[] = {
    {"QV_GenerateWorkspace", &VWPluginLibraryRoutine_Zeruzid::GenerateWorkspace},
    {"QV_DefaultReports", &VWPluginLibraryRoutine_Zeruzid::DefaultReports},
    {"QV_DataMapping", &VWPluginLibraryRoutine_Zeruzid::DataMapping},
    {"QV_UnhideRecords", &VWPluginLibraryRoutine_Zeruzid::UnhideRecords},
    {"QV_SelectSymbolDialog", &VWPluginLibraryRoutine_Zeruzid::SelectSymbolDialog},
    {"QV_SelectSimilar", &VWPluginLibraryRoutine_Zeruzid::SelectSimilar},
    {"QV_ConvertToArray", &VWPluginLibraryRoutine_Zeruzid::ConvertToArray},
    {"QV_ConvertToSymbolObject", &VWPluginLibraryRoutine_Zeruzid::ConvertToSymbolObject},
    {"QV_MoveToLayer", &VWPluginLibraryRoutine_Zeruzid::MoveObjects},
    {"QV_GetInternalIndex", &VWPluginLibraryRoutine_Zeruzid::GetInternalIndex},
    {"QV_NumPanels", &VWPluginLibraryRoutine_Zeruzid::NumPanels},
    {"QV_GetPanel", &VWPluginLibraryRoutine_Zeruzid::GetPanel},
    {"QV_NumCircuits", &VWPluginLibraryRoutine_Zeruzid::NumCircuits},
    {"QV_GetCircuit", &VWPluginLibraryRoutine_Zeruzid::GetCircuit},
    {"QV_NumFamilies", &VWPluginLibraryRoutine_Zeruzid::NumFamilies},
    {"QV_GetFamilyName", &VWPluginLibraryRoutine_Zeruzid::GetFamilyName},
    {"QV_NumFamilyTypes", &VWPluginLibraryRoutine_Zeruzid::NumFamilyTypes},
    {"QV_GetFamilyTypeInfo", &VWPluginLibraryRoutine_Zeruzid::GetFamilyTypeInfo},
};

// Index 8, for example, is "QV_MoveToLayer" in the table, and the search through kRoutines then
// calls MoveObjects. An index outside the table is refused before the table is read.
bool VWPluginLibraryRoutine_Zeruzid::DispatchRoutine(int32_t index, Args& arguments) {
    if (index < 0 || size_t(index) >= VWFC::PluginSupport::CountFunctionDefs(kZeruzidRoutines))
        return false;
    const char* name = kZeruzidRoutines[index].name;
    for (const NamedRoutine& routine : kRoutines)
        if (std::strcmp(routine.name, name) == 0) {
            (this->*routine.routine)(arguments);
            // True means that a method was found and called, not that it achieved anything:
            // MoveObjects may return without moving an object.
            return true;
        }
    return false;
}

void VWPluginLibraryRoutine_Zeruzid::GenerateWorkspace(Args&) {
    ZeruzidWorkspaces::CWorkSpaceSupport::GenerateWorkspace();
}

void VWPluginLibraryRoutine_Zeruzid::DefaultReports(Args&) {
    WorksheetManager().GenerateZeruzidWorksheets(true);
}

void VWPluginLibraryRoutine_Zeruzid::DataMapping(Args&) {
    IFCManager::ManageIFCMapping(true);
}

void VWPluginLibraryRoutine_Zeruzid::UnhideRecords(Args&) {
    Utility::UnhideAllRecords();
}

// On OK the chooser's selection; on Cancel the symbol the script passed, which the chooser preselected.
void VWPluginLibraryRoutine_Zeruzid::SelectSymbolDialog(Args& args) {
    const TXString symbol = args.GetArgument(0).GetArgumentString();
    VWFC::VWUI::CChooseResourceDialog dialog(
        "", symbol, "", "", VazavaZerev::Filing::EFolderSpecifier(args.GetArgument(1).GetArgumentShort()),
        args.GetArgument(2).GetArgumentString());
    const bool confirmed = dialog.RunDialogLayout("") == kDialogResult_OK;
    args.GetResult().SetArgumentString(confirmed ? dialog.GetSelectedSymbol() : symbol);
}

// The routine declares no result: the conversion's answer, always 0, goes nowhere.
void VWPluginLibraryRoutine_Zeruzid::ConvertToSymbolObject(Args&) {
    CMenu_ConvertToSymbolObject_EventSink::ConvertToSymbolObject();
}

void VWPluginLibraryRoutine_Zeruzid::ConvertToArray(Args&) {
    CMenu_ConvertToArrayObject_EventSink::ConvertToArray();
}

void VWPluginLibraryRoutine_Zeruzid::SelectSimilar(Args& args) {
    // The table declares this argument as Integer, which is read as a short; LongInteger arguments
    // are read with GetArgumentLong.
    CMenu_SelectSimilar_EventSink::SelectSimilar(args.GetArgument(0).GetArgumentShort());
}

// Asks for the target layer, preselecting the last one while it is still a layer. Exactly one chosen layer
// becomes the target; otherwise the target stays the handle the script passed.
MCObjectHandle VWPluginLibraryRoutine_Zeruzid::ChooseLayer(MCObjectHandle passed) const {
    VWFC::VWUI::CSelectLayersDialog dialog(eLayerType_Design);
    // The dialog's layer list holds reference numbers, not handles, so the remembered layer is
    // converted here and the chosen one is converted back below.
    if (IsLayer(fLastTargetLayer))
        dialog.SetLayerList({Utility::AssignOrGetRefNumber(fLastTargetLayer)});
    if (dialog.RunDialogLayout("") == kDialogResult_OK && dialog.GetLayerList().size() == 1)
        return Utility::GetObjectByRefNumber(dialog.GetLayerList().front());
    return passed;
}

// Moves the objects of the current selection that are not locked and lie on another layer to the target
// layer, and deselects everything.
void VWPluginLibraryRoutine_Zeruzid::MoveObjects(Args& args) {
    MCObjectHandle target = args.GetArgument(0).GetArgumentHandle();
    if (!IsLayer(target))
        target = ChooseLayer(target);
    // The second check is needed because ChooseLayer hands back the passed handle when no single
    // layer is chosen, and that handle has just failed the first check.
    if (!IsLayer(target))
        return;
    fLastTargetLayer = target;
    // Opened only once the target is settled, so a cancelled dialog leaves no undo event. The
    // destructor ends the event on return, after the moves and the final deselection.
    CUndoSupport undo(kUndoMethod, "Move objects to layer");
    for (MCObjectHandle object : SearchObjects().Search(0)) {
        const MCObjectHandle parent = gSDK->ParentObject(object);
        // The parent must itself be a layer, so an object nested in another container, such as a
        // group, stays where it is. Objects already on the target are passed over as well.
        if (!gSDK->IsLocked(object) && IsLayer(parent) && parent != target) {
            // The two records must enclose the move, one taken at the old place and one at the
            // new.
            undo.AddBeforeMoveObject(object);
            gSDK->AddObjectToContainer(object, target);
            undo.AddAfterMoveObject(object);
        }
        // Everything is deselected at the end: undoing selects the object again.
        undo.AddUndoDeselectObj(object);
    }
    gSDK->DeselectAll();
}

void VWPluginLibraryRoutine_Zeruzid::GetInternalIndex(Args& args) {
    args.GetResult().SetArgumentLong(Utility::AssignOrGetRefNumber(args.GetArgument(0).GetArgumentHandle()));
}

void VWPluginLibraryRoutine_Zeruzid::NumPanels(Args& args) {
    // The cast wraps a negative number around: -1 becomes 4294967295. GetPanel casts in the same
    // way, so both routines query with the same value.
    const auto panels = VWPanelObj::GetPanels(uint32_t(args.GetArgument(0).GetArgumentLong()));
    args.GetResult().SetArgumentLong(int32_t(panels.size()));
}

void VWPluginLibraryRoutine_Zeruzid::GetPanel(Args& args) {
    const auto panels = VWPanelObj::GetPanels(uint32_t(args.GetArgument(0).GetArgumentLong()));
    const auto* panel = At(panels, args.GetArgument(1).GetArgumentLong());
    // A position outside the list yields a null handle; with three panels the valid positions are
    // 0 to 2.
    args.GetResult().SetArgumentHandle(panel ? panel->handle : nullptr);
}

// The panel's circuits are counted, and one of them decoded, without reading the others.
void VWPluginLibraryRoutine_Zeruzid::NumCircuits(Args& args) {
    args.GetResult().SetArgumentLong(int32_t(Systems::CountOnPanel(args.GetArgument(0).GetArgumentLong())));
}

void VWPluginLibraryRoutine_Zeruzid::GetCircuit(Args& args) {
    const int32_t position = args.GetArgument(1).GetArgumentLong();
    sSystem circuit;
    // The sign is tested first, since the cast to size_t would hide it. Without a circuit at the
    // position the method returns before writing, so the output arguments and the result stay as
    // they were.
    if (position < 0 ||
        !Systems::GetOnPanelAt(args.GetArgument(0).GetArgumentLong(), size_t(position), circuit))
        return;
    args.GetArgument(2).SetArgumentString(circuit.name);
    args.GetArgument(3).SetArgumentLong(circuit.family);
    args.GetArgument(4).SetArgumentLong(circuit.familyType);
    // The result is the circuit's own number, not the position the script asked for.
    args.GetResult().SetArgumentLong(circuit.number);
}

void VWPluginLibraryRoutine_Zeruzid::NumFamilies(Args& args) {
    args.GetResult().SetArgumentLong(int32_t(Families::Get(Discipline(args.GetArgument(0))).size()));
}

void VWPluginLibraryRoutine_Zeruzid::GetFamilyName(Args& args) {
    const auto families = Families::Get(Discipline(args.GetArgument(0)));
    const auto* family = At(families, args.GetArgument(1).GetArgumentLong());
    // A position outside the list is answered with this text, so a script has to compare the name
    // with it to notice the end.
    args.GetResult().SetArgumentString(family ? family->name : TXString("Index out of range."));
}

void VWPluginLibraryRoutine_Zeruzid::NumFamilyTypes(Args& args) {
    // Given two arguments, Query yields the list of types to count; GetFamilyTypeInfo adds the
    // type's index and receives a single type.
    const auto types =
        FamilyTypes::Query(Discipline(args.GetArgument(0)), args.GetArgument(1).GetArgumentLong());
    args.GetResult().SetArgumentLong(int32_t(types.size()));
}

void VWPluginLibraryRoutine_Zeruzid::GetFamilyTypeInfo(Args& args) {
    const sFamilyType type =
        FamilyTypes::Query(Discipline(args.GetArgument(0)), args.GetArgument(1).GetArgumentLong(),
                           args.GetArgument(2).GetArgumentLong());
    // The three outputs are written whether or not a type was found, so a script must look at the
    // boolean result first: it is false when the id is -1.
    args.GetArgument(3).SetArgumentString(type.name);
    args.GetArgument(4).SetArgumentString(type.abbreviation);
    // The type holds its class as an index, while the script receives the name.
    args.GetArgument(5).SetArgumentString(gSDK->ClassIndexToName(type.classIndex));
    args.GetResult().SetArgumentBool(type.id != -1);
}

} // namespace Zeruzid
