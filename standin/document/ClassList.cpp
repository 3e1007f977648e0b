/*
 * Keeps the classes in a vector, where the position is the class index, and beside it a map from
 * the lower-cased name to that index. Add writes to both, and nothing here removes or renames an
 * entry, so an index once given stays valid. The setters use Get as their range check and change
 * nothing when it finds no class.
 */
#include "standin/document/ClassList.h"

namespace Standin {

namespace {

// The key under which a name is found: CompareNoCase folds letters to lower case.
TXString Folded(TXString name) {
    return name.MakeLower();
}

} // namespace

ClassList::ClassList() {
    // The first entry of an empty list gets index 0, which is what kNone stands for.
    Add("None");
}

std::optional<InternalIndex> ClassList::Find(const TXString& name) const {
    const auto found = fByFoldedName.find(Folded(name));
    if (found == fByFoldedName.end())
        return std::nullopt;
    return found->second;
}

std::optional<InternalIndex> ClassList::Add(const TXString& name) {
    if (name.IsEmpty())
        return std::nullopt;
    // A name that differs only in letter case gives the existing index, and the spelling first
    // added stays.
    if (const auto existing = Find(name))
        return existing;
    const auto index = static_cast<InternalIndex>(fEntries.size());
    fEntries.push_back(ClassEntry{name, {}, {}});
    fByFoldedName.emplace(Folded(name), index);
    return index;
}

const ClassEntry* ClassList::Get(InternalIndex index) const {
    if (index < 0 || static_cast<size_t>(index) >= fEntries.size())
        return nullptr;
    return &fEntries[static_cast<size_t>(index)];
}

bool ClassList::SetMarker(InternalIndex index, const SMarkerStyle& marker) {
    if (!Get(index))
        return false;
    fEntries[static_cast<size_t>(index)].marker = marker;
    return true;
}

bool ClassList::SetPenFore(InternalIndex index, const TRGBColor& color) {
    if (!Get(index))
        return false;
    fEntries[static_cast<size_t>(index)].attributes.penColorFore = color;
    return true;
}

bool ClassList::SetAttributes(InternalIndex index, const SClassAttributes& attributes) {
    if (!Get(index))
        return false;
    fEntries[static_cast<size_t>(index)].attributes = attributes;
    return true;
}

} // namespace Standin
