#pragma once
// The widgets of one Object-Info pane, owned, named and kept in the order of their adding. Widget ids count
// up from 1 in that order; the pane's events go to the widgets in that order. Names ignore letter case.

#include "frame/CAbstractShapePaneWidgetBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace VWFC::PluginSupport {

class CShapePaneWidgetCustomPopup;
class CShapePaneWidgetParam;
class CShapePaneWidgetRaw;

class CShapePaneWidgetContainer {
public:
    CShapePaneWidgetContainer() = default;
    CShapePaneWidgetContainer(const CShapePaneWidgetContainer&) = delete;
    CShapePaneWidgetContainer& operator=(const CShapePaneWidgetContainer&) = delete;
    // Destroys the widgets in the order of their adding.
    virtual ~CShapePaneWidgetContainer();

    // Takes the widget, gives it the next id and has it create its row; with a group key other than 0 a
    // parameter or unit widget also gets a read-only twin named name + "_StaticDouble" with the id after
    // its own. An empty handle, and nothing added, for a null widget.
    CWidgetsEditProvider::CWidget AddWidget(CWidgetsEditProvider& rows, int indent, const char* name,
                                            CAbstractShapePaneWidgetBase* widget, unsigned long groupKey);
    // Takes the widget under the name without making a row or id; a widget already under the name is
    // destroyed, with the twins made of it, and the new one takes its place in the order.
    CAbstractShapePaneWidgetBase* AddWidget(const char* name, CAbstractShapePaneWidgetBase* widget,
                                            unsigned long groupKey);

    CAbstractShapePaneWidgetBase* GetWidget(const char* name) const;
    // The named widget when it is of the kind asked for; null for a widget of another kind or a name never
    // added.
    CShapePaneWidgetParam* GetParamWidget(const char* name) const;
    CShapePaneWidgetRaw* GetRawWidget(const char* name) const;
    CShapePaneWidgetCustomPopup* GetCustomPopupWidget(const char* name) const;
    // The host row of the named widget; null without widgets provider or for a name never added.
    SShapePaneWidget* GetWidget(IWidgetsProvider* widgets, const char* name) const;
    bool IsWidget(int widgetID, const char* name) const;
    // The id of the named widget; 0 for a name never added.
    int32_t GetWidgetID(const char* name) const;

    void Update(MCObjectHandle object, IWidgetsProvider* widgets);
    // Hands the change to every widget in order, whatever they answer.
    void OnWidgetChange(MCObjectHandle object, VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                        bool& needsReset);
    // Offers the request to the widgets in order until one handles it.
    bool TransferValue(bool direction, VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);

    void ForEachWidget(const std::function<void(CAbstractShapePaneWidgetBase*)>& action) const;
    // Shows the twins of the group in place of their sources (showStatic), or the sources in place of them.
    void SetDoubleWithStaticVisibility(IWidgetsProvider* widgets, unsigned long groupKey, bool showStatic);

private:
    struct Entry {
        uint64_t groupKey = 0;
        std::unique_ptr<CAbstractShapePaneWidgetBase> widget;
    };
    // A name asked for in ASCII, compared without making a text of it: the panes ask for widgets by name at
    // every value they move, a dozen names a row.
    struct AsciiName {
        const char* name;
    };
    struct NameLess {
        using is_transparent = void;
        bool operator()(const TXString& a, const TXString& b) const { return CompareNoCase(a, b) < 0; }
        bool operator()(const TXString& a, AsciiName b) const { return CompareAscii(a, b.name) < 0; }
        bool operator()(AsciiName a, const TXString& b) const { return CompareAscii(b, a.name) > 0; }
        // CompareNoCase of the text and the ASCII name.
        static int CompareAscii(const TXString& text, const char* name);
    };

    void AddStaticTwin(CWidgetsEditProvider& rows, int indent, const char* name,
                       CAbstractShapePaneWidgetBase* source, unsigned long groupKey);
    // Puts the widget under the name; the widget it replaces there, if any, is handed back.
    std::unique_ptr<CAbstractShapePaneWidgetBase>
    Register(const TXString& name, CAbstractShapePaneWidgetBase* widget, uint64_t groupKey);
    // Destroys the read-only twins of a replaced widget.
    void DropTwinsOf(const CAbstractShapePaneWidgetBase* source);
    void GiveNextID(CAbstractShapePaneWidgetBase& widget);

    int32_t fNextWidgetID = 1;
    std::vector<Entry> fEntries;
    std::map<TXString, std::size_t, NameLess> fPositions;
};

} // namespace VWFC::PluginSupport
