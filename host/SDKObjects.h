#pragma once
// Host operations on the objects of the open document: kinds, names, the object tree, selection,
// matrices, variables and traversal. The host checks that a handle names a live object before it uses it:
// resetting, deleting, moving, naming, selecting, locking or placing an object that was deleted already
// does nothing (a naming answers false).

#include "host/HostTypes.h"
#include "host/TXStringArray.h"
#include "host/WorldCube.h"

#include <vector>

namespace VazavaZerev::Filing {
class IFileIdentifier;
}

namespace ObjectKinds {
// A view of the drawing placed as an object; it keeps groups of objects by group kind (VWViewportObj.h).
inline constexpr ObjectKind Viewport = 122;
} // namespace ObjectKinds

// Called once per visited object by ForEachObject, with the caller's environment.
using ForEachObjectCallback = void (*)(MCObjectHandle object, void* environment);

// Traversal options of ForEachObject: one of the index values plus one descent flag.
namespace TraversalOptions {
inline constexpr int16_t AllSelected = 0;            // selected objects, any layer
inline constexpr int16_t AllEditable = 1;            // unlocked objects of the active layer
inline constexpr int16_t AllVisible = 2;             // every object of the visible layers
inline constexpr int16_t AllDrawing = 3;             // every object of every layer
inline constexpr int16_t AllSymbolDefs = 4;          // the contents of the symbol definitions
inline constexpr int16_t AllSelectedAndEditable = 5; // selected unlocked objects of the active layer
inline constexpr int16_t AllObjects = 6;         // every object of the layers and of the symbol definitions
inline constexpr int16_t DescendGroups = 32;     // also visit the members of groups
inline constexpr int16_t DescendEverywhere = 64; // also visit the contents of every container
inline constexpr int16_t DescendViewports = 128; // also visit the annotations of viewports
inline constexpr int16_t DescendAuxLists = 256;  // also visit objects of auxiliary lists
inline constexpr int16_t Everything = -1;        // every object of every layer and of every container
} // namespace TraversalOptions

// Object variable: the internal kind number of one of the host's own plug-in objects (16-bit integer).
inline constexpr int16_t kObjectVariable_InternalKind = 1165;
// Object variable 1160 (boolean): a flag of the host's that plug-in objects turn off on what they draw inside
// themselves; what it does is the host's.
inline constexpr int16_t kObjectVariable_1160 = 1160;

class ISDKObjects {
public:
    virtual ObjectKind GetObjectType(MCObjectHandle object) = 0;

    // Names are unique in a document; a name held by another object is refused (false).
    virtual TXString GetObjectName(MCObjectHandle object) = 0;
    virtual bool SetObjectName(MCObjectHandle object, const TXString& name) = 0;
    virtual MCObjectHandle GetNamedObject(const TXString& name) = 0;

    // The object tree: a container's first member and a member's neighbours and container.
    virtual MCObjectHandle FirstMemberObj(MCObjectHandle container) = 0;
    virtual MCObjectHandle NextObject(MCObjectHandle object) = 0;
    virtual MCObjectHandle PrevObject(MCObjectHandle object) = 0;
    virtual MCObjectHandle ParentObject(MCObjectHandle object) = 0;
    // The drawing header, whose definition list holds the document's record formats and symbol definitions.
    virtual MCObjectHandle GetDrawingHeader() = 0;
    virtual MCObjectHandle FirstDefinition() = 0;
    virtual MCObjectHandle GetSymbolDefinition(MCObjectHandle symbolInstance) = 0;
    // The host's type of a symbol definition (0 unless set); 0 for any other object.
    virtual int16_t GetSymbolDefinitionType(MCObjectHandle definition) = 0;

