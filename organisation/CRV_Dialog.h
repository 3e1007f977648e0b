#pragma once
// The drawing-border manager: the title blocks on sheet layers (list 7) with the revisions and issues of the
// selected ones, or of the drawing-wide lists in global mode, on the first page; the modes, the clearing of
// all revisions and the manager's settings on the second.
//
// The dialog writes to the document at once and opens no undo event: every add, edit and remove changes the
// records and the title blocks' counts and regenerates the title blocks; a change of a display setting
// writes the parameters of the selected title blocks. It has OK alone; every way of closing it stores the
// manager's settings in the default values of the format "DrawingBorderManager", a mode change stores them
// at once. Opening it creates the missing formats and attaches missing records to every title block on a
// sheet layer.
//
// Revisions and issues are handled by twin operations of one shape (CRV_DialogEntries.cpp); the issue
// twins leave the title block's record alone and clearing all issues (button 40) does nothing.
//
// Calling order: construct, RunDialogLayout("").

#include "frame/VWListBrowserCtrlExt.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "organisation/DrawingBorderRecords.h"

#include <vector>

namespace Zeruzid {

// The outer panes only hold their controls.
class CRV_Dialog_TAB1 : public VWFC::VWUI::VWTabPaneCtrl {
public:
    using VWTabPaneCtrl::VWTabPaneCtrl;
};

class CRV_Dialog_TAB2 : public VWFC::VWUI::VWTabPaneCtrl {
public:
    using VWTabPaneCtrl::VWTabPaneCtrl;
};

class CRV_Dialog : public VWFC::VWUI::VWDialog {
public:
    // Makes sure the formats exist and reads the settings.
    CRV_Dialog();
    ~CRV_Dialog() override;

    void OnDDXInitialize() override;
    bool CreateDialogLayout() override;
    // Columns, pull-down items, the drawing borders; the revisions page shown first.
    void OnSetUpEvent() override;
    void OnSetDownEvent() override;
    void OnUpdateUI() override;
    void DispatchEvent(TControlID controlId, VWFC::VWUI::VWDialogEventArgs& eventArgs) override;
    using VWDialog::DispatchEvent;

    // --- the manager's settings, in the default values of "DrawingBorderManager"; nothing when that name
    // holds no record format, and a field that is missing keeps the dialog's value.
    void GetCustomSettings();
    void SetCustomSettings();

    // --- the drawing borders
    void LoadLB_DrawingBorders();
    // The first selected border's display parameters into the dialog; check boxes 22 and 29 mixed where
    // another selected border differs. Nothing without a selection.
    void GetDBSettings();
    // The dialog's display values into every selected border (a mixed check box writes nothing), which is
    // then regenerated. Nothing without a selection.
    void UpdateDBSettings();
    // The title block when exactly one border is selected; null otherwise.
    MCObjectHandle GetSelectedDrawingBorder() const;
    // Calls the member once for each selected border, in the list's selection order.
    void ForEachSelectedDrawingborder(void (CRV_Dialog::*work)(const DrawingBorderStruct&));

    // --- revisions and issues (CRV_DialogEntries.cpp)
    // Global mode: the drawing-wide format; otherwise the record of the first selected border (null without
    // one).
    MCObjectHandle GetActiveRevisionRecord() const;
    MCObjectHandle GetActiveIssueRecord() const;
    // The slot number as the list shows it: digits, or a letter with letter numbering.
    TXString GetRevString(const TXString& number) const;
    TXString GetIssString(const TXString& number) const;
    void AddRevisionRow(VWFC::VWUI::VWListBrowserCtrl* list, const Revision& revision);
    void AddIssueRow(VWFC::VWUI::VWListBrowserCtrl* list, const Issue& issue);
    // The entry a row shows, its number back in digits.
    Revision GetRevision(VWFC::VWUI::VWListBrowserCtrl& list, int32_t row) const;
    Issue GetIssue(VWFC::VWUI::VWListBrowserCtrl& list, int32_t row) const;
    void LoadLB_Revisions();
    void LoadLB_Issues();
    // kAddRevision adds, kEditRevision edits the first selected row (likewise the issue twin).
    void AddEditRevision(TControlID button);
    void AddEditIssue(TControlID button);
    void ClearSelectedRevisions();
    void ClearSelectedIssues();
    // Clears every border's revisions and counts (the drawing-wide list is kept) and tells the user once;
    // nothing without borders.
    void ClearAllDBRevisions();
    // Copies the last revision and its date into the title-block record of each selected border; nothing
    // while no record name is set.
    void UpdateTitleblockFields();
    void _UpdateTitleblockFields(const DrawingBorderStruct& border);

