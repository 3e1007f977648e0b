/*
 * Finds drawing objects by handing the host a static test function with the SearchObjects instance
 * as its environment. The static function casts the environment back and calls the member test,
 * which appends matches to fResults. Filters reach the tests through fields, so a search clears
 * first, then sets its filters, then traverses. Searches for named plug-in types over the whole
 * drawing fill fResults from the host's type index and skip the walk. PluginObjectsNear stands
 * apart: it uses none of these fields and queries the host by rectangle.
 */
#include "services/SearchObjects.h"

#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <algorithm>

namespace {

// The name that the tests compare: the symbol definition's name of an instance, the universal name of a
// plug-in object, empty for anything else.
TXString SearchName(MCObjectHandle object, ObjectKind kind) {
    if (kind == ObjectKinds::SymbolInstance) {
        MCObjectHandle definition = gSDK->GetSymbolDefinition(object);
        // An instance without a definition gets the empty name, so it fails a comparison with a
        // non-empty one.
        return definition ? gSDK->GetObjectName(definition) : TXString();
    }
    if (kind == ObjectKinds::Parametric)
        return gSDK->GetParametricName(object);
    return {};
}

// The text of a field of the named record (the object's own parametric record when no format is named)
// equals the value; false when the record is missing.
bool FieldHolds(MCObjectHandle object, const TXString& universalName, const TXString& formatName,
                const TXString& fieldName, const TXString& value) {
    const VWFC::Tools::CGenericParamProvider reader(object,
                                                    formatName.IsEmpty() ? universalName : formatName);
    // HasParams is asked first, so the field is read only from a record that was found.
    return reader.HasParams() && reader.GetParamString(fieldName) == value;
}

} // namespace

SearchObjects::Results SearchObjects::Search(int16_t traversal) {
    ClearResults();
    return Run(traversal, &_Search);
}

SearchObjects::Results SearchObjects::Search(int16_t traversal, int16_t kind) {
    ClearResults();
    fKind = kind;
    return Run(traversal, &_Search);
}

SearchObjects::Results SearchObjects::Search(int16_t traversal, int16_t kind, const TXString& name) {
    ClearResults();
    fKind = kind;
    fName = name;
    // The index is asked by type name, so an empty name, which here means no name filter, has to
    // go through the walk.
    if (kind == ObjectKinds::Parametric && !name.IsEmpty() && AskTypeIndex(traversal, {name}))
        return fResults;
    return Run(traversal, &_Search);
}

SearchObjects::Results SearchObjects::Search(int16_t traversal, const std::vector<int16_t>& kinds) {
    ClearResults();
    fKinds = kinds;
    return Run(traversal, &_Search2);
}

SearchObjects::Results SearchObjects::Search(int16_t traversal, const std::vector<int16_t>& kinds,
                                             const TXStringArray& names) {
    ClearResults();
    fKinds = kinds;
    fNames = names;
    // all_of is true for an empty list, yet an empty list of kinds accepts every kind. Without the
    // emptiness test such a search would go to the index and return plug-in objects alone.
    const bool pluginObjectsOnly = !kinds.empty() && std::ranges::all_of(kinds, [](int16_t kind) {
        return kind == ObjectKinds::Parametric;
    });
    if (pluginObjectsOnly && !names.IsEmpty() && AskTypeIndex(traversal, names))
        return fResults;
    return Run(traversal, &_Search2);
}

SearchObjects::Results SearchObjects::Search(int16_t traversal,
                                             const std::vector<sParametricSubObjectType>& subTypes) {
    ClearResults();
    fSubTypes = subTypes;
    return Run(traversal, &_Search3);
}

SearchObjects::Results SearchObjects::Search(int16_t traversal,
                                             const VWFC::Definitions::sVoidDefinition& definition) {
    ClearResults();
    fVoidDefinitions.push_back(definition);
    return Run(traversal, &_Search4);
}

SearchObjects::Results
SearchObjects::Search(int16_t traversal, const std::vector<VWFC::Definitions::sVoidDefinition>& definitions) {
    ClearResults();
    fVoidDefinitions = definitions;
    return Run(traversal, &_Search4);
}

int32_t SearchObjects::Search2(int16_t traversal, Callback callback, int16_t kind, const TXString& name) {
    ClearResults();
    fKind = kind;
    fName = name;
    fCallback = callback;
    return gSDK->ForEachObject(traversal, &_Search2, this);
}

// Has to run before a search stores its filters, since it sets fKind back to -1 and empties fName.
// The list filters are not touched here; they are replaced or extended by the searches that use
// them.
void SearchObjects::ClearResults() {
    fResults.clear();
    fKind = -1;
    fName.Clear();
}

// The results are returned by value, so the caller's list stays as it is when a later search
// clears fResults.
SearchObjects::Results SearchObjects::Run(int16_t traversal, ForEachObjectCallback test) {
    gSDK->ForEachObject(traversal, test, this);
    return fResults;
}

// The host keeps the plug-in objects of the layers' top level by type: the whole drawing's objects of some
// types are the same asked of it as found by a walk, in the same order, at the cost of those objects alone.
bool SearchObjects::AskTypeIndex(int16_t traversal, const TXStringArray& universalNames) {
    // The return value says whether the index was asked, not whether it found something. True with
    // an empty fResults is a complete answer, and the callers then do not walk.
    if (traversal != TraversalOptions::AllDrawing)
        return false;
    fResults = gSDK->FindPluginObjects(traversal, universalNames, {}, {});
    return true;
}

