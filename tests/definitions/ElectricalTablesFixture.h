#pragma once
// A fresh stand-in host whose plug-in content folder starts without the shipped tables, with helpers to lay
// out and read the electrical table files and to show table records as one text each.

#include "definitions/CircuitBreakerSize.h"
#include "definitions/DemandFactor.h"
#include "definitions/DistributionSystem.h"
#include "definitions/LoadClassification.h"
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

// One record as "field|field|...", fields in the order of the record type.
inline std::string Row(const MEP::Electrical::sCircuitBreakerSize& size) {
    return TXString::Format("%d|%g", size.index, size.value).GetStdString();
}
inline std::string Row(const MEP::Electrical::sDemandFactor& factor) {
    return TXString::Format("%d|%s|%g|%g", factor.index, factor.name.GetStdString().c_str(), factor.factor,
                            factor.additionalLoad)
        .GetStdString();
}
inline std::string Row(const MEP::Electrical::sLoadClassification& classification) {
    return TXString::Format("%d|%d|%s|%d", classification.index, classification.type,
                            classification.name.GetStdString().c_str(), classification.demandFactor)
        .GetStdString();
}
inline std::string Row(const MEP::Electrical::sVoltageDefinition& definition) {
    return TXString::Format("%d|%s|%g|%g|%g", definition.index, definition.name.GetStdString().c_str(),
                            definition.value, definition.min, definition.max)
        .GetStdString();
}
inline std::string Row(const MEP::Electrical::sDistributionSystem& system) {
    return TXString::Format("%d|%s|%d|%d|%d|%d|%d", system.index, system.name.GetStdString().c_str(),
                            system.phase, system.phaseConfiguration, system.lineToLine, system.lineToGround,
                            system.numWires)
        .GetStdString();
}

template <class Record> std::vector<std::string> Rows(const std::vector<Record>& records) {
    std::vector<std::string> rows;
    for (const Record& record : records)
        rows.push_back(Row(record));
    return rows;
}
