#pragma once
// The node behind an MCObjectHandle: one object of the stand-in document. Every object is a node of one
// tree (layers and their members, the drawing header and its definition list), owned by the document,
// at a stable address for as long as it lives.

#include "host/HostTypes.h"
#include "host/SDKGeometry.h"
#include "host/SDKLayersClasses.h"
#include "host/TXStringArray.h"
#include "standin/document/CopyOnWrite.h"
#include "standin/document/CopyOnWriteMap.h"
#include "standin/document/IFCData.h"
#include "standin/document/WorksheetContent.h"
#include "standin/geometry/TriangleMesh.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Standin {

// Object variable 17: the text size in points (real) of a text or of a plug-in object; the document's
// default text size is that of a new text, and of a plug-in object until one is set.
inline constexpr int16_t kObjectVariable_TextSize = 17;
inline constexpr double kDefaultTextSize = 12.0;

// One field of a record format. A parametric format's fields are the parameters of its object type.
struct FieldDefinition {
    TXString name;
    EFieldStyle style = 4;
    TXString defaultValue;
    TXStringArray choices;
    TXStringArray localizedChoices;
    TXString localizedLabel;
    friend bool operator==(const FieldDefinition&, const FieldDefinition&) = default;
};

struct LayerSettings {
    double elevation = 0;
    double thickness = 0;
    int16_t projection = kPlanProjection;
    int16_t renderMode = 0; // wireframe
    TransformMatrix viewMatrix;
    bool visible = true;
    int16_t type = eLayerType_Design;
    // The drawing scale's denominator (50 for 1:50): a text of s points measures s × 25.4 / 72 mm × scale on
    // the layer, as it does on paper at that scale.
    double scale = 1;
    // What the user wrote about the layer in its settings (a sheet's title, for one).
    TXString description{};
    friend bool operator==(const LayerSettings&, const LayerSettings&) = default;
};

// A format's fields by name without regard to case, as the host finds a field: made at the first look-up
// and checked at each against the fields, so that a field added, removed or renamed since is seen. A copy
// (a snapshot of the format, a duplicate) starts empty and is made again when first asked.
// Every object carries format settings, so the index is held apart and made only for a format looked in.
// Copying cannot fail, so that a vector of snapshots moves them as it grows rather than copying each one.
class FieldNameIndex {
public:
    FieldNameIndex() = default;
    FieldNameIndex(const FieldNameIndex&) noexcept {}
    FieldNameIndex& operator=(const FieldNameIndex&) noexcept {
        fIndex.reset();
        return *this;
    }
    friend bool operator==(const FieldNameIndex&, const FieldNameIndex&) { return true; }

    // The index of the first field of that name, or -1.
    int16_t Find(const std::vector<FieldDefinition>& fields, const TXString& name) const;
    // After a field was appended: an index made for the fields before it takes the new one, so that a
    // format built field by field is not indexed anew for every field.
    void Appended(const std::vector<FieldDefinition>& fields);
    // After a field was deleted: the index is made anew when next asked.
    void Clear() { fIndex.reset(); }

private:
    struct Index {
        std::unordered_map<TXString, int16_t, HashNoCase, EqualToNoCase> byName;
        size_t fields = 0; // the count of fields when it was made
    };
    const Index& Make(const std::vector<FieldDefinition>& fields) const;

    mutable std::unique_ptr<Index> fIndex;
};

struct FormatSettings {
    int16_t wrapMode = 1; // 1 plain, any other value IFC-wrapped
    bool parametric = false;
    TXString localizedName;
    std::vector<FieldDefinition> fields;
    FieldNameIndex byName;
    friend bool operator==(const FormatSettings&, const FormatSettings&) = default;
};

// The part of its oval that an arc draws, in degrees counter-clockwise from the x axis.
struct ArcAngles {
    double start = 0;
    double sweep = 0;
    friend bool operator==(const ArcAngles&, const ArcAngles&) = default;
};

struct LineEndMarker {
    SMarkerStyle style;
    bool visible = false;
    friend bool operator==(const LineEndMarker&, const LineEndMarker&) = default;
};

// What a loft surface is made of: the curves it runs through, in order, and how it joins them.
struct LoftSections {
    std::vector<std::vector<NurbsPiece>> sections;
    bool ruled = false;
    bool capped = false;
    bool solid = false;
    friend bool operator==(const LoftSections&, const LoftSections&) = default;
};

