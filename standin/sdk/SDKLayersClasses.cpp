// Layers, the view of the active layer, and classes.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"

namespace Standin {

namespace {

// Reads and changes layers, the view kept with them, and classes of the open document. Layer
// handles pass through AsLayer, which gives back the handle only when it is not null and names a
// layer; otherwise getters answer zero, an empty text or false, and setters change nothing. Class
// calls work on an index: the calls by name look the index up first and then take the same path as
// the calls by index. Several setters also write a log line, some of them before they check the
// handle.
HostObject* AsLayer(MCObjectHandle object) {
    return object && object->kind == ObjectKinds::Layer ? object : nullptr;
}

} // namespace

MCObjectHandle HostSDK::FirstLayer() {
    const std::vector<HostObject*> layers = Doc().Layers();
    // A document without layers answers null; front() must not be called on an empty vector.
    return layers.empty() ? nullptr : layers.front();
}

int16_t HostSDK::GetLayerType(MCObjectHandle layer) {
    return AsLayer(layer) ? layer->layer.type : int16_t{0};
}

TXString HostSDK::GetLayerDescription(MCObjectHandle layer) {
    return AsLayer(layer) ? layer->layer.description : TXString();
}

// Regeneration.h and Document.h describe layer references.
MCObjectHandle HostSDK::CreateLayerReference(MCObjectHandle object, MCObjectHandle layer) {
    return fApp.Regenerations().LayerReference(object, layer);
}

MCObjectHandle HostSDK::GetLayerReferenceSource(MCObjectHandle object) {
    return Doc().LayerReferenceSource(object);
}

MCObjectHandle HostSDK::GetActiveLayer() {
    return Doc().ActiveLayer();
}

void HostSDK::SetActiveLayer(MCObjectHandle layer) {
    // Checked before the log line, so a handle outside the document is neither logged nor made
    // active.
    if (!Doc().Contains(layer))
        return;
    Log("SetActiveLayer(" + Document::Label(layer) + ")");
    Doc().SetActiveLayer(layer);
}

MCObjectHandle HostSDK::CreateLayer(const TXString& name) {
    return Doc().CreateLayer(name);
}

bool HostSDK::GetLayerElevation(MCObjectHandle layer, double& elevation, double& thickness) {
    // On false the caller's elevation and thickness keep the values they had.
    if (!AsLayer(layer))
        return false;
    elevation = layer->layer.elevation;
    thickness = layer->layer.thickness;
    return true;
}

bool HostSDK::SetLayerElevation(MCObjectHandle layer, double elevation, double thickness) {
    // Both numbers are checked before either is stored, so a refused call never leaves a new
    // elevation beside an old thickness.
    if (!AsLayer(layer) || !IsFinite(elevation) || !IsFinite(thickness))
        return false;
    layer->layer.elevation = elevation;
    layer->layer.thickness = thickness;
    return true;
}

int16_t HostSDK::GetLayerVisibility(MCObjectHandle layer) {
    // Answers only -1 for a hidden layer and 0 otherwise, also for null and for objects that are
    // no layers. A layer set to 2 therefore reads back as 0.
    return AsLayer(layer) && !layer->layer.visible ? int16_t{-1} : int16_t{0};
}

// Grayed layers (2) are shown like visible ones.
void HostSDK::SetLayerVisibility(MCObjectHandle layer, int16_t visibility) {
    if (!Doc().Contains(layer))
        return;
    Log("SetLayerVisibility(" + Document::Label(layer) + ", " + std::to_string(visibility) + ")");
    // Only -1 hides: 0 and 2 both store true. An object of the document that is no layer has been
    // logged by now but stays unchanged.
    if (AsLayer(layer))
        layer->layer.visible = visibility != -1;
}

int16_t HostSDK::GetLayerProjection(MCObjectHandle layer) {
    return AsLayer(layer) ? layer->layer.projection : int16_t{0};
}

void HostSDK::SetLayerProjection(MCObjectHandle layer, int16_t projection, bool, bool) {
    // Logged before the handle is checked, so a call that changes nothing still shows in the log.
    // The two unnamed flags have no effect.
    Log("SetLayerProjection(" + std::to_string(projection) + ")");
    if (AsLayer(layer))
        layer->layer.projection = projection;
}

int16_t HostSDK::GetLayerRenderMode(MCObjectHandle layer) {
    return AsLayer(layer) ? layer->layer.renderMode : int16_t{0};
}

void HostSDK::SetLayerRenderMode(MCObjectHandle layer, int16_t mode, bool, bool) {
    Log("SetLayerRenderMode(" + std::to_string(mode) + ")");
    if (AsLayer(layer))
        layer->layer.renderMode = mode;
}

bool HostSDK::GetViewMatrix(MCObjectHandle layer, TransformMatrix& matrix) {
    if (!AsLayer(layer))
        return false;
    matrix = layer->layer.viewMatrix;
    return true;
}

void HostSDK::SetViewMatrix(MCObjectHandle layer, const TransformMatrix& matrix) {
    Log("SetViewMatrix");
    // A matrix with a value that is not finite leaves the old view in place. The caller gets no
    // sign of it, as the method returns nothing.
    if (AsLayer(layer) && IsFinite(matrix))
        layer->layer.viewMatrix = matrix;
}

int16_t HostSDK::GetCurrentView() {
    return Doc().CurrentView();
}

void HostSDK::SetCurrentView(int16_t view, bool) {
    Log("SetCurrentView(" + std::to_string(view) + ")");
    Doc().SetCurrentView(view);
}

InternalIndex HostSDK::ClassNameToIndex(const TXString& name) {
    return Doc().Classes().Find(name).value_or(ClassList::kNone);
}

TXString HostSDK::ClassIndexToName(InternalIndex index) {
    const ClassEntry* entry = Doc().Classes().Get(index);
    return entry ? entry->name : TXString();
}

// An empty name adds nothing and answers "None".
InternalIndex HostSDK::AddClass(const TXString& name) {
    return Doc().Classes().Add(name).value_or(ClassList::kNone);
}

InternalIndex HostSDK::GetObjectClass(MCObjectHandle object) {
    return object ? object->classIndex : ClassList::kNone;
}

bool HostSDK::SetObjectClass(MCObjectHandle object, InternalIndex classIndex) {
    return Doc().SetObjectClass(object, classIndex);
}

bool HostSDK::GetClassMarker(InternalIndex classIndex, SMarkerStyle& marker) {
    const ClassEntry* entry = Doc().Classes().Get(classIndex);
    if (!entry)
        return false;
    marker = entry->marker;
    return true;
}

bool HostSDK::GetClassPenColorFore(InternalIndex classIndex, TRGBColor& color) {
    const ClassEntry* entry = Doc().Classes().Get(classIndex);
    if (!entry)
        return false;
    // Copies this one colour out of the class attributes; GetClassAttributes hands over the whole
    // set.
    color = entry->attributes.penColorFore;
    return true;
}

bool HostSDK::GetClassAttributes(InternalIndex classIndex, SClassAttributes& attributes) {
    const ClassEntry* entry = Doc().Classes().Get(classIndex);
    if (!entry)
        return false;
    attributes = entry->attributes;
    return true;
}

bool HostSDK::GetClassAttributesByName(const TXString& name, SClassAttributes& attributes) {
    const std::optional<InternalIndex> index = Doc().Classes().Find(name);
    // The index is read only when the name was found. An unknown name gives false and leaves the
    // caller's attributes untouched.
    return index && GetClassAttributes(*index, attributes);
}

bool HostSDK::SetClassAttributes(InternalIndex classIndex, const SClassAttributes& attributes) {
    return Doc().Classes().SetAttributes(classIndex, attributes);
}

bool HostSDK::SetClassAttributesByName(const TXString& name, const SClassAttributes& attributes) {
    const std::optional<InternalIndex> index = Doc().Classes().Find(name);
    // An unknown name gives false; no class is added for it, unlike with AddClass.
    return index && SetClassAttributes(*index, attributes);
}

void HostSDK::SetObjectBeginningMarker(MCObjectHandle object, const SMarkerStyle& marker, bool visible) {
    // Style and visibility are replaced together. A marker that is not finite keeps the previous
    // one, its visibility included.
    if (object && IsFinite(marker))
        object->beginMarker = LineEndMarker{marker, visible};
}

void HostSDK::SetObjectEndMarker(MCObjectHandle object, const SMarkerStyle& marker, bool visible) {
    if (object && IsFinite(marker))
        object->endMarker = LineEndMarker{marker, visible};
}

} // namespace Standin
