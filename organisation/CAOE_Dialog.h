#pragma once
// The organisation objects dialog behind "Organisation - Objects", in two pages. The first page chooses a set
// of objects (the objects of one plug-in object type or the instances of one symbol definition, reached
// through one of the host's traversals with a descent into containers), lists every record and field found
// on a sample of the set, lets the user make fields columns of the objects list, and lists the objects with
// the values of those fields; its buttons select rows, open the record field editor for the selected
// objects, build a report worksheet of the columns and select the objects in the drawing. The second page
// holds the switches that show hidden and IFC records and hidden and not-editable fields.
//
// The whole dialog is one undo event "Organisation - objects": edited objects, a report worksheet,
// selections and the stored traversal (the hidden record "OrganisationObjects") are recorded in it, and
// Cancel takes all of them back. The switches, which fields are columns and the columns' widths are the
// user's saved settings and outlive a Cancel.
//
// Calling order: construct, RunDialogLayout("").

#include "frame/VWListBrowserCtrlExt.h"
#include "frame/VWRightStaticTextCtrl.h"
#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "organisation/AOE_FieldUnits.h"
#include "organisation/AOE_FieldValue.h"
#include "organisation/AOE_Fields.h"

#include <set>
#include <span>
#include <vector>

namespace VWFC::VWUI {

// The pages only hold their controls.
class CAOE_Dialog_TAB1 : public VWTabPaneCtrl {
public:
    using VWTabPaneCtrl::VWTabPaneCtrl;
};

class CAOE_Dialog_TAB2 : public VWTabPaneCtrl {
public:
    using VWTabPaneCtrl::VWTabPaneCtrl;
};

class CAOE_Dialog : public VWUndoDialog {
public:
    CAOE_Dialog();

    // Fills the traversal pull-downs from the drawing's "OrganisationObjects" record, the object types from
    // the drawing's plug-in formats, and the switches from the saved settings; both lists stay empty.
    void OnSetUpEvent() override;
    // Keeps the columns and switches in the saved settings and stores the traversal in the drawing.
    void OnSetDownEvent() override;
    // The buttons that need rows, selected rows or field columns of the lists.
    void OnUpdateUI() override;
    // Binds the object type and symbol pull-downs, the switches and the filter.
    void OnDDXInitialize() override;
    void DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    bool CreateDialogLayout() override;

    enum EControl : TControlID {
        kTabs = 3,
        kObjectsPage = 4,
        kSettingsPage = 5,
        kObjectTypeLabel = 6,
        kObjectType = 7,
        kRecordsLabel = 8,
        kRecords = 9,
        kShowAll = 10,
        kHideAll = 11,
        kObjectsLabel = 12,
        kObjects = 13,
        kSelectAll = 14,
        kDeselectAll = 15,
        kEdit = 16,
        kReport = 17,
        kSelectInDrawing = 18,
        kRecordGroup = 26,
        kShowHiddenRecords = 27,
        kShowIfcRecords = 28,
        kFieldGroup = 29,
        kShowRedFields = 30,
        kShowOrangeFields = 31,
        kFilterLabel = 32,
        kFilter = 33,
        kSymbolLabel = 34,
        kSymbol = 35,
        kAddSymbol = 36,
        kSelector = 37,
        kDescent = 38,
    };

    // The object kinds of a set: plug-in objects of a universal name, instances of a symbol definition.
    static constexpr int16_t kPluginObjectKind = ObjectKinds::Parametric;
    static constexpr int16_t kSymbolInstanceKind = ObjectKinds::SymbolInstance;

