/*
 * Declares the script routines to the host and supplies the object that runs them. The constructor
 * hands kZeruzidRoutines to the base class, and InitRoutines registers one routine object for the
 * whole table. A call reaches that object as an index, which it turns back into a name through
 * this table and then looks up in its own list of methods. A new routine therefore needs an entry
 * in both lists, spelled alike.
 */
#include "frame/VWExtensionVSFunctions_Zeruzid.h"

#include "frame/FrameIdentifiers.h"
#include "frame/VWPluginLibraryRoutine_Zeruzid.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;

namespace {

constexpr const char* kCategory = "Zeruzid";
// Description given to QV_MoveToLayer and to the routines that look up panels, circuits, families
// and family types.
constexpr const char* kInternal = "Do not use this";

// Makes the entry of a routine that takes no arguments and returns nothing: the flag is false and
// the argument list empty. Routines with arguments or a result are written out in full in the
// table.
constexpr SFunctionDef Command(const char* name, const char* description) {
    return {name, kCategory, description, 0, 0, false, {}};
}

} // namespace

// The flag before the argument list is true exactly for the entries whose list ends with "RETURN".
// The other arguments stand in the order in which the routine's method reads them by position: in
// QV_GetCircuit, PanelID is argument 0 and the output Name is argument 2, so reordering a list
// here means changing the method too. The empty record must stay last, as it marks the end of the
// table.
const SFunctionDef kZeruzidRoutines[] = {
    Command("QV_GenerateWorkspace",
            "This functions allows the client to generate workspace items for all our tools."),
    Command("QV_DefaultReports", "This functions configures default report types for Zeruzid components"),
    Command("QV_DataMapping", "This functions allows the client to generate default data mappings"),
    Command("QV_UnhideRecords", "This functions allows the client to unhide all records"),
    {"QV_SelectSymbolDialog",
     kCategory,
     "This functions allows the client to select a symbol.",
     0,
     0,
     true,
     {{"Symbol", kPluginLibraryArgType_Text},
      {"FolderSpecifier", kPluginLibraryArgType_Integer},
      {"Subfolder", kPluginLibraryArgType_Text},
      {"RETURN", kPluginLibraryArgType_Text}}},
    {"QV_SelectSimilar",
     kCategory,
     "This functions allows the client to select similar objects.",
     0,
     0,
     false,
     {{"TraverseWhat", kPluginLibraryArgType_Integer}}},
    Command("QV_ConvertToArray",
            "This functions allows the client to create an array of the selected objects."),
    Command("QV_ConvertToSymbolObject",
            "This functions allows the client to convert symbols into SymbolObjects."),
    {"QV_MoveToLayer", kCategory, kInternal, 0, 0, false, {{"ToLayer", kPluginLibraryArgType_Handle}}},
    {"QV_GetInternalIndex",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"hObject", kPluginLibraryArgType_Handle}, {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"QV_NumPanels",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"FamilyIndex", kPluginLibraryArgType_LongInteger}, {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"QV_GetPanel",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"FamilyIndex", kPluginLibraryArgType_LongInteger},
      {"PanelIndex", kPluginLibraryArgType_LongInteger},
      {"RETURN", kPluginLibraryArgType_Handle}}},
    {"QV_NumCircuits",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"PanelID", kPluginLibraryArgType_LongInteger}, {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"QV_GetCircuit",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"PanelID", kPluginLibraryArgType_LongInteger},
      {"CircuitIndex", kPluginLibraryArgType_LongInteger},
      {"Name", kPluginLibraryArgType_TextOut},
      {"FamilyIndex", kPluginLibraryArgType_LongIntegerOut},
      {"FamilyTypeIndex", kPluginLibraryArgType_LongIntegerOut},
      {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"QV_NumFamilies",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"DisciplineIndex", kPluginLibraryArgType_LongInteger}, {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"QV_GetFamilyName",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"DisciplineIndex", kPluginLibraryArgType_LongInteger},
      {"FamilyIndex", kPluginLibraryArgType_LongInteger},
      {"RETURN", kPluginLibraryArgType_Text}}},
    {"QV_NumFamilyTypes",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"DisciplineIndex", kPluginLibraryArgType_LongInteger},
      {"FamilyIndex", kPluginLibraryArgType_LongInteger},
      {"RETURN", kPluginLibraryArgType_LongInteger}}},
    {"QV_GetFamilyTypeInfo",
     kCategory,
     kInternal,
     0,
     0,
     true,
     {{"DisciplineIndex", kPluginLibraryArgType_LongInteger},
      {"FamilyIndex", kPluginLibraryArgType_LongInteger},
      {"FamilyTypeIndex", kPluginLibraryArgType_LongInteger},
      {"Name", kPluginLibraryArgType_TextOut},
      {"Abbrevation", kPluginLibraryArgType_TextOut},
      {"Class", kPluginLibraryArgType_TextOut},
      {"RETURN", kPluginLibraryArgType_Boolean}}},
    {},
};

VWExtensionVSFunctions_Zeruzid::VWExtensionVSFunctions_Zeruzid(CallBackBlock* callbackBlock)
    : VWExtensionVSFunctions(callbackBlock, kZeruzidRoutines) {}

const VWIID& VWExtensionVSFunctions_Zeruzid::_GetIID() {
    return IID_VWExtensionVSFunctions_Zeruzid;
}

// The sink receives ownership of the routine object. One object is enough, because its
// DispatchRoutine tells the routines apart by index.
void VWExtensionVSFunctions_Zeruzid::InitRoutines(VWVSFunctions_EventSink& sink) {
    sink.AddRoutine(std::make_unique<VWPluginLibraryRoutine_Zeruzid>());
}

} // namespace Zeruzid
