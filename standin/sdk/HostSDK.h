#pragma once
// The stand-in's host interface object, handed to modules through the registry. Each theme of ISDK is
// implemented in its own file (SDKObjects.cpp, SDKLayersClasses.cpp, SDKRecords.cpp, SDKParametric.cpp,
// SDKTaggedData.cpp, SDKUndo.cpp, SDKUserInterface.cpp, SDKNumbers.cpp, SDKGeometry.cpp,
// SDKAssociations.cpp, SDKResources.cpp, SDKCommands.cpp, SDKPluginStyles.cpp), forwarding to the open
// document and the application.

#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "standin/application/HostClock.h"
#include "standin/application/HostCounted.h"
#include "standin/dialogs/DialogEngine.h"
#include "standin/document/UndoJournal.h"

#include <optional>
#include <string>

namespace Standin {

// A measure read from a typed text: its stored value, or why a text of a number with a unit mark was refused.
struct MeasureText {
    std::optional<double> value;
    TXString refusal; // empty unless a number carried a mark of no unit of the measure's kind or overflowed
};

class Application;
class Document;
class Highlighting;

class HostSDK : public HostCounted<ISDK> {
public:
    explicit HostSDK(Application& app) : fApp(app) {}
    Application& App() const { return fApp; }

    // --- ISDKObjects ---
    ObjectKind GetObjectType(MCObjectHandle object) override;
    TXString GetObjectName(MCObjectHandle object) override;
    bool SetObjectName(MCObjectHandle object, const TXString& name) override;
    MCObjectHandle GetNamedObject(const TXString& name) override;
    MCObjectHandle FirstMemberObj(MCObjectHandle container) override;
    MCObjectHandle NextObject(MCObjectHandle object) override;
    MCObjectHandle PrevObject(MCObjectHandle object) override;
    MCObjectHandle ParentObject(MCObjectHandle object) override;
    MCObjectHandle GetDrawingHeader() override;
    MCObjectHandle FirstDefinition() override;
    MCObjectHandle GetSymbolDefinition(MCObjectHandle symbolInstance) override;
    int16_t GetSymbolDefinitionType(MCObjectHandle definition) override;
    MCObjectHandle CreateGroup() override;
    bool AddObjectToContainer(MCObjectHandle object, MCObjectHandle container) override;
    bool InsertObjectBefore(MCObjectHandle object, MCObjectHandle before) override;
    bool InsertObjectAfter(MCObjectHandle object, MCObjectHandle after) override;
    MCObjectHandle DuplicateObject(MCObjectHandle object) override;
    void DeleteObject(MCObjectHandle object) override;
    void DeleteObjectNoUndo(MCObjectHandle object) override;
    void ResetObject(MCObjectHandle object) override;
    bool IsSelected(MCObjectHandle object) override;
    void SetSelected(MCObjectHandle object, bool selected) override;
    bool IsLocked(MCObjectHandle object) override;
    void SetLocked(MCObjectHandle object, bool locked) override;
    bool GetEntityMatrix(MCObjectHandle object, TransformMatrix& matrix) override;
    bool GetObjectModelMatrix(MCObjectHandle object, TransformMatrix& matrix) override;
    bool SetEntityMatrix(MCObjectHandle object, const TransformMatrix& matrix) override;
    WorldRect GetObjectBounds(MCObjectHandle object) override;
    WorldRect GetObjectsBounds(const std::vector<MCObjectHandle>& objects) override;
    WorldCube GetObjectCube(MCObjectHandle object) override;
    uint64_t GetDrawingChangeCount() override;
    std::vector<MCObjectHandle> FindObjectsInRect(int16_t traversalOption, const WorldRect& rect,
                                                  const TXString& universalName) override;
    std::vector<MCObjectHandle> FindPluginObjects(int16_t traversalOption,
                                                  const TXStringArray& universalNames,
                                                  const TXString& parameter,
                                                  const TXStringArray& values) override;
    int32_t FindFreeNumber(const TXString& universalName, const TXString& parameter,
                           MCObjectHandle except) override;
    int32_t ForEachObject(int16_t traversalOption, ForEachObjectCallback callback,
                          void* environment) override;
    bool GetObjectVariable(MCObjectHandle object, int16_t selector, TVariableBlock& value) override;
    bool SetObjectVariable(MCObjectHandle object, int16_t selector, const TVariableBlock& value) override;
    bool GetProgramVariable(int16_t selector, TVariableBlock& value) override;
    bool SetProgramVariable(int16_t selector, const TVariableBlock& value) override;
    void SetTextJustification(MCObjectHandle text, int16_t justification) override;
    void SetTextVerticalAlignment(MCObjectHandle text, int16_t alignment) override;
    MCObjectHandle CreateTextBlock(const TXString& text, const WorldPt& origin) override; // SDKTexts.cpp
    bool GetDocumentFile(TXString& path) override;
    bool GetActiveDocument(VazavaZerev::Filing::IFileIdentifier** file,
                           bool& readOnly) override;                           // SDKDocument.cpp
    bool IsInViewportGroup(MCObjectHandle object, int16_t groupKind) override; // SDKDocument.cpp
    MCObjectHandle GetViewportGroup(MCObjectHandle viewport, int16_t groupKind) override;
    // The stand-in brings in nothing from other drawings: no object is referenced content.
    bool IsReferencedContent(MCObjectHandle) override { return false; }
    bool OpenWorkingDocument(VazavaZerev::Filing::IFileIdentifier* file, bool readOnly,
                             bool fromFile) override;                              // SDKDocument.cpp
    bool SaveWorkingDocument(VazavaZerev::Filing::IFileIdentifier* file) override; // SDKDocument.cpp
    bool CloseWorkingDocument() override;                                          // SDKDocument.cpp
    void MakeUUIDBytes(uint8_t bytes[16]) override;

