/*
 * Returns constant lists of parameter names; the label symbol stands in both, the text pieces in
 * one.
 */
#include "annotation/CProviderSelectSimilar_MEPSegmentLabel.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_MEPSegmentLabel::GetSubTypeParameters() {
    return {"LabelSymbol"};
}

TXStringArray CProviderSelectSimilar_MEPSegmentLabel::GetRecordParameters() {
    return {"LabelSymbol", "Prefix", "Separator", "Suffix"};
}

} // namespace Zeruzid
