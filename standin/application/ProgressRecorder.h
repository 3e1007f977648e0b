#pragma once
// The host's progress dialog, headless: every opening is kept with its title, its count, the items
// reported done and whether it was closed.

#include "host/ProgressDialog.h"
#include "standin/application/HostCounted.h"

#include <vector>

namespace Standin {

struct ProgressRecord {
    TXString title;
    uint16_t count = 0;
    std::vector<uint16_t> advances;
    bool closed = false;
};

class ProgressRecorder : public HostCounted<VazavaZerev::UI::IProgressDialog> {
public:
    void Open(const TXString& title, uint16_t count) override;
    // Advances and closings without an open progress are ignored.
    void Advance(uint16_t index) override;
    void Close() override;

    const std::vector<ProgressRecord>& Records() const { return fRecords; }

private:
    ProgressRecord* Current();

    std::vector<ProgressRecord> fRecords;
};

} // namespace Standin
