#pragma once
// What a run did in the host's folders: the folders shown to the user, the text files read that were not
// valid UTF-8 and the files written through the filing interfaces, each relative to the root of the folders.

#include "standin/files/FilingService.h"

#include <nlohmann/json.hpp>

namespace VzHost {

nlohmann::json FilingReport(Standin::FilingService& filing);

} // namespace VzHost
