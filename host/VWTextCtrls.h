#pragma once
// Text controls of the host framework: static texts, edit fields for text, real numbers and integers, and
// the search box.

#include "host/VWControl.h"

namespace VWFC::VWUI {

enum EStaticTextType : int32_t {
    kStaticTextTypeNormal = 0,
    kStaticTextTypeLabel = 1,
};

class VWStaticTextCtrl : public VWControl {
public:
    using VWControl::VWControl;
    // The text type is the host framework's; the stand-in shows every static text the same way.
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, int16_t width,
                               EStaticTextType type = kStaticTextTypeNormal);
    void SetText(const TXString& text);
    TXString GetText() const;
    void SetStyle(EStaticTextCtrlStyle style);
};

class VWEditTextCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, int16_t width, int16_t height = 1);
    void SetText(const TXString& text);
    TXString GetText() const;
    // A field that is not editable shows its text only.
    void SetEditable(bool editable);
};

class VWEditRealCtrl : public VWControl {
public:
    using EEditControlType = ::EEditControlType;
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, double value, int16_t width, EEditControlType type);
    void SetValue(double value);
    void SetValue(double value, EEditControlType type);
    // False, and value untouched, when the field does not hold a number.
    bool GetValue(double& value) const;
    bool GetValue(double& value, EEditControlType type) const;
    EEditControlType GetEditType() const { return fType; }
    void SetEditable(bool editable);

private:
    EEditControlType fType = kEditControlReal;
};

class VWEditIntegerCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, int32_t value, int16_t width);
    void SetValue(int32_t value);
    bool GetValue(int32_t& value) const;
};

class VWSearchBoxCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& promptText, int16_t width);
    void SetText(const TXString& text);
    TXString GetText() const;
};

} // namespace VWFC::VWUI