    virtual MCObjectHandle CreateGroup() = 0;
    virtual bool AddObjectToContainer(MCObjectHandle object, MCObjectHandle container) = 0;
    // Moves the object into the container of `before`, directly before it in drawing order. False, nothing
    // moved, when either is not in the drawing, when they are the same object or when `before` lies inside
    // the object.
    virtual bool InsertObjectBefore(MCObjectHandle object, MCObjectHandle before) = 0;
    // Moves the object into the container of `after`, directly after it in drawing order; false, nothing
    // moved, as InsertObjectBefore. An object right after `after` already stays where it is (true).
    virtual bool InsertObjectAfter(MCObjectHandle object, MCObjectHandle after) = 0;
    virtual MCObjectHandle DuplicateObject(MCObjectHandle object) = 0;
    virtual void DeleteObject(MCObjectHandle object) = 0;
    // Deletes the object as DeleteObject does, but records nothing in the open undo event: undoing the
    // event does not bring it back. What the event recorded of an object made during it (and of its
    // contents) goes too, so that an object made and dropped inside the event leaves no trace in it;
    // records of objects that existed before the event stay.
    virtual void DeleteObjectNoUndo(MCObjectHandle object) = 0;
    // Regenerates a parametric object; other objects are only marked as changed.
    virtual void ResetObject(MCObjectHandle object) = 0;

    virtual bool IsSelected(MCObjectHandle object) = 0;
    virtual void SetSelected(MCObjectHandle object, bool selected) = 0;
    virtual bool IsLocked(MCObjectHandle object) = 0;
    virtual void SetLocked(MCObjectHandle object, bool locked) = 0;
    // Setting a matrix that is not finite answers false and leaves the object's.
    virtual bool GetEntityMatrix(MCObjectHandle object, TransformMatrix& matrix) = 0;
    virtual bool SetEntityMatrix(MCObjectHandle object, const TransformMatrix& matrix) = 0;
    // The matrix that places the object in the model: its own matrix within those of the objects that hold
    // it, raised by the elevation of the layer that holds them. False for a null handle.
    virtual bool GetObjectModelMatrix(MCObjectHandle object, TransformMatrix& matrix) = 0;
    // The rectangle around the object in plan, in its container's coordinates. A text takes room for its
    // characters: each line a row of the text size (object variable 17, points) times the scale of its
    // layer, each character 0.6 of that wide, placed about its origin by its justification and vertical
    // alignment (SetTextJustification).
    virtual WorldRect GetObjectBounds(MCObjectHandle object) = 0;
    // The union of the objects' rectangles in plan, as GetObjectBounds gives each; empty for none. The host
    // answers those of the layers' top level from its index of places (FindObjectsInRect's), which keeps
    // each one's rectangle as the drawing changes, so that framing many objects costs a lookup each.
    virtual WorldRect GetObjectsBounds(const std::vector<MCObjectHandle>& objects) = 0;
    // The box in space around the object, in the coordinates of its container; empty (inverted) for a
    // null handle, an object without geometry or a plan object (drawn in the plan alone).
    virtual WorldCube GetObjectCube(MCObjectHandle object) = 0;
    // A number the host raises at every change of the drawing's objects: one made, linked, unlinked,
    // deleted, moved, reshaped, regenerated or recorded for undo, an undo event ended or removed, a step
    // undone. Two equal answers, neither asked while an undo event is open, find every object as it was, so
    // that what was read of the objects between them (bounds, places) may be kept.
    virtual uint64_t GetDrawingChangeCount() = 0;

    // Visits objects in drawing order; returns the number of objects visited.
    virtual int32_t ForEachObject(int16_t traversalOption, ForEachObjectCallback callback,
                                  void* environment) = 0;
    // The objects that ForEachObject's index chooses among the top level of the layers (the descent flags
    // and the symbol definitions of options 4 and 6 aside) whose plan bounds (GetObjectBounds) meet the
    // rectangle, edges included, in drawing order; with a universal name, only the plug-in objects of that
    // type. An empty rectangle meets nothing. The host answers from an index of the objects' places kept
    // up to date with every change, so that the cost follows the objects near the rectangle, not the
    // drawing: a tool looking near the cursor asks this instead of visiting every object.
    virtual std::vector<MCObjectHandle> FindObjectsInRect(int16_t traversalOption, const WorldRect& rect,
                                                          const TXString& universalName) = 0;
    // The plug-in objects of the types (universal names) among the objects that ForEachObject's index
    // chooses at the top level of the layers, as FindObjectsInRect asks them, in drawing order; with a
    // parameter name, only those whose parameter of that name holds one of the values: the same text, or
    // the same number written otherwise ("5" and "5.0"). The host answers from an index of the layers'
    // plug-in objects by type kept up to date with every change, so that the cost follows the objects of the
    // types, not the drawing: a lookup of one kind of object among many others asks this instead of visiting
    // every object.
    virtual std::vector<MCObjectHandle> FindPluginObjects(int16_t traversalOption,
                                                          const TXStringArray& universalNames,
                                                          const TXString& parameter,
                                                          const TXStringArray& values) = 0;
    // The smallest whole number from 1 that no plug-in object of the type (universal name) other than
    // `except` holds in its parameter of that name, among the objects FindPluginObjects finds with
    // traversal option 3; a value that is no whole number from 1 holds none. 0 when every 32-bit number
    // from 1 is held. The host answers from its index of the types' values, which keeps the runs of the
    // numbers held, so that numbering a new object costs the same however many objects of its type the
    // drawing holds.
    virtual int32_t FindFreeNumber(const TXString& universalName, const TXString& parameter,
                                   MCObjectHandle except) = 0;

