#pragma once
// The wrapper of one symbol object ("QV_SymbolObject") for one host event. A symbol object draws an
// instance of its reference symbol and, optionally, its label symbol at a movable label position with a
// leader; the label's record "SymbolObject_Label" receives the object's number, coordinates and the names
// of the space or polygon the object stands in. The object is shown on further layers, kept by internal
// index in its hidden record "SymbolObject_Layers" (the list ends at the first -1), through the host's
// layer references.
//
// Construction reads the parameters; positions are in millimetres, the relative position counts from the
// document's user origin.
//
// Construction, style map and label position (VWSymbolObjectObj.cpp), the drawing
// (VWSymbolObjectObjDrawing.cpp), the space and polygon links (VWSymbolObjectObjConnections.cpp), the layer
// list and the layer references (VWSymbolObjectObjLayers.cpp).

#include "frame/StyleParameter.h"
#include "host/VWParametricObj.h"
#include "host/VWPoint2D.h"
#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"

#include <vector>

namespace VWFC::VWObjects {

class VWSymbolObjectObj : public VWParametricObj {
public:
    static constexpr const char* kUniversalName = "QV_SymbolObject";
    static constexpr const char* kLayersRecord = "SymbolObject_Layers";
    static constexpr const char* kDefaultReferenceSymbol = "SymbolObject_Symbol";
    static constexpr const char* kDefaultLabelSymbol = "SymbolObject_LabelSymbol";

    explicit VWSymbolObjectObj(MCObjectHandle object);
    VWSymbolObjectObj(const VWSymbolObjectObj&) = delete;
    VWSymbolObjectObj& operator=(const VWSymbolObjectObj&) = delete;
    ~VWSymbolObjectObj();

    // The parameters a plug-in style of symbol objects shares: kind 0 the label group, kind 1 (set by the
    // style) the reference symbol group and "numReferencedObjects", kind 2 the values of each object.
    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();
    // A plug-in object that carries the parametric record "QV_SymbolObject".
    static bool IsSymbolObjectObj(MCObjectHandle object);

    // Regenerates the object's contents and writes its computed parameters; meant to run while the host
    // regenerates the object.
    void DrawObject();
    // Finds or confirms the space (the polygon) the object stands in and writes its parameters.
    void FindSpaceConnection();
    void FindPolyConnection();
    // Whether the point, in the object's coordinates, stands in the candidate space or polygon.
    bool ValidateConnection(MCObjectHandle candidate, const VWFC::Math::VWPoint3D& point) const;

    const TXString& GetReferenceSymbol() const { return fReferenceSymbol; }
    void SetReferenceSymbol(const TXString& name);
    // The host's scale type (1 none, 2 symmetric, 3 per axis) stored as the scale mode (type − 1), and the
    // factors.
    void SetSymbolScale(int16_t scaleType, double x, double y, double z);
    void SetSymbolScale(double scale);
    void SetSymbolObjectClass(const TXString& className);
    // Puts the label back on the object's insertion point (the parameters only).
    void ResetLabelPosition();
    // Keeps the label where it stood in the drawing when the object is turned or mirrored by the matrix.
    void TransformLabelPosition(VWFC::Math::VWTransformMatrix matrix);

    std::vector<int32_t> GetLayerList() const { return fLayerList; }
    // Stores the list in the member and in the object's "SymbolObject_Layers" record, adding fields to the
    // format when the list is longer than it; recorded in the undo event that is open.
    void SetLayerList(const std::vector<int32_t>& layers);

private:
    // Steps of DrawObject.
    void NumberObject();
    void CopyDefinitionRecords();
    void AttachFieldsRecord();
    void ReadLayerList();
    void MakeLayerReferences();
    void ImportDefaultSymbols() const;
    void DrawSymbols(MCObjectHandle referenceDefinition);
    MCObjectHandle PlaceReferenceSymbol(MCObjectHandle definition) const;
    void ShiftLabel(MCObjectHandle referenceInstance);
    void PlaceLabel(MCObjectHandle definition) const;
    void FillLabelRecord(MCObjectHandle labelInstance) const;
    void DrawLeader(MCObjectHandle referenceInstance) const;
    void WriteCoordinates();
    // Forgets the linked space, in the members and the parameters.
    void ClearSpace();

    int32_t fOriginChoice = 0;
    VWFC::Math::VWPoint3D fAbsolutePosition;
    VWFC::Math::VWPoint3D fRelativePosition;
    VWFC::Math::VWPoint2D fLabelPosition;
    bool fShiftLabel = false;
    TXString fReferenceSymbol;
    TXString fLabelSymbol;
    TXString fSpaceID;
    TXString fSpaceRoomName;
    TXString fSpaceRoomNumber;
    TXString fSpaceBuilding;
    TXString fPolyName;
    int32_t fObjectNumber = -1;
    bool fShowLabel = false;
    bool fShowLeader = false;
    int32_t fReferenceScaleMode = 0;
    int32_t fLabelScaleMode = 0;
    VWFC::Math::VWPoint3D fReferenceScale;
    VWFC::Math::VWPoint3D fLabelScale;
    std::vector<int32_t> fLayerList;
    int32_t fReferenceCount = 0;
};

} // namespace VWFC::VWObjects
