#pragma once
// What an import of a voids exchange file did not take: each entry named by its place in the file (the
// file's own element names with their positions, from 1) and the reason. Reading and merging add to one
// list, and the import tells it to the user in one alert when it ends.

#include "host/TXString.h"
#include "voids/VoidDescription.h"

#include <cstddef>
#include <vector>

namespace VWFC::Definitions {

struct sExchangeRefusal {
    TXString place;
    TXString reason;

    friend bool operator==(const sExchangeRefusal&, const sExchangeRefusal&) = default;
};

using ExchangeRefusals = std::vector<sExchangeRefusal>;

namespace VoidsExchangeRefusals {

// The reason of the key in the voids' string table, "^1" and "^2" replaced by the texts given.
TXString Reason(const char* key, const TXString& first = "", const TXString& second = "");

// "Void 2", followed by " (UUID D, UID 4)" when the void's identifier read; `index` counts from 0.
TXString VoidPlace(std::size_t index, const std::vector<VWFC::VWObjects::sVoidIdentifier>& identifiers);
// "Void 2 (UUID D, UID 4), Comment 3".
TXString CommentPlace(const TXString& voidPlace, std::size_t index);

// One informational alert: how many entries were not taken, the first five with their places and reasons,
// and how many more. Nothing when the list is empty.
void Show(const ExchangeRefusals& refusals);
// The alert for a file that is no XML the host reads (empty, broken off, not XML): nothing was imported.
void ShowUnreadable(const TXString& fileName);

} // namespace VoidsExchangeRefusals

} // namespace VWFC::Definitions
