// What the user sees and answers: alerts and questions, saved settings, and the recording IFC and
// progress services that modules query from the host.

#include "standin/DocumentFixture.h"

#include "host/HostIdentifiers.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = Standin::AlertRecord::Kind;
using UserInterface = DocumentFixture;

// These tests call the host as a module would, through sdk or a queried service, and then compare
// what the application recorded. Some services are reached by QueryInterface, which hands out a
// counted reference that the test must release; others are taken straight from app, where no
// reference is involved. Shutdown reports the references still out, so its place before or after
// Release decides what it returns.
TEST_F(UserInterface, AlertsAreRecordedWithTheButtonThatClosedThem) {
    sdk.AlertCritical("Broken", "Fix it");
    sdk.AlertInform("Done", "", true);
    // Answers are queued and used in the order pushed: the first question takes 0, the second 2.
    // The third finds the queue empty and gets 1, the default passed as its third argument.
    app.PushQuestionAnswer(0);
    app.PushQuestionAnswer(2);
    EXPECT_EQ(sdk.AlertQuestion("First?", "", 1, "", "", "", ""), 0);
    EXPECT_EQ(sdk.AlertQuestion("Second?", "", 1, "", "", "", ""), 2);
    EXPECT_EQ(sdk.AlertQuestion("Third?", "", 1, "", "", "", ""), 1)
        << "without an answer, the default button";

    // Each alert becomes one string of kind, text, advice and answer, so a single comparison
    // covers all fields and the order. The kind's number comes from the enum, which keeps the test
    // independent of its values.
    std::vector<std::string> seen;
    for (const auto& alert : app.Alerts())
        seen.push_back(std::to_string(int(alert.kind)) + " " + alert.text.GetStdString() + " / " +
                       alert.advice.GetStdString() + " -> " + std::to_string(alert.answer));
    // The critical and inform alerts are closed with 1, before any answer is queued. An empty
    // advice leaves two spaces between the slash and the arrow.
    EXPECT_THAT(seen, ElementsAre(std::to_string(int(Kind::Critical)) + " Broken / Fix it -> 1",
                                  std::to_string(int(Kind::Inform)) + " Done /  -> 1",
                                  std::to_string(int(Kind::Question)) + " First? /  -> 0",
                                  std::to_string(int(Kind::Question)) + " Second? /  -> 2",
                                  std::to_string(int(Kind::Question)) + " Third? /  -> 1"));
    app.ClearAlerts();
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(UserInterface, SavedSettingsAreKeptByCategoryAndKey) {
    TXString value;
    EXPECT_FALSE(sdk.GetSavedSetting("Zeruzid", "DefaultProfile", value));
    sdk.SetSavedSetting("Zeruzid", "DefaultProfile", "1");
    sdk.SetSavedSetting("Other", "DefaultProfile", "0");
    ASSERT_TRUE(sdk.GetSavedSetting("Zeruzid", "DefaultProfile", value));
    EXPECT_EQ(value, "1");
    // The same key under another category holds its own value. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((app.SavedSettings()[{"Other", "DefaultProfile"}]), "0");
    // Only the two writes are logged; the two reads before this leave no entry.
    EXPECT_THAT(app.CallLog(), ElementsAre("SetSavedSetting(Zeruzid, DefaultProfile)",
                                           "SetSavedSetting(Other, DefaultProfile)"));
}

TEST_F(UserInterface, TheIFCServiceKeepsEntitiesAndPropertySets) {
    IVWUnknown* service = nullptr;
    ASSERT_EQ(app.QueryInterface(IID_IFCSupport, &service), kVCOMError_NoError);
    auto* ifc = dynamic_cast<VazavaZerev::IFCLib::IIFCSupport*>(service);
    ASSERT_NE(ifc, nullptr);
    MCObjectHandle pump = doc.CreateObject(ObjectKinds::Locus);

    TXString entity;
    EXPECT_FALSE(ifc->GetEntity(pump, entity));
    EXPECT_FALSE(ifc->SetEntityValue(pump, "Name", "P")) << "no entity yet";
    // Preparing does not need an entity. It is counted apart from the entity's data, which is why
    // the count is still 1 after the entity is removed.
    ifc->PrepareObject(pump, true);
    ASSERT_TRUE(ifc->SetEntity(pump, "IfcPump"));
    ifc->SetEntityValue(pump, "Name", "P");
    // Writing a name again replaces its value: one entry remains, holding P-1.
    ifc->SetEntityValue(pump, "Name", "P-1");
    EXPECT_TRUE(ifc->AddPset(pump, "Pset_PumpCommon"));
    EXPECT_FALSE(ifc->AddPset(pump, "Pset_PumpCommon"));
    EXPECT_TRUE(ifc->SetPsetValue(pump, "Pset_PumpCommon", "FlowRate", "2"));
    // Setting a value does not create a missing property set, so the count below stays at 1.
    EXPECT_FALSE(ifc->SetPsetValue(pump, "Pset_Other", "FlowRate", "2"));
    EXPECT_EQ(ifc->GetNumPsets(pump), 1);
    EXPECT_EQ(ifc->GetPsetName(pump, 0), "Pset_PumpCommon");

    // This pointer is read again after RemoveEntity: the object's record is emptied, not dropped,
    // so it must stay valid until then.
    const Standin::IFCObjectData* data = app.IFC().Find(pump);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->preparations, 1);
    EXPECT_EQ(data->entity, "IfcPump");
    ASSERT_EQ(data->entityValues.size(), 1u);
    EXPECT_EQ(data->entityValues[0].second, "P-1");
    ASSERT_EQ(data->propertySets[0].values.size(), 1u);

    // Taking the entity away takes its values and property sets with it; the preparations stay.
    EXPECT_TRUE(ifc->RemoveEntity(pump));
    EXPECT_FALSE(ifc->GetEntity(pump, entity));
    EXPECT_EQ(ifc->GetNumPsets(pump), 0);
    EXPECT_TRUE(data->entityValues.empty());
    EXPECT_EQ(data->preparations, 1);
    EXPECT_FALSE(ifc->RemoveEntity(pump)) << "none left";
    EXPECT_FALSE(ifc->RemoveEntity(doc.CreateObject(ObjectKinds::Locus))) << "never had one";
    ASSERT_TRUE(ifc->SetEntity(pump, "IfcPump")) << "an entity can come back";

    // The reference from QueryInterface is given back first, so that Shutdown has nothing to
    // report.
    ifc->Release();
    EXPECT_THAT(app.Shutdown(), IsEmpty());
}

