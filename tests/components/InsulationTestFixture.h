#pragma once
// Components with the drawing's insulation and lining definitions and their thickness ranges, for the
// insulation chooser and the command that applies its choice.

#include "ComponentFixture.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/dialogs/ListBrowser.h"

#include <string>

class InsulationFixture : public ComponentFixture {
protected:
    using Ranges = VWFC::Definitions::TInsulationRanges;

    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    int32_t AddInsulation(MEP::eDiscipline discipline, const char* name, Ranges ranges = {}) {
        VWFC::Definitions::sInsulation insulation;
        insulation.name = name;
        InEvent([&] { VWFC::Definitions::Insulation::Add(discipline, insulation, ranges); });
        return insulation.id;
    }
    int32_t AddLining(MEP::eDiscipline discipline, const char* name, Ranges ranges = {}) {
        VWFC::Definitions::sLining lining;
        lining.name = name;
        InEvent([&] { VWFC::Definitions::Lining::Add(discipline, lining, ranges); });
        return lining.id;
    }

    // The list's rows whose two cells are bold.
    static std::vector<int32_t> BoldRows(const Standin::DialogUser& user) {
        std::vector<int32_t> bold;
        Standin::ListBrowser* list = user.Browser(7);
        for (int32_t row = 0; list && row < list->GetRowCount(); ++row)
            if (list->CellAt(row, 0)->style == kListBrowserTextBold &&
                list->CellAt(row, 1)->style == kListBrowserTextBold)
                bold.push_back(row);
        return bold;
    }
    // The range list's rows: the chooser's unless another list is named.
    static std::vector<std::string> Rows(const Standin::DialogUser& user, TControlID id = 7) {
        Standin::ListBrowser* list = user.Browser(id);
        return list ? list->RowLines() : std::vector<std::string>{};
    }
};
