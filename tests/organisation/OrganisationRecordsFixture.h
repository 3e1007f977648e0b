#pragma once
// The organisation records dialog as a user meets it through its menu command: the mapping service of the
// run holds the mapping given, the user plays the dialog and the small dialogs it opens, and the test reads
// what the service keeps, what its file holds and what the user saw.

#include "host/Filing.h"
#include "host/VWRecordFormatObj.h"
#include "organisation/COrganisationRecords_Dialog.h"
#include "organisation/IRecordAttachSupport.h"
#include "support/DialogFixture.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class OrganisationRecordsFixture : public DialogFixture {
protected:
    using RecordsDialog = VWFC::VWUI::COrganisationRecords_Dialog;

    static VCOMPtr<VazavaZerev::Objects::IRecordAttachSupport> Service() {
        return VazavaZerev::Objects::IRecordAttachSupport::Service();
    }

    // The service keeps the mapping (and writes its file), as an earlier run of the dialog would have left
    // it: each entry "Record: Object, Object".
    void GivenMapping(const std::vector<std::string>& entries) { Service()->SetMaps(MapsOf(entries)); }
    // What the service keeps, as GivenMapping takes it.
    std::vector<std::string> ServiceMapping() { return EntriesOf(Service()->GetMaps()); }

    std::filesystem::path MappingFile() {
        return std::filesystem::path(
                   app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Settings, true)) /
               "Zeruzid" / "RecordMapping.xml";
    }
    std::string MappingFileBytes() {
        std::ifstream in(MappingFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file's entries, as GivenMapping takes them; none for a missing file.
    std::vector<std::string> FileMapping() {
        pugi::xml_document file;
        std::vector<std::string> entries;
        if (!file.load_file(MappingFile().c_str()))
            return entries;
        for (const pugi::xml_node record : file.child("Zeruzid").child("Records").children("Record")) {
            std::string entry = std::string(record.attribute("Name").value()) + ":";
            const char* separator = " ";
            for (const pugi::xml_node object : record.children("Object")) {
                entry += separator + std::string(object.attribute("Name").value());
                separator = ", ";
            }
            entries.push_back(entry);
        }
        return entries;
    }

    // Opens the dialog through its menu command; the user plays it.
    void RunRecordsDialog(std::function<void(Standin::DialogUser&)> user) {
        Dialogs().RespondTo("OrganisationRecords_Dialog", std::move(user));
        EXPECT_TRUE(app.RunExtensionMenu("Organisation - Records", 0));
    }
    // The next record dialog: the user chooses the pull-down item showing the text, or with `typed` types
    // the text as a new name, and confirms.
    void NextRecordChoice(const char* text, bool typed) {
        Dialogs().RespondTo("SelectRecord", [text, typed](Standin::DialogUser& user) {
            EXPECT_TRUE(typed ? user.SetValue(3, text) : user.SetValue(4, text));
            EXPECT_TRUE(user.OK());
        });
    }
    // The next object name dialog: the user types the name and confirms.
    void NextObjectName(const char* name) {
        Dialogs().RespondTo("strDialog", [name](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(3, name));
            EXPECT_TRUE(user.OK());
        });
    }

    // The rows of a list of the dialog as the user reads them ("* " marks the selected row).
    static std::vector<std::string> Rows(Standin::DialogUser& user, TControlID list) {
        return user.Browser(list)->RowLines();
    }

    // A record format of the drawing, visible or hidden.
    void GivenFormat(const char* name, bool visible) {
        HostObject* format = app.Doc().CreateRecordFormat(name);
        ASSERT_NE(format, nullptr);
        VWFC::VWObjects::VWRecordFormatObj(format).SetFormatVisibility(visible);
    }

    // The format of a plug-in object type, shown or hidden (as the host makes it).
    void GivenPluginFormat(const char* universalName, bool visible) {
        ASSERT_TRUE(app.SDK().DefineCustomObject(universalName, 0));
        HostObject* format = app.Doc().ParametricFormat(universalName);
        ASSERT_NE(format, nullptr);
        VWFC::VWObjects::VWRecordFormatObj(format).SetFormatVisibility(visible);
    }

private:
    static VazavaZerev::Objects::RecordMaps MapsOf(const std::vector<std::string>& entries) {
        VazavaZerev::Objects::RecordMaps maps;
        for (const std::string& entry : entries) {
            const size_t colon = entry.find(':');
            maps.push_back({TXString(entry.substr(0, colon)), {}});
            if (colon + 1 == entry.size())
                continue; // "Record:", no objects
            for (size_t start = colon + 2;;) {
                const size_t end = std::min(entry.find(", ", start), entry.size());
                maps.back().objects.push_back({-1, TXString(entry.substr(start, end - start))});
                if (end == entry.size())
                    break;
                start = end + 2;
            }
        }
        return maps;
    }
    static std::vector<std::string> EntriesOf(const VazavaZerev::Objects::RecordMaps& maps) {
        std::vector<std::string> entries;
        for (const VazavaZerev::Objects::sRecordMap& map : maps) {
            std::string entry = map.name.GetStdString() + ":";
            const char* separator = " ";
            for (const VazavaZerev::Objects::sObjectMap& object : map.objects) {
                entry += separator + object.name.GetStdString();
                separator = ", ";
            }
            entries.push_back(entry);
        }
        return entries;
    }
};