// The special members of a plug-in object: the owner of its path, its profile group, its selection group and
// the solid it has cut out of a wall holding it.
enum class MemberRole { None, PathOwner, ProfileGroup, SelectionGroup, WallHoleGeometry };

// The flat faces of a roof (kind 83), each its corners in order.
using RoofFaces = std::vector<std::vector<WorldPt3>>;

// The heights between which a plain extrusion (kind 24) stands.
struct ExtrudeSpan {
    double bottom = 0;
    double top = 0;
    friend bool operator==(const ExtrudeSpan&, const ExtrudeSpan&) = default;
};

// How thick a wall (kind 68) is across its centre line and how high it rises from its place.
struct WallSection {
    double thickness = 0;
    double height = 0;
    friend bool operator==(const WallSection&, const WallSection&) = default;
};

// What a member of a wall (kind 68) keeps of the break it stands for: its offset along the wall's centre
// line from its start, its kind and the break record's values. The record's object is null: the break's
// object is the member itself. Every member of a wall is the object of one of its breaks.
struct WallBreak {
    double offset = 0;
    int16_t kind = 0;
    WallBreakRecord record;
    friend bool operator==(const WallBreak&, const WallBreak&) = default;
};

// An association of which the object is the first object: its kind and the second object.
struct Association {
    int16_t kind = 0;
    HostObject* other = nullptr;
    friend bool operator==(const Association&, const Association&) = default;
};

// The record field a text is linked to, by the format's and the field's names; empty for a text of its own.
struct TextFieldLink {
    TXString format;
    TXString field;
    bool IsSet() const { return !format.IsEmpty() && !field.IsEmpty(); }
    friend bool operator==(const TextFieldLink&, const TextFieldLink&) = default;
};

// How one parameter follows a plug-in style (see ISDKPluginStyles): the parameter's name and the setting.
struct StyleSetting {
    TXString parameter;
    int16_t setting = 0;
    friend bool operator==(const StyleSetting&, const StyleSetting&) = default;
};

// Tagged data: per tag, the values by (group, index), shared with undo snapshots chunk by chunk, so that
// recording a store of thousands of values before one of them changes copies none of them.
using TaggedValues = CopyOnWriteMap<std::pair<int32_t, int32_t>, TVariableBlock>;
using TaggedData = std::map<OSType, TaggedValues>;
// Tagged entries: per (tag, id), a list of `count` values of one value type, kept apart from the tag's
// groups of single values.
struct TaggedEntry {
    // The most values an entry holds, so that a count read from a file cannot make readers walk billions of
    // unwritten values.
    static constexpr int32_t kMaxCount = 1 << 20;
    int16_t valueType = 0;
    int32_t count = 0;
    // The values written, by index: a slot past the end, or holding no value, reads as the type's zero.
    std::vector<TVariableBlock> values;
    friend bool operator==(const TaggedEntry&, const TaggedEntry&) = default;
};
using TaggedEntries = std::map<std::pair<OSType, int32_t>, TaggedEntry>;

