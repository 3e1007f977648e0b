/*
 * Owns a pane's widgets and passes the pane's events on to them. fEntries holds the widgets in
 * order, and fPositions maps each name to an index in that vector, so any erase must correct both.
 * Adding a widget registers it, gives it an id and makes its row; a group key also gives it a
 * read-only twin. Updates and changes reach all widgets, while a value transfer stops at the first
 * that handles it.
 */
#include "frame/CShapePaneWidgetContainer.h"

#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetDuplicateStatic.h"
#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetRaw.h"
#include "frame/CShapePaneWidgetUnit.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace VWFC::PluginSupport {

namespace {

CShapePaneWidgetDuplicateStatic* AsTwin(CAbstractShapePaneWidgetBase* widget) {
    return dynamic_cast<CShapePaneWidgetDuplicateStatic*>(widget);
}

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
}

} // namespace

// Released one by one, because a vector does not promise the order in which it destroys its
// elements.
CShapePaneWidgetContainer::~CShapePaneWidgetContainer() {
    for (Entry& entry : fEntries)
        entry.widget.reset();
}

// The source is registered with key 0 and only its twin carries the group key. In a new container,
// "Width" with key 7 gets id 1 and "Width_StaticDouble" gets id 2.
CWidgetsEditProvider::CWidget CShapePaneWidgetContainer::AddWidget(CWidgetsEditProvider& rows, int indent,
                                                                   const char* name,
                                                                   CAbstractShapePaneWidgetBase* widget,
                                                                   unsigned long groupKey) {
    if (!widget)
        return {};
    // A replaced widget's twin gives its place to the new widget's twin; one left without is dropped.
    const std::unique_ptr<CAbstractShapePaneWidgetBase> replaced = Register(TXString(name), widget, 0);
    // The widget has its id before it is asked to create its row.
    GiveNextID(*widget);
    CWidgetsEditProvider::CWidget row = widget->OnAddWidget(rows, indent);
    if (groupKey != 0)
        AddStaticTwin(rows, indent, name, widget, groupKey);
    // The replaced widget is kept alive until here because its twins are recognised by it. A twin
    // whose name was taken over above is already gone, so this removes only one left behind.
    DropTwinsOf(replaced.get());
    return row;
}

// Only parameter and unit widgets can have a twin; for another kind nothing is added and no id is
// used up.
void CShapePaneWidgetContainer::AddStaticTwin(CWidgetsEditProvider& rows, int indent, const char* name,
                                              CAbstractShapePaneWidgetBase* source, unsigned long groupKey) {
    CShapePaneWidgetDuplicateStatic* twin = nullptr;
    if (auto* param = dynamic_cast<CShapePaneWidgetParam*>(source)) {
        // Set for a parameter widget only; a unit widget is paired without it.
        param->SetCustomValueTransfer(true);
        twin = new CShapePaneWidgetDuplicateStatic(param);
    } else if (auto* unit = dynamic_cast<CShapePaneWidgetUnit*>(source)) {
        twin = new CShapePaneWidgetDuplicateStatic(unit);
    } else {
        return;
    }
    Register(TXString(name) + "_StaticDouble", twin, groupKey); // destroys a twin held under the name
    GiveNextID(*twin);
    twin->OnAddWidget(rows, indent);
}

// The counter never goes back, so a widget that replaces another gets a new, higher id even though
// it takes the old place in the order.
void CShapePaneWidgetContainer::GiveNextID(CAbstractShapePaneWidgetBase& widget) {
    widget.SetWidgetID(fNextWidgetID++, this);
}

CAbstractShapePaneWidgetBase* CShapePaneWidgetContainer::AddWidget(const char* name,
                                                                   CAbstractShapePaneWidgetBase* widget,
                                                                   unsigned long groupKey) {
    // A null widget changes nothing: one already held under the name stays. The returned pointer
    // is for use only, as the container owns the widget.
    if (widget)
        DropTwinsOf(Register(TXString(name), widget, groupKey).get());
    return widget;
}

std::unique_ptr<CAbstractShapePaneWidgetBase>
CShapePaneWidgetContainer::Register(const TXString& name, CAbstractShapePaneWidgetBase* widget,
                                    uint64_t groupKey) {
    // A known name keeps its position, so the new widget receives events in the old one's turn.
    // The old widget is returned rather than destroyed, which lets the caller find its twins
    // first.
    if (auto found = fPositions.find(name); found != fPositions.end() && found->second < fEntries.size()) {
        Entry& entry = fEntries[found->second];
        entry.groupKey = groupKey;
        return std::exchange(entry.widget, std::unique_ptr<CAbstractShapePaneWidgetBase>(widget));
    }
    // The size before the push is the new entry's index: with 3 entries held, the name maps to 3.
    fPositions[name] = fEntries.size();
    fEntries.push_back({groupKey, std::unique_ptr<CAbstractShapePaneWidgetBase>(widget)});
    return nullptr;
}

