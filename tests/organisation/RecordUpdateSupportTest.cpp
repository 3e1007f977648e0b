// Records attached to new objects by the record-attach update support of the stand-in host: the mapping it
// takes from the service at its initialisation (entries of hidden or parametric formats dropped, unknown
// object names told in one alert), and the records that new walls and plug-in objects get on state 13.

#include "MappingEntry.h"
#include "host/VWRecordFormatObj.h"
#include "organisation/IRecordAttachSupport.h"
#include "organisation/OrganisationIdentifiers.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IRecordAttachSupport;
using VazavaZerev::Objects::RecordMaps;
using VWFC::VWObjects::VWRecordFormatObj;

class RecordUpdateSupportTest : public HostFixture {
protected:
    void SetUp() override {
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
    }
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), IsEmpty());
        HostFixture::TearDown();
    }

    // A plain record format with a text "Tag" ("none") and a long "Year" (0).
    MCObjectHandle Format(const char* name, bool visible = true) {
        VWRecordFormatObj format(name, VWRecordFormatObj::kPlainFormat);
        format.AddParamString("Tag", "none", false);
        format.AddParamLong("Year", 0, false);
        format.SetFormatVisibility(visible);
        return format;
    }

    // A start with the mapping in the file: the host initialises its update supports, and the record-attach
    // support has the host make the service, which reads the file.
    void StartWith(const RecordMaps& maps) {
        IRecordAttachSupport().SetMaps(maps);
        app.ObjectUpdates().Start();
    }

    // A wall made by the host, which reports it added to the drawing.
    MCObjectHandle NewWall() {
        HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
        app.ObjectUpdates().ObjectAdded(wall);
        return wall;
    }
    MCObjectHandle NewPlugin(const char* universalName) {
        return app.SDK().CreateCustomObject(universalName, {0, 0, 0}, 0);
    }

    // The object's records but a plug-in object's own, in order, as "Format: field=value ...".
    std::vector<std::string> Records(MCObjectHandle object) {
        std::vector<std::string> records;
        for (int16_t index = 0; index < app.SDK().GetNumRecords(object); ++index) {
            const MCObjectHandle record = app.SDK().GetRecord(object, index);
            if (record == app.SDK().GetParametricRecord(object))
                continue;
            std::string text =
                app.SDK().GetObjectName(app.SDK().GetRecordFormat(record)).GetStdString() + ":";
            for (int16_t field = 0; field < app.SDK().GetNumFields(record); ++field) {
                TXString value;
                app.SDK().GetFieldValue(record, field, value);
                text +=
                    " " + app.SDK().GetFieldName(record, field).GetStdString() + "=" + value.GetStdString();
            }
            records.push_back(text);
        }
        return records;
    }

    // The states delivered to the record-attach support.
    size_t SupportDeliveries() {
        return std::ranges::count(app.ObjectUpdates().Deliveries(), Zeruzid::IID_CRecordUpdateSupport,
                                  &Standin::StateDelivery::support);
    }

    // The informational alerts as "text | advice".
    std::vector<std::string> Alerts() {
        std::vector<std::string> alerts;
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.kind == Standin::AlertRecord::Kind::Inform)
                alerts.push_back(alert.text.GetStdString() + " | " + alert.advice.GetStdString());
        return alerts;
    }
};

