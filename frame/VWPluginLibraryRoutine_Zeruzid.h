#pragma once
// The routine object of the library "QV_VSRoutines": looks the host's index up in the routine table and
// runs the routine of that name with the call's arguments, read by position.

#include "host/VWExtensionVSFunctions.h"

namespace Zeruzid {

class VWPluginLibraryRoutine_Zeruzid : public VWFC::PluginSupport::VWPluginLibraryRoutine {
public:
    int32_t InitPluginLibrary() override { return 0; }
    bool DispatchRoutine(int32_t index, VWFC::PluginSupport::VWPluginLibraryArgTable& arguments) override;

private:
    using Args = VWFC::PluginSupport::VWPluginLibraryArgTable;
    using Routine = void (VWPluginLibraryRoutine_Zeruzid::*)(Args&);
    struct NamedRoutine {
        const char* name;
        Routine routine;
    };
    static const NamedRoutine kRoutines[];

    void DefaultReports(Args&);
    void DataMapping(Args&);
    void UnhideRecords(Args&);
    void SelectSymbolDialog(Args& args);
    void GenerateWorkspace(Args& args);
    void SelectSimilar(Args& args);
    void ConvertToSymbolObject(Args& args);
    void ConvertToArray(Args& args);
    void MoveObjects(Args& args);
    void GetInternalIndex(Args& args);
    void NumPanels(Args& args);
    void GetPanel(Args& args);
    void NumCircuits(Args& args);
    void GetCircuit(Args& args);
    void NumFamilies(Args& args);
    void GetFamilyName(Args& args);
    void NumFamilyTypes(Args& args);
    void GetFamilyTypeInfo(Args& args);

    MCObjectHandle ChooseLayer(MCObjectHandle passed) const;

    // The layer "QV_MoveToLayer" moved objects to last, preselected when it asks again; null until then.
    MCObjectHandle fLastTargetLayer = nullptr;
};

} // namespace Zeruzid