    // Replaces the found objects, records and fields by those of the set of the kind and name (none for an
    // empty name) and refills both lists; the current columns are kept in the saved settings first.
    void ReloadData(int16_t kind, const TXString& name);
    // ReloadData for the object type chosen, or else the symbol.
    void ReloadChosenSet();
    // Every field's visible flag as its saved "IsVisible" value; each column's width under its field's key.
    void UpdateVariableColumnSavedSettings();

private:
    // The records list's columns.
    enum ERecordColumn : int32_t {
        kNumberColumn = 0,
        kRecordColumn = 1,
        kFieldColumn = 2,
        kLocalizedColumn = 3,
        kVisibleColumn = 4,
        kStyleColumn = 5,
    };

    // The objects list's columns before those of the visible fields: number, layer, class.
    static constexpr int32_t kFixedObjectColumns = 3;

    // A switch of the second page, its saved-settings key and the flag bound to it.
    struct SSwitch {
        TControlID control;
        const char* key;
        bool CAOE_Dialog::*flag;
    };
    static std::span<const SSwitch> Switches();

    // --- layout, set-up and set-down (CAOE_Dialog.cpp)
    bool CreateObjectsPage();
    bool CreateSettingsPage();
    void SetHelpTexts();
    void SetEdgeBindings();
    void SetUpRecordsList();
    void InitDispatchEventMapIfNeeded();
    // Traversal for the search: descent plus selector.
    int16_t Traversal() const { return int16_t(fDescent + fSelector); }
    // The stored traversal into the pull-downs.
    void LoadTraversal();
    void LoadParametricObjectsList();
    void LoadPD_Objects();
    void LoadPD_Symbols();
    // Object type (7), symbol (35), selector (37), descent (38).
    void PD_Events(TControlID item, VWDialogEventArgs& eventArgs);
    // The set chosen: the other pull-down goes back to "-" and the data is reloaded.
    void ChooseObjectType();
    void ChooseSymbol();
    // The traversal changed: the set is searched again.
    void ChooseTraversal();
    // The switches of the second page.
    void CB_Events(TControlID item, VWDialogEventArgs& eventArgs);
    // The filter field.
    void ET_Events(TControlID item, VWDialogEventArgs& eventArgs);

    // --- records and fields (CAOE_DialogRecords.cpp)
    // The first found object, or a temporary object of the chosen type or symbol (`temporary` set); null
    // when there is neither.
    MCObjectHandle CreateTempObject(bool& temporary) const;
    void LoadObjectRecordInfo();
    void LoadLB_Records();
    bool ShowRecord(const Zeruzid::fRecord& record) const;
    bool ShowRecordField(const Zeruzid::fField& field) const;
    // The row's text colours: hidden fields red, not-editable ones orange, unsupported styles dark red, the
    // style cell of a pop-up without choices grey and in italics. `index` is the field's in its record.
    void ColorRecordRow(int32_t row, const Zeruzid::fRecord& record, const Zeruzid::fField& field,
                        int16_t index);
    // The field of the records list's number (from 1, over every field of every record); null for none.
    Zeruzid::fField* FieldByNumber(int32_t number);
    // The field of a row of the records list, by its number cell.
    Zeruzid::fField* FieldOfRow(int32_t row);
    // A click in the visibility column: the visible flags of the selected rows follow their cells.
    void VisibilityClicked();
    // Buttons 10 and 11: every listed field visible or not.
    void SetAllListedVisible(bool visible);
    void LB_Events(TControlID item, VWDialogEventArgs& eventArgs);

    // --- objects list (CAOE_DialogObjects.cpp)
    // A visible field as a column of the objects list: its record's and its own position, its style, its
    // choices and the unit it is shown in (as the record field editor shows it; none: as stored).
    struct VisibleField {
        size_t record;
        int16_t index;
        int32_t style;
        Zeruzid::FieldChoices choices;
        std::optional<VWFC::Definitions::sSpecialUnit> unit;
    };
    void LoadLB_Objects();
    void LoadLB_Objects_Columns();
    std::vector<VisibleField> VisibleFields() const;
    // The row of the found object at the index.
    void FillObjectRow(size_t index, const std::vector<VisibleField>& columns);
    // The units of the fields shown, read with the discipline settings once the list meets one.
    Zeruzid::AOE_FieldUnits fUnits;

