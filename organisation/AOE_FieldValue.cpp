/*
 * Turns the stored text of a record field into the text to show, choosing the conversion by the
 * field's style. GetFieldValue reads the raw text once and passes it to the number, boolean or
 * choice helper; FieldChoices is built beforehand and can serve many records of one format.
 */
#include "organisation/AOE_FieldValue.h"

#include "host/ISDK.h"

namespace Zeruzid {

namespace {

// The host's number text the objects list shows numbers with.
constexpr int16_t kNumberStyle = kNumberStyleGeneral;
constexpr int16_t kNumberAccuracy = 2;
constexpr int16_t kNumberFormat = 2;

TXString NumberText(const TXString& stored, const std::function<double(double)>& shown) {
    double value = 0;
    // Text that is no number gives an empty result, so it can be told from a stored 0.
    if (!gSDK->TextToNumber(stored, value))
        return {};
    return gSDK->NumberToStyledText(shown ? shown(value) : value, kNumberStyle, kNumberAccuracy,
                                    kNumberFormat);
}

// As the host reads a boolean: "TRUE" in any letter case or a number other than 0.
bool IsTrue(const TXString& stored) {
    double value = 0;
    // The number is tested only when the text is not "TRUE": "true", "1" and "-2" are true, "0"
    // and "yes" are false.
    return stored.EqualNoCase("TRUE") || (gSDK->TextToNumber(stored, value) && value != 0);
}

} // namespace

FieldChoices::FieldChoices(MCObjectHandle formatOrRecord, int16_t index)
    : fChoices(gSDK->GetFieldChoices(formatOrRecord, index, false)) {
    const TXStringArray localized = gSDK->GetFieldChoices(formatOrRecord, index, true);
    // The lists are paired by position, so lists of unequal length leave the map empty and Shown
    // falls back to positions.
    if (localized.GetSize() != fChoices.GetSize())
        return;
    for (size_t choice = 0; choice < fChoices.GetSize(); ++choice)
        fLocalized.emplace(fChoices[choice], localized[choice]);
}

TXString FieldChoices::Shown(const TXString& stored) const {
    if (fChoices.IsEmpty())
        return stored;
    const auto found = fLocalized.find(stored);
    if (found != fLocalized.end() && !found->second.IsEmpty())
        return found->second;
    if (!stored.IsInteger())
        return {};
    const int64_t position = stored.atoi64();
    // The sign is tested before the cast, which would turn -1 into a huge index. With choices A
    // and B, "1" gives "B" and "2" gives nothing.
    return position >= 0 && size_t(position) < fChoices.GetSize() ? fChoices[size_t(position)] : TXString();
}

TXString GetFieldValue(MCObjectHandle record, int16_t index, int32_t style, const FieldChoices& choices,
                       const std::function<double(double)>& shown) {
    TXString stored;
    gSDK->GetFieldValue(record, index, stored);
    switch (style) {
    case 1:
    case 3:
    case 7:
    case 10:
    case 11:
    case 21:
    case 22:
        return NumberText(stored, shown);
    case 2:
        return IsTrue(stored) ? "TRUE" : "FALSE";
    case 4:
    case 14:
    case 18:
        return stored;
    case 8:
    case 9:
        return choices.Shown(stored);
    case 20: {
        double angle = 0;
        return gSDK->TextToNumber(stored, angle) ? gSDK->MeasureToText(angle, EMeasureKind::Angle)
                                                 : TXString();
    }
    case 15:
    case 16:
    case 17:
    case 19:
        return {};
    default:
        gSDK->AlertCritical("Unknown FieldType", TXString::ToStringInt(style));
        return {};
    }
}

} // namespace Zeruzid
