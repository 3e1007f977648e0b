#pragma once
// The open document of the stand-in host: layers with their objects, the drawing header with its
// definition list (record formats and symbol definitions), classes, names, records, tagged data,
// variables, the undo journal, and its JSON form.
//
// The document starts with one layer "Design Layer-1" (active, 2D plan projection) and the class
// "None" (index 0). Names are unique among the objects in the document and found exactly (letter case
// counts); a name lookup is a hash lookup. Every node lives at a stable address until it is freed.

#include "host/WorldCube.h"
#include "standin/document/ClassList.h"
#include "standin/document/HostObject.h"
#include "standin/document/IFCMappings.h"
#include "standin/document/LengthUnit.h"
#include "standin/document/ParametricType.h"
#include "standin/document/PlanIndex.h"
#include "standin/document/ResetHolders.h"
#include "standin/document/TypeIndex.h"
#include "standin/document/UndoJournal.h"
#include "standin/plan/PickOutlines.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Standin {

// A saved document that cannot be read; the message names the place ("layers[0].objects[3].records[0].
// format: unknown format \"X\"").
class DocumentFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // --- The tree and names ---
    std::vector<HostObject*> Layers() const;
    HostObject* ActiveLayer() const { return fActiveLayer; }
    // The active layer's elevation; 0 without an active layer.
    double ActiveElevation() const { return fActiveLayer ? fActiveLayer->layer.elevation : 0; }
    // The active layer is seen in 2D plan projection; false without an active layer.
    bool ActiveLayerInPlan() const {
        return fActiveLayer && fActiveLayer->layer.projection == kPlanProjection;
    }
    bool SetActiveLayer(HostObject* layer);
    // The drawing header, whose members are the definition list; DrawingHeader() answers null while the
    // document is flagged as having none.
    HostObject* Header() const { return fHeader; }
    HostObject* DrawingHeader() const { return fHeaderPresent ? fHeader : nullptr; }
    HostObject* Find(const TXString& name) const;
    // False when another object has the name. An empty name removes the object's name.
    bool SetName(HostObject* object, const TXString& name);
    // True for a node of this document that has not been deleted.
    bool Contains(const HostObject* object) const;
    // True for a node this document holds, in the drawing or not (a tool's interactive objects, an object
    // deleted in the open undo event): a handle the host may read. A freed handle answers false.
    bool Owns(const HostObject* object) const { return object && InStore(object); }
    // The function gets every node as the document frees it, the node's members and records included: from
    // then on a new object may take the address, so a holder of handles outside the document lets go of it
    // there. One function at a time (an empty one for none); it stays when a drawing is loaded.
    void OnFree(std::function<void(const HostObject*)> freed) { fOnFree = std::move(freed); }
    static std::vector<HostObject*> Members(const HostObject* container);
    static bool IsContainer(const HostObject* object);
    // Objects lie in at most kMaxNestingDepth containers, their layer and the definition list not counted: an
    // object on a layer and a symbol definition are at depth 0, the members of a group on a layer and of a
    // symbol definition at depth 1, and so on. The document places no object deeper (creating an object
    // there or moving one so that it or its contents would lie deeper fails), and a saved drawing that nests
    // deeper is refused, so every walk over the tree stays within the machine stack.
    static constexpr int kMaxNestingDepth = 1000;
    // The depth of an object as above; 0 for null.
    static int NestingDepth(const HostObject* object);
    // The depth its members have: 0 in a layer, the layer list and the definition list, one more than the
    // container's own depth in other containers.
    static int MembersDepth(const HostObject* container);
    // How many levels of members lie below the object: 0 for an object that holds none.
    static int NestedHeight(const HostObject* object);
    // Whether placing an instance of the definition, or moving the object, into the container would make a
    // symbol definition hold an instance of itself, directly or through the definitions it places. The
    // document makes no such symbol, as a drawing holding one cannot be read back.
    static bool PlacesItself(const HostObject* placed, const HostObject* container);
    // The text that names an object in logs and journals: its name, or "kind N" when it has none.
    static std::string Label(const HostObject* object);

    // --- Creating, moving and deleting ---
    HostObject* CreateLayer(const TXString& name); // null when the name is empty or taken
    // An object of a simple kind (line 2, rectangle 3, polygon 5, locus 9 or 17, text 10, group 11,
    // polyline 21, 3D polygon 25, worksheet 18, NURBS curve 111 ...) at the end of the container (the active
    // layer by default). A polygon starts closed, every other vertex object open.
    // Null for kinds that need more than a kind (layers, formats, records, symbols, parametric objects), for
    // kinds below 1, and for a container that cannot hold objects or whose members would lie deeper than
    // kMaxNestingDepth (as for every object created in a container below).
    HostObject* CreateObject(ObjectKind kind, HostObject* container = nullptr);
    // The viewport's group of the kind (ViewportGroups.h), made as its last member when it has none; null for
    // an object that is no viewport and a kind out of range (DocumentViewports.cpp).
    HostObject* ViewportGroup(HostObject* viewport, int16_t kind);
    HostObject* CreateSymbolDefinition(const TXString& name); // in the definition list; null when taken
    // A folder of symbol definitions (kind 92) in the definition list; null when the name is empty or taken.
    HostObject* CreateSymbolFolder(const TXString& name);
    // An instance of the definition, with a copy of each record the definition carries; null where the
    // definition would place itself (PlacesItself).
    HostObject* CreateSymbolInstance(HostObject* definition, HostObject* container = nullptr);
    // A parametric object of a defined type with the type's default parameters; null when the type is
    // neither defined nor has a parametric format in the document.
    HostObject* CreateParametric(const TXString& universalName, HostObject* container = nullptr);
    // Moves an object to the end of a container's members; false when either cannot take part, and when the
    // object or its contents would lie deeper than kMaxNestingDepth, or a symbol would place itself.
    bool MoveToContainer(HostObject* object, HostObject* container);
    // Moves an object into the container of another, directly before it; false as MoveToContainer, and for
    // the object itself, a layer or a record as the other.
    bool MoveBefore(HostObject* object, HostObject* before);
    // Moves an object into the container of another, directly after it; false as MoveBefore.
    bool MoveAfter(HostObject* object, HostObject* after);
    // A copy of the object and its contents, records and tagged data, right after it, without names.
    HostObject* Duplicate(HostObject* object);
    // Takes the object out of the document. Inside an undo event it is recorded first and can come back.
    // Deleting a record format removes its records; the last layer cannot be deleted.
    // The second objects of the object's delete associations are deleted with it.
    void Delete(HostObject* object);
    // Deletes as Delete does without recording anything in the open undo event; what the open events
    // recorded of objects made during them among the object and its contents is forgotten
    // (ISDKObjects::DeleteObjectNoUndo).
    void DeleteWithoutUndo(HostObject* object);

    // A record of the nodes the document makes while it is open, in the order made, so that a caller can find
    // what a step made without walking the drawing. Logs may nest; each sees the nodes made since it opened.
    // A node may have been deleted or freed since it was made (Contains tells), and an address freed and
    // taken again by a new node appears twice.
    class MadeLog {
    public:
        explicit MadeLog(Document& document);
        ~MadeLog();
        MadeLog(const MadeLog&) = delete;
        MadeLog& operator=(const MadeLog&) = delete;
        std::vector<HostObject*> Made() const;

    private:
        Document& fDocument;
        size_t fStart;
    };

    // While set, objects made without a container go into this one (the plug-in object being regenerated)
    // instead of the active layer.
    void SetCreationContainer(HostObject* container) { fCreationContainer = container; }
    HostObject* CreationContainer() const { return fCreationContainer; }

    // While switched off (a tool's temporary objects), every object made where the tool draws is temporary:
    // on a layer, among the interactive objects, inside another temporary object, or as a record of one.
    // It gets no undo record, no object state reaches its sink or the object-update supports, and deleting
    // it leaves no trace. What is made meanwhile in the drawing's header, layer list or worksheet list
    // (record formats, definitions, layers, worksheets), inside a kept object, or as a record of one, is
    // kept as at any other time. On by default.
    bool KeepCreatedObjects() const { return fKeepCreatedObjects; }
    void SetKeepCreatedObjects(bool keep) { fKeepCreatedObjects = keep; }

    // The container of a tool's interactive objects: a group outside the drawing (not traversed, saved or
    // named), made on first use. MoveToContainer takes objects into it; ClearInteractiveObjects frees them
    // (those of the kind when one is given).
    HostObject* InteractiveObjects();
    void ClearInteractiveObjects(std::optional<ObjectKind> kind = std::nullopt);

    // --- Parametric types ---
    void DefineParametricType(ParametricTypeDefinition definition);
    const ParametricTypeDefinition* FindParametricType(const TXString& universalName) const;
    // The type's parametric format, made hidden in the definition list on first use.
    HostObject* ParametricFormat(const TXString& universalName);
    static HostObject* ParametricRecord(const HostObject* object);
    // The matrix that places an object at a location, turned about the z axis.
    static TransformMatrix PlacementMatrix(const WorldPt3& location, double rotationDegrees);
    // The matrix that places an object at a location with its z axis along the direction (not of length 0):
    // its x axis stays level, along the world's x axis when the direction is vertical.
    static TransformMatrix AxisMatrix(const WorldPt3& location, const WorldPt3& direction);
    // The object's placement in its layer: its own matrix placed by that of each object holding it (a
    // connector in its equipment's profile group stands where the equipment puts it).
    static TransformMatrix PlacementInLayer(const HostObject* object);

    // --- Geometry (DocumentGeometry.cpp) ---
    // Objects whose vertices the host edits one by one: polygons, polylines and 3D polygons.
    static bool IsVertexObject(const HostObject* object);
    // The outline of a vertex object or rectangle in its container's coordinates, with its closed flag;
    // false for other objects.
    static bool Outline(const HostObject* object, std::vector<WorldPt3>& vertices, bool& closed);
    // See ISDKGeometry::ConvertToNurbs, ExtrudeAlongPath and MoveObject.
    HostObject* ConvertToNurbs(HostObject* object, bool keepOriginal);
    HostObject* ExtrudeAlongPath(HostObject* path, HostObject* profile);
    // See ISDKGeometry::CreateExtrude.
    HostObject* CreateExtrude(HostObject* profile, double bottom, double top);
    void Move(HostObject* object, const WorldPt3& offset);
    // The special members of a plug-in object (see ISDKParametric); null when it has none.
    static HostObject* RoleMember(const HostObject* object, MemberRole role);
    static HostObject* PathOf(const HostObject* object);
    bool SetPath(HostObject* object, HostObject* path);
    bool SetProfileGroup(HostObject* object, HostObject* group);
    bool SetSelectionGroup(HostObject* object, HostObject* group);
    bool SetWallHoleGeometry(HostObject* object, HostObject* geometry);

    // --- Wall breaks (DocumentWallBreaks.cpp) ---
    // Adds a break of kind 1 to the wall (ISDKGeometry::AddBreak): a copy of the record's object, placed by
    // its break, at the end of the wall's members. Null, with nothing added, where AddBreak answers false or
    // the offset lies outside the wall's length.
    HostObject* AddWallBreak(HostObject* wall, double offset, const WallBreakRecord& record);
    // Moves the break that the member of a wall stands for (ISDKGeometry::SetBreak) and places the member
    // there; false, nothing changed, where the wall would refuse the place.
    bool MoveWallBreak(HostObject* object, double offset, const WallBreakRecord& record);
    // The objects of the wall's breaks, in order; empty for another object.
    static std::vector<HostObject*> WallBreaks(const HostObject* wall);
    // How many breaks the wall has, and the object of the break at the index (null for an index out of
    // range or another object), both without listing the breaks.
    static int32_t WallBreakCount(const HostObject* wall);
    static HostObject* WallBreakAt(const HostObject* wall, int32_t index);
    // Puts each object of the wall's breaks where its break places it on the wall as it is now, keeping the
    // object's turn.
    void PlaceWallBreaks(HostObject* wall);

    // --- Import from a library (DocumentImport.cpp) ---
    // Copies a symbol definition of another document (a library) with its contents into the definition
    // list, with the record formats, classes and symbol definitions it uses that this document lacks. A
    // symbol definition of that name already here is answered as it is; null when the name is taken by
    // another kind of object.
    HostObject* ImportDefinition(const Document& library, const HostObject* definition);
    // Copies a worksheet of the library with its cells into the worksheet list. A worksheet of that name
    // already here is answered as it is; null when the name is taken by another kind of object.
    HostObject* ImportWorksheet(const Document& library, const HostObject* worksheet);
    // The one of the two that the resource's kind calls for; null for other kinds of objects.
    HostObject* ImportResource(const Document& library, const HostObject* resource);

    // --- Worksheets (DocumentWorksheets.cpp) ---
    // The hidden list that holds the document's worksheets (the drawing header's worksheet list), in
    // creation order.
    HostObject* WorksheetList() const { return fWorksheetList; }
    // A named empty worksheet at the end of the list; null when the name is empty or taken, or the size lies
    // outside 1 to kMaxWorksheetRows / kMaxWorksheetColumns.
    HostObject* CreateWorksheet(const TXString& name, int16_t rows, int16_t columns);
    // A live worksheet of the worksheet list, or null.
    HostObject* AsWorksheet(MCObjectHandle object) const {
        return Contains(object) && object->kind == ObjectKinds::Worksheet &&
                       object->container == fWorksheetList
                   ? object
                   : nullptr;
    }

    // --- Associations (DocumentAssociations.cpp) ---
    // False, with nothing changed, for a missing or equal pair of objects or an association that exists
    // (adding) or does not (removing); false too when the second object has no reference number (a temporary
    // one, or one made once the numbers were used up).
    bool AddAssociation(HostObject* first, int16_t kind, HostObject* second);
    bool RemoveAssociation(HostObject* first, int16_t kind, HostObject* second);
    // What the object lists, as ISDKAssociations describes it: its own associations with objects of the
    // drawing, then those that reset it, in the order of their holders' reference numbers. Reading one
    // entry costs nothing per holder: the holders that reset an object are kept filed under it.
    std::vector<Association> AssociationsOf(const HostObject* object) const;
    int32_t NumAssociations(const HostObject* object) const;
    // False for an index outside the list.
    bool AssociationAt(const HostObject* object, int32_t index, Association& listed) const;

    // --- Reference numbers (DocumentReferenceNumbers.cpp) ---
    // Objects are numbered from 1 to kMaxReferenceNumber. The counter, the number the next assignment takes,
    // runs from 1 to kMaxReferenceNumber + 1, where the numbers are used up: it never goes beyond.
    // Every object but a record is numbered from the counter as it first enters the drawing (made, copied,
    // imported, moved in from outside it), in that order, a container before its members, and keeps its
    // number while it lives, through moves and through the undo that brings it back after a deletion; a
    // tool's temporary object is numbered once it is kept. A drawing read keeps the numbers it was saved with
    // and numbers the objects saved without one after them, in the order read. So asking for a number changes
    // nothing, and undoing an event that made objects gives their numbers back with the counter.
    static constexpr int32_t kMaxReferenceNumber = std::numeric_limits<int32_t>::max() - 1;
    // The object's number; 0 for null, a record, a temporary object, an object outside the drawing that never
    // was in it, and one that entered the drawing once the numbers were used up.
    static int32_t ReferenceNumber(const HostObject* object) { return object ? object->referenceNumber : 0; }
    // The object of the layers or the definition list that carries the number (records and the hidden
    // roots are not found), through an index of the numbered objects kept in step with every object entering
    // the document, freed, given back by undo or loaded.
    HostObject* FindByReferenceNumber(int32_t number) const;
    // The number the next assignment takes; tests and scenarios set it to repeat runs (kept within the
    // counter's range).
    int32_t NextReferenceNumber() const { return fNextReferenceNumber; }
    // How many values the host's identifier source gave while this drawing was open, over all runs.
    uint64_t IdentifierDraws() const { return fIdentifierDraws; }
    void CountIdentifierDraw() { ++fIdentifierDraws; }
    // Sets the count back, as a check does that undoes a step and plays it again with the identifiers it drew
    // the first time (Application::ContinueIdentifiers after it).
    void SetIdentifierDraws(uint64_t draws) { fIdentifierDraws = draws; }
    void SetNextReferenceNumber(int32_t number) {
        fNextReferenceNumber = std::clamp<int32_t>(number, 1, kMaxReferenceNumber + 1);
    }

    // --- Plug-in styles (DocumentPluginStyles.cpp) ---
    // A plug-in style is a symbol definition of the definition list that holds the style's own instance, a
    // plug-in object whose parameters are the style's values. A plug-in object follows a style by the
    // definition's reference number. The style keeps a setting per parameter name (letter case ignored):
    // 1 the parameter takes the style's value, 0 each object keeps its own; other values are kept as set.
    // Makes a style of the name from a plug-in object: a symbol definition holding a copy of the object;
    // the object and the copy follow the style. Null, with nothing made, when the object is no plug-in
    // object of the document, the name is empty or taken, or the reference numbers are used up.
    HostObject* CreatePluginStyle(HostObject* object, const TXString& name);
    // Has a plug-in object follow a style (a symbol definition of the document), or none for a null style.
    // False, with nothing changed, for anything else and for a style without a reference number (made once
    // the numbers were used up). Inside an undo event the object is kept before it changes, for undo to give
    // back.
    bool SetPluginStyle(HostObject* object, HostObject* style);
    // The style the object follows; null when it follows none or the style has been deleted.
    HostObject* PluginStyleOf(const HostObject* object) const;
    // The style's setting of the parameter; none when it keeps no setting of that name.
    static std::optional<int16_t> StyleSettingOf(const HostObject* style, const TXString& parameter);
    // Keeps the setting under the parameter's name (replacing one kept under that name in any letter case).
    static void SetStyleSetting(HostObject* style, const TXString& parameter, int16_t setting);

    // --- Layer references (DocumentLayerReferences.cpp) ---
    // A layer reference shows a plug-in object, its source, on another layer: an object of the source's type
    // on that layer, with a parametric record of its own at the type's defaults, that knows its source by the
    // source's reference number (saved as "layerReferenceOf"). It is placed where the source is placed in its
    // own layer (its matrix is the source's placement in its layer), so that what it holds, drawn in its
    // own coordinates, stands where the source's contents stand. A copy of a reference is an object of its
    // own. Deleting an object deletes the references of the objects among it and its contents.
    // The layer that holds the object through its containers; null for one outside the layers.
    static HostObject* LayerOf(const HostObject* object);
    // The source's reference on the layer: the one there is (answered with false) or a new one, placed as
    // above (answered with true). Null, with nothing made, for a source that is no plug-in object on a layer
    // or is a layer reference itself, for a layer that is not one of the document's or is the source's own,
    // and when the source has no reference number (a temporary one, or one made once the numbers were used
    // up).
    std::pair<HostObject*, bool> LayerReferenceOn(HostObject* source, HostObject* layer);
    // The references of the source in the document, in the order made; empty for another object. Answered
    // from an index by the source's number: the cost follows the source's references, not the drawing.
    std::vector<HostObject*> LayerReferencesOf(const HostObject* source) const;
    // The source of a layer reference; null for another object and for a reference whose source is gone.
    HostObject* LayerReferenceSource(const HostObject* object) const;

    // --- Record formats and records ---
    // A format in the definition list; visible for wrap mode 1, hidden otherwise. Null when the name is
    // empty or taken.
    HostObject* CreateRecordFormat(const TXString& name, int16_t wrapMode = 1);
    // The new field's index; -1 for a non-format, an empty name or a default the field's style cannot hold
    // (FitsStyle). As in the host, a format may hold several fields of one name; a lookup by name finds the
    // first.
    int16_t AddField(HostObject* format, FieldDefinition field);
    // False for a non-format or a missing field. The records of the format lose their value of the field.
    bool DeleteField(HostObject* format, int16_t index);
    // The format itself, or a record's format; null for other objects.
    static HostObject* FormatOf(const HostObject* formatOrRecord);
    static const FieldDefinition* Field(const HostObject* formatOrRecord, int16_t index);
    static int16_t FieldIndex(const HostObject* formatOrRecord, const TXString& name); // letter case ignored
    // A record's value (its field's default when none was set) or a format's default.
    static std::optional<TXString> FieldValue(const HostObject* formatOrRecord, int16_t index);
    // Sets a record's value or a format's default. The static form serves readers and set-ups that write
    // outside the host: the type index, not told which object changed, reads every value again when next
    // asked. The host sets values through SetValue, which tells it which.
    static bool SetFieldValue(HostObject* formatOrRecord, int16_t index, const TXString& value);
    bool SetValue(HostObject* formatOrRecord, int16_t index, const TXString& value);
    // Whether a record's value fits its field's style, as the host keeps values: an integer field holds a
    // whole number, a real or measure field (coordinate, angle, area, volume) a number, a boolean field
    // "TRUE" or "FALSE" (letter case ignored) or a number; each may be empty. Other fields hold any text.
    static bool FitsStyle(EFieldStyle style, const TXString& value);
    // What a field of the style holds, for messages: "a whole number", "a number", "TRUE, FALSE or a number"
    // or "any text".
    static std::string StyleHolds(EFieldStyle style);
    // Attaches a record of the format (the existing one when the object has one of that format).
    HostObject* AttachRecord(HostObject* object, HostObject* format);
    void DetachRecord(HostObject* object, HostObject* record);
    // Attaches a record of the record's format to the object and gives it the record's values (those it
    // holds: a field it has none of follows the format's default in the copy too). Null for a handle that
    // is no record of the drawing (detached, or of an object deleted), or an object AttachRecord refuses.
    // Like AttachRecord, it records nothing for undo: the caller records the object before.
    HostObject* AttachRecordCopy(HostObject* object, const HostObject* record);
    static HostObject* RecordByName(const HostObject* object, const TXString& formatName);

    // --- Classes ---
    ClassList& Classes() { return fClasses; }
    const ClassList& Classes() const { return fClasses; }
    bool SetObjectClass(HostObject* object, InternalIndex classIndex);

    // --- Variables ---
    // Object variables: 900 is a record format's visibility (boolean), 17 a text's size (real); other
    // selectors hold whatever was set; 1400 and 1401 of a plan locus and 1402 and 1403 of a locus in space
    // are its snap marks (int16). Program variables: 1809 the highlight colour (TRGBColor), 250, 251 and
    // 260 (int16), 262 and 263 the pen colours (uint16), 500 the zoom (real, 10 for a zoom factor of 1),
    // 1034 a drawing-tool preference (boolean, off) that the component tools save and restore, 163 the unit
    // marks of dimension texts (boolean, on), 176 and 180 the area and volume units (reals, see
    // host/SDKMeasures.h: until set, those that the length unit takes);
    // others hold whatever was set. False for a selector never set, a wrong kind of object or a value of
    // the wrong type.
    bool GetObjectVariable(const HostObject* object, int16_t selector, TVariableBlock& value) const;
    bool SetObjectVariable(HostObject* object, int16_t selector, const TVariableBlock& value);
    bool GetProgramVariable(int16_t selector, TVariableBlock& value) const;
    bool SetProgramVariable(int16_t selector, const TVariableBlock& value);
    const std::map<int16_t, TVariableBlock>& ProgramVariables() const { return fProgramVariables; }
    // The program variables set so far: what was read of them stands while this number does.
    uint64_t ProgramVariableChanges() const { return fProgramVariableChanges; }
    // The area units in a square inch and the volume units in a cubic inch that the host measures in: those
    // of program variables 176 and 180 when they hold a number above 0, else those of the length unit.
    double AreaUnitsPerSquareInch() const;
    double VolumeUnitsPerCubicInch() const;
    int16_t CurrentView() const { return fCurrentView; }
    void SetCurrentView(int16_t view) { fCurrentView = view; }

    // --- Traversal and geometry ---
    // The objects ForEachObject visits for a traversal option, in drawing order.
    std::vector<HostObject*> Traverse(int16_t option) const;
    // What a click on the object does to the selection: a selected object keeps it; another one becomes
    // the only selected object.
    void SelectClicked(HostObject* object);
    // Selects or deselects the object. The document lists the objects selected through this, and those
    // that come in selected (loaded, copied, put back by an undo), so that DeselectAll costs what was
    // selected, not the drawing: the host selects through this rather than writing `selected`.
    void SetSelected(HostObject* object, bool selected);
    // No object of the document stays selected.
    void DeselectAll();
    // The selected objects of the layers (their top level) in drawing order, as Traverse(AllSelected) gives
    // them, taken from the list of what was selected: the cost follows the selection, not the drawing.
    std::vector<HostObject*> Selected() const;
    // In world coordinates; empty when the object has no geometry. Instances are looked into as far as a
    // SymbolWalk goes (SymbolWalk.h), here and in Cube.
    WorldRect Bounds(const HostObject* object) const;
    // The box in space around the object, in its container's coordinates. Plan objects (lines, rectangles,
    // rounded rectangles, polygons, ovals, arcs, polylines, plan loci and texts) take up no room in space:
    // their box is empty, and that of a container is its other contents' box.
    WorldCube Cube(const HostObject* object) const;

    // --- The plan index (DocumentPlanIndex.cpp) ---
    // The objects of the layers that a traversal option's index chooses, as Traverse does, whose plan
    // bounds (Bounds) meet the rectangle, edges included, in drawing order. Only the top level of the
    // layers is asked (no descent, and options 4 and 6 add no symbol definitions); an empty rectangle meets
    // nothing. Answered from a PlanIndex: the cost follows the objects near the rectangle.
    std::vector<HostObject*> ObjectsMeeting(int16_t option, const WorldRect& rect) const;
    // The union of the objects' Bounds; empty for none. Those of the layers' top level are read from the
    // PlanIndex, brought up to date as ObjectsMeeting does it; the others are measured.
    WorldRect UnitedBounds(const std::vector<HostObject*>& objects) const;
    // Whether the point lies within the distance, in plan, of the lines of the layer's object or of what it
    // holds: the lines are kept per object (PickOutlines) until the object is filed anew. Asked of the
    // objects ObjectsMeeting answered, which marks those an open undo event recorded.
    bool PickHit(const HostObject& object, const WorldPt3& point, double distance) const;
    // The plug-in objects of the types (universal names) among the objects of the layers that a traversal
    // option's index chooses, as ObjectsMeeting asks them (the top level of the layers only), in drawing
    // order; with a parameter, only those whose parameter of that name holds one of the values (numbers
    // compared as numbers). Answered from a TypeIndex: the cost follows the objects of the types, or those
    // holding the values, not the drawing.
    std::vector<HostObject*> PluginObjectsOf(int16_t option, const std::vector<TXString>& universalNames,
                                             const TXString& parameter,
                                             const std::vector<TXString>& values) const;
    // The smallest whole number from 1 that no plug-in object of the type other than `except`, among those
    // PluginObjectsOf finds with every object chosen (option 3), holds in its parameter of that name; none
    // when every 32-bit number from 1 is held. Answered from the TypeIndex's runs of the numbers held: the
    // cost follows neither the drawing nor the objects of the type.
    std::optional<int32_t> FreeNumber(const TXString& universalName, const TXString& parameter,
                                      const HostObject* except) const;
    // The object, or something it holds, changes or has changed: the object of a layer that holds it is
    // filed anew in both indexes, and its pick lines worked out anew, at the next question (every object is,
    // when a symbol definition's contents or the layers change). The document calls this wherever it links,
    // unlinks, records or restores an object, and the host wherever it sets geometry; objects recorded in an
    // open undo event are filed anew at every question until the event ends, as they may change after their
    // record.
    void Changed(const HostObject* object) const;
    // The calls of Changed and the objects freed so far: a number that grows at every change of the
    // drawing's objects, since the document calls Changed where it records or restores an object and
    // again, for every object recorded, where an undo event ends.
    uint64_t Changes() const { return fChanges; }

    // --- IFC data mappings (IFCMappings.h), saved with the drawing ---
    IFCMappings& IFCDataMappings() { return fIFCMappings; }
    const IFCMappings& IFCDataMappings() const { return fIFCMappings; }

    // --- Undo ---
    const UndoJournal& Journal() const { return fJournal; }
    void OpenUndoEvent();
    void SetUndoMethod(int16_t method);
    void NameUndoEvent(const TXString& name);
    // An outermost event that recorded nothing (RecordedSomething in UndoJournal.h) and changed neither the
    // classes nor the user origin is dropped, as the host drops an event that would undo nothing: it takes
    // no undo level.
    void EndUndoEvent();
    void UndoAndRemove();
    // The user's undo: undoes the last event that ended, as UndoAndRemove undoes an open one, and drops it
    // from the journal, so that the next undo undoes the one before; answers its name. Empty, with nothing
    // done, while an event is open or when the last event can no longer be undone (UndoJournal.h).
    std::optional<TXString> UndoLastEvent();
    // The host's preference for how many of the last events the user can undo (kDefaultUndoLevels until
    // set); fewer than are undoable now makes the oldest of them no longer undoable. 0 keeps none.
    void SetUndoLevels(size_t levels);
    // The host's preference for how much memory the undoable events may take (kDefaultUndoMemory until set):
    // past it the oldest of them can no longer be undone, as past the undo levels (UndoJournal.h).
    void SetUndoMemory(size_t bytes);
    // Records the object into the innermost open event, or among the loose records; false for null and for
    // a temporary object, which is never recorded.
    bool RecordUndo(UndoRecordKind kind, HostObject* object);
    // Keeps the object as it is into the innermost open event before the host regenerates it, so that
    // undoing the event gives it back with the contents it had, whoever asked for the regeneration. No
    // record is added; nothing is kept outside an event, nor for an object that an open event already keeps
    // or made, itself or through an object holding it.
    void KeepBeforeRegeneration(HostObject* object) { KeepBeforeChange(object); }
    // The same for any change the host makes to an object without a record of the module's, such as a
    // record format's default: the event then has something to undo.
    void KeepBeforeChange(HostObject* object);
    // Keeps the object as it is, as KeepBeforeChange does, for a change that may not come: an event that
    // records nothing else still undoes nothing and is dropped when it ends.
    void KeepInCaseOfChange(HostObject* object);
    // Keeps the IFC data mappings as they are into the innermost open event, once, before the host's IFC
    // service changes them, so that undoing the event gives them back; nothing outside an event.
    void KeepIFCMappingsBeforeChange();

    // --- Document flags ---
    void SetDocumentFile(std::optional<std::string> file) { fFile = std::move(file); }
    const std::optional<std::string>& DocumentFile() const { return fFile; }
    void SetDrawingHeaderPresent(bool present) { fHeaderPresent = present; }
    // The unit lengths are shown and typed in (millimetres unless set), and the precision: the number of
    // decimals of that unit the document shows numbers with. Setting the unit takes its default precision
    // (LengthUnit.h); both are saved with the drawing.
    LengthUnit GetLengthUnit() const { return fLengthUnit; }
    void SetLengthUnit(LengthUnit unit) {
        fLengthUnit = unit;
        fLengthPrecision = InfoOf(unit).defaultPrecision;
    }
    int LengthPrecision() const { return fLengthPrecision; }
    void SetLengthPrecision(int decimals) { fLengthPrecision = std::clamp(decimals, 0, kMaxLengthPrecision); }
    static constexpr int kMaxLengthPrecision = 20;
    // Where the coordinates shown to the user count from, in millimetres from the internal origin.
    const WorldPt& UserOrigin() const { return fUserOrigin; }
    void SetUserOrigin(const WorldPt& origin) { fUserOrigin = origin; }
    // A saved count of identifier draws above this is refused (a drawing makes nowhere near as many).
    static constexpr int64_t kMaxIdentifierDraws = int64_t(1) << 40;

    // --- JSON ---
    // The whole document. Load replaces it or, on a malformed document, throws DocumentFormatError and
    // leaves it as it was; the parametric type definitions stay.
    nlohmann::json Save() const;
    void Load(const nlohmann::json& saved);
    // The text of a saved drawing: Save() laid out one member a line down to kIndentedLevels levels of
    // arrays and objects, deeper ones each on one line (so that deep groups do not multiply the size), and
    // points, lists of points and a body's triangles each on one line.
    std::string SaveText() const;
    // The same text of a drawing Save() gave, for a caller that also reads the saved form.
    static std::string SavedText(const nlohmann::json& saved);
    // Saves the text as a whole (standin/files/WholeFile.h): a save that fails throws std::runtime_error
    // naming the file and the reason, and leaves the file as it was.
    void SaveFile(const std::string& path) const;
    // Refuses a text nested more than kMaxFileDepth arrays and objects deep (DocumentFormatError naming the
    // file and the place), as JsonText.h reads it, before building anything that deep.
    void LoadFile(const std::string& path);
    static constexpr size_t kIndentedLevels = 16;
    // Enough arrays and objects for objects nested kMaxNestingDepth deep with their values (each level of
    // nesting is a node and its "objects"); a file nested deeper is refused while it is read. vzhost reads
    // its scenarios with the same limit.
    static constexpr size_t kMaxFileDepth = 2 * kMaxNestingDepth + 32;

