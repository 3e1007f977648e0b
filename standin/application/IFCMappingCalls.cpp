// The data-mapping calls of the host's IFC service (IFCSupport.h) over the open document's IFCMappings.

#include "standin/application/Application.h"
#include "standin/application/IFCSupport.h"

#include <algorithm>

namespace Standin {

namespace {

// The one failure code of these calls: a refused call, a missing mapping and an index outside its
// list look the same to the caller.
constexpr VCOMError kIFCMappingFailed = kVCOMError_Failed;

std::string MappingText(const TXString& text) {
    return text.GetStdString();
}

// Flags are recorded as these words, so a refusal by name can also match a flag argument.
std::string MappingFlag(bool flag) {
    return flag ? "true" : "false";
}

VCOMError MappingAnswer(bool done) {
    return done ? kVCOMError_NoError : kIFCMappingFailed;
}

// The item of a list at an index given by the caller, or null outside the list.
template <class Item, class Index> const Item* MappingItem(const std::vector<Item>& items, Index index) {
    // Valid indexes run from 0 to size - 1: with three items, 2 gives the last one and 3 gives
    // null. The pointer refers to the list's own element, so it must not be kept across a change
    // of the list.
    return index < 0 || static_cast<size_t>(index) >= items.size() ? nullptr
                                                                   : &items[static_cast<size_t>(index)];
}

// Answers the size of the list in the count; fails without a list.
template <class Count, class Item>
VCOMError MappingCount(const std::vector<Item>* list, Count& count, std::vector<std::string>& answers) {
    // A null list means that the caller found nothing to count in; the count is then left as it
    // was. An empty list is different: it succeeds with 0.
    if (!list)
        return kIFCMappingFailed;
    count = static_cast<Count>(list->size());
    // Made from the converted count, so the record shows the number that the caller received.
    answers.push_back(std::to_string(count));
    return kVCOMError_NoError;
}

} // namespace

// Access for the reading calls. It skips the keeping step of MappingsToChange, so nothing may be
// changed on this path.
const IFCMappings& IFCSupport::Mappings() const {
    return fApp.Doc().IFCDataMappings();
}

IFCMappings& IFCSupport::MappingsToChange() {
    // Must come before the reference is handed out, because callers change the mappings through it
    // at once. It runs even if the change itself then fails.
    fApp.Doc().KeepIFCMappingsBeforeChange();
    return fApp.Doc().IFCDataMappings();
}

// Makes later calls of one operation fail. The operation is named without its "DataMapping_"
// prefix, as MappingCall receives it; an empty name refuses all calls of that operation. A match
// does not use the refusal up, so it goes on applying.
void IFCSupport::RefuseMappingCall(std::string call, TXString name) {
    fRefusals.emplace_back(std::move(call), std::move(name));
}

// The common path of the calls here: checks the refusals, runs the body, logs the call and returns
// its result. The body runs before this returns, which is why the callers' lambdas can capture
// their parameters by reference. A refused call never reaches its body, so it changes no mapping
// and sets no out argument, but it is still logged.
VCOMError IFCSupport::MappingCall(const char* call, std::vector<std::string> arguments,
                                  const std::function<VCOMError(std::vector<std::string>& answers)>& body) {
    // The name is compared as a whole text with each argument, whatever its position. A refusal of
    // "GetEntity" for "Wall" stops the arguments {"0", "Wall"} but not {"0", "Door"}. This has to
    // happen before the arguments are moved into the record.
    const bool refused = std::any_of(fRefusals.begin(), fRefusals.end(), [&](const auto& refusal) {
        return refusal.first == call &&
               (refusal.second.IsEmpty() || std::find(arguments.begin(), arguments.end(),
                                                      refusal.second.GetStdString()) != arguments.end());
    });
    // Starts out as failed, which is the result a refused call keeps.
    IFCMappingCallRecord record{call, std::move(arguments), {}, kIFCMappingFailed};
    if (!refused)
        record.result = body(record.answers);
    // A body may have added answers before it failed; they are dropped so that the log shows
    // answers for successful calls only.
    if (record.result != kVCOMError_NoError)
        record.answers.clear();
    // Copied out first, since the record is moved into the log before the return.
    const VCOMError result = record.result;
    fApp.Requests().ifcMappingCalls.push_back(std::move(record));
    return result;
}

VCOMError IFCSupport::DataMapping_Select(const TXString& mappingName) {
    return MappingCall("Select", {MappingText(mappingName)},
                       [&](auto&) { return MappingAnswer(MappingsToChange().Select(mappingName)); });
}

VCOMError IFCSupport::DataMapping_SetSchema(VazavaZerev::IFCLib::EIFCSupportSchema schema) {
    return MappingCall("SetSchema", {std::to_string(schema)}, [&](auto&) {
        // Any other schema fails here, before MappingsToChange is called, so a rejected schema
        // does not trigger the keeping step.
        return MappingAnswer(schema == VazavaZerev::IFCLib::eIFCSupportSchema_IFC2X3 &&
                             MappingsToChange().SetSchema(schema));
    });
}

VCOMError IFCSupport::DataMapping_GetObjectTypeCount(int64_t& count) {
    return MappingCall("GetObjectTypeCount", {}, [&](auto& answers) {
        const IFCDataMapping* current = Mappings().Current();
        // Without a current mapping the call fails; a current mapping with no types answers 0.
        return MappingCount(current ? &current->types : nullptr, count, answers);
    });
}

VCOMError IFCSupport::DataMapping_GetObjectType(int64_t index, TXString& name, TXString& secondText) {
    return MappingCall("GetObjectType", {std::to_string(index)}, [&](auto& answers) {
        const IFCDataMapping* current = Mappings().Current();
        const IFCTypeMapping* type = current ? MappingItem(current->types, index) : nullptr;
        // The out arguments are set only after the type is found, so a failed call leaves the
        // caller's texts unchanged.
        if (!type)
            return kIFCMappingFailed;
        name = type->universalName;
        secondText = type->entity;
        answers = {MappingText(name), MappingText(secondText)};
        return kVCOMError_NoError;
    });
}

VCOMError IFCSupport::DataMapping_GetEntityCount(const TXString& objectName, int16_t& count) {
    return MappingCall("GetEntityCount", {MappingText(objectName)}, [&](auto& answers) {
        // An object type unknown to the application is a failure, whereas a known type that has no
        // mapping yet succeeds with 0 below.
        if (!Mappings().Current() || !fApp.KnowsObjectType(objectName))
            return kIFCMappingFailed;
        const IFCTypeMapping* type = Mappings().FindType(objectName);
        count = type ? static_cast<int16_t>(type->entities.size()) : int16_t(0);
        answers.push_back(std::to_string(count));
        return kVCOMError_NoError;
    });
}

VCOMError IFCSupport::DataMapping_GetEntity(int16_t index, const TXString& objectName, TXString& entity) {
    return MappingCall("GetEntity", {std::to_string(index), MappingText(objectName)}, [&](auto& answers) {
        // Stricter than GetEntityCount: a known type without a mapping fails here at any index, in
        // line with its count of 0.
        const IFCTypeMapping* type = Mappings().FindType(objectName);
        const IFCEntityMapping* held = type ? MappingItem(type->entities, index) : nullptr;
        if (!held)
            return kIFCMappingFailed;
        entity = held->name;
        answers.push_back(MappingText(entity));
        return kVCOMError_NoError;
    });
}

VCOMError IFCSupport::DataMapping_RemoveEntity(const TXString& objectName, const TXString& entity) {
    return MappingCall("RemoveEntity", {MappingText(objectName), MappingText(entity)}, [&](auto&) {
        // Does not ask whether the application knows the object type; the answer of the mappings
        // alone decides.
        return MappingAnswer(MappingsToChange().RemoveEntity(objectName, entity));
    });
}

VCOMError IFCSupport::DataMapping_SetObjectEntity(const TXString& objectName, bool entityFlag,
                                                  const TXString& entity) {
    return MappingCall("SetObjectEntity",
                       {MappingText(objectName), MappingFlag(entityFlag), MappingText(entity)}, [&](auto&) {
                           // The order matters: an unknown object type ends the test before
                           // MappingsToChange, so the mappings are neither kept nor touched.
                           return MappingAnswer(
                               fApp.KnowsObjectType(objectName) &&
                               MappingsToChange().SetObjectEntity(objectName, entityFlag, entity));
                       });
}

VCOMError IFCSupport::DataMapping_AddEntity(const TXString& objectName, const TXString& entity, bool flag,
                                            int32_t value) {
    return MappingCall(
        "AddEntity", {MappingText(objectName), MappingText(entity), MappingFlag(flag), std::to_string(value)},
        [&](auto&) {
            // The same order as in SetObjectEntity: the type is checked first, and only a known
            // one reaches the mappings.
            return MappingAnswer(fApp.KnowsObjectType(objectName) &&
                                 MappingsToChange().AddEntity(objectName, entity, flag, value));
        });
}

VCOMError IFCSupport::DataMapping_GetFieldCount(const TXString& objectName, const TXString& entity,
                                                int16_t& count, const TXString& text) {
    return MappingCall("GetFieldCount", {MappingText(objectName), MappingText(entity), MappingText(text)},
                       [&](auto& answers) {
                           // The text argument plays no part in the lookup; it is only recorded,
                           // where a refusal can match it.
                           const IFCEntityMapping* held = Mappings().FindEntity(objectName, entity);
                           return MappingCount(held ? &held->fields : nullptr, count, answers);
                       });
}

VCOMError IFCSupport::DataMapping_GetField(const TXString& objectName, const TXString& entity, int16_t index,
                                           TXString& field, const TXString& text) {
    return MappingCall(
        "GetField", {MappingText(objectName), MappingText(entity), std::to_string(index), MappingText(text)},
        [&](auto& answers) {
            // Fails both for an entity that is not held and for an index outside its fields,
            // leaving the field argument unchanged. As in GetFieldCount, the text is only
            // recorded.
            const IFCEntityMapping* held = Mappings().FindEntity(objectName, entity);
            const IFCFieldMapping* mapped = held ? MappingItem(held->fields, index) : nullptr;
            if (!mapped)
                return kIFCMappingFailed;
            field = mapped->name;
            answers.push_back(MappingText(field));
            return kVCOMError_NoError;
        });
}

VCOMError IFCSupport::DataMapping_AddField(const TXString& objectName, const TXString& entity,
                                           const TXString& field, int16_t type, bool flag1, bool flag2,
                                           bool flag3, const TXString& text) {
    return MappingCall("AddField",
                       {MappingText(objectName), MappingText(entity), MappingText(field),
                        std::to_string(type), MappingFlag(flag1), MappingFlag(flag2), MappingFlag(flag3),
                        MappingText(text)},
                       [&](auto&) {
                           // The last member starts empty because this call brings no value for
                           // it.
                           const IFCFieldMapping added{field, type, flag1, flag2, flag3, text, {}};
                           return MappingAnswer(MappingsToChange().AddField(objectName, entity, added));
                       });
}

VCOMError IFCSupport::DataMapping_SetFieldMapping(const TXString& objectName, const TXString& entity,
                                                  const TXString& field, const TXString& formula,
                                                  const TXString& psetName) {
    return MappingCall("SetFieldMapping",
                       {MappingText(objectName), MappingText(entity), MappingText(field),
                        MappingText(formula), MappingText(psetName)},
                       [&](auto&) {
                           // The property set's name is passed along with the field, as it is in
                           // GetFieldMapping, so both calls address a mapping by the same four
                           // names.
                           return MappingAnswer(MappingsToChange().SetFieldMapping(objectName, entity, field,
                                                                                   formula, psetName));
                       });
}

VCOMError IFCSupport::DataMapping_AddPset(const TXString& objectName, const TXString& entity,
                                          const TXString& pset, bool flag, const TXString& text) {
    return MappingCall("AddPset",
                       {MappingText(objectName), MappingText(entity), MappingText(pset), MappingFlag(flag),
                        MappingText(text)},
                       [&](auto&) {
                           // The flag and the text are stored with the name; GetPset later hands
                           // back the name and the text but not the flag.
                           return MappingAnswer(MappingsToChange().AddPset(objectName, entity,
                                                                           IFCPsetMapping{pset, flag, text}));
                       });
}

VCOMError IFCSupport::DataMapping_Finish(const TXString& mappingName, const TXString& text, bool flag) {
    return MappingCall(
        "Finish", {MappingText(mappingName), MappingText(text), MappingFlag(flag)},
        [&](auto&) { return MappingAnswer(MappingsToChange().Finish(mappingName, text, flag)); });
}

VCOMError IFCSupport::DataMapping_CheckEntity(const TXString& objectName, const TXString& entity,
                                              const TXString& text) {
    // A pure lookup: success means that the current mappings hold the entity for this object type.
    // It goes through Mappings, so checking does not trigger the keeping step, and the text has no
    // influence on the result.
    return MappingCall(
        "CheckEntity", {MappingText(objectName), MappingText(entity), MappingText(text)},
        [&](auto&) { return MappingAnswer(Mappings().FindEntity(objectName, entity) != nullptr); });
}

VCOMError IFCSupport::DataMapping_GetFieldMapping(const TXString& objectName, const TXString& entity,
                                                  const TXString& field, TXString& formula,
                                                  const TXString& psetName) {
    return MappingCall(
        "GetFieldMapping",
        {MappingText(objectName), MappingText(entity), MappingText(field), MappingText(psetName)},
        [&](auto& answers) {
            const auto mapped = Mappings().FieldMapping(objectName, entity, field, psetName);
            // When nothing is found for these names the call fails and the caller's formula keeps
            // its old value.
            if (!mapped)
                return kIFCMappingFailed;
            formula = *mapped;
            answers.push_back(MappingText(formula));
            return kVCOMError_NoError;
        });
}

VCOMError IFCSupport::DataMapping_GetPsetCount(const TXString& objectName, const TXString& entity,
                                               int64_t& count) {
    return MappingCall("GetPsetCount", {MappingText(objectName), MappingText(entity)}, [&](auto& answers) {
        const IFCEntityMapping* held = Mappings().FindEntity(objectName, entity);
        // An entity that is not held fails; one that is held without property sets answers 0.
        return MappingCount(held ? &held->psets : nullptr, count, answers);
    });
}

VCOMError IFCSupport::DataMapping_GetPset(const TXString& objectName, const TXString& entity, int64_t index,
                                          TXString& name, TXString& text) {
    return MappingCall("GetPset", {MappingText(objectName), MappingText(entity), std::to_string(index)},
                       [&](auto& answers) {
                           const IFCEntityMapping* held = Mappings().FindEntity(objectName, entity);
                           const IFCPsetMapping* pset = held ? MappingItem(held->psets, index) : nullptr;
                           // Covers a missing entity as well as an index outside its property
                           // sets; with two sets, 0 and 1 succeed and 2 fails.
                           if (!pset)
                               return kIFCMappingFailed;
                           name = pset->name;
                           text = pset->text;
                           answers = {MappingText(name), MappingText(text)};
                           return kVCOMError_NoError;
                       });
}

VCOMError IFCSupport::DataMapping_GetPsetFieldNames(const TXString& pset, std::vector<TXString>& fields) {
    return MappingCall("GetPsetFieldNames", {MappingText(pset)}, [&](auto& answers) {
        // Checked separately because the list of names cannot tell a missing mapping from a
        // property set without fields. With a current mapping, even an empty list is a success.
        if (!Mappings().Current())
            return kIFCMappingFailed;
        // Replaces what the caller's list held rather than adding to it.
        fields = Mappings().PsetFieldNames(pset);
        for (const TXString& field : fields)
            answers.push_back(MappingText(field));
        return kVCOMError_NoError;
    });
}

VCOMError IFCSupport::GetObjectPsetCount(MCObjectHandle object, int16_t which, int16_t& count) {
    return MappingCall("GetObjectPsetCount", {Document::Label(object), std::to_string(which)},
                       [&](auto& answers) {
                           // Counts the property sets in the object's own data, not those of the
                           // data mappings, and fails for an object without such data. The value
                           // of which is only recorded and does not select among the sets. The
                           // object is logged by its document label.
                           const IFCObjectData* data = DataOf(object);
                           return MappingCount(data ? &data->propertySets : nullptr, count, answers);
                       });
}

} // namespace Standin
