// The drawing-border manager's controls: the borders page with the revision and issue panes, the settings
// page with the two modes and the title-block names, and their help texts.

#include "organisation/CRV_Dialog.h"

#include "host/TXResStr.h"

namespace Zeruzid {

using namespace VWFC::VWUI;
namespace Names = DrawingBorderNames;

namespace {

// String file of the host that the settings page takes its title from ("49") and both entry panes
// their add button ("143").
constexpr const char* kManagerHostMisc = "Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings";
// The borders list stands to the left of the entry tabs; the lists inside those tabs are wider but
// lower, and have their numbering and count rows below them.
constexpr int16_t kManagerBordersWidth = 60;
constexpr int16_t kManagerBordersHeight = 23;
constexpr int16_t kManagerEntryListWidth = 100;
constexpr int16_t kManagerEntryListHeight = 15;
// Shared by the two numbering menus and the two mode menus, so a change here alters both pages.
constexpr int16_t kManagerPullDownWidth = 25;
constexpr int16_t kManagerCountWidth = 10;
constexpr int16_t kManagerExplanationWidth = 100;
constexpr int16_t kManagerExplanationLines = 4;
// The labels of the settings page share one fixed width, so that the fields placed to their right
// begin at the same left edge. The date notation field uses this width for itself as well.
constexpr int16_t kManagerLabelWidth = 25;
constexpr int16_t kManagerNameWidth = 50;
// Static texts sized by the host to their text.
constexpr int16_t kManagerAutomaticWidth = 0;

} // namespace

// Builds from the outside in: the dialog, the outer tabs, the two pages, their attachment to the
// tabs, and then the contents of each page. The first step that fails ends the chain and makes the
// whole layout fail. The content steps come last because they place their groups into pages that
// must already exist.
bool CRV_Dialog::CreateDialogLayout() {
    if (!CreateDialog(ManagerText("menu_title"), TXResStr("Dialog", "Ok"), "", true, true, true) ||
        !fOuterTabs.CreateControl(this) || !AddFirstGroupControl(&fOuterTabs) ||
        !fBordersPage.CreateControl(this,
                                    TXResource("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "86")) ||
        !fSettingsPage.CreateControl(this, TXResource(kManagerHostMisc, "49")) ||
        !AddTabPaneControl(&fOuterTabs, &fBordersPage) || !AddTabPaneControl(&fOuterTabs, &fSettingsPage) ||
        !CreateBordersPage() || !CreateSettingsPage())
        return false;
    // Binds the tabs to all four edges, so that they follow the size of the dialog.
    fOuterTabs.SetEdgeBinding(true, true, true, true);
    // Help texts are set by control identifier, so this comes after both pages have created their
    // controls.
    SetHelpTexts();
    return true;
}

// Puts one group on the page, with the borders list on the left and the entry tabs on the right.
// The two panes are created and attached to the tabs before CreateRevisionsPane and
// CreateIssuesPane fill them, since each fills its pane by adding a first control to it.
bool CRV_Dialog::CreateBordersPage() {
    // The operands run from left to right and stop at the first false, so a control is placed only
    // after it and the neighbour it refers to have been created. Keep that order when adding a
    // control.
    return fBordersGroup.CreateControl(this, ManagerText("Dialog_GB_DrawingBorders"), true) &&
           AddFirstGroupControl(&fBordersPage, &fBordersGroup) &&
           fBordersList.CreateControl(this, kManagerBordersWidth, kManagerBordersHeight) &&
           AddFirstGroupControl(&fBordersGroup, &fBordersList) && fEntryTabs.CreateControl(this) &&
           AddRightControl(&fBordersGroup, &fEntryTabs) &&
           fRevisionsPane.CreateControl(this, ManagerText("Dialog_T_RevisionData")) &&
           fIssuesPane.CreateControl(
               this, TXResource("Vazavazerev/Strings/5460 WallFramer WS and Misc.vwstrings", "22")) &&
           AddTabPaneControl(&fEntryTabs, &fRevisionsPane) && AddTabPaneControl(&fEntryTabs, &fIssuesPane) &&
           CreateRevisionsPane() && CreateIssuesPane();
}

// Adds two check boxes to the rows that both panes share. They hang below the label of the count
// row, not below its field, and so keep to the left edge of the pane.
bool CRV_Dialog::CreateRevisionsPane() {
    // The braced values fill SEntryPane by position. Swapping two controls of the same type, such
    // as two of the labels, still compiles but puts each in the other's place.
    return CreateEntryPane({&fRevisionsPane, &fRevisionsList, &fAddRevision, &fEditRevision,
                            &fRemoveRevisions, &fRevisionNumberingLabel, &fRevisionNumberingMenu,
                            &fRevisionNumberingLabel2, &fRevisionsToShowLabel, &fRevisionsToShowField,
                            &fRevisionsToShowLabel2, "Dialog_ST_ShowNumRevs1", "Dialog_ST_ShowNumRevs2"}) &&
           fInsertRevBlockBox.CreateControl(this, ManagerText("Dialog_CB_ShowRev"), true) &&
           AddBelowControl(&fRevisionsToShowLabel, &fInsertRevBlockBox) &&
           fShowZoneBox.CreateControl(this, ManagerText("Dialog_CB_ShowZone"), true) &&
           AddBelowControl(&fInsertRevBlockBox, &fShowZoneBox);
}

// The issues pane consists of the shared rows alone; only its controls and the two text keys of
// the count row differ from the revisions pane.
bool CRV_Dialog::CreateIssuesPane() {
    return CreateEntryPane({&fIssuesPane, &fIssuesList, &fAddIssue, &fEditIssue, &fRemoveIssues,
                            &fIssueNumberingLabel, &fIssueNumberingMenu, &fIssueNumberingLabel2,
                            &fIssuesToShowLabel, &fIssuesToShowField, &fIssuesToShowLabel2,
                            "Dialog_ST_ShowNumIss", "Dialog_ST_ShowNumIss2"});
}

// Lays out a pane from its list: the add, edit and remove buttons form a column to the right, and
// two rows follow below. Each row is a label, an input and a second label, so that the input sits
// in the middle of a sentence. The pane itself must already exist, as the list is added to it
// first.
bool CRV_Dialog::CreateEntryPane(const SEntryPane& pane) {
    // The first label of each row is placed below the first control of the row above: numbering
    // label below the list, count label below the numbering label. The rows therefore share the
    // list's left edge, whatever the widths of the menus and fields beside them. The labels size
    // themselves to their text, which keeps the sentence together in any language.
    return pane.list->CreateControl(this, kManagerEntryListWidth, kManagerEntryListHeight) &&
           AddFirstGroupControl(pane.pane, pane.list) &&
           pane.add->CreateControl(this, TXResource(kManagerHostMisc, "143")) &&
           AddRightControl(pane.list, pane.add) &&
           pane.edit->CreateControl(this, TXResStr("Dialog", "Edit")) &&
           AddBelowControl(pane.add, pane.edit) &&
           pane.remove->CreateControl(this, TXResStr("Dialog", "Remove")) &&
           AddBelowControl(pane.edit, pane.remove) &&
           pane.numberingLabel->CreateControl(this, ManagerText("Dialog_ST_Use"), kManagerAutomaticWidth) &&
           AddBelowControl(pane.list, pane.numberingLabel) &&
           pane.numbering->CreateControl(this, kManagerPullDownWidth) &&
           AddRightControl(pane.numberingLabel, pane.numbering) &&
           pane.numberingLabel2->CreateControl(this, ManagerText("Dialog_ST_Use2"), kManagerAutomaticWidth) &&
           AddRightControl(pane.numbering, pane.numberingLabel2) &&
           pane.countLabel->CreateControl(this, ManagerText(pane.countKey), kManagerAutomaticWidth) &&
           AddBelowControl(pane.numberingLabel, pane.countLabel) &&
           pane.count->CreateControl(this, 0, kManagerCountWidth) &&
           AddRightControl(pane.countLabel, pane.count) &&
           pane.countLabel2->CreateControl(this, ManagerText(pane.countKey2), kManagerAutomaticWidth) &&
           AddRightControl(pane.count, pane.countLabel2);
}

// Stacks three groups: revision mode, issue mode and global settings. The two explanations are
// chosen from fRevisionMode and fIssueMode while the page is built, so both modes must hold their
// values before CreateDialogLayout runs. In the last group each label goes below the previous
// label and each field to the right of its own label, which gives two columns.
bool CRV_Dialog::CreateSettingsPage() {
    // Of the three texts, the first and last are keys that CreateModeGroup looks up with
    // ManagerText; the middle one is the finished explanation and is passed on as it is.
    return CreateModeGroup(
               fRevisionModeGroup, fRevisionModeMenu, fRevisionModeText, fResetRevisions,
               {"Dialog_GB_Modus", RevisionModeExplanation(fRevisionMode), "Dialog_PB_ResetRevisions"}) &&
           AddFirstGroupControl(&fSettingsPage, &fRevisionModeGroup) &&
           CreateModeGroup(fIssueModeGroup, fIssueModeMenu, fIssueModeText, fResetIssues,
                           {"Dialog_GB_IssModus", IssueModeExplanation(fIssueMode), "Dialog_PB_IssReset"}) &&
           AddBelowControl(&fRevisionModeGroup, &fIssueModeGroup) &&
           fSettingsGroup.CreateControl(this, ManagerText("Dialog_GB_GlobalSettings"), true) &&
           AddBelowControl(&fIssueModeGroup, &fSettingsGroup) &&
           fIncrementOnAddBox.CreateControl(this, ManagerText("Dialog_CB_IncrementNumOnAdd")) &&
           AddFirstGroupControl(&fSettingsGroup, &fIncrementOnAddBox) &&
           fDateNotationLabel.CreateControl(this, ManagerText("Dialog_ST_DateNotation"),
                                            kManagerLabelWidth) &&
           AddBelowControl(&fIncrementOnAddBox, &fDateNotationLabel) &&
           fDateNotationField.CreateControl(this, Names::kDefaultDateNotation, kManagerLabelWidth) &&
           AddRightControl(&fDateNotationLabel, &fDateNotationField) &&
           fRecordNameLabel.CreateControl(this, ManagerText("Dialog_ST_TB_RecordName"), kManagerLabelWidth) &&
           AddBelowControl(&fDateNotationLabel, &fRecordNameLabel) &&
           fRecordNameField.CreateControl(this, "DefaultValue", kManagerNameWidth) &&
           AddRightControl(&fRecordNameLabel, &fRecordNameField) &&
           fLastRevisionFieldLabel.CreateControl(this, ManagerText("Dialog_ST_TBRFN_LastRevision"),
                                                 kManagerLabelWidth) &&
           AddBelowControl(&fRecordNameLabel, &fLastRevisionFieldLabel) &&
           fLastRevisionFieldField.CreateControl(this, "DefaultValue", kManagerNameWidth) &&
           AddRightControl(&fLastRevisionFieldLabel, &fLastRevisionFieldField) &&
           fDateFieldLabel.CreateControl(this, ManagerText("Dialog_ST_TBRFN_Date"), kManagerLabelWidth) &&
           AddBelowControl(&fLastRevisionFieldLabel, &fDateFieldLabel) &&
           fDateFieldField.CreateControl(this, "DefaultValue", kManagerNameWidth) &&
           AddRightControl(&fDateFieldLabel, &fDateFieldField);
}

// Creates and fills one mode group but leaves its place on the page to the caller, because the
// revision group is the first on the page and the issue group goes below it.
bool CRV_Dialog::CreateModeGroup(VWGroupBoxCtrl& group, VWPullDownMenuCtrl& menu, VWEditTextCtrl& explanation,
                                 VWPushButtonCtrl& reset, const SModeGroupTexts& texts) {
    // The explanation stands to the right of the menu, and the reset button below the explanation,
    // not below the menu.
    return group.CreateControl(this, ManagerText(texts.group), true) &&
           menu.CreateControl(this, kManagerPullDownWidth) && AddFirstGroupControl(&group, &menu) &&
           explanation.CreateControl(this, texts.explanation, kManagerExplanationWidth,
                                     kManagerExplanationLines) &&
           AddRightControl(&menu, &explanation) && reset.CreateControl(this, ManagerText(texts.reset)) &&
           AddBelowControl(&explanation, &reset);
}

// Works through a table of control identifiers and text keys, so a further control with a help
// text needs only a new row.
void CRV_Dialog::SetHelpTexts() {
    // Holds the key and not the text, so the table can be a compile-time constant while
    // ManagerText looks up the text on each call.
    struct SHelp {
        TControlID control;
        const char* key;
    };
    // Controls that form one row share a key, so that the same help appears on the label and on
    // the input: the revision numbering row, for example, has three entries with
    // "Dialog_ST_Use_Help". The two entry lists share one text, and so do the three title-block
    // name fields.
    static constexpr SHelp kHelps[] = {
        {kBorders, "Dialog_LB1_Help"},
        {kRevisions, "Dialog_LB2_Help"},
        {kAddRevision, "Dialog_PB_Add_Help"},
        {kEditRevision, "Dialog_PB_Edit_Help"},
        {kRemoveRevisions, "Dialog_PB_Delete_Help"},
        {kRevisionNumberingLabel, "Dialog_ST_Use_Help"},
        {kRevisionNumbering, "Dialog_ST_Use_Help"},
        {kRevisionNumberingLabel2, "Dialog_ST_Use_Help"},
        {kRevisionsToShowLabel, "Dialog_ST_ShowNumRevs_Help"},
        {kRevisionsToShow, "Dialog_ST_ShowNumRevs_Help"},
        {kRevisionsToShowLabel2, "Dialog_ST_ShowNumRevs_Help"},
        {kInsertRevBlock, "Dialog_CB_ShowRev_Help"},
        {kShowZone, "Dialog_CB_ShowZone_Help"},
        {kIssues, "Dialog_LB2_Help"},
        {kAddIssue, "Dialog_PB_AddIssue_Help"},
        {kEditIssue, "Dialog_PB_EditIssue_Help"},
        {kRemoveIssues, "Dialog_PB_DeleteIssue_Help"},
        {kIssueNumberingLabel, "Dialog_ST_Use_Help"},
        {kIssueNumbering, "Dialog_ST_Use_Help"},
        {kIssuesToShowLabel, "Dialog_ST_ShowNumIss_Help"},
        {kIssuesToShow, "Dialog_ST_ShowNumIss_Help"},
        {kIssuesToShowLabel2, "Dialog_ST_ShowNumIss_Help"},
        {kRevisionMode, "Dialog_PD_RevMode_Help"},
        {kResetRevisions, "Dialog_PB_ResetRevisions_Help"},
        {kIssueMode, "Dialog_PD_IssModus_Help"},
        {kResetIssues, "Dialog_PB_IssReset_Help"},
        {kIncrementOnAdd, "Dialog_CB_IncrementNumOnAdd_Help"},
        {kRecordName, "Dialog_ST_TB_RecordName_Help"},
        {kLastRevisionField, "Dialog_ST_TB_RecordName_Help"},
        {kDateField, "Dialog_ST_TB_RecordName_Help"},
    };
    // The OK button is set apart from the loop because its text comes from the "Dialog" table and
    // not through ManagerText.
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    for (const SHelp& help : kHelps)
        SetHelpText(help.control, ManagerText(help.key));
}

} // namespace Zeruzid
