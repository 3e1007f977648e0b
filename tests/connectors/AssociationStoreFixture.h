#pragma once
// The module in a fresh stand-in host, with a plug-in type that carries the system-membership parameters of
// a connector and helpers that read a store's tagged data as the host keeps it.

#include "host/SDKTaggedData.h"
#include "support/HostFixture.h"
#include "support/TaggedEntries.h"

#include <optional>
#include <string>
#include <vector>

class AssociationStoreFixture : public HostFixture {
protected:
    static constexpr const char* kConnectorType = "QV_TestMember";

    Standin::Document& Doc() { return app.Doc(); }
    ISDK& SDK() { return app.SDK(); }

    HostObject* Locus() { return Doc().CreateObject(ObjectKinds::Locus); }
    int32_t Number(HostObject* object) { return Doc().ReferenceNumber(object); }

    // A plug-in object with "__SystemIndex" -1, "System" empty and "__Family" "3".
    HostObject* Connector() {
        if (!Doc().FindParametricType(kConnectorType))
            Doc().DefineParametricType({kConnectorType,
                                        "Test member",
                                        {{"__SystemIndex", 4, "-1", {}, {}, {}},
                                         {"System", 4, "", {}, {}, {}},
                                         {"__Family", 4, "3", {}, {}, {}}}});
        return Doc().CreateParametric(kConnectorType);
    }
    std::string Parameter(HostObject* object, const char* name) {
        HostObject* record = Standin::Document::ParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, name))
            ->GetStdString();
    }

    // The values of an internal-index entry as stored (an unwritten one reads 0); none without the entry.
    std::optional<std::vector<int32_t>> Entry(HostObject* object, int32_t tag, int32_t id) {
        int32_t count = 0;
        if (!SDK().GetTaggedEntryCount(object, OSType(tag), id, kTaggedValueType_InternalIndex, count))
            return std::nullopt;
        std::vector<int32_t> values;
        for (int32_t index = 0; index < count; ++index) {
            TVariableBlock value;
            int32_t number = -1;
            if (SDK().GetTaggedEntryValue(object, OSType(tag), id, kTaggedValueType_InternalIndex, index,
                                          value))
                value.GetInt32(number);
            values.push_back(number);
        }
        return values;
    }
    // An entry as a damaged drawing may hold it: the count, then the given values (nullopt leaves a slot
    // unwritten, a text makes it unreadable).
    static void Store(HostObject* object, int32_t tag, int32_t id, int32_t count,
                      const std::vector<std::optional<TVariableBlock>>& values) {
        Standin::TaggedEntry& entry = object->taggedEntries[{OSType(tag), id}];
        entry = {kTaggedValueType_InternalIndex, count, {}};
        for (const std::optional<TVariableBlock>& value : values)
            entry.values.push_back(value.value_or(TVariableBlock()));
    }
};
