#include "standin/document/HostObject.h"

namespace Standin {

int16_t FieldNameIndex::Find(const std::vector<FieldDefinition>& fields, const TXString& name) const {
    const Index& index = fIndex && fIndex->fields == fields.size() ? *fIndex : Make(fields);
    // The field still has the name it was indexed by when it is spelt as then.
    const auto found = index.byName.find(name);
    if (found != index.byName.end() && size_t(found->second) < fields.size() &&
        fields[size_t(found->second)].name == found->first)
        return found->second;
    // A field renamed since the index was made: found by reading the names, and the index made anew.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.EqualNoCase(name)) {
            Make(fields);
            return static_cast<int16_t>(i);
        }
    return -1;
}

void FieldNameIndex::Appended(const std::vector<FieldDefinition>& fields) {
    if (!fIndex || fIndex->fields + 1 != fields.size())
        return;
    fIndex->byName.try_emplace(fields.back().name, static_cast<int16_t>(fields.size() - 1));
    fIndex->fields = fields.size();
}

const FieldNameIndex::Index& FieldNameIndex::Make(const std::vector<FieldDefinition>& fields) const {
    fIndex = std::make_unique<Index>();
    for (size_t i = 0; i < fields.size(); ++i)
        fIndex->byName.try_emplace(fields[i].name, static_cast<int16_t>(i));
    fIndex->fields = fields.size();
    return *fIndex;
}

} // namespace Standin