// Everything an object holds apart from its place in the tree. Undo snapshots copy exactly this.
struct ObjectState {
    ObjectKind kind = 0;
    TXString name;
    InternalIndex classIndex = 0;
    bool selected = false;
    bool locked = false;
    TransformMatrix matrix;
    // The geometry of lines, polygons, loci, texts, in object coordinates; shared with undo snapshots.
    CopyOnWriteList<WorldPt3> points;
    std::map<int16_t, TVariableBlock> variables;
    TaggedData tagged;
    TaggedEntries taggedEntries;
    TXString text; // kind 10: its characters
    // Kind 10 inside a symbol definition: each instance shows the value of this field of its record of the
    // format in place of the characters (LinkedText.h).
    TextFieldLink fieldLink;
    int16_t textJustification = 1;
    int16_t textVerticalAlignment = 1;
    LineEndMarker beginMarker;
    LineEndMarker endMarker;
    LayerSettings layer;                                   // kind 31
    FormatSettings format;                                 // kind 47
    HostObject* recordFormat = nullptr;                    // kind 48: the format the record belongs to
    CopyOnWrite<std::map<int16_t, TXString>> recordValues; // kind 48: values set, by field index
    HostObject* symbolDefinition = nullptr;                // kind 15
    TXString universalName;                                // kind 86
    bool closed = false;                                   // kinds 5, 21 and 25: a closed outline
    ArcAngles arc;                 // kind 12; its points are the corners of its oval's rectangle
    std::vector<NurbsPiece> nurbs; // kind 111
    int16_t grownDegree = 0;       // kind 111 grown vertex by vertex: the degree asked for
    bool grownIn3D = true;         // and whether its vertices keep their z
    WorldPt cornerDiameters;       // kind 13: the x and y diameters of its rounded corners
    CopyOnWriteList<std::vector<WorldPt3>> holes; // kind 21: the outlines of its holes
    std::vector<double> arcRadii;            // kinds 5 and 21: the radius rounding each vertex (0 a corner)
    std::vector<EVertexType> vertexTypes;    // kinds 5 and 21: the kind of each vertex (a corner beyond)
    LoftSections loft;                       // kind 113
    ExtrudeSpan extrusion;                   // kind 24; its member is the extruded outline
    WallSection wall;                        // kind 68; its two points are the ends of its centre line
    TriangleMesh mesh;                       // kinds 84 and 95: the body, in its own coordinates
    RoofFaces roofFaces;                     // kind 83: its faces, in its own coordinates
    WallBreak wallBreak;                     // a member of a wall: the break it stands for
    MemberRole role = MemberRole::None;      // a member of a plug-in object
    std::vector<Association> associations;   // those of which this is the first object
    int32_t referenceNumber = 0;             // 0 until the host assigns one
    int32_t pluginStyle = 0;                 // kind 86: the reference number of the style it follows, or 0
    int32_t layerReferenceOf = 0;            // kind 86 as a layer reference: its source's reference number
    std::vector<StyleSetting> styleSettings; // kind 16 as a plug-in style: by parameter, in the order set
    int16_t symbolType = 0;                  // kind 16: the host's type of the symbol definition
    bool pageBased = false;                  // kind 16: drawn in millimetres on paper (SymbolScale.h)
    int16_t fillPattern = 1;                 // 0 none, 1 background, 2 foreground
    int16_t penPattern = 2;                  // 0 none, 1 background, 2 foreground
    WorksheetContent worksheet;              // kind 18
    uint16_t byClass = 0;                    // the attributes it takes from its class (EClassAttribute)
    IFCObjectData ifc;                       // what the host's IFC service keeps of it
    // Kind 86: created, and its type's sink not yet told; the host tells it right before the object's next
    // state or regeneration, so that an undo giving back an object not yet told gives back the news too.
    bool creationUntold = false;
    friend bool operator==(const ObjectState&, const ObjectState&) = default;
};

// A node's place in the tree. It comes first in the node, so that a walk over the tree finds the links and
// the object's kind on one cache line rather than on two more than a kilobyte apart.
struct TreeLinks {
    HostObject* container = nullptr; // for a record: the object it is attached to
    HostObject* firstMember = nullptr;
    HostObject* lastMember = nullptr;
    HostObject* prev = nullptr;
    HostObject* next = nullptr;
};

} // namespace Standin

namespace Standin {

// A version that no object has had before, of its tagged data or of a format's fields: every object starts
// with one of each, and takes another at every change of what it versions.
uint64_t NewVersion();

} // namespace Standin

struct HostObject : Standin::TreeLinks, Standin::ObjectState {
    std::vector<HostObject*> records; // attached records, in the order attached
    // Its tagged data's version (ISDKTaggedData::GetTaggedDataVersion): kept apart from the state, so that an
    // undo that restores the state gives the object a new one.
    uint64_t taggedVersion = Standin::NewVersion();
    // A format's fields' version (ISDKRecords::GetFormatVersion), kept apart from the state as the tagged
    // data's is.
    uint64_t formatVersion = Standin::NewVersion();
    bool inDocument = false;   // reachable from the layer list or the drawing header
    int32_t regenerations = 0; // resets of a parametric object
    bool temporary = false;    // a tool's preview (Document::SetKeepCreatedObjects)
    uint64_t order = 0;        // grows along the container's members: drawing order at a glance
};
