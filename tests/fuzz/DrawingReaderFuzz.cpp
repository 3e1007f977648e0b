// A saved drawing of any bytes: when the stand-in reads it, it saves it, reads that and saves the same.

#include "FuzzHost.h"
#include "standin/document/Document.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (parsed.is_discarded())
        return 0;
    Standin::Document first;
    try {
        first.Load(parsed);
    } catch (const Standin::DocumentFormatError&) {
        return 0;
    }
    const nlohmann::json saved = first.Save();
    Standin::Document second;
    bool readAgain = true;
    try {
        second.Load(saved);
    } catch (const Standin::DocumentFormatError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        readAgain = false;
    }
    Fuzz::Check(readAgain, "a saved drawing reads again");
    Fuzz::Check(second.Save() == saved, "a saved drawing read and saved again is the same");
    return 0;
}