    enum EControl : TControlID {
        kOuterTabs = 3,
        kBordersPage = 4,
        kSettingsPage = 5,
        kBordersGroup = 6,
        kBorders = 7,
        kEntryTabs = 9,
        kRevisionsPane = 10,
        kIssuesPane = 11,
        kRevisions = 12,
        kAddRevision = 13,
        kEditRevision = 14,
        kRemoveRevisions = 15,
        kAddIssue = 16,
        kEditIssue = 17,
        kRemoveIssues = 18,
        kRevisionNumberingLabel = 19,
        kRevisionNumbering = 20,
        kRevisionNumberingLabel2 = 21,
        kInsertRevBlock = 22,
        kRevisionsToShowLabel = 23,
        kRevisionsToShow = 24,
        kRevisionsToShowLabel2 = 25,
        kIssuesToShowLabel = 26,
        kIssuesToShow = 27,
        kIssuesToShowLabel2 = 28,
        kShowZone = 29,
        kRevisionModeGroup = 30,
        kRevisionMode = 32,
        kRevisionModeText = 33,
        kResetRevisions = 34,
        kIssues = 35,
        kIssueModeGroup = 36,
        kIssueMode = 38,
        kIssueModeText = 39,
        kResetIssues = 40,
        kIssueNumberingLabel = 41,
        kIssueNumbering = 42,
        kIssueNumberingLabel2 = 43,
        kSettingsGroup = 44,
        kIncrementOnAdd = 45,
        kDateNotationLabel = 46,
        kDateNotation = 47,
        kRecordNameLabel = 48,
        kRecordName = 49,
        kLastRevisionFieldLabel = 50,
        kLastRevisionField = 51,
        kDateFieldLabel = 52,
        kDateField = 53,
    };

    // The values of the mode pull-downs and of the numbering pull-downs.
    enum EMode : int32_t { kPerDrawingBorder = 0, kGlobal = 1 };
    enum ENumbering : int32_t { kDigits = 0, kLetters = 1 };

private:
    // The members, controls and document names that tell the revision twin of an operation from the
    // issue twin (CRV_DialogEntries.cpp).
    struct SEntryKind;
    template <class Entry> const SEntryKind& KindOf() const;
    template <class Entry> void LoadEntries();
    template <class Entry> void AddEditEntry(bool add);
    template <class Entry> void ClearSelectedEntries();
    template <class Entry> MCObjectHandle ActiveRecord() const;
    template <class Entry> TXString ShownNumber(const TXString& number) const;
    template <class Entry> Entry RowEntry(VWFC::VWUI::VWListBrowserCtrl& list, int32_t row) const;

    // The manager's text of the key in its string table.
    static TXString ManagerText(const char* key);
    // The explanation of a revision or issue mode: global or per drawing border.
    static TXString RevisionModeExplanation(int32_t mode);
    static TXString IssueModeExplanation(int32_t mode);

