#pragma once
// The undo event the host opens around a user action of its own that changes the drawing (resources dragged
// in from the resource browser, a plug-in style made or followed, cells typed into a worksheet), as it opens
// one around a menu command: opened and named as it is made, ended as it goes, also when the action stops
// halfway, so that what the action did is undone as one step.

#include "standin/document/Document.h"

namespace Standin {

class HostUndoEvent {
public:
    HostUndoEvent(Document& document, const TXString& name) : fDocument(document) {
        fDocument.OpenUndoEvent();
        fDocument.NameUndoEvent(name);
    }
    ~HostUndoEvent() { fDocument.EndUndoEvent(); }
    HostUndoEvent(const HostUndoEvent&) = delete;
    HostUndoEvent& operator=(const HostUndoEvent&) = delete;

private:
    Document& fDocument;
};

} // namespace Standin
