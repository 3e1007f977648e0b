#pragma once
// The classes of a document: an index per class in the order added, a name found without regard to
// letter case, the marker a class puts at line ends and the attributes it gives the objects that follow it
// (SClassAttributes, with its defaults for a new class). Index 0 is the class "None", which always exists.

#include "host/SDKLayersClasses.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Standin {

struct ClassEntry {
    TXString name;
    SMarkerStyle marker;
    SClassAttributes attributes;
    friend bool operator==(const ClassEntry&, const ClassEntry&) = default;
};

class ClassList {
public:
    static constexpr InternalIndex kNone = 0;

    ClassList();

    std::optional<InternalIndex> Find(const TXString& name) const;
    // The index of the class of that name, added at the end when missing; none for an empty name.
    std::optional<InternalIndex> Add(const TXString& name);
    const ClassEntry* Get(InternalIndex index) const;
    bool SetMarker(InternalIndex index, const SMarkerStyle& marker);
    bool SetPenFore(InternalIndex index, const TRGBColor& color);
    bool SetAttributes(InternalIndex index, const SClassAttributes& attributes);
    const std::vector<ClassEntry>& Entries() const { return fEntries; }

private:
    std::vector<ClassEntry> fEntries;
    std::unordered_map<TXString, InternalIndex> fByFoldedName;
};

} // namespace Standin
