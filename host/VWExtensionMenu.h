#pragma once
// The host framework's bases of a menu command: VWExtensionMenu names the command and describes its menu
// from string-table keys, and makes its event sink (a VWMenu_EventSink) once, on the host's first request.

#include "host/ExtensionMenu.h"
#include "host/VCOMImpl.h"

#include <memory>
#include <vector>

namespace VWFC::PluginSupport {

// The command's menu: texts by key of one string table of the module ("Defaults").
struct SMenuDef {
    TXString table;
    TXString titleKey;
    TXString categoryKey;
    TXString helpKey;
    int16_t versionCreated = 0;
    int16_t versionModified = 0;
    int16_t versionRetired = 0;
};

// One item of the command's menu: text and help by key of the menu's table.
struct SMenuChunkDef {
    TXString textKey;
    TXString helpKey;
};

class VWMenu_EventSink : public VCOMImpl<IMenuEventSink> {
public:
    explicit VWMenu_EventSink(IVWUnknown* parent) : VCOMImpl<IMenuEventSink>(parent) {}
};

class VWExtensionMenu;

// The current items of a menu command: the texts its extension gives (GetItemTexts).
class VWMenuChunkProvider : public VCOMImpl<VazavaZerev::Extension::IMenuChunkProvider> {
public:
    explicit VWMenuChunkProvider(VWExtensionMenu& menu);
    size_t GetMenuChunkItemCount() override;
    TXString GetMenuChunkItemName(size_t index) override;

private:
    VWExtensionMenu& fMenu;
};

class VWExtensionMenu : public VCOMImpl<IExtensionMenu> {
public:
    VWExtensionMenu(CallBackBlock* callbackBlock, const TXString& universalName, int16_t version,
                    SMenuDef menuDef, std::vector<SMenuChunkDef> chunks = {});
    ~VWExtensionMenu() override;

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return fVersion; }
    TXString GetTitle() override;
    std::vector<TXString> GetItemTexts() override;
    IMenuEventSink* GetMenuEventSink() override;
    VazavaZerev::Extension::IMenuChunkProvider* GetMenuChunkProvider() override;

    const SMenuDef& GetMenuDef() const { return fMenuDef; }
    const std::vector<SMenuChunkDef>& GetChunks() const { return fChunks; }

protected:
    // Makes the command's event sink; the extension owns it.
    virtual VWMenu_EventSink* CreateMenuEventSink() = 0;

private:
    TXString fUniversalName;
    int16_t fVersion;
    SMenuDef fMenuDef;
    std::vector<SMenuChunkDef> fChunks;
    std::unique_ptr<VWMenu_EventSink> fEventSink;
    std::unique_ptr<VWMenuChunkProvider> fChunkProvider;
};

} // namespace VWFC::PluginSupport