    // --- ISDKLayersClasses ---
    MCObjectHandle FirstLayer() override;
    int16_t GetLayerType(MCObjectHandle layer) override;
    TXString GetLayerDescription(MCObjectHandle layer) override;
    MCObjectHandle CreateLayerReference(MCObjectHandle object, MCObjectHandle layer) override;
    MCObjectHandle GetLayerReferenceSource(MCObjectHandle object) override;
    MCObjectHandle GetActiveLayer() override;
    void SetActiveLayer(MCObjectHandle layer) override;
    MCObjectHandle CreateLayer(const TXString& name) override;
    bool GetLayerElevation(MCObjectHandle layer, double& elevation, double& thickness) override;
    bool SetLayerElevation(MCObjectHandle layer, double elevation, double thickness) override;
    int16_t GetLayerVisibility(MCObjectHandle layer) override;
    void SetLayerVisibility(MCObjectHandle layer, int16_t visibility) override;
    int16_t GetLayerProjection(MCObjectHandle layer) override;
    void SetLayerProjection(MCObjectHandle layer, int16_t projection, bool confirm, bool doProgress) override;
    int16_t GetLayerRenderMode(MCObjectHandle layer) override;
    void SetLayerRenderMode(MCObjectHandle layer, int16_t mode, bool immediate, bool getOptions) override;
    bool GetViewMatrix(MCObjectHandle layer, TransformMatrix& matrix) override;
    void SetViewMatrix(MCObjectHandle layer, const TransformMatrix& matrix) override;
    int16_t GetCurrentView() override;
    void SetCurrentView(int16_t view, bool redraw) override;
    InternalIndex ClassNameToIndex(const TXString& name) override;
    TXString ClassIndexToName(InternalIndex index) override;
    InternalIndex AddClass(const TXString& name) override;
    InternalIndex GetObjectClass(MCObjectHandle object) override;
    bool SetObjectClass(MCObjectHandle object, InternalIndex classIndex) override;
    bool GetClassMarker(InternalIndex classIndex, SMarkerStyle& marker) override;
    bool GetClassPenColorFore(InternalIndex classIndex, TRGBColor& color) override;
    bool GetClassAttributes(InternalIndex classIndex, SClassAttributes& attributes) override;
    bool GetClassAttributesByName(const TXString& name, SClassAttributes& attributes) override;
    bool SetClassAttributes(InternalIndex classIndex, const SClassAttributes& attributes) override;
    bool SetClassAttributesByName(const TXString& name, const SClassAttributes& attributes) override;
    void SetObjectBeginningMarker(MCObjectHandle object, const SMarkerStyle& marker, bool visible) override;
    void SetObjectEndMarker(MCObjectHandle object, const SMarkerStyle& marker, bool visible) override;

    // --- ISDKRecords ---
    MCObjectHandle CreateRecordFormat(const TXString& name, int16_t wrapMode) override;
    int16_t AddField(MCObjectHandle format, const TXString& name, EFieldStyle style,
                     const TXString& defaultValue, bool flag) override;
    bool DeleteField(MCObjectHandle format, int16_t index) override;
    int16_t GetNumFields(MCObjectHandle formatOrRecord) override;
    int16_t GetFieldIndex(MCObjectHandle formatOrRecord, const TXString& name) override;
    TXString GetFieldName(MCObjectHandle formatOrRecord, int16_t index) override;
    EFieldStyle GetFieldStyle(MCObjectHandle formatOrRecord, int16_t index) override;
    bool GetFieldValue(MCObjectHandle formatOrRecord, int16_t index, TXString& value) override;
    bool SetFieldValue(MCObjectHandle formatOrRecord, int16_t index, const TXString& value) override;
    uint64_t GetFormatVersion(MCObjectHandle format) override;
    TXStringArray GetFieldChoices(MCObjectHandle formatOrRecord, int16_t index, bool localized) override;
    TXString GetFieldLocalizedName(MCObjectHandle formatOrRecord, int16_t index) override;
    bool IsParametricFormat(MCObjectHandle format) override;
    TXString GetFormatLocalizedName(MCObjectHandle format) override;
    MCObjectHandle AttachRecord(MCObjectHandle object, MCObjectHandle format) override;
    void DetachRecord(MCObjectHandle object, MCObjectHandle record) override;
    int16_t GetNumRecords(MCObjectHandle object) override;
    MCObjectHandle GetRecord(MCObjectHandle object, int16_t index) override;
    MCObjectHandle GetRecordByName(MCObjectHandle object, const TXString& formatName) override;
    MCObjectHandle GetRecordFormat(MCObjectHandle record) override;
    MCObjectHandle AttachRecordCopy(MCObjectHandle object, MCObjectHandle record) override;

