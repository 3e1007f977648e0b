#include "definitions/RecordsReadOnce.h"

#include "host/ISDK.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VWFC::Definitions {

namespace {

struct KeptRead {
    MCObjectHandle format = nullptr;
    std::vector<TXString> texts; // the fields' texts after the read, by position
    std::any value;
};

std::unordered_map<std::string, KeptRead>& KeptReads() {
    static std::unordered_map<std::string, KeptRead> kept;
    return kept;
}

std::vector<TXString> FieldTexts(MCObjectHandle format) {
    std::vector<TXString> texts(size_t(std::max<int16_t>(gSDK->GetNumFields(format), 0)));
    for (size_t index = 0; index < texts.size(); ++index)
        gSDK->GetFieldValue(format, int16_t(index), texts[index]);
    return texts;
}

bool HoldsTexts(MCObjectHandle format, const std::vector<TXString>& texts) {
    if (gSDK->GetNumFields(format) != int16_t(texts.size()))
        return false;
    TXString text;
    for (size_t index = 0; index < texts.size(); ++index)
        if (!gSDK->GetFieldValue(format, int16_t(index), text) || text != texts[index])
            return false;
    return true;
}

} // namespace

const std::any* RecordsReadOnce::Kept(const std::string& record, MCObjectHandle format) {
    const auto found = KeptReads().find(record);
    if (!format || found == KeptReads().end() || found->second.format != format ||
        !HoldsTexts(format, found->second.texts))
        return nullptr;
    return &found->second.value;
}

void RecordsReadOnce::Keep(const std::string& record, MCObjectHandle format, std::any value) {
    if (format)
        KeptReads().insert_or_assign(record, KeptRead{format, FieldTexts(format), std::move(value)});
}

} // namespace VWFC::Definitions