// A twin shows its source's row, so it goes with the source; the names after it move up one place.
void CShapePaneWidgetContainer::DropTwinsOf(const CAbstractShapePaneWidgetBase* source) {
    // The usual case, when the name was new and nothing was replaced.
    if (!source)
        return;
    // Runs from the back, so an erase shifts only entries already looked at.
    for (std::size_t position = fEntries.size(); position-- > 0;) {
        const CShapePaneWidgetDuplicateStatic* twin = AsTwin(fEntries[position].widget.get());
        if (!twin || !twin->IsTwinOf(source))
            continue;
        fEntries.erase(fEntries.begin() + static_cast<std::ptrdiff_t>(position));
        // After position 2 is erased its name goes, and the names at 3 and 4 must point to 2 and
        // 3; otherwise they would find the wrong widget or run past the end.
        std::erase_if(fPositions, [position](const auto& named) { return named.second == position; });
        for (auto& [name, at] : fPositions)
            if (at > position)
                --at;
    }
}

// ASCII letters fold to lower case, as CompareNoCase folds them; a text holding another character is
// compared by CompareNoCase itself.
int CShapePaneWidgetContainer::NameLess::CompareAscii(const TXString& text, const char* name) {
    const std::u16string& characters = text.GetU16();
    std::size_t i = 0;
    for (; i < characters.size() && name[i] != '\0'; ++i) {
        // Only characters up to the first difference are looked at, so a non-ASCII one further on
        // does not matter.
        if (characters[i] >= 0x80)
            return CompareNoCase(text, TXString(name));
        const char16_t a = AsciiLower(characters[i]);
        const char16_t b = AsciiLower(char16_t(name[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // When one text is the start of the other, the shorter sorts first: "ab" against "abc" gives
    // -1, and equal lengths give 0.
    if (i == characters.size())
        return name[i] == '\0' ? 0 : -1;
    return 1;
}

// An ASCII name is looked up without building a TXString; any other name takes the slower way. The
// name must not be null, as its length is measured first.
CAbstractShapePaneWidgetBase* CShapePaneWidgetContainer::GetWidget(const char* name) const {
    const bool ascii = std::all_of(name, name + std::strlen(name),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const auto found = ascii ? fPositions.find(AsciiName{name}) : fPositions.find(TXString(name));
    return found == fPositions.end() ? nullptr : fEntries[found->second].widget.get();
}

CShapePaneWidgetParam* CShapePaneWidgetContainer::GetParamWidget(const char* name) const {
    return dynamic_cast<CShapePaneWidgetParam*>(GetWidget(name));
}

CShapePaneWidgetRaw* CShapePaneWidgetContainer::GetRawWidget(const char* name) const {
    return dynamic_cast<CShapePaneWidgetRaw*>(GetWidget(name));
}

CShapePaneWidgetCustomPopup* CShapePaneWidgetContainer::GetCustomPopupWidget(const char* name) const {
    return dynamic_cast<CShapePaneWidgetCustomPopup*>(GetWidget(name));
}

SShapePaneWidget* CShapePaneWidgetContainer::GetWidget(IWidgetsProvider* widgets, const char* name) const {
    const CAbstractShapePaneWidgetBase* widget = GetWidget(name);
    return widgets && widget ? widgets->GetWidgetByID(widget->GetWidgetID()) : nullptr;
}

// An unknown name gives false for every id, 0 included.
bool CShapePaneWidgetContainer::IsWidget(int widgetID, const char* name) const {
    const CAbstractShapePaneWidgetBase* widget = GetWidget(name);
    return widget && widget->GetWidgetID() == widgetID;
}

int32_t CShapePaneWidgetContainer::GetWidgetID(const char* name) const {
    const CAbstractShapePaneWidgetBase* widget = GetWidget(name);
    return widget ? widget->GetWidgetID() : 0;
}

void CShapePaneWidgetContainer::Update(MCObjectHandle object, IWidgetsProvider* widgets) {
    for (Entry& entry : fEntries) {
        // A grouped twin has its visibility set up before its own update runs; a grouped entry
        // that is no twin goes straight to the update.
        if (entry.groupKey != 0) {
            if (CShapePaneWidgetDuplicateStatic* twin = AsTwin(entry.widget.get()))
                twin->InitVisibility(widgets);
        }
        entry.widget->Update(object, widgets);
    }
}

void CShapePaneWidgetContainer::OnWidgetChange(MCObjectHandle object,
                                               VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                                               bool& needsReset) {
    for (Entry& entry : fEntries)
        entry.widget->OnWidgetChange(object, change, needsReset);
}

bool CShapePaneWidgetContainer::TransferValue(
    bool direction, VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) {
    // The order decides who answers when several widgets could; false means that none took the
    // request.
    for (Entry& entry : fEntries) {
        if (entry.widget->TransferValue(direction, request))
            return true;
    }
    return false;
}

void CShapePaneWidgetContainer::ForEachWidget(
    const std::function<void(CAbstractShapePaneWidgetBase*)>& action) const {
    // Twins are visited too, as they are entries like the others. The action must not add or
    // replace widgets, since that could invalidate the loop.
    for (const Entry& entry : fEntries)
        action(entry.widget.get());
}

void CShapePaneWidgetContainer::SetDoubleWithStaticVisibility(IWidgetsProvider* widgets,
                                                              unsigned long groupKey, bool showStatic) {
    // Key 0 marks entries outside any group, so it cannot name one.
    if (groupKey == 0)
        return;
    for (Entry& entry : fEntries) {
        if (entry.groupKey != groupKey)
            continue;
        // Entries of the group that are not twins are passed over; the twin is told which of the
        // pair to show.
        if (CShapePaneWidgetDuplicateStatic* twin = AsTwin(entry.widget.get()))
            twin->SetVisibility(widgets, showStatic);
    }
}

} // namespace VWFC::PluginSupport
