// A typed text of any bytes in a pane's number or measure row, at any document precision: what the host
// reads, it shows in a readable text, and reads what it showed as the same value, which shows the same text.

#include "FuzzHost.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Far more than any number shown in fixed or scientific notation with its unit mark needs.
constexpr size_t kReadableLength = 40;

template <class Read, class Show> void CheckShownReadsBack(const TXString& typed, Read read, Show show) {
    double value = 0;
    if (!read(typed, value))
        return;
    Fuzz::Check(std::isfinite(value), "a value read is finite");
    const TXString shown = show(value);
    Fuzz::Check(shown.GetLength() <= kReadableLength, "a value is shown in a readable text");
    double again = 0;
    Fuzz::Check(read(shown, again), "a shown value reads again");
    Fuzz::Check(show(again) == shown, "a shown value read again shows the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Fuzz::Run run;
    Standin::HostSDK& sdk = run.Host().App().SDK();
    sdk.SetDocumentPrecision(input.ConsumeIntegralInRange(0, 12));
    const bool unitMarks = input.ConsumeBool();
    sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(unitMarks));
    const TXString typed(input.ConsumeRemainingBytesAsString());

    CheckShownReadsBack(
        typed, [&](const TXString& text, double& value) { return sdk.TextToNumber(text, value); },
        [&](double value) { return sdk.NumberToText(value); });
    for (const EMeasureKind kind :
         {EMeasureKind::Dimension, EMeasureKind::Angle, EMeasureKind::Area, EMeasureKind::Volume})
        CheckShownReadsBack(
            typed, [&](const TXString& text, double& value) { return sdk.TextToMeasure(text, kind, value); },
            [&](double value) { return sdk.MeasureToText(value, kind); });
    return 0;
}
