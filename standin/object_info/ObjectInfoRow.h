#pragma once
// One row of an Object-Info pane as the host keeps it: the row record that pane providers read and write,
// the row's value (one text per item), its pop-up choices and, for sliders, the range. The row is also
// the value accessor handed out with transfers and changes, and the data object of a pop-up row.
//
// Values are kept as plain texts: booleans as "TRUE" and "FALSE", numbers, lengths (document units) and
// angles (degrees) as the host's number texts. A row bound to a numeric parameter, or of a widget type of a
// number, shows its number as that style has it shown (a length as a dimension text, a real at the
// document's precision).

#include "host/SDKNumbers.h"
#include "host/WidgetsProvider.h"

#include <map>
#include <optional>
#include <vector>

namespace Standin {

struct PaneChoice {
    TXString key;
    TXString text;
    friend bool operator==(const PaneChoice&, const PaneChoice&) = default;
};

struct SliderRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t step = 0;
    bool on = false;
};

class ObjectInfoRow final : public IWidgetDataPopup, public IWidgetValue {
public:
    // A row of the type; `parameter` is the bound parameter's name (empty for none).
    ObjectInfoRow(ISDKNumbers& numbers, int32_t id, EWidgetType type, const TXString& label,
                  const TXString& parameter);
    ObjectInfoRow(const ObjectInfoRow&) = delete;
    ObjectInfoRow& operator=(const ObjectInfoRow&) = delete;
    ~ObjectInfoRow() = default;

    SShapePaneWidget& Record() { return fRecord; }
    const SShapePaneWidget& Record() const { return fRecord; }
    const TXString& Parameter() const { return fParameter; }
    bool IsBound() const { return fRecord.fParamIndex > 0; }
    // Made for a parameter the type does not have.
    bool ForMissingParameter() const { return fForMissingParameter; }
    void SetForMissingParameter() { fForMissingParameter = true; }
    // The field style of the bound parameter (0 for a row bound to none).
    EFieldStyle ParameterStyle() const { return fParameterStyle; }
    void SetParameterStyle(EFieldStyle style) { fParameterStyle = style; }
    // The field style of the value the row holds: its bound parameter's; for a row bound to none, the style
    // its widget type names (a whole number, a real number, a coordinate, an angle, an area or a volume),
    // else 0.
    EFieldStyle ValueStyle() const;
    // The measure the row holds: that of its value style, else the one the provider last filled it with (a
    // length or an angle); nothing for a plain value.
    std::optional<EMeasureKind> Measure() const;

    const std::vector<PaneChoice>& Choices() const { return fChoices; }
    // The choice whose key (or else whose text) equals the text, letter case ignored; null for none.
    const PaneChoice* FindChoice(const TXString& keyOrText) const;
    const SliderRange& Slider() const { return fSlider; }
    // What the row shows: a pop-up the text of its chosen key (the key itself when it is no choice), a row
    // of a numeric value style its number shown by that style (the text as it is when it is no plain
    // number, as a unit row's text with its mark), any other row its text.
    TXString Shown() const;

    // --- IWidgetData, IWidgetDataPopup
    IWidgetDataPopup* AsPopup() override { return fRecord.fType == kWidgetPopUp ? this : nullptr; }
    void ClearChoices() override { fChoices.clear(); }
    void AddChoice(const TXString& key, const TXString& text) override { fChoices.push_back({key, text}); }

    // --- IWidgetValue
    TXString GetText(int32_t item) override;
    void SetText(int32_t item, const TXString& text) override;
    bool GetBool(int32_t item) override;
    void SetBool(int32_t item, bool value) override;
    double GetReal(int32_t item) override;
    void SetReal(int32_t item, double value) override;
    double GetLength(int32_t item) override { return GetReal(item); }
    void SetLength(int32_t item, double value) override;
    double GetAngle(int32_t item) override { return GetReal(item); }
    void SetAngle(int32_t item, double degrees) override;
    void SetSliderRange(int32_t item, int32_t minimum, int32_t maximum, int32_t step) override;
    void SetSliderOn(int32_t item, bool on) override;

private:
    ISDKNumbers& fNumbers;
    SShapePaneWidget fRecord;
    TXString fParameter;
    EFieldStyle fParameterStyle = 0;
    std::optional<EMeasureKind> fFilledMeasure;
    bool fForMissingParameter = false;
    std::vector<PaneChoice> fChoices;
    std::map<int32_t, TXString> fValues;
    SliderRange fSlider;
};

} // namespace Standin
