#include "voids/VoidsExchangeRefusals.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::Definitions::VoidsExchangeRefusals {

namespace {

// How many places the alert names; the rest are counted.
constexpr std::size_t kPlacesNamed = 5;

TXString Text(const char* key) {
    return TXResStr("ProvisionForVoids", key);
}

TXString Position(std::size_t index) {
    return TXString::ToStringInt(int64_t(index) + 1);
}

} // namespace

// In one pass, so that a "^2" in the first text (the file's own, typed by anyone) stays as it is.
TXString Reason(const char* key, const TXString& first, const TXString& second) {
    const TXString text = Text(key);
    TXString reason;
    for (std::size_t index = 0; index < text.GetLength(); ++index) {
        const char16_t next = text[index + 1];
        if (text[index] == u'^' && (next == u'1' || next == u'2')) {
            reason += next == u'1' ? first : second;
            ++index;
        } else {
            reason += text[index];
        }
    }
    return reason;
}

TXString VoidPlace(std::size_t index, const std::vector<VWFC::VWObjects::sVoidIdentifier>& identifiers) {
    TXString place = "Void " + Position(index);
    if (!identifiers.empty())
        place += " (UUID " + identifiers.front().documentIdentifier + ", UID " +
                 TXString::ToStringInt(identifiers.front().number) + ")";
    return place;
}

TXString CommentPlace(const TXString& voidPlace, std::size_t index) {
    return voidPlace + ", Comment " + Position(index);
}

void Show(const ExchangeRefusals& refusals) {
    if (refusals.empty())
        return;
    TXString advice = Text("Exchange_NotTaken") + " " + TXString::ToStringInt(int64_t(refusals.size()));
    for (std::size_t index = 0; index < refusals.size() && index < kPlacesNamed; ++index)
        advice += "\n" + refusals[index].place + ": " + refusals[index].reason;
    if (refusals.size() > kPlacesNamed)
        advice += "\n" + Text("Exchange_More") + " " +
                  TXString::ToStringInt(int64_t(refusals.size() - kPlacesNamed));
    gSDK->AlertInform(Text("Exchange_Title"), advice, false);
}

void ShowUnreadable(const TXString& fileName) {
    gSDK->AlertInform(Text("Exchange_Unreadable"), fileName, false);
}

} // namespace VWFC::Definitions::VoidsExchangeRefusals
