#pragma once
// The host's menu-command extension: registered in the menu-command group (GROUPID_ExtensionMenu), made by
// the host on request, named by its universal name; the host gets its event sink and calls DoInterface
// with the menu item the user chose (items count from 1; 0 for a command without items).

#include "host/HostTypes.h"
#include "host/VCOM.h"

#include <vector>

class IMenuEventSink : public IVWUnknown {
public:
    virtual void DoInterface(int32_t item) = 0;
};

namespace VazavaZerev::Extension {

// The current items of a menu command with items, as the host lists them where the command stands in a menu
// as one menu chunk.
class IMenuChunkProvider : public IVWUnknown {
public:
    virtual size_t GetMenuChunkItemCount() = 0;
    // The item's current text; empty past the last item.
    virtual TXString GetMenuChunkItemName(size_t index) = 0;
};

} // namespace VazavaZerev::Extension

class IExtensionMenu : public IVWUnknown {
public:
    virtual TXString GetUniversalName() = 0;
    virtual int16_t GetVersion() = 0;
    virtual TXString GetTitle() = 0;
    // The texts of the command's items, in order; empty for a command without items.
    virtual std::vector<TXString> GetItemTexts() = 0;
    // The extension's event sink, made on the first request and owned by the extension.
    virtual IMenuEventSink* GetMenuEventSink() = 0;
    // The provider of the command's current items, made on the first request and owned by the extension;
    // null for a command without items.
    virtual VazavaZerev::Extension::IMenuChunkProvider* GetMenuChunkProvider() = 0;
};
