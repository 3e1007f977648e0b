#pragma once
// The host's progress dialog, headless: every opening is kept with its title, its count, the items
// reported done, what each update showed and whether it was closed.

#include "host/ProgressDialog.h"
#include "standin/application/HostCounted.h"

#include <vector>

namespace Standin {

// What the dialog showed at one update: its three lines and its position among its steps.
struct ProgressUpdate {
    TXString counter;
    TXString message;
    TXString detail;
    uint16_t position = 0;
    uint16_t steps = 0;
    friend bool operator==(const ProgressUpdate&, const ProgressUpdate&) = default;
};

struct ProgressRecord {
    TXString title;
    uint16_t count = 0;
    std::vector<uint16_t> advances;
    std::vector<ProgressUpdate> updates;
    bool closed = false;
};

class ProgressRecorder : public HostCounted<VazavaZerev::UI::IProgressDialog> {
public:
    void Open(const TXString& title, uint16_t count) override;
    // Calls other than Open without an open progress are ignored.
    void Advance(uint16_t index) override;
    void Close() override;
    void Start(uint16_t steps) override;
    void Step() override;
    void SetCounterText(const TXString& text) override;
    void SetMessageText(const TXString& text) override;
    void SetDetailText(const TXString& text) override;
    void Update() override;

    const std::vector<ProgressRecord>& Records() const { return fRecords; }

private:
    ProgressRecord* Current();

    std::vector<ProgressRecord> fRecords;
    // What the open dialog shows at its next update.
    ProgressUpdate fShown;
};

} // namespace Standin