    // --- ISDKParametric ---
    TXString GetParametricName(MCObjectHandle object) override;
    IExtensionParametric* GetParametricExtension(MCObjectHandle object) override;
    IExtensionParametric* GetParametricExtensionOfFormat(MCObjectHandle format) override;
    IParametricEventSink* GetParametricEventSinkOfFormat(MCObjectHandle format) override;
    MCObjectHandle GetParametricRecord(MCObjectHandle object) override;
    MCObjectHandle GetParametricFormat(const TXString& universalName) override;
    MCObjectHandle CreateCustomObject(const TXString& universalName, const WorldPt3& location,
                                      double rotationDegrees) override;
    MCObjectHandle CreateCustomObjectPath(const TXString& universalName, MCObjectHandle path) override;
    MCObjectHandle GetCustomObjectPath(MCObjectHandle object) override;
    bool SetCustomObjectPath(MCObjectHandle object, MCObjectHandle path) override;
    MCObjectHandle GetCustomObjectProfileGroup(MCObjectHandle object) override;
    bool SetCustomObjectProfileGroup(MCObjectHandle object, MCObjectHandle group) override;
    bool EnterSpecialGroup(MCObjectHandle object, int16_t kind) override;
    void PrepareCustomSelectionGroup(int32_t option) override;
    bool SetCustomObjectSelectionGroup(MCObjectHandle object, MCObjectHandle group) override;
    MCObjectHandle GetCustomObjectSelectionGroup(MCObjectHandle object) override;
    bool SetCustomObjectWallHoleGeometry(MCObjectHandle object, MCObjectHandle geometry) override;
    MCObjectHandle GetCustomObjectWallHoleGeometry(MCObjectHandle object) override;
    MCObjectHandle GetSpecialMember(MCObjectHandle object) override;
    bool GetCustomObjectControlPoint(MCObjectHandle object, int32_t index, WorldPt3& point) override;
    bool GetParametricControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) override;
    bool SetParametricControlPointVisible(MCObjectHandle object, int32_t index, bool visible) override;
    bool DefineCustomObject(const TXString& universalName, int16_t mode) override;
    int16_t GetSymbolPlacementMode(MCObjectHandle) override { return fSymbolPlacementMode; }
    void SetSymbolPlacementMode(int16_t mode) { fSymbolPlacementMode = mode; }

    // --- ISDKPluginStyles (SDKPluginStyles.cpp) ---
    bool GetPluginStyleForObject(MCObjectHandle object, int32_t& styleReference) override;
    bool GetPluginStyleSetting(MCObjectHandle object, const TXString& paramName, int16_t& setting) override;
    bool SetPluginStyleSetting(MCObjectHandle object, const TXString& paramName, int16_t setting) override;

