#pragma once
// The host's progress dialog service, queried for the length of one long operation.
//
// Open shows the dialog with its title and a number of items; Advance reports an item done; Close ends it.
// While it is open, the dialog also shows three lines of text and a position among a number of steps:
// Start sets the number of steps and the position 0, Step moves the position one step on (never past the
// last step), and the Set...Text calls change the lines. Changes show at the next Update, which draws the
// dialog as it is then. Calls while no dialog is open are ignored.

#include "host/HostIdentifiers.h"
#include "host/HostTypes.h"
#include "host/VCOM.h"

namespace VazavaZerev::UI {

class IProgressDialog : public IVWUnknown {
public:
    virtual void Open(const TXString& title, uint16_t count) = 0;
    virtual void Advance(uint16_t index) = 0; // index of the item done, from 0
    virtual void Close() = 0;

    virtual void Start(uint16_t steps) = 0;
    virtual void Step() = 0;
    // The first line: a counter such as " 3/12".
    virtual void SetCounterText(const TXString& text) = 0;
    // The second line: what the operation does.
    virtual void SetMessageText(const TXString& text) = 0;
    // The third line: the part being worked on.
    virtual void SetDetailText(const TXString& text) = 0;
    virtual void Update() = 0;
};

} // namespace VazavaZerev::UI