    // --- layout (CRV_DialogLayout.cpp)
    bool CreateBordersPage();
    bool CreateRevisionsPane();
    bool CreateIssuesPane();
    // The controls both entry panes have: the list with its add, edit and remove buttons, the numbering and
    // the count of entries shown, each pull-down and field between its two labels.
    struct SEntryPane {
        VWFC::VWUI::VWTabPaneCtrl* pane;
        VWFC::VWUI::VWListBrowserCtrlExt* list;
        VWFC::VWUI::VWPushButtonCtrl* add;
        VWFC::VWUI::VWPushButtonCtrl* edit;
        VWFC::VWUI::VWPushButtonCtrl* remove;
        VWFC::VWUI::VWStaticTextCtrl* numberingLabel;
        VWFC::VWUI::VWPullDownMenuCtrl* numbering;
        VWFC::VWUI::VWStaticTextCtrl* numberingLabel2;
        VWFC::VWUI::VWStaticTextCtrl* countLabel;
        VWFC::VWUI::VWEditIntegerCtrl* count;
        VWFC::VWUI::VWStaticTextCtrl* countLabel2;
        const char* countKey;
        const char* countKey2;
    };
    bool CreateEntryPane(const SEntryPane& pane);
    // A mode's group box: the mode pull-down, its explanation to the right and the clearing button below.
    struct SModeGroupTexts {
        const char* group;
        TXString explanation;
        const char* reset;
    };
    bool CreateModeGroup(VWFC::VWUI::VWGroupBoxCtrl& group, VWFC::VWUI::VWPullDownMenuCtrl& menu,
                         VWFC::VWUI::VWEditTextCtrl& explanation, VWFC::VWUI::VWPushButtonCtrl& reset,
                         const SModeGroupTexts& texts);
    bool CreateSettingsPage();
    void SetHelpTexts();

    // --- set-up, events and settings (CRV_Dialog.cpp)
    void SetUpLists();
    void SetUpPullDowns();
    void InitDispatchEventMapIfNeeded();
    void LB_Events(TControlID control, VWFC::VWUI::VWDialogEventArgs& eventArgs);
    void PB_Events(TControlID control, VWFC::VWUI::VWDialogEventArgs& eventArgs);
    void Settings_Events(TControlID control, VWFC::VWUI::VWDialogEventArgs& eventArgs);
    // The explanations of the modes, stored at once, and the list of the changed kind shown again.
    void ChangeMode(TControlID control);
    // The numbering into the selected borders, the list of the changed kind and the title-block records.
    void ChangeNumbering(TControlID control);
    void ShowModeExplanations();
    // Every member in its control again; a check box standing for differing borders stays mixed, so that
    // a later change of the display settings does not write the first border's value into the others.
    void ShowMembersKeepingMixedBoxes();
    // The dialog keeps handles while it runs, and the document may lose objects between the user's actions:
    // before each action and on closing, the formats and the borders' records are looked up again (a missing
    // one made or attached, as when the dialog opened; handles are only compared, never followed). A title
    // block gone from the drawing keeps its row, and nothing is read from or written to it.
    void RefreshHandles();
    // The selected borders, in the list's selection order.
    std::vector<DrawingBorderStruct> SelectedBorders() const;

    int32_t fRevisionNumbering = kDigits;
    int32_t fRevisionMode = kPerDrawingBorder;
    int32_t fIssueMode = kPerDrawingBorder;
    int32_t fIssueNumbering = kDigits;
    bool fInsertRevisionBlock = false;
    bool fShowZone = false;
    bool fRevisionsUseDigits = false;
    bool fIssuesUseDigits = false;
    int32_t fRevisionsToShow = 0;
    int32_t fIssuesToShow = 0;
    bool fIncrementOnAdd = true;
    TXString fDateNotation;
    TXString fTitleBlockRecordName;
    TXString fLastRevisionFieldName;
    TXString fDateFieldName;
    DrawingBorderFormats fFormats;
    std::vector<DrawingBorderStruct> fDrawingBorders;
    bool fEventMapReady = false;

