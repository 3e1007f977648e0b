#pragma once
// The editor of the record mapping: on the left the record formats that new objects receive, on the right
// the object types (by name) that receive the chosen one; a pair of image buttons below each list adds and
// removes. The dialog edits a working copy of the mapping service's mapping; OK hands the whole copy back,
// the service writes its file, and an alert tells the user that new objects follow the change after the
// next start. When the file as it stands does not read as a mapping, OK first asks, naming the file, the
// line and the reason and the name the file is renamed to beside the new one; declined, nothing is saved and
// the file stays as it is. A save refused (the file could not be put aside) or failed is told with the file.
// Nothing of the drawing changes: a record format is named, never made, and an object type is taken as typed.
// Cancel leaves the service and its file as they were.
//
// Record names are kept unique and the records in order of name, so are the object names of a record; an
// empty or repeated name is ignored without a message, a hidden record format or one of a plug-in object is
// refused with an alert. Without the service the dialog starts empty and OK stores nothing and says nothing.
//
// The controls come from the layout file "Zeruzid/DialogLayout/OrganisationRecords_Dialog.vs"; without it
// the dialog does not open. The dialog's undo event stays empty.
//
// Calling order: construct, RunDialogLayout.

#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "organisation/IRecordAttachSupport.h"

namespace VWFC::VWUI {

class COrganisationRecords_Dialog : public VWUndoDialog {
public:
    // Takes the service for the dialog's life and copies its mapping.
    COrganisationRecords_Dialog();

    bool CreateDialogLayout() override;
    void OnDDXInitialize() override {}
    // The buttons' images, the lists' one column, the records with none selected.
    void OnSetUpEvent() override;
    // Removing a record and the object list and its add button need a record selected; removing an object
    // needs an object selected too.
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

    // Lists the records, selects the row (none for -1 or a row that does not exist) and lists its objects.
    virtual void ReloadRecords(int32_t index);
    // Lists the objects of the selected record; none without one.
    virtual void ReloadObjects();
    // The four buttons: add or remove a record, add or remove an object of the selected record.
    virtual void PB_Events(TControlID control, VWDialogEventArgs& args);
    // A new selection in the record list lists that record's objects.
    virtual void LB_Events(TControlID control, VWDialogEventArgs& args);

    enum EControl : TControlID {
        kObjects = 4,
        kRecords = 5,
        kAddRecord = 6,
        kRemoveRecord = 7,
        kAddObject = 8,
        kRemoveObject = 9,
    };

private:
    // Whether the file may be written: it reads as a mapping or is missing, or the user agrees to put it
    // aside.
    bool PutAsideAgreed();
    // Hands the mapping to the service and tells the user what became of it.
    void Save();
    void AddRecord();
    void RemoveRecord(int32_t record);
    void AddObject(int32_t record);
    void RemoveObject(int32_t record, int32_t object);

    VCOMPtr<VazavaZerev::Objects::IRecordAttachSupport> fService;
    VazavaZerev::Objects::RecordMaps fMaps;

    VWListBrowserCtrl fObjects{kObjects};
    VWListBrowserCtrl fRecords{kRecords};
    VWPushButtonCtrl fAddRecord{kAddRecord};
    VWPushButtonCtrl fRemoveRecord{kRemoveRecord};
    VWPushButtonCtrl fAddObject{kAddObject};
    VWPushButtonCtrl fRemoveObject{kRemoveObject};
};

} // namespace VWFC::VWUI
