#pragma once
// A fresh stand-in host whose plug-in content folder starts without the shipped tables, with helpers to lay
// out and read the electrical table files and to show table records as one text each.

#include "definitions/CircuitBreakerSize.h"
#include "definitions/DemandFactor.h"
#include "definitions/DistributionSystem.h"
#include "definitions/LoadClassification.h"
#include "definitions/RecordRows.h"
#include "definitions/VoltageDefinition.h"
#include "host/Filing.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ElectricalTablesFixture : public HostFixture {
protected:
    void SetUp() override {
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
        std::filesystem::create_directories(Folder());
    }

    // The folder of the tables in the user's copy of the plug-in content folder.
    std::filesystem::path Folder() {
        return std::filesystem::path(
                   app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
               "Zeruzid" / "Electrical";
    }

    void WriteTable(const std::string& fileName, const std::string& bytes) {
        std::ofstream(Folder() / fileName, std::ios::binary) << bytes;
    }

    std::string ReadTable(const std::string& fileName) {
        std::ifstream in(Folder() / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