    // --- ISDKControlPoints (ControlPoints.cpp) ---
    int32_t CreateCustomControlPoint(MCObjectHandle object, int32_t clientID) override;
    int32_t GetCustomControlPointCount(MCObjectHandle object) override;
    bool GetCustomControlPoint(MCObjectHandle object, int32_t index, WorldPt3& position,
                               int32_t& clientID) override;
    bool SetCustomControlPoint(MCObjectHandle object, int32_t index, const WorldPt3& position) override;
    bool RemoveCustomControlPoint(MCObjectHandle object, int32_t index) override;
    bool GetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) override;
    bool SetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool visible) override;
    bool GetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool& only2D) override;
    bool SetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool only2D) override;

    // --- ISDKTaggedData ---
    bool GetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                        TVariableBlock& value) override;
    bool SetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                        const TVariableBlock& value) override;
    int32_t GetTaggedValueCount(MCObjectHandle object, OSType tag, int32_t group) override;
    std::vector<int32_t> GetTaggedIndexes(MCObjectHandle object, OSType tag) override;
    void RemoveTaggedData(MCObjectHandle object, OSType tag) override;
    uint64_t GetTaggedDataVersion(MCObjectHandle object) override;
    bool CreateTaggedEntry(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                           int32_t count) override;
    bool GetTaggedEntryCount(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                             int32_t& count) override;
    bool GetTaggedEntryValue(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType, int32_t index,
                             TVariableBlock& value) override;
    bool SetTaggedEntryValue(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType, int32_t index,
                             const TVariableBlock& value) override;

    // --- ISDKUndo ---
    void SupportUndoAndRemove() override;
    void SetUndoMethod(int16_t undoMethod) override;
    void NameUndoEvent(const TXString& name) override;
    void EndUndoEvent() override;
    void UndoAndRemove() override;
    bool AddBeforeMoveObject(MCObjectHandle object) override;
    bool AddAfterMoveObject(MCObjectHandle object) override;
    bool AddBeforeSwapObject(MCObjectHandle object) override;
    bool AddAfterSwapObject(MCObjectHandle object) override;
    bool AddBothSwapObject(MCObjectHandle object) override;
    bool AddUndoSelect(MCObjectHandle object) override;
    bool AddUndoDeselect(MCObjectHandle object) override;

    // --- ISDKUserInterface ---
    void AlertCritical(const TXString& text, const TXString& advice) override;
    void AlertInform(const TXString& text, const TXString& advice, bool minorAlert) override;
    void AlertInformDontShowAgain(const TXString& text, const TXString& advice, bool minorAlert,
                                  const TXString& category, const TXString& item,
                                  const TXString& checkBoxText) override;
    int16_t AlertQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                          const TXString& okText, const TXString& cancelText,
                          const TXString& customButtonText, const TXString& customText) override;
    int16_t AlertQuestionDontShowAgain(const TXString& question, const TXString& advice,
                                       int16_t defaultButton, const TXString& okText,
                                       const TXString& cancelText, const TXString& customButtonText,
                                       const TXString& category, const TXString& item,
                                       const TXString& checkBoxText) override;
    bool GetResourceString(const TXString& tablePath, const TXString& key, TXString& text) override;
    bool GetSavedSetting(const TXString& category, const TXString& key, TXString& value) override;
    void SetSavedSetting(const TXString& category, const TXString& key, const TXString& value) override;

    // --- ISDKNumbers ---
    TXString NumberToText(double value) override;
    bool TextToNumber(const TXString& text, double& value) override;
    TXString MeasureToText(double value, EMeasureKind kind) override;
    int16_t GetLengthUnitPrecision() override;
    TXString GetLengthUnitMark() override;
    double GetLengthUnitScale() override;
    void GetUserOrigin(WorldPt& origin) override;
    TXString NumberToStyledText(double value, int16_t style, int16_t accuracy, int16_t format) override;
    bool StyledTextToNumber(const TXString& text, int16_t style, double& value) override;
    // Reads a measure text as a user types it into the stored value (millimetres, degrees, square or cubic
    // millimetres): a number alone is in the unit MeasureToText shows; a number with a unit mark of the
    // measure's kind is converted from that unit ("5 m" is 5000 mm, "90 deg" 90°, "2 m3" 2e9 mm³). A number
    // with a mark of no unit of that kind, or one whose value lies beyond the doubles ("1e308 km"), is
    // refused with the reason; a text that is no number has neither. A mark may end in a digit ("5 cm2").
    MeasureText ReadMeasure(const TXString& text, EMeasureKind kind);
    // ReadMeasure's value; false, and the value untouched, for a text that is not a measure of that kind.
    bool TextToMeasure(const TXString& text, EMeasureKind kind, double& value);
    // The text an edit-real field of the type shows for a value: a length (dimension and coordinate fields)
    // in the document's length unit, any other number as it is.
    TXString EditRealText(double value, EEditControlType type);
    // A text typed into such a field read back: a length as ReadMeasure reads it (a number alone in the
    // document's unit, or with a unit mark: "70 mm"), any other number plain. None, with the reason when
    // there is one, for a text that is not a number of the field.
    MeasureText ReadEditReal(const TXString& text, EEditControlType type);
    // The document's precision: the number of decimals of its length unit that NumberToText and
    // MeasureToText show (Document::LengthPrecision), 6 for a new document.
    int DocumentPrecision() const;
    void SetDocumentPrecision(int decimals);

    // --- ISDKGeometry ---
    MCObjectHandle CreateLocus(const WorldPt& point) override;
    MCObjectHandle CreateLocus3D(const WorldPt3& point) override;
    MCObjectHandle CreateLine(const WorldPt& start, const WorldPt& end) override;
    bool GetLinePoints(MCObjectHandle line, WorldPt& start, WorldPt& end) override;
    MCObjectHandle CreatePolygon() override;
    MCObjectHandle CreatePolyline() override;
    MCObjectHandle Create3DPolygon() override;
    int32_t GetVertexCount(MCObjectHandle poly) override;
    bool GetVertex(MCObjectHandle poly, int32_t index, WorldPt3& vertex) override;
    bool SetVertex(MCObjectHandle poly, int32_t index, const WorldPt3& vertex) override;
    bool AddVertex(MCObjectHandle poly, const WorldPt3& vertex) override;
    bool DeleteVertex(MCObjectHandle poly, int32_t index) override;
    bool IsPolyClosed(MCObjectHandle poly) override;
    void SetPolyClosed(MCObjectHandle poly, bool closed) override;
    bool SetVertexArcRadius(MCObjectHandle poly, int32_t index, double radius) override;
    bool GetVertexArcRadius(MCObjectHandle poly, int32_t index, double& radius) override;
    bool SetVertexType(MCObjectHandle poly, int32_t index, EVertexType type) override;
    bool GetVertexType(MCObjectHandle poly, int32_t index, EVertexType& type) override;
    MCObjectHandle CreateRectangle(const WorldPt& corner, const WorldPt& oppositeCorner) override;
    MCObjectHandle CreateOval(const WorldPt& corner, const WorldPt& oppositeCorner) override;
    MCObjectHandle CreateArc(const WorldPt& corner, const WorldPt& oppositeCorner, double startAngle,
                             double sweepAngle) override;
    MCObjectHandle CreateNurbsCurve() override;
    MCObjectHandle CreateNurbsCurve(const WorldPt3& start, bool is3D, int16_t degree) override;
    bool Add3DVertex(MCObjectHandle curve, const WorldPt3& vertex, bool recalculate) override;
    bool AddNurbsPiece(MCObjectHandle curve, const NurbsPiece& piece) override;
    int32_t NurbsCurveGetNumPieces(MCObjectHandle curve) override;
    bool NurbsGetPiece(MCObjectHandle curve, int32_t piece, NurbsPiece& outPiece) override;
    int32_t NurbsGetNumPts(MCObjectHandle curve, int32_t piece) override;
    bool NurbsGetPt3D(MCObjectHandle curve, int32_t piece, int32_t index, WorldPt3& point) override;
    bool NurbsSetPt3D(MCObjectHandle curve, int32_t piece, int32_t index, const WorldPt3& point) override;
    bool NurbsCurveEvaluatePoint(MCObjectHandle curve, int32_t piece, double parameter,
                                 WorldPt3& point) override;
    double NurbsCurveGetLength(MCObjectHandle curve) override;
    bool GetPointAndParameterOnNurbsCurveAtGivenLength(MCObjectHandle curve, double fraction, WorldPt3& point,
                                                       int32_t& piece, double& parameter) override;
    MCObjectHandle ConvertToNurbs(MCObjectHandle object, bool keepOriginal) override;
    MCObjectHandle ExtrudeAlongPath(MCObjectHandle path, MCObjectHandle profile) override;
    MCObjectHandle CreateExtrude(MCObjectHandle profile, double bottom, double top) override;
    bool GetExtrudeValues(MCObjectHandle extrude, double& bottom, double& top) override;
    bool SetExtrudeValues(MCObjectHandle extrude, double bottom, double top) override;
    bool GetWallShape(MCObjectHandle wall, WorldPt& start, WorldPt& end, double& thickness,
                      double& height) override;
    bool AddBreak(MCObjectHandle wall, double offset, int16_t kind, const WallBreakRecord& record) override;
    int32_t GetNumBreaks(MCObjectHandle wall) override;
    bool GetBreak(MCObjectHandle wall, int32_t index, double& offset, int16_t& kind,
                  WallBreakRecord& record) override;
    bool DeleteBreak(MCObjectHandle wall, int32_t index) override;
    bool SetBreak(MCObjectHandle wall, int32_t index, double offset, const WallBreakRecord& record) override;
    void MoveObject(MCObjectHandle object, const WorldPt3& offset) override;
    MCObjectHandle OffsetPolyObject(MCObjectHandle object, double distance) override;
    // Profiles and lofts (SDKProfiles.cpp)
    MCObjectHandle CreateRRectangle(const WorldPt& corner, const WorldPt& oppositeCorner,
                                    double xCornerDiameter, double yCornerDiameter) override;
    MCObjectHandle ConvertToPolygon(MCObjectHandle shape) override;
    bool AddHoleToPolyline(MCObjectHandle outer, MCObjectHandle hole) override;
    void TransformObject(MCObjectHandle object, const TransformMatrix& matrix) override;
    MCObjectHandle CreateLoftSurfaces(MCObjectHandle curvesGroup, bool ruled, bool capped,
                                      bool solid) override;

    // --- ISDKAssociations ---
    int32_t GetNumAssociations(MCObjectHandle object) override;
    bool GetAssociation(MCObjectHandle object, int32_t index, int16_t& kind, MCObjectHandle& other) override;

    // --- ISDKResources ---
    int32_t BuildResourceList(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                              int32_t& count) override;
    TXString GetNameFromResourceList(int32_t list, int32_t index) override;
    TXString GetActualNameFromResourceList(int32_t list, int32_t index) override;
    MCObjectHandle GetResourceInDocument(int32_t list, int32_t index) override;
    MCObjectHandle ImportResourceToCurrentFile(int32_t list, int32_t index) override;
    int32_t BuildResourceListFromFile(ResourceType type, int32_t folderSpecifier,
                                      const TXString& relativePath, int32_t& count) override;
    void DeleteResourceList(int32_t list) override;
    int32_t AddResourceToList(int32_t list, MCObjectHandle resource) override;
    MCObjectHandle PlaceSymbol(MCObjectHandle definition, const WorldPt& position, double rotation) override;
    MCObjectHandle CreateSymbolFolder(const TXString& name) override;
    MCObjectHandle CreateSymbolDefinition(const TXString& name) override;

    // --- ISDKCommands ---
    bool DoMenuName(const TXString& name) override;
    bool CallScriptFunction(const TXString& name, const std::vector<TVariableBlock>& arguments) override;
    void DeselectAll() override;
    void RedrawRect(const WorldRect& worldRect) override;
    void SetViewCenter(const WorldPt& center) override;

    // --- ISDKApplication (SDKApplication.cpp) ---
    void GetVersion(int16_t& platform, int16_t& majorVersion, int16_t& minorVersion,
                    int16_t& maintenance) override;
    TXString GetCurrentWorkspaceName() override;
    bool SetCurrentWorkspace(const TXString& name) override;
    ViewRect GetViewRect() override;
    // The major version the host answers, 29 unless set.
    int16_t MajorVersion() const { return fMajorVersion; }
    void SetMajorVersion(int16_t majorVersion) { fMajorVersion = majorVersion; }
    TXString GetSerialNumber() override { return fSerialNumber; }
    // The serial number the host answers, kDefaultSerialNumber unless set.
    void SetSerialNumber(const TXString& serialNumber) { fSerialNumber = serialNumber; }
    int64_t GetCurrentSeconds() override { return fClock.Read(); }
    HostClock& Clock() { return fClock; }
    static constexpr const char* kDefaultSerialNumber = "ZZ0000-000000-000000";

    // --- ISDKDialogs (SDKDialogs.cpp, SDKDialogValues.cpp)
    int32_t CreateLayout(const TXString& title, const TXString& okText, const TXString& cancelText,
                         bool helpButton, bool resizeWidth, bool resizeHeight) override;
    int32_t CreateLayoutFromFile(const TXString& layoutPath) override;
    int16_t RunLayoutDialog(int32_t dialog, IDialogEventHandler* handler, const TXString& savedCategory,
                            const TXString& savedTag, const TXString& helpContext) override;
    void DisposeDialog(int32_t dialog) override;
    void CloseDialog(int32_t dialog, bool confirm) override;
    bool SetDialogTitle(int32_t dialog, const TXString& title) override;
    bool RequestText(const TXString& title, const TXString& label, const TXString& okText,
                     const TXString& cancelText, const TXString& savedTag, bool emptyAllowed,
                     TXString& text) override;
    bool CreateStaticText(int32_t dialog, TControlID id, const TXString& text, int16_t width) override;
    bool CreateRightStaticText(int32_t dialog, TControlID id, const TXString& text, int16_t width) override;
    bool CreateCenteredStaticText(int32_t dialog, TControlID id, const TXString& text,
                                  int16_t width) override;
    bool CreateEditText(int32_t dialog, TControlID id, const TXString& text, int16_t width,
                        int16_t height) override;
    bool CreateEditReal(int32_t dialog, TControlID id, EEditControlType type, double value,
                        int16_t width) override;
    bool CreateEditInteger(int32_t dialog, TControlID id, int32_t value, int16_t width) override;
    bool CreateCheckBox(int32_t dialog, TControlID id, const TXString& text, bool threeState) override;
    bool CreateCheckGroupBox(int32_t dialog, TControlID id, const TXString& text, bool hasFrame) override;
    bool CreateRadioGroupBox(int32_t dialog, TControlID id, const TXString& text, bool hasFrame) override;
    bool CreateRadioButton(int32_t dialog, TControlID id, const TXString& text) override;
    bool CreatePushButton(int32_t dialog, TControlID id, const TXString& text) override;
    bool CreateImageButton(int32_t dialog, TControlID id, const TXString& imageSpec) override;
    bool CreateGroupBox(int32_t dialog, TControlID id, const TXString& text, bool hasFrame) override;
    bool CreatePullDownMenu(int32_t dialog, TControlID id, int16_t width) override;
    bool CreateClassPullDownMenu(int32_t dialog, TControlID id, int16_t width, bool option) override;
    bool CreateListBox(int32_t dialog, TControlID id, int16_t width, int16_t height) override;
    bool CreateTabControl(int32_t dialog, TControlID id) override;
    bool CreateTabPane(int32_t dialog, TControlID id, const TXString& title) override;
    bool CreateSlider(int32_t dialog, TControlID id, int32_t minimum, int32_t maximum, int32_t value,
                      int16_t width) override;
    bool CreateThumbnailPopup(int32_t dialog, TControlID id) override;
    bool CreateSearchBox(int32_t dialog, TControlID id, const TXString& promptText, int16_t width) override;
    bool CreateListBrowser(int32_t dialog, TControlID id, int16_t width, int16_t height) override;
    bool HasControl(int32_t dialog, TControlID id) override;
    // --- custom-drawn controls (SDKCustomControls.cpp)
    bool CreateCustomControl(int32_t dialog, TControlID id, int32_t width, int32_t height, bool takesFocus,
                             ICustomControlHandler* handler) override;
    bool SetCustomControlToolTips(int32_t dialog, TControlID id, bool on) override;
    bool SetCustomControlExtendedEvents(int32_t dialog, TControlID id, bool on) override;
    bool RefreshCustomControl(int32_t dialog, TControlID id) override;
    bool SetCustomControlScrollArea(int32_t dialog, TControlID id,
                                    const SCustomControlScrollArea& area) override;
    bool GetCustomControlScrollPosition(int32_t dialog, TControlID id, int32_t& left, int32_t& top) override;
    bool SetFirstGroupItem(int32_t dialog, TControlID groupOrPane, TControlID id) override;
    bool SetRightItem(int32_t dialog, TControlID reference, TControlID id, int16_t indent,
                      int16_t space) override;
    bool SetBelowItem(int32_t dialog, TControlID reference, TControlID id, int16_t indent,
                      int16_t space) override;
    bool AddTabPane(int32_t dialog, TControlID tabControl, TControlID pane) override;
    bool SetEdgeBinding(int32_t dialog, TControlID id, bool left, bool right, bool top, bool bottom) override;
    bool AlignItemEdge(int32_t dialog, TControlID id, EDialogEdge edge, TControlID reference) override;
    bool GetControlLayoutRect(int32_t dialog, TControlID id, SLayoutRect& rect) override;
    bool MoveControlBy(int32_t dialog, TControlID id, int32_t dx, int32_t dy) override;
    bool SetComponentSize(int32_t dialog, TControlID id, int32_t width, int32_t height) override;
    bool CreateSymbolDisplay(int32_t dialog, TControlID id, int32_t width, int32_t height,
                             int32_t margin) override;
    bool SetSymbolDisplay(int32_t dialog, TControlID id, const TXString& symbolName, int32_t renderMode,
                          int32_t view) override;
    bool UpdateSymbolDisplay(int32_t dialog, TControlID id, const TXString& symbolName,
                             const SSymbolDisplayValues& values) override;
    bool SetHelpText(int32_t dialog, TControlID id, const TXString& text) override;
    bool EnableControl(int32_t dialog, TControlID id, bool enable) override;
    bool IsControlEnabled(int32_t dialog, TControlID id) override;
    bool ShowControl(int32_t dialog, TControlID id, bool show) override;
    bool IsControlVisible(int32_t dialog, TControlID id) override;
    bool SetControlEditable(int32_t dialog, TControlID id, bool editable) override;
    bool SetStaticTextStyle(int32_t dialog, TControlID id, EStaticTextCtrlStyle style) override;
    bool SetControlText(int32_t dialog, TControlID id, const TXString& text) override;
    bool GetControlText(int32_t dialog, TControlID id, TXString& text) override;
    bool SetControlImage(int32_t dialog, TControlID id, const TXString& imageSpec) override;
    bool SetEditReal(int32_t dialog, TControlID id, EEditControlType type, double value) override;
    bool GetEditReal(int32_t dialog, TControlID id, EEditControlType type, double& value) override;
    bool SetEditInteger(int32_t dialog, TControlID id, int32_t value) override;
    bool GetEditInteger(int32_t dialog, TControlID id, int32_t& value) override;
    bool SetControlState(int32_t dialog, TControlID id, int32_t state) override;
    int32_t GetControlState(int32_t dialog, TControlID id) override;
    bool SetSliderValue(int32_t dialog, TControlID id, int32_t value) override;
    bool GetSliderValue(int32_t dialog, TControlID id, int32_t& value) override;
    bool SetActivePane(int32_t dialog, TControlID tabControl, TControlID pane) override;
    TControlID GetActivePane(int32_t dialog, TControlID tabControl) override;
    int32_t AddChoice(int32_t dialog, TControlID id, const TXString& text, int32_t index) override;
    bool DeleteChoice(int32_t dialog, TControlID id, int32_t index) override;
    bool DeleteAllChoices(int32_t dialog, TControlID id) override;
    int32_t GetChoiceCount(int32_t dialog, TControlID id) override;
    bool GetChoiceText(int32_t dialog, TControlID id, int32_t index, TXString& text) override;
    int32_t FindChoice(int32_t dialog, TControlID id, const TXString& text) override;
    bool SelectChoice(int32_t dialog, TControlID id, int32_t index, bool select) override;
    int32_t GetSelectedChoiceIndex(int32_t dialog, TControlID id, int32_t start) override;
    bool AttachThumbnailContent(int32_t dialog, TControlID id, IVWUnknown* content) override;
    bool SelectThumbnailItem(int32_t dialog, TControlID id, const TXString& name) override;
    TXString GetThumbnailSelection(int32_t dialog, TControlID id) override;
    int32_t AddThumbnailImage(int32_t dialog, TControlID id, InternalIndex definition) override;
    int32_t AddThumbnailResourceImage(int32_t dialog, TControlID id, int32_t list, int32_t entry) override;
    bool RemoveAllThumbnailImages(int32_t dialog, TControlID id) override;
    int32_t GetThumbnailImageCount(int32_t dialog, TControlID id) override;
    InternalIndex GetThumbnailImageDefinition(int32_t dialog, TControlID id, int32_t image) override;
    bool SelectThumbnailImage(int32_t dialog, TControlID id, int32_t image) override;
    int32_t GetSelectedThumbnailImage(int32_t dialog, TControlID id) override;
    bool SetThumbnailCategories(int32_t dialog, TControlID id,
                                const SThumbnailCategories& categories) override;
    int32_t GetThumbnailCategory(int32_t dialog, TControlID id) override;
    IListBrowser* GetListBrowser(int32_t dialog, TControlID id) override;

    // --- ISDKAttributes (SDKAttributes.cpp) ---
    int16_t GetFillPattern(MCObjectHandle object) override;
    void SetFillPattern(MCObjectHandle object, int16_t pattern) override;
    int16_t GetPenPattern(MCObjectHandle object) override;
    void SetPenPattern(MCObjectHandle object, int16_t pattern) override;
    void SetObjectAttributesByClass(MCObjectHandle object, uint16_t attributes) override;
    uint16_t GetObjectAttributesByClass(MCObjectHandle object) override;
    uint16_t RGBToColorIndex(const TRGBColor& color) override;

    // --- ISDKTools (SDKTools.cpp): the application's tool session (ToolSession.h) ---
    size_t GetToolPointsCount() override;
    bool GetToolPt3D(size_t index, bool absolute, WorldPt3& point) override;
    void ClearAllToolPoints() override;
    void PopLastToolPoint() override;
    WorldPt3 GetToolPtCurrent3D() override;
    void CompleteDefaultTool() override;
    void InitDefaultTool(int16_t defaultToolKind, int32_t message, const TXString& parametricName,
                         bool flag) override;
    void SetUpDefaultToolModeBar(int16_t defaultToolKind) override;
    void AddRadioModeGroup(size_t initialItem, const std::vector<TXString>& images) override;
    void AddEditTextModeGroup(const TXString& label, const TXString& text) override;
    void AddButtonModeGroup(const TXString& image) override;
    void AddPullDownModeGroup(const TXString& label) override;
    void AddPullDownModeItem(size_t group, const TXString& text) override;
    void InsertPullDownModeItem(size_t group, size_t position, const TXString& text) override;
    void ClearPullDownModeItems(size_t group) override;
    bool GetPullDownModeItem(size_t group, size_t item, TXString& text) override;
    void SetModeGroupValue(size_t group, size_t item) override;
    size_t GetModeGroupValue(size_t group) override;
    void RefreshModeBar() override;
    void EnableModeGroup(size_t group, bool enable) override;
    TXString GetModeGroupText(size_t group) override;
    void SetModeGroupText(size_t group, const TXString& text) override;
    void SetButtonsHelpText(const std::vector<TXString>& texts) override;
    void SetModeBarHelpText(const TXString& text) override;
    SnapGeometryID SnapGeometryAdd(const WorldPt3& point) override;
    void SnapGeometryRemove(SnapGeometryID id) override;
    HotSpotID AddHotSpot(int16_t type, const WorldPt3& position, const TXString& cursorImage,
                         const TXString& tooltip) override;
    void RemoveHotSpot(HotSpotID id) override;
    HotSpotID GetHotSpotUnderCursor(bool atToolPoint) override;
    MCObjectHandle GetObjectUnderCursor() override;
    void HighlightObject(MCObjectHandle object) override;
    void ClearToolHighlighting() override;
    void ClearToolFeedback() override;
    bool GetDragStartPoint(WorldPt3& point) override;
    bool GetDragCurrentPoint(WorldPt3& point) override;
    void SetDragPoint(const WorldPt3& point) override;
    int16_t GetDragState() override;
    MCObjectHandle TrackTool() override;
    void SetDragReferencePoint(const WorldPt3& point) override;
    void DrawFeedbackLine3D(const WorldPt3& start, const WorldPt3& end) override;
    void DrawFeedbackCircle3D(const WorldPt3& center, const WorldPt3& normal, double radius) override;
    void SetToolConstraint(const WorldPt3& point, const WorldPt3& direction) override;
    int32_t SetToolWorkingPlane(const ToolWorkingPlane& plane) override;
    void MoveToolWorkingPlane(int32_t plane, const WorldPt3& through) override;
    MCObjectHandle GetToolInteractiveObjects() override;
    void ClearToolInteractiveObjects() override;
    MCObjectHandle GetToolInteractiveObject(ObjectKind kind) override;
    void RemoveToolInteractiveObjects(ObjectKind kind) override;
    void ShowToolInteractiveObjects() override;
    bool GetKeepCreatedObjects() override;
    void SetKeepCreatedObjects(bool keep) override;

    // --- ISDKScreenFeedback (SDKScreenFeedback.cpp): the application's screen interaction ---
    void DrawCoordLine(const WorldPt& start, const WorldPt& end) override;
    void DrawCoordLine3D(const WorldPt3& start, const WorldPt3& end) override;
    void DrawCoordEllipse(const WorldRect& bounds) override;
    void DrawCoordRect(const WorldRect& bounds) override;

    // --- ISDKCustomBars (SDKCustomBars.cpp): the application's screen interaction ---
    CustomBarRefID CustomBarCreate(size_t fieldCount) override;
    bool CustomBarSetField(CustomBarRefID bar, size_t index, const CustomBarField& field) override;
    bool CustomBarInstall(CustomBarRefID bar) override;
    bool CustomBarRelease(CustomBarRefID bar) override;

    // --- ISDKWorksheets (SDKWorksheets.cpp) ---
    MCObjectHandle FirstHeaderListMember(int16_t list) override;
    MCObjectHandle CreateWorksheet(const TXString& name, int16_t rows, int16_t columns) override;
    bool GetWorksheetRowColumnCount(MCObjectHandle worksheet, int16_t& rows, int16_t& columns) override;
    bool SetWorksheetCellFormula(MCObjectHandle worksheet, const WorksheetCell& topLeft,
                                 const WorksheetCell& bottomRight, const TXString& formula) override;
    bool GetWorksheetCellFormula(MCObjectHandle worksheet, const WorksheetCell& cell,
                                 TXString& formula) override;
    bool IsWorksheetDatabaseRow(MCObjectHandle worksheet, int16_t row) override;
    bool GetWorksheetCellValue(MCObjectHandle worksheet, const WorksheetCell& cell,
                               WorksheetCellValue& value) override;
    int32_t GetWorksheetSubrowCount(MCObjectHandle worksheet, int16_t databaseRow) override;
    bool GetWorksheetSubrowCellValue(MCObjectHandle worksheet, const WorksheetCell& cell, int32_t subrow,
                                     WorksheetCellValue& value) override;
    bool GetWorksheetColumnOperators(MCObjectHandle worksheet, int16_t databaseRow,
                                     WorksheetColumnOperators& operators) override;
    bool SetWorksheetColumnOperators(MCObjectHandle worksheet, int16_t databaseRow,
                                     const WorksheetColumnOperators& operators) override;
    bool RecalculateWorksheet(MCObjectHandle worksheet) override;
    bool GetWorksheetCriterionObjects(const TXString& criterion,
                                      std::vector<MCObjectHandle>& objects) override;
    bool ShowWorksheet(MCObjectHandle worksheet, bool show) override;

    // --- ISDKSolids (SDKSolids.cpp) ---
    int16_t IntersectSolids(MCObjectHandle a, MCObjectHandle b, MCObjectHandle& result) override;
    MCObjectHandle ConvertToGenericSolid(MCObjectHandle solid) override;
    MCObjectHandle ConvertToFilledSolid(MCObjectHandle object) override;
    bool SeparateSolid(MCObjectHandle solid, std::vector<MCObjectHandle>& pieces) override;

    // --- ISDKMeasures (SDKMeasures.cpp) ---
    double GetObjectPerimeter(MCObjectHandle object) override;
    double GetObjectArea(MCObjectHandle object) override;
    double GetObjectVolume(MCObjectHandle object) override;
    int32_t GetRoofFaceCount(MCObjectHandle roof) override;
    bool GetRoofFace(MCObjectHandle roof, int32_t index, std::vector<WorldPt3>& face,
                     std::vector<WorldPt>& planar) override;