    // --- buttons (CAOE_DialogButtons.cpp)
    void PB_Events(TControlID item, VWDialogEventArgs& eventArgs);
    // The found objects of the selected rows of the objects list, by their number cells.
    std::vector<MCObjectHandle> SelectedObjects() const;
    // Records the object in the dialog's event once.
    void RecordOnce(MCObjectHandle object);
    // The record field editor for the objects of the selected rows; the objects list is refilled after OK.
    void EditObjects();
    void CreateReport();
    void SelectInDrawing();
    void AddSymbol();

    TXString fObjectTypeName;
    TXString fSymbolName;
    TXString fFilter;
    bool fShowHiddenRecords = false;
    bool fShowIfcRecords = false;
    bool fShowRedFields = false;
    bool fShowOrangeFields = false;
    int16_t fSelector = 0;
    int16_t fDescent = 0;
    int32_t fObjectTypeIndex = 0;
    int32_t fSymbolIndex = 0;

    std::vector<TXString> fObjectTypes;
    std::vector<TXString> fSymbols;
    std::vector<MCObjectHandle> fFound;
    // Whether the last reload had a sample object to read records from: the objects list has columns then.
    bool fHasSample = false;
    std::vector<Zeruzid::fRecord> fRecords;
    std::vector<Zeruzid::fFieldList> fFields;
    // The objects recorded in the dialog's undo event before the record field editor changed them.
    std::set<MCObjectHandle> fRecorded;

    int32_t fNotVisibleChoice = -1;
    int32_t fVisibleChoice = -1;
    bool fEventMapReady = false;

    VWTabCtrl fTabs{kTabs};
    CAOE_Dialog_TAB1 fObjectsPage{kObjectsPage};
    CAOE_Dialog_TAB2 fSettingsPage{kSettingsPage};
    VWRightStaticTextCtrl fObjectTypeLabel{kObjectTypeLabel};
    VWPullDownMenuCtrl fObjectType{kObjectType};
    VWRightStaticTextCtrl fSymbolLabel{kSymbolLabel};
    VWPullDownMenuCtrl fSymbol{kSymbol};
    VWPushButtonCtrl fAddSymbol{kAddSymbol};
    VWStaticTextCtrl fRecordsLabel{kRecordsLabel};
    VWListBrowserCtrlExt fRecordsList{kRecords};
    VWPushButtonCtrl fShowAll{kShowAll};
    VWPushButtonCtrl fHideAll{kHideAll};
    VWStaticTextCtrl fFilterLabel{kFilterLabel};
    VWEditTextCtrl fFilterField{kFilter};
    VWStaticTextCtrl fObjectsLabel{kObjectsLabel};
    VWPullDownMenuCtrl fSelectorMenu{kSelector};
    VWPullDownMenuCtrl fDescentMenu{kDescent};
    VWListBrowserCtrlExt fObjectsList{kObjects};
    VWPushButtonCtrl fSelectAll{kSelectAll};
    VWPushButtonCtrl fDeselectAll{kDeselectAll};
    VWPushButtonCtrl fEdit{kEdit};
    VWPushButtonCtrl fReport{kReport};
    VWPushButtonCtrl fSelectInDrawing{kSelectInDrawing};
    VWGroupBoxCtrl fRecordGroup{kRecordGroup};
    VWCheckButtonCtrl fShowHiddenRecordsBox{kShowHiddenRecords};
    VWCheckButtonCtrl fShowIfcRecordsBox{kShowIfcRecords};
    VWGroupBoxCtrl fFieldGroup{kFieldGroup};
    VWCheckButtonCtrl fShowRedFieldsBox{kShowRedFields};
    VWCheckButtonCtrl fShowOrangeFieldsBox{kShowOrangeFields};
};

} // namespace VWFC::VWUI
