#pragma once
// Host operations on layers, the view of the active layer, and classes.

#include "host/HostTypes.h"

using InternalIndex = int32_t;

// The arrow or other marker a class puts at line ends.
struct SMarkerStyle {
    int16_t style = 0;
    double size = 0;
    double angle = 0;
    friend bool operator==(const SMarkerStyle&, const SMarkerStyle&) = default;
};

// What a class gives the objects that follow it (ISDKAttributes::SetObjectAttributesByClass), as the user
// sets it in the class settings. Patterns are numbered as ISDKAttributes numbers an object's: 0 none,
// 1 the background colour, 2 the foreground colour; a negative pen pattern is a dash style (-3 the third
// dash style). The arrow heads are the class's marker (GetClassMarker) at the start and at the end of lines.
struct SClassAttributes {
    TXString description;
    int16_t fillPattern = 1;
    TRGBColor fillColorFore;                         // black
    TRGBColor fillColorBack{0xFFFF, 0xFFFF, 0xFFFF}; // white
    int16_t penPattern = 2;
    TRGBColor penColorFore;                         // black
    TRGBColor penColorBack{0xFFFF, 0xFFFF, 0xFFFF}; // white
    int16_t lineWeight = 7;                         // mils (thousandths of an inch)
    int16_t opacity = 100;                          // percent
    bool arrowAtStart = false;
    bool arrowAtEnd = false;
    friend bool operator==(const SClassAttributes&, const SClassAttributes&) = default;
};

// Kinds of layers as the host answers them; a chooser of layers takes eLayerType_All for every kind.
enum eLayerType : int16_t {
    eLayerType_Design = 1,
    eLayerType_Sheet = 2,
    eLayerType_All = 4,
};

// The projection of a layer seen in 2D plan.
inline constexpr int16_t kPlanProjection = 6;

class ISDKLayersClasses {
public:
    // The document's first layer; NextObject walks the others in the host's order.
    virtual MCObjectHandle FirstLayer() = 0;
    // The kind of a layer (eLayerType); 0 for something that is not a layer.
    virtual int16_t GetLayerType(MCObjectHandle layer) = 0;
    // The description the user gave the layer in its settings; empty for none and for something that is not
    // a layer.
    virtual TXString GetLayerDescription(MCObjectHandle layer) = 0;
    // Layer references: a plug-in object shown on another layer by a reference there, an object of its type
    // (with its own parameters at the type's defaults) that the host keeps for the source and regenerates
    // after it. Asked while the source regenerates, the host makes the reference on the layer (or keeps the
    // one there is) and answers it; a reference the source's regeneration did not ask for again is deleted
    // when that regeneration ends. Asked at another time, the reference is regenerated at once. The
    // reference stands where the source stands: each time it is asked for, its matrix becomes the source's
    // placement in the source's layer, so that members copied from the source show at the same place on the
    // other layer. Deleting the source deletes its references. Null for a handle that is no plug-in object on
    // a layer or is a layer reference itself, a handle that is no layer, or the source's own layer.
    virtual MCObjectHandle CreateLayerReference(MCObjectHandle object, MCObjectHandle layer) = 0;
    // The source of a layer reference; null for any other object and for a reference whose source is gone.
    virtual MCObjectHandle GetLayerReferenceSource(MCObjectHandle object) = 0;
    virtual MCObjectHandle GetActiveLayer() = 0;
    virtual void SetActiveLayer(MCObjectHandle layer) = 0;
    virtual MCObjectHandle CreateLayer(const TXString& name) = 0; // null when the name is taken
    // Setting answers false for an elevation or thickness that is not finite.
    virtual bool GetLayerElevation(MCObjectHandle layer, double& elevation, double& thickness) = 0;
    virtual bool SetLayerElevation(MCObjectHandle layer, double elevation, double thickness) = 0;
    // Visibility of a layer: 0 visible, -1 invisible, 2 grayed (shown, as the stand-in host draws it).
    virtual int16_t GetLayerVisibility(MCObjectHandle layer) = 0;
    virtual void SetLayerVisibility(MCObjectHandle layer, int16_t visibility) = 0;

    // kPlanProjection is the 2D plan projection.
    virtual int16_t GetLayerProjection(MCObjectHandle layer) = 0;
    virtual void SetLayerProjection(MCObjectHandle layer, int16_t projection, bool confirm,
                                    bool doProgress) = 0;
    virtual int16_t GetLayerRenderMode(MCObjectHandle layer) = 0;
    virtual void SetLayerRenderMode(MCObjectHandle layer, int16_t mode, bool immediate, bool getOptions) = 0;
    // A view matrix that is not finite is not set.
    virtual bool GetViewMatrix(MCObjectHandle layer, TransformMatrix& matrix) = 0;
    virtual void SetViewMatrix(MCObjectHandle layer, const TransformMatrix& matrix) = 0;
    virtual int16_t GetCurrentView() = 0;
    virtual void SetCurrentView(int16_t view, bool redraw) = 0;

    // Classes by index and name; a name is found without regard to letter case. The class "None" always
    // exists. AddClass answers the index of an existing class of that name.
    virtual InternalIndex ClassNameToIndex(const TXString& name) = 0; // 0 when there is none
    virtual TXString ClassIndexToName(InternalIndex index) = 0;       // empty when there is none
    virtual InternalIndex AddClass(const TXString& name) = 0;
    virtual InternalIndex GetObjectClass(MCObjectHandle object) = 0;
    virtual bool SetObjectClass(MCObjectHandle object, InternalIndex classIndex) = 0;

    virtual bool GetClassMarker(InternalIndex classIndex, SMarkerStyle& marker) = 0;
    // The class's pen foreground colour (black unless the user set another); false, the colour untouched,
    // for an index that is no class.
    virtual bool GetClassPenColorFore(InternalIndex classIndex, TRGBColor& color) = 0;
    // Every attribute of a class at once, by index or by name (found without regard to letter case); saved
    // with the drawing. False, the attributes untouched (or the class unchanged), for a class that does not
    // exist. The pen foreground colour is the one GetClassPenColorFore answers.
    virtual bool GetClassAttributes(InternalIndex classIndex, SClassAttributes& attributes) = 0;
    virtual bool GetClassAttributesByName(const TXString& name, SClassAttributes& attributes) = 0;
    virtual bool SetClassAttributes(InternalIndex classIndex, const SClassAttributes& attributes) = 0;
    virtual bool SetClassAttributesByName(const TXString& name, const SClassAttributes& attributes) = 0;
    // A marker whose size or angle is not finite is not set.
    virtual void SetObjectBeginningMarker(MCObjectHandle object, const SMarkerStyle& marker,
                                          bool visible) = 0;
    virtual void SetObjectEndMarker(MCObjectHandle object, const SMarkerStyle& marker, bool visible) = 0;

protected:
    ~ISDKLayersClasses() = default;
};
