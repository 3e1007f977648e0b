#pragma once
// Collects objects of the open drawing through the host's traversal: by kind (and the universal name of
// plug-in objects or the definition name of symbol instances), by lists of kinds and names, by sub-type
// filters or by void definitions. Each search clears the previous results and returns them in traversal
// order; the filters stay for later searches on the same object (see each operation). Nothing is changed.

#include "host/SDKObjects.h"
#include "host/TXStringArray.h"
#include "host/VWPoint3D.h"
#include "voids/VoidDefinition.h"

#include <vector>

// A filter of plug-in objects: the universal name and, when parameter name and value are both given, the
// value that the parameter (of the named record format, else of the object's own record) must hold.
struct sParametricSubObjectType {
    TXString parametricName;
    TXString recordFormatName;
    TXString parameterName;
    TXString parameterValue;
};

// The plug-in objects of the type among those the traversal option finds at the top level of the layers
// whose plan bounds meet the plan rectangle around the points, widened on every side by the margin, in
// drawing order: asked of the host's index of places, so that the cost follows the objects near the points,
// not the drawing. None for no points or no type.
std::vector<MCObjectHandle> PluginObjectsNear(int16_t traversal, const TXString& universalName,
                                              const std::vector<VWFC::Math::VWPoint3D>& points,
                                              double margin);

class SearchObjects {
public:
    using Results = std::vector<MCObjectHandle>;
    using Callback = void (*)(MCObjectHandle object);

    // Every visited object of the kind (-1: any kind). For plug-in objects (86) and symbol instances (15)
    // a non-empty name must equal the universal name or the symbol definition's name. Plug-in objects of a
    // named type in the whole drawing (AllDrawing) are asked of the host's index of types, not walked.
    Results Search(int16_t traversal);
    Results Search(int16_t traversal, int16_t kind);
    Results Search(int16_t traversal, int16_t kind, const TXString& name);
    // Objects whose kind is in the list and whose name (universal name for 86, symbol definition name for
    // 15, empty for other kinds) is in the name list; an empty list accepts all. The first form keeps the
    // name list of an earlier list search. Plug-in objects alone, of named types, in the whole drawing are
    // asked of the host's index of types, not walked.
    Results Search(int16_t traversal, const std::vector<int16_t>& kinds);
    Results Search(int16_t traversal, const std::vector<int16_t>& kinds, const TXStringArray& names);
    // Plug-in objects matching the filters; an object is added once per filter without parameter value
    // that matches it, and once for the first matching filter with one.
    Results Search(int16_t traversal, const std::vector<sParametricSubObjectType>& subTypes);
    // Objects selected by the definitions, once per matching definition. The single-definition form adds
    // the definition to those of earlier searches on this object.
    Results Search(int16_t traversal, const VWFC::Definitions::sVoidDefinition& definition);
    Results Search(int16_t traversal, const std::vector<VWFC::Definitions::sVoidDefinition>& definitions);
    // Sets kind and name, keeps the callback, runs the list test and answers the traversal's own result.
    int32_t Search2(int16_t traversal, Callback callback, int16_t kind, const TXString& name);

    void ClearResults();
    const Results& GetResults() const { return fResults; }

private:
    static void _Search(MCObjectHandle object, void* environment);
    static void _Search2(MCObjectHandle object, void* environment);
    static void _Search3(MCObjectHandle object, void* environment);
    static void _Search4(MCObjectHandle object, void* environment);

    void _SearchResult(MCObjectHandle object);
    void _SearchResult2(MCObjectHandle object);
    void _SearchResult3(MCObjectHandle object);
    void _SearchResult4(MCObjectHandle object);

    Results Run(int16_t traversal, ForEachObjectCallback test);
    // For the whole drawing (the top level of every layer), the plug-in objects of the types as results,
    // asked of the host's index of types; false, with nothing found, for any other traversal.
    bool AskTypeIndex(int16_t traversal, const TXStringArray& universalNames);
    void Add(MCObjectHandle object);

    Results fResults;
    int16_t fKind = -1;
    std::vector<int16_t> fKinds;
    TXStringArray fNames;
    std::vector<sParametricSubObjectType> fSubTypes;
    std::vector<VWFC::Definitions::sVoidDefinition> fVoidDefinitions;
    TXString fName;
    Callback fCallback = nullptr;
};