    VWFC::VWUI::VWTabCtrl fOuterTabs{kOuterTabs};
    CRV_Dialog_TAB1 fBordersPage{kBordersPage};
    CRV_Dialog_TAB2 fSettingsPage{kSettingsPage};
    VWFC::VWUI::VWGroupBoxCtrl fBordersGroup{kBordersGroup};
    VWFC::VWUI::VWListBrowserCtrlExt fBordersList{kBorders};
    VWFC::VWUI::VWTabCtrl fEntryTabs{kEntryTabs};
    VWFC::VWUI::VWTabPaneCtrl fRevisionsPane{kRevisionsPane};
    VWFC::VWUI::VWTabPaneCtrl fIssuesPane{kIssuesPane};
    VWFC::VWUI::VWListBrowserCtrlExt fRevisionsList{kRevisions};
    VWFC::VWUI::VWPushButtonCtrl fAddRevision{kAddRevision};
    VWFC::VWUI::VWPushButtonCtrl fEditRevision{kEditRevision};
    VWFC::VWUI::VWPushButtonCtrl fRemoveRevisions{kRemoveRevisions};
    VWFC::VWUI::VWStaticTextCtrl fRevisionNumberingLabel{kRevisionNumberingLabel};
    VWFC::VWUI::VWPullDownMenuCtrl fRevisionNumberingMenu{kRevisionNumbering};
    VWFC::VWUI::VWStaticTextCtrl fRevisionNumberingLabel2{kRevisionNumberingLabel2};
    VWFC::VWUI::VWStaticTextCtrl fRevisionsToShowLabel{kRevisionsToShowLabel};
    VWFC::VWUI::VWEditIntegerCtrl fRevisionsToShowField{kRevisionsToShow};
    VWFC::VWUI::VWStaticTextCtrl fRevisionsToShowLabel2{kRevisionsToShowLabel2};
    VWFC::VWUI::VWCheckButtonCtrl fInsertRevBlockBox{kInsertRevBlock};
    VWFC::VWUI::VWCheckButtonCtrl fShowZoneBox{kShowZone};
    VWFC::VWUI::VWListBrowserCtrlExt fIssuesList{kIssues};
    VWFC::VWUI::VWPushButtonCtrl fAddIssue{kAddIssue};
    VWFC::VWUI::VWPushButtonCtrl fEditIssue{kEditIssue};
    VWFC::VWUI::VWPushButtonCtrl fRemoveIssues{kRemoveIssues};
    VWFC::VWUI::VWStaticTextCtrl fIssueNumberingLabel{kIssueNumberingLabel};
    VWFC::VWUI::VWPullDownMenuCtrl fIssueNumberingMenu{kIssueNumbering};
    VWFC::VWUI::VWStaticTextCtrl fIssueNumberingLabel2{kIssueNumberingLabel2};
    VWFC::VWUI::VWStaticTextCtrl fIssuesToShowLabel{kIssuesToShowLabel};
    VWFC::VWUI::VWEditIntegerCtrl fIssuesToShowField{kIssuesToShow};
    VWFC::VWUI::VWStaticTextCtrl fIssuesToShowLabel2{kIssuesToShowLabel2};
    VWFC::VWUI::VWGroupBoxCtrl fRevisionModeGroup{kRevisionModeGroup};
    VWFC::VWUI::VWPullDownMenuCtrl fRevisionModeMenu{kRevisionMode};
    VWFC::VWUI::VWEditTextCtrl fRevisionModeText{kRevisionModeText};
    VWFC::VWUI::VWPushButtonCtrl fResetRevisions{kResetRevisions};
    VWFC::VWUI::VWGroupBoxCtrl fIssueModeGroup{kIssueModeGroup};
    VWFC::VWUI::VWPullDownMenuCtrl fIssueModeMenu{kIssueMode};
    VWFC::VWUI::VWEditTextCtrl fIssueModeText{kIssueModeText};
    VWFC::VWUI::VWPushButtonCtrl fResetIssues{kResetIssues};
    VWFC::VWUI::VWGroupBoxCtrl fSettingsGroup{kSettingsGroup};
    VWFC::VWUI::VWCheckButtonCtrl fIncrementOnAddBox{kIncrementOnAdd};
    VWFC::VWUI::VWStaticTextCtrl fDateNotationLabel{kDateNotationLabel};
    VWFC::VWUI::VWEditTextCtrl fDateNotationField{kDateNotation};
    VWFC::VWUI::VWStaticTextCtrl fRecordNameLabel{kRecordNameLabel};
    VWFC::VWUI::VWEditTextCtrl fRecordNameField{kRecordName};
    VWFC::VWUI::VWStaticTextCtrl fLastRevisionFieldLabel{kLastRevisionFieldLabel};
    VWFC::VWUI::VWEditTextCtrl fLastRevisionFieldField{kLastRevisionField};
    VWFC::VWUI::VWStaticTextCtrl fDateFieldLabel{kDateFieldLabel};
    VWFC::VWUI::VWEditTextCtrl fDateFieldField{kDateField};
};

} // namespace Zeruzid
