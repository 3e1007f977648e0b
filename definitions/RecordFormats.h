#pragma once
// The small record formats that the plug-in keeps in every drawing. Each getter finds the format by its
// name or creates it with its fields and defaults, and hands back its handle; a format that exists is handed
// back as it is, without adding missing fields (except "MEPLabel_Fields", which VerifyRF_MEPLabel_Fields
// completes).

#include "host/HostTypes.h"

namespace VWFC::Definitions {

class RecordFormats {
public:
    // "Zeruzid": the document format version in "Version". Hidden. A name borne by another kind of object
    // gives that object.
    static MCObjectHandle GetCreateRF_Zeruzid();
    // "QV_R_PathManager": the switch "IsActive" and the project folder "GlobalPath". Hidden.
    static MCObjectHandle GetCreateRF_PathManager();
    // "MEPLabel_Fields": 15 text fields whose defaults are their own names.
    static void VerifyRF_MEPLabel_Fields();
    static MCObjectHandle GetCreateRF_MEPLabel_Fields();
    // Made from field maps, so their fields run in ascending name order; null when the name is borne by
    // an object that is not a record format.
    static MCObjectHandle GetCreateRF_SymbolObjectLabel();   // visible
    static MCObjectHandle GetCreateRF_OrganisationObjects(); // hidden
    static MCObjectHandle GetCreateRF_SymbolObjectFields();  // visible
    // "DuctGroupElements": 25 empty text fields "1" to "25". Hidden.
    static MCObjectHandle GetCreateRF_DuctGroupElements();
    // A hidden format of that name without fields, recorded as created in the open undo event; a format
    // that only carries tagged data. A name borne by another kind of object gives that object.
    static MCObjectHandle GetCreateHidden(const TXString& name);
};

} // namespace VWFC::Definitions
