#pragma once
// The symbol object's Object-Info pane: its parameters under headings, one row per field of the record
// "SymbolObject_Fields" (ids from 33, in field order), and six buttons: choose the reference symbol, choose
// the label symbol, edit either symbol's definition, choose the further layers and refresh the pane. A press
// only raises its request; the Update the host sends after it serves the requests, in the order reference
// symbol, label symbol, edit label symbol, edit reference symbol, refresh, layers, each in an undo event of
// its own. The pane works on a symbol object and on the symbol object type's default record (a record
// format), where the field rows show the defaults of "SymbolObject_Fields" and the buttons that need an
// object (the layers, the record removal and the regeneration) do nothing.

#include "frame/CChooseResourceDialog.h"
#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace Zeruzid {

class CProviderShapePane_SymbolObject : public VCOMImpl<VazavaZerev::Extension::IProviderShapePaneExt> {
public:
    // The pane's fixed row ids; the field rows follow from kFirstField on.
    enum EWidget : int32_t {
        kClass = 1,
        kID = 2,
        kReference = 3,
        kReferencedObjects = 4,
        kFieldsHeading = 5,
        kRefresh = 6,
        kReferenceHeading = 7,
        kReferenceSymbol = 8,
        kReferenceScale = 9,
        kReferenceScaleX = 10,
        kReferenceScaleY = 11,
        kReferenceScaleZ = 12,
        kChooseReference = 13,
        kLabelHeading = 14,
        kShowLabel = 15,
        kShowLeader = 16,
        kShiftLabel = 17,
        kLabelSymbol = 18,
        kLabelScale = 19,
        kLabelScaleX = 20,
        kLabelScaleY = 21,
        kLabelScaleZ = 22,
        kChooseLabel = 23,
        kSpaceHeading = 24,
        kSpaceBuilding = 25,
        kSpaceRoomName = 26,
        kSpaceRoomNumber = 27,
        kPolygonHeading = 28,
        kPolygonName = 29,
        kChooseLayers = 30,
        kEditLabel = 31,
        kEditReference = 32,
        kFirstField = 33,
    };

    static constexpr const char* kReferenceParameter = "ReferenceSymbol";
    static constexpr const char* kLabelParameter = "LabelSymbol";

    CProviderShapePane_SymbolObject();

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override;
    // Sets the rows and serves the requests raised since the last Update; nothing for an object that is
    // neither a plug-in object nor a record format.
    void Update(IWidgetsProvider* widgets) override;
    // Raises the request of a button, which then needs no regeneration (the refresh and edit buttons leave
    // that to the host); an edit of a field row asks for one. Every change is accepted but a number typed
    // into a whole-number field that the field cannot hold.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // Moves the values of the field rows between the rows and the object's "SymbolObject_Fields" record (the
    // format's defaults on the default record); true for every field row, false for the other rows, whose
    // values the host moves.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    // One field row: its id, its host widget type (-1 for a field style no row shows) and its field.
    struct FieldRow {
        int32_t widgetID = 0;
        int32_t widgetType = 0;
        TXString fieldName;
    };
    const std::vector<FieldRow>& GetFieldRows() const { return fFields; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // A symbol object; a symbol object or the type's default record (a record format).
    static bool IsSymbolObject(MCObjectHandle object);
    static bool IsShownKind(MCObjectHandle object);
    // The record (or format) whose fields the field rows show; null when there is none.
    MCObjectHandle FieldsRecord() const;
    void ReadFieldRows();
    // A number typed into a whole-number field row that the field cannot hold: true after the alert naming
    // the field and its range.
    bool RefusesTypedField(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change) const;
    // The pane's rows: the fixed ones and one per field of "SymbolObject_Fields" as it is now.
    void CreateWidgets(VWFC::PluginSupport::CWidgetsEditProvider& rows);
    void UpdateScaleWidgets(IWidgetsProvider* widgets, const char* modeParameter, int32_t firstFactor) const;
    void UpdateStyleWidgets(IWidgetsProvider* widgets, bool showLabel) const;
    // Chooses the symbol of the parameter in an undo event of the name.
    void ServeSymbolChoice(const char* parameter, const char* eventName);
    void ServeSymbolEdit(const char* parameter) const;
    void ServeRefresh();
    void ServeLayers() const;

    MCObjectHandle fObject = nullptr;
    bool fChooseReference = false;
    bool fChooseLabel = false;
    bool fRefresh = false;
    bool fChooseLayers = false;
    bool fEditLabel = false;
    bool fEditReference = false;
    std::vector<FieldRow> fFields;
    VWFC::VWUI::CChooseResourceDialog::TContent fSymbols;
};

} // namespace Zeruzid
