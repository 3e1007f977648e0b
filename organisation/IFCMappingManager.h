#pragma once
// The plug-in's side of the host's IFC data mappings: AddMapping installs a list of object mappings under a
// named mapping of a schema; LoadCustomMapping applies the host's current mapping of an object type to one
// object, with GetOutValue evaluating each mapped formula against it. The class holds no state: each call
// obtains the host's IFC support for itself and releases it at its end.

#include "host/HostTypes.h"
#include "host/SupportServices.h"

#include <vector>

namespace VWFC::Tools {
class CGenericParamProvider;
}

namespace VWFC::PluginSupport {

class cIFCManager {
public:
    // An attribute of an entity or a property of a property set: its value is a formula over the object's
    // parameters in bracket form ("[Object.Name]") or a constant text.
    struct sFieldMapping {
        TXString name;
        TXString formula;
        int32_t type = -1;
        TXString text;
        bool flag1 = true;
        bool flag2 = true;
        bool flag3 = false;
    };
    struct sPsetMapping {
        TXString name;
        std::vector<sFieldMapping> fields;
        TXString text;
    };
    // An IFC entity that objects of a type can become, with its attributes and property sets.
    struct sEntityMapping {
        TXString name;
        bool flag = true;
        int32_t value = 0;
        std::vector<sFieldMapping> fields;
        std::vector<sPsetMapping> psets;
    };
    // An object type by universal name: its entity (or a formula choosing one) and the entities it may
    // become.
    struct sObjectMapping {
        TXString universalName;
        bool entityFlag = true;
        TXString entity;
        std::vector<sEntityMapping> entities;
    };

    // Selects the mapping (an empty name starts a new one when the name is unknown), sets the schema, clears
    // the entities of the listed object types unless an existing mapping is kept (replace false), then sets
    // each type's entity and adds its entities, fields, property sets and field mappings in order. A type
    // whose entity the host refuses is skipped; a refused field mapping is reported and the walk goes on.
    // Ends with the default-mapping alert and finishes the mapping. Nothing without the host's IFC support.
    static void AddMapping(const VazavaZerev::IFCLib::EIFCSupportSchema& schema, TXString mappingName,
                           std::vector<sObjectMapping> mappings, bool replace);

    // Gives the object the entities of the current mapping of its type, with their attributes and property
    // sets (each attached once) set to the mapped formulas' values. A failed host call skips its item.
    static void LoadCustomMapping(MCObjectHandle object, const TXString& objectTypeName);
    // The value of a formula for the object: "[Record.R.F]" reads field F of the object's record R (a
    // critical alert names them first), "[Object.P]" the object's parameter P, also when a record field holds
    // such a formula; any other text, an incomplete bracket form included, is a constant returned as it is.
    // The provider is not used: the readers are made over the object.
    static TXString GetOutValue(MCObjectHandle object, VWFC::Tools::CGenericParamProvider* provider,
                                const TXString& formula);
};

} // namespace VWFC::PluginSupport
