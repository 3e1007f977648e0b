#pragma once
// The drawing's named IFC data mappings, as the host's IFC service keeps them (IFCSupport): per object type
// (by universal name) the entity it becomes, or the formula choosing it, and the entities it can become, each
// with its fields (attributes and properties, each with a formula per property set, or per attribute text)
// and its property sets. Mappings are saved with the drawing; the unnamed mapping that selecting the empty
// name starts is not, until Finish names it. The service keeps the mappings in the open undo event before it
// changes them (Document::KeepIFCMappingsBeforeChange), so that undoing the event gives them back.
//
// Every call acts on the current mapping and answers false, changing nothing, without one, for an object type
// or entity the mapping does not hold, and for an index outside its list.

#include "standin/document/IFCData.h"

#include <optional>

namespace Standin {

struct IFCFieldMapping {
    TXString name;
    int16_t type = -1;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    TXString text;
    IFCValues formulas; // per property set name (or an attribute's text), its formula
    friend bool operator==(const IFCFieldMapping&, const IFCFieldMapping&) = default;
};

struct IFCPsetMapping {
    TXString name;
    bool flag = false;
    TXString text;
    friend bool operator==(const IFCPsetMapping&, const IFCPsetMapping&) = default;
};

struct IFCEntityMapping {
    TXString name;
    bool flag = false;
    int32_t value = 0;
    std::vector<IFCFieldMapping> fields;
    std::vector<IFCPsetMapping> psets;
    friend bool operator==(const IFCEntityMapping&, const IFCEntityMapping&) = default;
};

struct IFCTypeMapping {
    TXString universalName;
    bool entityFlag = false;
    TXString entity; // an entity name or a formula choosing one; may be empty
    std::vector<IFCEntityMapping> entities;
    friend bool operator==(const IFCTypeMapping&, const IFCTypeMapping&) = default;
};

struct IFCDataMapping {
    TXString name; // empty while it is being started
    int16_t schema = 1;
    TXString text; // what Finish was given
    bool flag = false;
    std::vector<IFCTypeMapping> types;
    friend bool operator==(const IFCDataMapping&, const IFCDataMapping&) = default;
};

class IFCMappings {
public:
    const std::vector<IFCDataMapping>& Stored() const { return fStored; }
    // The current mapping: the one last selected or finished, or the one being started; null when none.
    const IFCDataMapping* Current() const;
    const IFCDataMapping* Find(const TXString& name) const;

    // False for an empty name no mapping has.
    bool Select(const TXString& name);
    bool SetSchema(int16_t schema);
    // False for an empty name, or without a current mapping.
    bool Finish(const TXString& name, const TXString& text, bool flag);

    // The type enters the current mapping when it is not there yet.
    bool SetObjectEntity(const TXString& type, bool flag, const TXString& entity);
    bool AddEntity(const TXString& type, const TXString& entity, bool flag, int32_t value);
    bool RemoveEntity(const TXString& type, const TXString& entity);
    bool AddField(const TXString& type, const TXString& entity, const IFCFieldMapping& field);
    bool SetFieldMapping(const TXString& type, const TXString& entity, const TXString& field,
                         const TXString& formula, const TXString& key);
    bool AddPset(const TXString& type, const TXString& entity, const IFCPsetMapping& pset);

    const IFCTypeMapping* FindType(const TXString& type) const;
    const IFCEntityMapping* FindEntity(const TXString& type, const TXString& entity) const;
    std::optional<TXString> FieldMapping(const TXString& type, const TXString& entity, const TXString& field,
                                         const TXString& key) const;
    std::vector<TXString> PsetFieldNames(const TXString& pset) const;

    // The saved mappings and the name of the current one, as a drawing is read (IFCMappingJson.h).
    void Restore(std::vector<IFCDataMapping> stored, TXString current);
    const TXString& CurrentName() const { return fCurrentName; }

    friend bool operator==(const IFCMappings&, const IFCMappings&) = default;

private:
    IFCDataMapping* MutableCurrent();
    IFCEntityMapping* MutableEntity(const TXString& type, const TXString& entity);

    std::vector<IFCDataMapping> fStored;
    TXString fCurrentName;                  // of a stored mapping; empty when none is current
    std::optional<IFCDataMapping> fStarted; // the unnamed mapping being started, current while there
};

} // namespace Standin
