#pragma once
// Discipline settings kept in one hidden record format laid out by a field table: reading, writing and
// verifying the record are the same for every discipline, only the layout differs.

#include "definitions/MEPSettings.h"
#include "definitions/SettingsRecord.h"
#include "host/HostTypes.h"

namespace VWFC::Definitions {

class RecordedSettings : public MEPSettings {
public:
    void Update() override;
    void Verify(eInstallationProfile profile) override;
    virtual void Reload();

protected:
    explicit RecordedSettings(const SettingsRecordLayout& layout) : fLayout(&layout) {}
    // The object named like the layout's format, or a new hidden format of that name.
    MCObjectHandle GetCreateRF();

private:
    const SettingsRecordLayout* fLayout;
};

} // namespace VWFC::Definitions