private:
    Document& Doc() const;
    // The text a field of the style keeps for the value: the value when it fits the style
    // (Document::FitsStyle), a whole number in plain digits ("1e3" as "1000"), for a measure field a measure
    // text of its kind as the plain number; none for any other text.
    std::optional<TXString> HeldText(EFieldStyle style, const TXString& value);
    // MeasureToText with the given number of decimals.
    TXString ShownMeasure(double value, EMeasureKind kind, int decimals);
    // The highlight colour now (program variable 1809).
    TRGBColor HighlightColor() const;
    // Where tool highlighting goes now: the drag's while one is under way, else the chosen tool's, else the
    // application's (as from a dialog).
    Highlighting& CurrentHighlights();
    void Log(std::string call) const;
    // ConvertToGenericSolid, or with `filled` ConvertToFilledSolid.
    MCObjectHandle GenericSolidOf(MCObjectHandle solid, bool filled);
    // DeleteObject and DeleteObjectNoUndo.
    void Delete(MCObjectHandle object, bool recordUndo);
    // A wall moved or turned regenerates what it holds (SDKWallBreaks.cpp); nothing for other objects.
    void RegenerateMovedWall(MCObjectHandle object);
    // A question as AlertQuestion asks it, with the remember box when its text is not empty.
    DialogEngine::QuestionAnswer Ask(const TXString& question, const TXString& advice, int16_t defaultButton,
                                     const TXString& okText, const TXString& cancelText,
                                     const TXString& customButtonText, const TXString& rememberText);
    bool RecordUndo(const char* call, UndoRecordKind kind, MCObjectHandle object);

    Application& fApp;
    int16_t fMajorVersion = 29;
    TXString fSerialNumber{kDefaultSerialNumber};
    HostClock fClock;
    int16_t fSymbolPlacementMode = 0;
    ViewRect fViewRect{0, 80, 1600, 1000}; // the drawing window below the host's menu bar and tool bars
};

class DataTagSupport : public HostCounted<VazavaZerev::Extension::IDataTagSupport> {};
class FormatHandlerSupport : public HostCounted<IFormatHandlerSupport> {};

} // namespace Standin
