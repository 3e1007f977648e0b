/*
 * Plays a right click on an object and the choice from the menu it opens. Opening selects the
 * object and lets the event sink of its type fill a short-lived provider; choosing sends the id
 * back to that sink between two undo records. Nothing is kept between the two calls, so the caller
 * hands the items back, and they serve only to name the undo event.
 */
#include "standin/tools/ObjectContextMenu.h"

#include "standin/application/Application.h"

#include <string>

namespace Standin {

namespace {

class ContextMenuProvider : public VazavaZerev::Extension::IContextMenuProvider {
public:
    void AddSeparator() override { fItems.push_back({true, {}, 0}); }
    int32_t AddItem(const TXString& text) override {
        // Separators leave the counter alone: item, separator, item get the ids 1, 0, 2.
        fItems.push_back({false, text, ++fLastID});
        return fLastID;
    }
    std::vector<ContextMenuItem> Items() const { return fItems; }

private:
    std::vector<ContextMenuItem> fItems;
    int32_t fLastID = 0;
};

} // namespace

std::vector<ContextMenuItem> OpenContextMenu(Application& app, HostObject* object) {
    Document& document = app.Doc();
    if (!document.Contains(object))
        return {};
    document.SelectClicked(object);
    ContextMenuProvider provider;
    app.ParametricTypes().Send(
        object, [&provider](IParametricEventSink& sink) { sink.OnContextMenuInit(&provider); });
    return provider.Items();
}

std::optional<EventResult> ChooseContextMenuItem(Application& app, HostObject* object, int32_t id,
                                                 const std::vector<ContextMenuItem>& items) {
    Document& document = app.Doc();
    if (!document.Contains(object) || !app.ParametricTypes().Find(object->universalName))
        return std::nullopt;
    TXString name = TXString(std::to_string(id));
    for (const ContextMenuItem& item : items)
        if (!item.separator && item.id == id)
            name = item.text;
    document.OpenUndoEvent();
    document.NameUndoEvent(name);
    document.RecordUndo(UndoRecordKind::BeforeSwap, object);
    // Stands as the answer when the type's extension gives no sink and the lambda does not run.
    EventResult result = id;
    app.ParametricTypes().Send(object, [&](IParametricEventSink& sink) {
        result = sink.OnContextMenuEvent(VazavaZerev::Extension::ObjectContextMenuEvent{id});
    });
    // The sink may have deleted the object while handling the choice.
    if (document.Contains(object))
        document.RecordUndo(UndoRecordKind::AfterSwap, object);
    document.EndUndoEvent();
    return result;
}

} // namespace Standin
