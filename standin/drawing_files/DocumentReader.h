#pragma once
// Reads the JSON form of a document (see DocumentJson.cpp) into a fresh document, checking every
// member; the first fault throws DocumentFormatError naming its place. Nested objects are read with a list of
// their own, not by recursion, so that no depth overflows the machine stack.

#include "standin/document/Document.h"
#include "standin/drawing_files/JsonPlace.h"
#include "standin/drawing_files/MeshJson.h"

#include <map>
#include <string>
#include <vector>

namespace Standin {

class DocumentReader {
public:
    explicit DocumentReader(Document& fresh) : fDocument(fresh) {}
    void Read(const JsonPlace& root);

private:
    enum class Role { Layer, Definition, Member, Worksheet };

    void ReadClasses(const JsonPlace& classes);
    void ReadProgramVariables(const JsonPlace& variables);
    void ReadDefinitions(const JsonPlace& definitions);
    // The definitions of the definition list and of the symbol folders in it, with the symbol definitions and
    // their places gathered for the second pass.
    void ReadDefinitionList(const JsonPlace& list, std::vector<std::pair<HostObject*, JsonPlace>>& symbols);
    void ReadLayers(const JsonPlace& layers);
    void ReadWorksheets(const JsonPlace& worksheets);
    HostObject* ReadNode(const JsonPlace& place, HostObject* container, Role role);
    // Refuses an object at a depth beyond Document::kMaxNestingDepth.
    static void CheckDepth(const JsonPlace& place, int depth);
    // The node's records and members, and theirs, in the order written.
    void ReadContents(HostObject* node, const JsonPlace& place);
    // The node's records; its "objects" when it has any (refused on a node that holds no objects).
    std::optional<JsonPlace> ReadOwnContents(HostObject* node, const JsonPlace& place);
    void ReadState(HostObject* node, const JsonPlace& place);
    void ReadFormat(HostObject* format, const JsonPlace& place);
    void ReadRecords(HostObject* node, const JsonPlace& records);
    void ResolveSymbolInstances();
    // Refuses a symbol definition that holds an instance of itself, directly or through other definitions,
    // and one whose contents, with those of the definitions it places, lie deeper than
    // Document::kMaxNestingDepth: every walk that looks into instances then ends, within the machine stack.
    void CheckSymbolNesting() const;
    void ReadGeometry(HostObject* node, const JsonPlace& place);
    void ReadReferences(HostObject* node, const JsonPlace& place);
    void ResolveAssociations();
    void ReadStyleSettings(HostObject* node, const JsonPlace& settings);
    void ResolvePluginStyles();
    void ResolveLayerReferences();

    struct PendingInstance {
        HostObject* instance;
        std::string definition;
        JsonPlace place;
    };

    Document& fDocument;
    std::vector<PendingInstance> fPendingInstances;
    struct PendingAssociation {
        HostObject* first;
        int16_t kind;
        int32_t other;
        JsonPlace place;
    };
    std::vector<PendingAssociation> fPendingAssociations;
    // An object and the reference number of the object it names: the style it follows, or the source it is a
    // layer reference of.
    struct PendingNumber {
        HostObject* object;
        int32_t number;
        JsonPlace place;
    };
    std::vector<PendingNumber> fPendingStyles;
    std::vector<PendingNumber> fPendingLayerReferences;
    std::map<int32_t, HostObject*> fReferenceNumbers;
    // The objects read without a number, in the order read: numbered after every number read.
    std::vector<HostObject*> fUnnumbered;
    MeshReader fMeshes;
};

} // namespace Standin