// The IFC service knows one schema, and of it a fixed list of entities, each once: the elements a void
// pierces first, then those that run through them.
TEST_F(UserInterface, TheIFCServiceNamesItsSchemaAndTheSchemasEntities) {
    Standin::IFCSupport& ifc = app.IFC();
    // The stale entry shows that the call replaces the list it is given and does not append to it.
    std::vector<TXString> schemas{"stale"};
    ASSERT_TRUE(ifc.GetIFCSchemas(schemas));
    EXPECT_THAT(schemas, ElementsAre("IFC2X3"));

    std::vector<TXString> names{"stale"};
    ASSERT_TRUE(ifc.GetEntityNames("IFC2X3", names));
    // This has to be an ASSERT, because the range built next reads six entries past begin.
    ASSERT_GE(names.size(), 6u);
    EXPECT_THAT(
        std::vector<TXString>(names.begin(), names.begin() + 6),
        ElementsAre("IfcWall", "IfcWallStandardCase", "IfcSlab", "IfcBeam", "IfcColumn", "IfcFlowSegment"));
    // Beyond the first six, entities are checked by presence only, so their order may change
    // freely.
    for (const char* entity :
         {"IfcBuildingElementProxy", "IfcOpeningElement", "IfcFlowTerminal", "IfcCovering"})
        EXPECT_THAT(names, ::testing::Contains(TXString(entity)));
    EXPECT_EQ(std::set<TXString>(names.begin(), names.end()).size(), names.size()) << "each entity once";
    for (const TXString& name : names)
        EXPECT_TRUE(name.BeginsWith("Ifc")) << name.GetStdString();

    // Schema names are matched exactly, case included. A failed lookup must also empty the list,
    // so a caller that ignores the result does not work with old names.
    for (const char* unknown : {"IFC4", "", "ifc2x3"}) {
        names = {"stale"};
        EXPECT_FALSE(ifc.GetEntityNames(unknown, names)) << unknown;
        EXPECT_THAT(names, IsEmpty()) << unknown;
    }
}

