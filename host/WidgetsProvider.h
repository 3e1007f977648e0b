#pragma once
// The host's Object-Info rows as a pane provider sees them. The host keeps one row record per widget id of
// a pane; the provider reads and writes its fields directly (visibility, enabling, indent, label, red text,
// read-only) while the pane is shown. A row's value is reached through the value accessor that the host
// passes with each transfer and change event.

#include "host/HostTypes.h"

// Host widget types of Object-Info rows. The rows of a whole number, a real number, a coordinate, an angle,
// an area and a volume carry the numbers of the record field styles of those values: they show and take
// their value as a field of that style does (a coordinate in the document's length unit, an area in m², a
// volume in m³), and a text typed into one that is no value of its kind is refused.
enum EWidgetType : int32_t {
    kWidgetLongInt = 1,
    kWidgetCheckBox = 2,
    kWidgetReal = 3,
    kWidgetEditText = 4,
    kWidgetEditReal = 7,
    kWidgetCoordLocX = 10,
    kWidgetCoordLocY = 11,
    kWidgetAngle = 20,
    kWidgetArea = 21,
    kWidgetVolume = 22,
    kWidgetPopUp = 8,
    kWidgetButton = 12,
    kWidgetStaticText = 13,
    kWidgetStaticTextParam = 14, // a static text showing a value
    kWidgetDivider = 100,
    kWidgetButtonSelector = 101, // toggle buttons with parts (the leg selector)
    kWidgetSlider = 104,
};

// Parts of a selector row (kWidgetButtonSelector) that a press names and a provider serves; the host
// handles the other parts itself.
enum ESelectorPart : int32_t {
    kSelectorPartMarkAgain = 2, // the current item again
    kSelectorPartPrevious = 3,
    kSelectorPartNext = 5,
};

class IWidgetDataPopup;

// The data object of a row, made and owned by the host.
class IWidgetData {
public:
    // The pop-up choices of the row; null for data of other rows.
    virtual IWidgetDataPopup* AsPopup() = 0;

protected:
    ~IWidgetData() = default;
};

// The choices of a pop-up row: the key is stored in the parameter, the text is shown.
class IWidgetDataPopup : public IWidgetData {
public:
    virtual void ClearChoices() = 0;
    virtual void AddChoice(const TXString& key, const TXString& text) = 0;

protected:
    ~IWidgetDataPopup() = default;
};

// One row of a pane, owned by the host.
struct SShapePaneWidget {
    int32_t fWidgetID = 0;
    EWidgetType fType = kWidgetEditText;
    TXString fLabel;
    bool fVisible = true;
    bool fEnabled = true;
    int32_t fIndent = 0;
    bool fRedText = false;
    bool fReadOnly = false;
    int32_t fParamIndex = 0;      // 1-based index of the bound parameter; 0 when the row is bound to none
    IWidgetData* fData = nullptr; // the pop-up choices of pop-up rows; null for other rows
};

// The value of a row as text, boolean, number, length or angle. `item` names the part of the row the value
// belongs to; rows with one value use 0. Lengths are in document units (millimetres), angles in degrees; the
// row shows them as the host's texts of such values.
class IWidgetValue {
public:
    virtual TXString GetText(int32_t item) = 0;
    virtual void SetText(int32_t item, const TXString& text) = 0;
    virtual bool GetBool(int32_t item) = 0;
    virtual void SetBool(int32_t item, bool value) = 0;
    virtual double GetReal(int32_t item) = 0; // 0 for a text that is not a number
    virtual void SetReal(int32_t item, double value) = 0;
    virtual double GetLength(int32_t item) = 0;
    virtual void SetLength(int32_t item, double value) = 0;
    virtual double GetAngle(int32_t item) = 0;
    virtual void SetAngle(int32_t item, double degrees) = 0;
    // Slider rows: the range and step of the slider, and whether the slider is shown beside the text.
    virtual void SetSliderRange(int32_t item, int32_t minimum, int32_t maximum, int32_t step) = 0;
    virtual void SetSliderOn(int32_t item, bool on) = 0;

protected:
    ~IWidgetValue() = default;
};

// The rows of the pane being shown, handed to the provider's Update.
class IWidgetsProvider {
public:
    // Null when the pane has no row of that id.
    virtual SShapePaneWidget* GetWidgetByID(int32_t widgetID) = 0;

protected:
    ~IWidgetsProvider() = default;
};

// Creates the rows of a pane while the provider's Init runs. Rows keep the order of their creation.
class IWidgetsEditor {
public:
    // A row of the type with the label; null when the id is taken.
    virtual SShapePaneWidget* AddWidget(int32_t widgetID, EWidgetType type, const TXString& label) = 0;
    // A row bound to the parameter of the object type. Without a type or label the row takes those of the
    // parameter's own row: a check box for a boolean parameter, a pop-up with the parameter's choices for a
    // pop-up parameter, a text field otherwise, labelled with the parameter's label. Null when the id is
    // taken.
    virtual SShapePaneWidget* AddParamWidget(int32_t widgetID, const TXString& paramName,
                                             const EWidgetType* type, const TXString* label) = 0;

protected:
    ~IWidgetsEditor() = default;
};
