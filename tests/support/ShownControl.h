#pragma once
// A control of a dialog as the user saw it when the dialog closed.

#include "host/SDKDialogs.h"
#include "standin/dialogs/DialogRecord.h"

#include <gtest/gtest.h>

// The control of the id; a failure, and an empty record, when the dialog had none.
inline Standin::DialogControlRecord ShownControl(const Standin::DialogRecord& shown, TControlID id) {
    for (const Standin::DialogControlRecord& control : shown.controls)
        if (control.id == id)
            return control;
    ADD_FAILURE() << "no control " << id;
    return {};
}