private:
    // Moves the member into the plug-in object as the member of that role, deleting the former one; every
    // role but the wall-hole geometry takes a group.
    bool SetRoleMember(HostObject* object, HostObject* member, MemberRole role);
    // An object that can be a member drawn in a container: not a layer, record format, record, symbol
    // definition or symbol folder.
    static bool IsDrawn(const HostObject* object);
    friend class DocumentReader;

    HostObject* NewNode(ObjectKind kind);
    // MoveToContainer, before the member `before` of the container (at the end when null).
    bool Move(HostObject* object, HostObject* container, HostObject* before);
    // Links a detached node into a container's members before 'before' (at the end when null), with an
    // order between its neighbours' (the members are numbered afresh when there is no room).
    void Insert(HostObject* node, HostObject* container, HostObject* before = nullptr);
    // Whether an object made while created objects are not kept stays temporary as a member of the
    // container (KeepCreatedObjects).
    bool HoldsTemporaries(const HostObject* container) const;
    // Clears the temporary mark of the node, of its records and of everything it holds.
    static void KeepMade(HostObject* node);
    // Takes a member or a record out of its container; it stays allocated.
    void Unlink(HostObject* node);
    void SetInDocument(HostObject* node, bool inDocument);
    void IndexName(HostObject* node);
    void UnindexName(HostObject* node);
    // Files the node under its number (see fReferenceNumbers).
    void IndexReferenceNumber(HostObject* node);
    // Takes the node's entry under the number out of the index: the node is freed, or no longer carries it.
    void UnindexReferenceNumber(HostObject* node, int32_t number);
    // Indexes the numbers of every object of the tree afresh, and the layer references (after a load).
    void IndexReferenceNumbers();
    // Files a layer reference under its source's number (once); nothing for another object.
    void IndexLayerReference(HostObject* node) const;
    void UnindexLayerReference(const HostObject* node) const;
    // The layer references of the sources among the object and its contents.
    std::vector<HostObject*> LayerReferencesWithin(const HostObject* object) const;
    // Unlinks the node and frees it, or keeps it until the outermost undo event ends.
    void Discard(HostObject* node);
    void Free(HostObject* node);
    void ForgetReferencesTo(const std::vector<HostObject*>& freed);
    // Files the node under the objects its associations name.
    void IndexAssociationsOf(HostObject* node);
    // Files the node under (or takes it from) the objects its reset associations name, as it enters or
    // leaves the drawing.
    void FileResetBy(HostObject* node, bool filed);
    void FileResetBy(HostObject* holder, const HostObject* reset, bool filed);
    void RemoveRecordsOf(HostObject* format, bool recordUndo);
    // Delete and DeleteWithoutUndo.
    void Remove(HostObject* object, bool recordUndo);
    // The open events forget what they recorded of the objects made during them among the object and its
    // contents.
    void ForgetMadeInOpenEvents(const HostObject* object);
    bool InStore(const HostObject* node) const { return fStore.count(node) != 0; }
    // The index of a traversal option (-1 is 6); none for an index that visits nothing.
    static std::optional<int16_t> TraversalIndex(int16_t option);
    // Whether the traversal index chooses the object, which lies at the top level of a layer.
    bool IndexChooses(int16_t index, const HostObject* object) const;
    // The filed objects of the top level of the layers that the traversal option's index chooses (none for
    // an option whose index visits nothing), in drawing order.
    std::vector<HostObject*> ChosenInDrawingOrder(int16_t option,
                                                  const std::vector<HostObject*>& filed) const;
    // Every object of the top level of the layers, in drawing order.
    std::vector<HostObject*> LayerObjects() const;
    // An object of the top level of a layer in the document: what both indexes file.
    bool OnLayer(const HostObject* object) const;
    // A value of the record, or a default of the format, was set in place: the type index reads it again.
    void RecordValueSet(const HostObject* formatOrRecord) const;
    // The values set through the static SetFieldValue so far, in any document.
    static uint64_t ValuesSetUntold();
    HostObject* DefaultContainer(HostObject* container) const;
    // Every object of the layers and of the definition list, in drawing order, a container before its
    // members.
    std::vector<HostObject*> TreeNodes() const;
    HostObject* CopyTree(const HostObject* source);
    // An object that Duplicate copies: one of the drawing other than a layer, a record, a definition or a
    // worksheet.
    bool Copyable(const HostObject* object) const;
    HostObject* ImportNode(const Document& library, const HostObject* source);
    HostObject* ImportFormat(const Document& library, const HostObject* format);
    // A copy of the library's object of the kind at the end of the container, or the object of its name here
    // when that is of the kind too; null for a source of another kind and for a name taken by another kind.
    HostObject* ImportNamed(const Document& library, const HostObject* source, ObjectKind kind,
                            HostObject* container);

    // Whether the classes, reference-number counter or user origin differ from the state.
    bool StateChangedSince(const DocumentState& state) const;
    // The definition or worksheet was made during the open event, which removes it when undone, as it
    // removes the objects it recorded as made; nothing outside an event or for a temporary node.
    void NoteMadeInEvent(HostObject* node);
    // Gives the node entering the drawing the counter's number when it has none and takes one (see
    // ReferenceNumber).
    void NumberOnEntry(HostObject* node);
    // Sets the counter back to the number an undone event found it at, but above every number an object of
    // the drawing still holds: one made since outside the event (a regeneration), which the undo leaves,
    // keeps its number, and no number is handed out twice. The cost follows the numbers handed out since.
    void TakeBackNumbers(int32_t next);
    NodeSnapshot TakeSnapshot(const HostObject* node) const;
    void TakeBeforeSnapshot(UndoEvent& event, HostObject* object);
    void RestoreNode(HostObject* node, const NodeSnapshot& snapshot, std::vector<HostObject*>& loose);
    HostObject* RestoredNode(const NodeSnapshot& snapshot, std::vector<HostObject*>& loose);
    void Relocate(HostObject* node, const ObjectSnapshot& place);
    void RestoreName(HostObject* node, const TXString& name);
    void MergeIntoEnclosing(UndoEvent inner);
    // Marks the objects recorded in the open events changed; once no event is open, a last time before
    // they are forgotten.
    void MarkRecordedInEvent() const;
    void RefileRecordedInEvent();
    void FreeDetachedNodes();
    // The oldest undoable events beyond the undo levels can no longer be undone: their restore data goes,
    // and the nodes kept that no undoable event names any more are freed.
    void TrimUndoableEvents();
    // Frees a node taken out of the document, unless undoing an undoable event would look for the node or
    // one below it by its address: such a node is kept, so that no new object takes its address meanwhile.
    void FreeUnlessNamed(HostObject* node);
    // Whether the node, its records or its members are named by an undoable event's restore data.
    bool NamedByUndoableEvent(const HostObject* node);

    std::unordered_map<const HostObject*, std::unique_ptr<HostObject>> fStore;
    // Per object, the objects that may hold an association with it (a superset: a holder may have dropped
    // the association or be gone since): deleting an object and listing who resets it only look at these, so
    // neither costs anything per object or per association holder of the drawing.
    std::unordered_map<const HostObject*, std::unordered_set<HostObject*>> fAssociatedFrom;
    // Per object, exactly the objects of the drawing that hold a reset association with it, in the order of
    // their reference numbers.
    std::unordered_map<const HostObject*, ResetHolders> fResetBy;
    std::unordered_map<TXString, HostObject*> fNames;
    std::function<void(const HostObject*)> fOnFree;
    // Per reference number, the object of the drawing carrying it; an entry stays while its object is out of
    // the drawing (deleted and kept for undo, or taken out and put back, as an undo puts back an object's
    // members), so that an object coming back costs a look-up rather than a new entry, and a lookup checks
    // the object is in the drawing. A freed object's entry goes, as does one of a number its object no longer
    // carries.
    std::unordered_map<int32_t, HostObject*> fReferenceNumbers;
    // Per source's reference number, the layer references filed under it, in the order filed (a superset:
    // a node may have left the document or been freed since, which a lookup checks before reading it).
    mutable std::unordered_map<int32_t, std::vector<HostObject*>> fLayerReferences;
    HostObject* fLayerRoot = nullptr;
    HostObject* fHeader = nullptr;
    HostObject* fWorksheetList = nullptr;
    HostObject* fActiveLayer = nullptr;
    HostObject* fCreationContainer = nullptr;
    HostObject* fInteractiveObjects = nullptr;
    bool fKeepCreatedObjects = true;
    // The nodes made while a MadeLog is open, and how many are open.
    std::vector<HostObject*> fMade;
    size_t fMadeLogs = 0;
    ClassList fClasses;
    std::map<int16_t, TVariableBlock> fProgramVariables;
    uint64_t fProgramVariableChanges = 0;
    int16_t fCurrentView = 1;
    std::optional<std::string> fFile;
    bool fHeaderPresent = true;
    LengthUnit fLengthUnit = LengthUnit::Millimetre;
    int fLengthPrecision = InfoOf(LengthUnit::Millimetre).defaultPrecision;
    WorldPt fUserOrigin;
    std::unordered_map<TXString, ParametricTypeDefinition> fParametricTypes;
    UndoJournal fJournal;
    IFCMappings fIFCMappings;
    int32_t fNextReferenceNumber = 1;
    // Off while a drawing is read: the numbers read are set after the objects enter it (DocumentReader).
    bool fNumberOnEntry = true;
    uint64_t fIdentifierDraws = 0;
    // The plan index brought up to date: the marked objects filed anew, those an open undo event recorded
    // too.
    void UpdatePlanIndex() const;
    mutable PlanIndex fPlanIndex;
    mutable PickOutlines fPickOutlines; // marked with the plan index
    mutable uint64_t fChanges = 0;
    // The type index brought up to date, with what it asks of the document while it files.
    TypeIndex::Filing UpdatedTypeIndex() const;
    mutable TypeIndex fTypeIndex;
    mutable uint64_t fValuesSetUntoldSeen = 0; // by the type index
    // Every object selected since the last DeselectAll (some deselected since, or freed).
    std::unordered_set<HostObject*> fSelection;
    // Recorded in the open undo events: filed anew at every question until the outermost event ends.
    std::unordered_set<HostObject*> fRecordedInEvent;
};

} // namespace Standin
