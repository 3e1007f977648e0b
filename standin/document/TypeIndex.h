#pragma once
// The plug-in objects of the layers (their top level) filed by universal name, and, for the parameters
// asked about, by the value each holds, so that a question for the objects of a few types, or for those of
// a type whose parameter holds a value, looks at those objects, not at every object of the drawing. The
// document marks an object whenever it, or something it holds, changes, as it does for the plan index
// (PlanIndex.h), and whenever a value of its records is set; marked objects are filed anew at the next
// question, so the answers follow the drawing as it stands, whoever changed it (a command, an undo, a load).

#include "host/TXString.h"
#include "standin/document/HeldNumbers.h"
#include "standin/document/HostObject.h"
#include "standin/document/MarkedObjects.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Standin {

class TypeIndex {
public:
    // What the index asks of the document while it files: whether a marked object is a plug-in object of a
    // layer's top level in the document (others, and objects no longer in the document, leave the index),
    // and the value an object's parameter of that name holds (none without one).
    struct Filing {
        std::function<bool(const HostObject*)> isFiled;
        std::function<std::vector<HostObject*>()> everyObject; // every object of every layer
        std::function<std::optional<TXString>(const HostObject*, const TXString&)> value;
    };

    void Mark(const HostObject* object) { fMarked.Mark(object); }
    void MarkAll() { fMarked.MarkAll(); }
    // A value of the object's records was set: it is filed anew when values are filed at all.
    void MarkValue(const HostObject* object) {
        if (!fValues.empty())
            Mark(object);
    }
    // Values may have changed anywhere: every value is read again when next asked for.
    void MarkAllValues() { fValues.clear(); }
    // The fields or defaults of the type's format changed: the values of its objects are read again when
    // next asked for.
    void MarkValuesOf(const TXString& universalName) {
        std::erase_if(fValues,
                      [&universalName](const auto& values) { return values.first.first == universalName; });
    }
    // Files the marked objects as they are now (every object after MarkAll).
    void Update(const Filing& filing);
    // The filed objects of the type, in no set order.
    std::vector<HostObject*> Of(const TXString& universalName) const;
    // The filed objects of the type whose parameter holds one of the values, in no set order. Numbers are
    // compared as numbers ("5", "5.0" and "5e0" are one value), other texts as they are written. The
    // values of that parameter are read for every object of the type at the first question, and for the
    // objects marked since at each later one.
    std::vector<HostObject*> Holding(const TXString& universalName, const TXString& parameter,
                                     const std::vector<TXString>& values, const Filing& filing);
    // The smallest whole number from 1 that no filed object of the type but `except` holds in the
    // parameter (a value that is no whole number within 1 and the largest 32-bit number holds none), read
    // from the values filed as Holding files them, without looking at the objects; none when every such
    // number is held.
    std::optional<int32_t> FreeNumber(const TXString& universalName, const TXString& parameter,
                                      const HostObject* except, const Filing& filing);

private:
    // The objects of one type by the value of one parameter, each under the key of the value it was filed
    // with, the one it leaves whatever it holds by then, and the whole numbers among those values.
    struct Values {
        std::unordered_map<HostObject*, TXString> keyOf;
        std::unordered_map<TXString, std::unordered_set<HostObject*>> byKey;
        HeldNumbers numbers;
    };
    using ValuesKey = std::pair<TXString, TXString>; // universal name, parameter

    static TXString KeyOf(const TXString& value);
    // The whole number from 1 to the largest 32-bit number that a key stands for; none for another key.
    static std::optional<int32_t> WholeNumberOf(const TXString& key);
    // The values of the parameter in the type's objects, filed at the first question.
    Values& ValuesOf(const TXString& universalName, const TXString& parameter, const Filing& filing);
    void Unfile(HostObject* object);
    static void FileValue(Values& values, HostObject* object, const TXString& parameter,
                          const Filing& filing);

    // The name each filed object was filed under, the one it leaves whatever its name is by then.
    std::unordered_map<HostObject*, TXString> fFiled;
    std::unordered_map<TXString, std::unordered_set<HostObject*>> fByName;
    std::map<ValuesKey, Values> fValues;
    MarkedObjects fMarked;
};

} // namespace Standin