void SearchObjects::Add(MCObjectHandle object) {
    if (object)
        fResults.push_back(object);
}

// The host takes a plain function pointer, which cannot carry an instance; the environment pointer
// brings it back. The other three static tests work the same way.
void SearchObjects::_Search(MCObjectHandle object, void* environment) {
    if (environment)
        static_cast<SearchObjects*>(environment)->_SearchResult(object);
}

void SearchObjects::_Search2(MCObjectHandle object, void* environment) {
    if (environment)
        static_cast<SearchObjects*>(environment)->_SearchResult2(object);
}

void SearchObjects::_Search3(MCObjectHandle object, void* environment) {
    if (environment)
        static_cast<SearchObjects*>(environment)->_SearchResult3(object);
}

void SearchObjects::_Search4(MCObjectHandle object, void* environment) {
    if (environment)
        static_cast<SearchObjects*>(environment)->_SearchResult4(object);
}

void SearchObjects::_SearchResult(MCObjectHandle object) {
    // With -1 the object is added without asking its kind, and a name would not be compared
    // either.
    if (fKind == -1) {
        Add(object);
        return;
    }
    const ObjectKind kind = gSDK->GetObjectType(object);
    if (kind != fKind)
        return;
    // Only these two kinds have a name to compare. For another kind the name filter is ignored and
    // the matching kind is enough, unlike in _SearchResult2.
    if (kind == ObjectKinds::SymbolInstance || kind == ObjectKinds::Parametric) {
        if (fName.IsEmpty() || SearchName(object, kind) == fName)
            Add(object);
        return;
    }
    Add(object);
}

void SearchObjects::_SearchResult2(MCObjectHandle object) {
    const ObjectKind kind = gSDK->GetObjectType(object);
    if (!fKinds.empty() && std::find(fKinds.begin(), fKinds.end(), kind) == fKinds.end())
        return;
    // Kinds other than instances and plug-in objects have an empty search name here, so a list of
    // non-empty names rejects them.
    if (!fNames.IsEmpty() && fNames.Find(SearchName(object, kind)) == TXStringArray::npos)
        return;
    Add(object);
}

void SearchObjects::_SearchResult3(MCObjectHandle object) {
    if (gSDK->GetObjectType(object) != ObjectKinds::Parametric)
        return;
    const TXString universalName = gSDK->GetParametricName(object);
    for (const sParametricSubObjectType& subType : fSubTypes) {
        if (subType.parametricName != universalName)
            continue;
        // A filter lacking the parameter name or the value matches on the type alone, and the loop
        // goes on to the next filter. A match on a field value ends the loop instead. Two bare
        // filters followed by two matching valued ones therefore add the object three times: once
        // for each bare filter and once for the first valued one.
        if (subType.parameterName.IsEmpty() || subType.parameterValue.IsEmpty()) {
            Add(object);
            continue;
        }
        if (FieldHolds(object, universalName, subType.recordFormatName, subType.parameterName,
                       subType.parameterValue)) {
            Add(object);
            return;
        }
    }
}

void SearchObjects::_SearchResult4(MCObjectHandle object) {
    const ObjectKind kind = gSDK->GetObjectType(object);
    for (const VWFC::Definitions::sVoidDefinition& definition : fVoidDefinitions) {
        if (definition.objectType != kind)
            continue;
        // Outside plug-in objects the kind decides alone; the definition's object name and field
        // are not looked at.
        if (kind != ObjectKinds::Parametric) {
            Add(object);
            continue;
        }
        const TXString universalName = gSDK->GetParametricName(object);
        if (universalName != definition.objectName)
            continue;
        // An empty field name or value means no field condition. There is no early return after
        // adding, so an object that fits two definitions appears twice in the results.
        if (definition.fieldName.IsEmpty() || definition.value.IsEmpty() ||
            FieldHolds(object, universalName, definition.recordName, definition.fieldName, definition.value))
            Add(object);
    }
}

std::vector<MCObjectHandle> PluginObjectsNear(int16_t traversal, const TXString& universalName,
                                              const std::vector<VWFC::Math::VWPoint3D>& points,
                                              double margin) {
    if (points.empty() || universalName.IsEmpty())
        return {};
    // Starting from the first point instead of zero keeps the origin out of the rectangle unless
    // the points surround it. Heights are ignored.
    WorldRect rect{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const VWFC::Math::VWPoint3D& point : points) {
        rect.left = std::min(rect.left, point.x);
        rect.right = std::max(rect.right, point.x);
        rect.bottom = std::min(rect.bottom, point.y);
        rect.top = std::max(rect.top, point.y);
    }
    // The corners go in as left, top, right, bottom, with the margin moving each side outwards.
    // Points (0, 0) and (100, 50) with margin 10 give -10, 60, 110, -10; a single point gives a
    // square of side 20.
    return gSDK->FindObjectsInRect(
        traversal, {rect.left - margin, rect.top + margin, rect.right + margin, rect.bottom - margin},
        universalName);
}