    // Object variables (900: a record format's visibility; 17: a text's size; 1165: the host's internal kind
    // number of one of its own plug-in objects, 16-bit ...) and program variables
    // (1809: highlight colour; 250, 251, 260, 262, 263: pen settings ...). False for an unknown selector,
    // a value of the wrong type, or a real, matrix or point that is not finite.
    virtual bool GetObjectVariable(MCObjectHandle object, int16_t selector, TVariableBlock& value) = 0;
    virtual bool SetObjectVariable(MCObjectHandle object, int16_t selector, const TVariableBlock& value) = 0;
    virtual bool GetProgramVariable(int16_t selector, TVariableBlock& value) = 0;
    virtual bool SetProgramVariable(int16_t selector, const TVariableBlock& value) = 0;

    // Text objects: horizontal justification (1 left, 2 centre, 3 right of the origin) and vertical
    // alignment (1 top, 2 first baseline, 3 centre, 4 last baseline, 5 bottom at the origin).
    virtual void SetTextJustification(MCObjectHandle text, int16_t justification) = 0;
    virtual void SetTextVerticalAlignment(MCObjectHandle text, int16_t alignment) = 0;
    // A new text object (kind 10) of the characters with its origin at the point, at the end of the active
    // layer (SDKTexts.cpp); null for an origin that is not finite.
    virtual MCObjectHandle CreateTextBlock(const TXString& text, const WorldPt& origin) = 0;

    // The file of the open document; false for a document that was never saved.
    virtual bool GetDocumentFile(TXString& path) = 0;
    // The open document: a new file identifier (the caller releases it) that is set only when the
    // document has a file, and whether the document is read-only. False when no document is open.
    virtual bool GetActiveDocument(VazavaZerev::Filing::IFileIdentifier** file, bool& readOnly) = 0;
    // True when the object lies, at any depth, inside a viewport's group of that kind; false for null and for
    // a kind that no viewport keeps.
    virtual bool IsInViewportGroup(MCObjectHandle object, int16_t groupKind) = 0;
    // The viewport's group of that kind; null when it keeps none, and for an object that is no viewport.
    virtual MCObjectHandle GetViewportGroup(MCObjectHandle viewport, int16_t groupKind) = 0;
    // True when the object was brought in from another drawing by a reference and is kept in step with it.
    virtual bool IsReferencedContent(MCObjectHandle object) = 0;

    // A working document: one the host opens beside the user's, without a window, for a command that builds
    // or reads a file of its own. While it is open every call on the document (objects, records, worksheets,
    // undo, searches ...) acts on it; closing it brings the user's document back as it was. One is open at a
    // time.
    // Opens it: with `fromFile`, the content of the identifier's file, which must be a saved drawing;
    // without, an empty document (the identifier may then be null). A read-only working document cannot be
    // saved. False, opening nothing, when one is open already or the file cannot be read as a drawing.
    virtual bool OpenWorkingDocument(VazavaZerev::Filing::IFileIdentifier* file, bool readOnly,
                                     bool fromFile) = 0;
    // Writes the working document into the file as a whole. False, the file as it was, without a working
    // document, for a read-only one, for a null or unset identifier and when the file cannot be written.
    virtual bool SaveWorkingDocument(VazavaZerev::Filing::IFileIdentifier* file) = 0;
    // Ends the working document without saving it; false when none is open.
    virtual bool CloseWorkingDocument() = 0;

    // 16 fresh bytes for a new identifier, from the host's seedable source; never an identifier whose text
    // (with or without braces) an object of the open drawing bears as its name.
    virtual void MakeUUIDBytes(uint8_t bytes[16]) = 0;

protected:
    ~ISDKObjects() = default;
};
