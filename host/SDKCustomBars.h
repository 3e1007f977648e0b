#pragma once
// The host's custom data bars: a row of labelled fields that a module shows in place of the host's data bar
// while the user drags. A bar is made with its number of fields, its fields set, installed (shown; one bar
// at a time, a newer one replacing it) and released (removed, and hidden when installed).

#include "host/HostTypes.h"

// A bar made by the host counts from 1; 0 is "none".
using CustomBarRefID = int32_t;

struct CustomBarField {
    TXString label;
    TXString value; // the text shown
    bool locked = false;
    friend bool operator==(const CustomBarField&, const CustomBarField&) = default;
};

class ISDKCustomBars {
public:
    // A new bar of that many fields, each empty and unlocked; 0 for a bar without fields.
    virtual CustomBarRefID CustomBarCreate(size_t fieldCount) = 0;
    // False for a bar that is not made or an index past its fields.
    virtual bool CustomBarSetField(CustomBarRefID bar, size_t index, const CustomBarField& field) = 0;
    virtual bool CustomBarInstall(CustomBarRefID bar) = 0;
    virtual bool CustomBarRelease(CustomBarRefID bar) = 0;

protected:
    ~ISDKCustomBars() = default;
};
