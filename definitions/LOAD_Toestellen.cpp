#include "definitions/LOAD_Toestellen.h"

#include "definitions/ContentFolder.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Explorer.h"

namespace {

namespace Content = VWFC::Definitions::ContentFolder;

constexpr const char* kFile = "Devices.txt";
constexpr char16_t kSeparator = u'\t';
enum eField : size_t { kName, kDischarge, kConnection, kMinimumSlope, kTrapSeal, kContinuous };

} // namespace

bool LOAD_Toestellen::Load_Sanitair() {
    fDevices.clear();
    TXStringArray lines;
    if (!Explorer::GetFileContent(Content::kSpecifier, Content::kUserFolder, Content::kDrainageDevices, kFile,
                                  lines))
        return false;
    for (size_t i = 1; i < lines.GetSize(); ++i) {
        const TXStringArray fields = lines.GetAt(i).Split(kSeparator);
        if (fields.GetSize() < kContinuous || fields.GetAt(kName).IsEmpty())
            continue;
        fDevices.push_back({fields.GetAt(kName), fields.GetAt(kDischarge).atof(),
                            fields.GetAt(kConnection).atof(), fields.GetAt(kMinimumSlope).atof(),
                            fields.GetAt(kTrapSeal).atof(),
                            fields.GetSize() > kContinuous && fields.GetAt(kContinuous) == "1"});
    }
    return true;
}

int32_t LOAD_Toestellen::GetID(const TXString& name) const {
    for (size_t i = fDevices.size(); i-- > 0;)
        if (fDevices[i].name.EqualNoCase(name))
            return int32_t(i);
    gSDK->AlertCritical(TXString::Format("The selected device %s could not be found in the worksheet.",
                                         name.GetStdString().c_str()),
                        "");
    return -1;
}
