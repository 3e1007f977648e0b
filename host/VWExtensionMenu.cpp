/*
 * Looks up a menu command's title and item texts from string-table keys at every request, so no
 * looked-up text is kept here. The event sink and the chunk provider are made on first need and
 * stay owned by the extension, which hands out plain pointers. The provider holds no texts either:
 * it asks its menu's GetItemTexts each time, so a subclass that overrides that method also changes
 * what the provider reports.
 */
#include "host/VWExtensionMenu.h"

#include "host/TXResStr.h"

namespace VWFC::PluginSupport {

VWExtensionMenu::VWExtensionMenu(CallBackBlock*, const TXString& universalName, int16_t version,
                                 SMenuDef menuDef, std::vector<SMenuChunkDef> chunks)
    : fUniversalName(universalName), fVersion(version), fMenuDef(std::move(menuDef)),
      fChunks(std::move(chunks)) {}

VWExtensionMenu::~VWExtensionMenu() = default;

TXString VWExtensionMenu::GetTitle() {
    return TXResStr(fMenuDef.table, fMenuDef.titleKey);
}

std::vector<TXString> VWExtensionMenu::GetItemTexts() {
    std::vector<TXString> texts;
    for (const SMenuChunkDef& chunk : fChunks)
        texts.push_back(TXResStr(fMenuDef.table, chunk.textKey));
    return texts;
}

VazavaZerev::Extension::IMenuChunkProvider* VWExtensionMenu::GetMenuChunkProvider() {
    // The chunk table decides here, not GetItemTexts: a command built without chunks gets no
    // provider even when its override gives items.
    if (fChunks.empty())
        return nullptr;
    if (!fChunkProvider)
        fChunkProvider = std::make_unique<VWMenuChunkProvider>(*this);
    return fChunkProvider.get();
}

VWMenuChunkProvider::VWMenuChunkProvider(VWExtensionMenu& menu)
    : VCOMImpl<VazavaZerev::Extension::IMenuChunkProvider>(&menu), fMenu(menu) {}

size_t VWMenuChunkProvider::GetMenuChunkItemCount() {
    return fMenu.GetItemTexts().size();
}

TXString VWMenuChunkProvider::GetMenuChunkItemName(size_t index) {
    const std::vector<TXString> texts = fMenu.GetItemTexts();
    // With two items, indexes 0 and 1 give texts and index 2 gives an empty one.
    return index < texts.size() ? texts[index] : TXString();
}

IMenuEventSink* VWExtensionMenu::GetMenuEventSink() {
    if (!fEventSink)
        fEventSink.reset(CreateMenuEventSink());
    return fEventSink.get();
}

} // namespace VWFC::PluginSupport