TEST_F(UserInterface, TheProgressDialogIsRecordedAndItsReferencesCounted) {
    IVWUnknown* service = nullptr;
    ASSERT_EQ(app.QueryInterface(IID_ProgressDialog, &service), kVCOMError_NoError);
    auto* progress = dynamic_cast<VazavaZerev::UI::IProgressDialog*>(service);
    ASSERT_NE(progress, nullptr);
    progress->Advance(5); // not open: ignored
    progress->Open("Updating all instances of: QV_Pump", 2);
    progress->Advance(0);
    progress->Advance(1);
    progress->Close();

    ASSERT_EQ(app.Progress().Records().size(), 1u);
    const Standin::ProgressRecord& record = app.Progress().Records()[0];
    EXPECT_EQ(record.title, "Updating all instances of: QV_Pump");
    EXPECT_EQ(record.count, 2);
    // The 5 sent before opening is missing, while the 0 is kept: an advance by nothing is still
    // recorded.
    EXPECT_THAT(record.advances, ElementsAre(0, 1));
    EXPECT_TRUE(record.closed);

    // Shutdown is asked while the queried reference is still held, to see it reported. Releasing
    // first would leave nothing to count.
    EXPECT_THAT(app.Shutdown(), ElementsAre("progress dialog: 1 references still held"));
    progress->Release();
}

// Only Update adds a record, a snapshot of counter text, message, detail text, position and last
// step. Setters and Step change the state that the next snapshot takes, so a text stays in later
// snapshots until it is replaced.
TEST_F(UserInterface, TheProgressDialogRecordsItsTextsAndPositionAtEachUpdate) {
    Standin::ProgressRecorder& progress = app.Progress();
    progress.SetMessageText("before"); // not open: ignored
    progress.Step();
    progress.Update();
    progress.Open("Provision for voids", 2);
    progress.Start(2);
    progress.SetMessageText("Generating voids");
    progress.Update();
    progress.SetDetailText("Mapping: Building");
    progress.Step();
    progress.SetCounterText(" 1/3");
    progress.Update();
    // The position is 1 here. This step makes it 2 and the next would make it 3, but Start set 2
    // as the last. The counter text is free text and is not checked against the position.
    progress.Step();
    progress.Step(); // past the last step: stays at the last
    progress.SetCounterText(" 3/3");
    progress.Update();
    progress.Close();
    progress.Update(); // closed: ignored
    // Opened without Start or any text, the second record must equal a default ProgressUpdate, so
    // nothing carries over from the first opening.
    progress.Open("Again", 1);
    progress.Update();

    using Standin::ProgressUpdate;
    ASSERT_EQ(progress.Records().size(), 2u);
    EXPECT_THAT(progress.Records()[0].updates,
                ElementsAre(ProgressUpdate{"", "Generating voids", "", 0, 2},
                            ProgressUpdate{" 1/3", "Generating voids", "Mapping: Building", 1, 2},
                            ProgressUpdate{" 3/3", "Generating voids", "Mapping: Building", 2, 2}));
    EXPECT_TRUE(progress.Records()[0].closed);
    EXPECT_THAT(progress.Records()[1].updates, ElementsAre(ProgressUpdate{})) << "a new opening starts empty";
}

} // namespace
