#pragma once
// The plug-in-wide update support: keeps every document in step with the plug-in as a whole. It watches
// the parameter changes of the object types whose numbers have limits (frame/ParameterLimits.h) and refuses
// a number outside them; it subscribes eight host notifications and reacts to the document being opened
// ("DOCC"), upgraded ("PObj"), to symbol objects, class legends and segment labels needing regeneration
// ("Orgn", "CLAS", "DcUC"; the labels in the undo event the host has open) and, once per run, to the
// application having started ("AppA" with data 0).

#include "definitions/GlobalSettings.h"
#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class CObjUpdateSupport : public VCOMImmediateImpl<IObjUpdateSupport> {
public:
    explicit CObjUpdateSupport(CallBackBlock* callbackBlock);

    // Subscribes "AppA", "DcUC", "PObj", "Orgn", "DOCC", "CLAS", "NWKS" and "dcop", in this order, and the
    // state changes of every type the limit table lists.
    void Init(IObjUpdateSupportContext* context) override;
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
    void OnNotification(IObjUpdateSupportContext* context) override;

    // Under one undo event "Converting class legends": every legend whose "__Version" does not name 2018
    // takes the class list of its old record "ClassLegend_Classes" into its own storage, loses the record
    // and gets the current version; the old record format goes afterwards
    // (CObjUpdateSupportClassLegends.cpp).
    void Update_ClassLegends();
    // With a drawing header: the saved installation profile (asked for and saved when there is none)
    // verifies the ducting, piping and electrical settings records, in this order.
    void VerifyMEPSettings();
    // Asks the user for the installation profile: 1 (imperial) for the first button, 0 (metric) for the
    // second.
    VWFC::Definitions::eInstallationProfile RequestProfile();
    // When the user's copy of the plug-in content lacks the folder "Zeruzid", says so and shows the user's
    // content folder.
    void VerifyLibInstalled();
    // Equipment stored by the versions "2017.00" to "2017.02" kept a system only in its connectors'
    // "__SystemIndex": each such connector without a member list joins its system again, and the equipment
    // takes the current version; under one undo event "Update old systems". Nothing without the systems
    // service (CObjUpdateSupportOldSystems.cpp).
    void VerifyOldSystems();
    bool IsValidDrawingHeader();
    // In the host's current IFC data mapping: removes the entity from the object type's list when the list
    // holds it; true when it was removed. False without the host's IFC support.
    bool RemoveEntryIfPresent(const TXString& objectName, const TXString& entity);
    // Adds the property set's field to the entity of the object type and maps it to the formula; true when
    // the host took the mapping. False without the host's IFC support.
    bool AddSetFieldMapping(const TXString& objectName, const TXString& entity, const TXString& pset,
                            const TXString& field, const TXString& formula);
    // For a document version of 201800 or less, gives the parametric record formats of the old object
    // names their current universal names and deletes plain record formats of those old names.
    void RenameFormats(int32_t version);

private:
    // Stamps the document version, takes fluid rows stored outside their limits within them (reported),
    // and verifies the settings records of a drawing with a file that lacks one, in one undo event.
    void OnDocumentOpened();
    void OnDocumentUpgraded();
    void OnApplicationStarted(int64_t data);
    // The host's active document has a file of its own.
    bool DocumentHasFile();

    bool fReportsDone = false;
};

} // namespace VazavaZerev::Extension
