#pragma once
// The host with the shipped content and the module's connector types, for the editors and choosers of
// systems and connectors: stored systems of a discipline's family types, and what the user sees of a
// dialog's controls. Every text the dialogs look up must exist, and no action of the user may be refused.

#include "connectors/ConnectorFixture.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/FamilyTypes.h"
#include "host/TXResStr.h"
#include "standin/dialogs/DialogUser.h"

#include <gmock/gmock.h>

#include <algorithm>

class ChooserFixture : public ConnectorFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
        ConnectorFixture::TearDown();
    }

    // The id of the discipline's family type of that name; -1 when there is none.
    static int32_t FamilyTypeId(MEP::eDiscipline discipline, const char* name) {
        for (const VWFC::Definitions::sFamilyType& type : VWFC::Definitions::FamilyTypes::Get(discipline))
            if (type.name == name)
                return type.id;
        return -1;
    }

    // A stored system of the family type (the family's first one when none is given).
    VWFC::Definitions::sSystem System(MEP::eDiscipline discipline, const char* name, int32_t family,
                                      int32_t familyType = -1) {
        if (familyType == -1) {
            const auto types = VWFC::Definitions::FamilyTypes::Get(discipline, family);
            EXPECT_FALSE(types.empty());
            familyType = types.empty() ? -1 : types[0].id;
        }
        VWFC::Definitions::sSystem system;
        VWFC::Definitions::Systems::Get(discipline, uint32_t(AddSystem(discipline, name, family, familyType)),
                                        system);
        return system;
    }

    // The systems service, which keeps the active systems.
    static VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> Service() {
        return VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport>(Zeruzid::IID_IMEPSystemSupport);
    }

    static std::vector<std::string> Items(Standin::DialogUser& user, TControlID id) {
        std::vector<std::string> items;
        for (const TXString& item : user.Control(id)->choices)
            items.push_back(item.GetStdString());
        return items;
    }
    static bool Enabled(Standin::DialogUser& user, TControlID id) { return user.Control(id)->enabled; }

    // How often an editor asked for a name.
    size_t GiveNameAlerts() const {
        return size_t(std::ranges::count_if(app.Alerts(), [](const Standin::AlertRecord& alert) {
            return alert.text == TXResStr("Global", "Alert_GiveName_Title");
        }));
    }
};