TEST_F(RecordUpdateSupportTest, AnEmptyMappingSubscribesNothingAndShowsNothing) {
    Format("Asset");
    StartWith({});
    const MCObjectHandle wall = NewWall();
    const MCObjectHandle pipe = NewPlugin("QV_PipeComponent");
    EXPECT_THAT(Records(wall), IsEmpty());
    EXPECT_THAT(Records(pipe), IsEmpty());
    EXPECT_EQ(SupportDeliveries(), 0u);
    EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(RecordUpdateSupportTest, NewObjectsOfMappedTypesGetTheirRecordsWithDefaultsInMappingOrder) {
    Format("Asset");
    Format("Zone");
    Format("Cost");
    StartWith({MappingEntry("Zone", {"Wall"}), MappingEntry("Asset", {"QV_PipeComponent", "Wall"}),
               MappingEntry("Cost", {"QV_DuctComponent"})});
    EXPECT_THAT(Records(NewWall()), ElementsAre("Asset: Tag=none Year=0", "Zone: Tag=none Year=0"))
        << "in record-name order, as the service sorted them";
    EXPECT_THAT(Records(NewPlugin("QV_PipeComponent")), ElementsAre("Asset: Tag=none Year=0"));
    EXPECT_THAT(Records(NewPlugin("QV_CablecarrierComponent")), IsEmpty()) << "a type nobody mapped";
    EXPECT_THAT(Alerts(), IsEmpty());
}

// Two formats for walls, or one name twice: every record mapped to the type is attached once.
TEST_F(RecordUpdateSupportTest, EveryEntryMappingATypeAttachesItsRecord) {
    Format("Asset");
    Format("Zone");
    StartWith({MappingEntry("Asset", {"Wall", "Wall"}), MappingEntry("Zone", {"QV_PipeComponent", "Wall"})});
    EXPECT_THAT(Records(NewWall()), ElementsAre("Asset: Tag=none Year=0", "Zone: Tag=none Year=0"));
    EXPECT_THAT(Records(NewPlugin("QV_PipeComponent")), ElementsAre("Zone: Tag=none Year=0"));
    EXPECT_THAT(Alerts(), IsEmpty());
}

// An empty name is told by its place, each one apart.
TEST_F(RecordUpdateSupportTest, UnknownAndEmptyNamesAreToldInOneAlertAndAttachNothing) {
    Format("Asset");
    Format("Zone");
    StartWith({MappingEntry("Asset", {"Wal", "", "Wall", "wall"}),
               MappingEntry("Zone", {"QV_Nothing", "Wal", ""})});
    EXPECT_THAT(Alerts(),
                ElementsAre("Organisation - Records | These object types are not known; their records "
                            "are not attached:\n- Wal\n- object type 2 of the record \"Asset\", which "
                            "has no name\n- wall\n- QV_Nothing\n- object type 3 of the record \"Zone\", "
                            "which has no name"));
    EXPECT_THAT(Records(NewWall()), ElementsAre("Asset: Tag=none Year=0"));
    EXPECT_THAT(IRecordAttachSupport::Service()->GetMaps()[0].objects.size(), 4u)
        << "the service keeps its mapping";
}

// Dropped at the start for the whole run, silently, even when the format is shown later.
TEST_F(RecordUpdateSupportTest, EntriesOfHiddenOrParametricFormatsAreDroppedAtTheStart) {
    const MCObjectHandle internal = Format("Internal", false);
    ASSERT_TRUE(app.SDK().DefineCustomObject("QV_PipeComponent", 2));
    ASSERT_TRUE(VWRecordFormatObj::IsRecordFormatObject(app.SDK().GetNamedObject("QV_PipeComponent")));
    Format("Asset");
    StartWith({MappingEntry("Internal", {"Wall", "Wal"}), MappingEntry("QV_PipeComponent", {"Wall"}),
               MappingEntry("Asset", {"Wall"})});
    EXPECT_THAT(Alerts(), IsEmpty()) << "the names of dropped entries are not examined";
    VWRecordFormatObj(internal).SetFormatVisibility(true);
    EXPECT_THAT(Records(NewWall()), ElementsAre("Asset: Tag=none Year=0"));
}

// Checked again at every attachment against the drawing as it is then.
TEST_F(RecordUpdateSupportTest, AFormatMissingHiddenOrNoFormatWhenTheObjectIsAddedIsNotAttached) {
    const MCObjectHandle asset = Format("Asset");
    const MCObjectHandle zone = Format("Zone");
    app.SDK().CreateSymbolDefinition("Symbol");
    StartWith({MappingEntry("Asset", {"Wall"}), MappingEntry("Later", {"Wall"}),
               MappingEntry("Symbol", {"Wall"}), MappingEntry("Zone", {"Wall"})});
    EXPECT_THAT(Records(NewWall()), ElementsAre("Asset: Tag=none Year=0", "Zone: Tag=none Year=0"));

    app.SDK().DeleteObject(asset);
    VWRecordFormatObj(zone).SetFormatVisibility(false);
    Format("Later");
    EXPECT_THAT(Records(NewWall()), ElementsAre("Later: Tag=none Year=0"));
    EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(RecordUpdateSupportTest, OnlyAnObjectAddedToTheDrawingGetsRecords) {
    Format("Asset");
    StartWith({MappingEntry("Asset", {"Wall"})});
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    for (const int16_t kind : {0, 1, 2, 3, 14}) {
        app.ObjectUpdates().SendState(wall, kind);
        EXPECT_THAT(Records(wall), IsEmpty()) << kind;
    }
    app.ObjectUpdates().SendState(wall, 13);
    EXPECT_THAT(Records(wall), ElementsAre("Asset: Tag=none Year=0"));
}

TEST_F(RecordUpdateSupportTest, ARecordTheObjectCarriesKeepsItsValues) {
    Format("Asset");
    StartWith({MappingEntry("Asset", {"Wall"})});
    const MCObjectHandle wall = NewWall();
    const MCObjectHandle record = app.SDK().GetRecordByName(wall, "Asset");
    ASSERT_NE(record, nullptr);
    app.SDK().SetFieldValue(record, 0, "W-7");
    app.SDK().SetFieldValue(record, 1, "2024");

    const MCObjectHandle copy = app.SDK().DuplicateObject(wall);
    EXPECT_THAT(Records(copy), ElementsAre("Asset: Tag=W-7 Year=2024"));
    app.ObjectUpdates().SendState(wall, 13);
    EXPECT_THAT(Records(wall), ElementsAre("Asset: Tag=W-7 Year=2024"));
}

} // namespace
