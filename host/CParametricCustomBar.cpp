/*
 * Keeps the field descriptions here and copies them by index to a host bar, whose reference is 0
 * while there is none. Create tells the host the number of fields, so they are added before it.
 */
#include "host/CParametricCustomBar.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

CParametricCustomBar::~CParametricCustomBar() {
    Release();
}

void CParametricCustomBar::Clear() {
    fFields.clear();
}

void CParametricCustomBar::AddField(const TXString& label) {
    fFields.push_back({label, {}, false});
}

// Changes the description only; the host gets it with the next SetUp, or SetFieldAngle for that
// field.
void CParametricCustomBar::SetFieldLock(size_t index, bool locked) {
    if (index < fFields.size())
        fFields[index].locked = locked;
}

bool CParametricCustomBar::Create() {
    Release();
    fBar = gSDK->CustomBarCreate(fFields.size());
    return fBar != 0;
}

void CParametricCustomBar::SetUp() {
    for (size_t index = 0; fBar != 0 && index < fFields.size(); ++index)
        gSDK->CustomBarSetField(fBar, index, fFields[index]);
}

bool CParametricCustomBar::Install() {
    return fBar != 0 && gSDK->CustomBarInstall(fBar);
}

void CParametricCustomBar::SetFieldAngle(size_t index, double degrees) {
    if (fBar == 0 || index >= fFields.size())
        return;
    fFields[index].value = gSDK->MeasureToText(degrees, EMeasureKind::Angle);
    gSDK->CustomBarSetField(fBar, index, fFields[index]);
}

void CParametricCustomBar::Release() {
    if (fBar == 0)
        return;
    gSDK->CustomBarRelease(fBar);
    // A repeated Release, such as the destructor's after an explicit one, then does nothing.
    fBar = 0;
}

} // namespace VWFC::PluginSupport
