// The events a host sends to a plug-in object's sink when the user makes, edits or applies a plug-in style,
// or double-clicks the object to edit it; each is recorded with the sink's answer.

#include "standin/application/Application.h"

#include <algorithm>

namespace Standin {

namespace {

// Sends the event to the object's sink and records the answer; false when its type has no extension.
bool SendRecorded(Application& app, HostObject* object, const char* event,
                  const std::function<EventResult(IParametricEventSink&)>& send, int* editID = nullptr) {
    EventResult answer = 0;
    if (!app.ParametricTypes().Send(object, [&](IParametricEventSink& sink) { answer = send(sink); }))
        return false;
    app.Requests().objectEvents.push_back(
        {Document::Label(object), event, answer, editID ? int32_t(*editID) : 0});
    return true;
}

} // namespace

HostObject* Application::MakePluginStyle(HostObject* object, const TXString& name) {
    SendRecorded(*this, object, "OnCreatePluginStyle",
                 [](IParametricEventSink& sink) { return sink.OnCreatePluginStyle(); });
    HostObject* style = fDocument.CreatePluginStyle(object, name);
    if (style)
        SendRecorded(*this, object, "OnFinalizeCreatePluginStyle",
                     [](IParametricEventSink& sink) { return sink.OnFinalizeCreatePluginStyle(); });
    return style;
}

bool Application::ApplyPluginStyle(HostObject* object, HostObject* style) {
    if (!fDocument.SetPluginStyle(object, style))
        return false;
    SendRecorded(*this, object, "OnUpdateStyledObject",
                 [](IParametricEventSink& sink) { return sink.OnUpdateStyledObject(); });
    SendRecorded(*this, object, "OnFinalizeUpdateStyledObject",
                 [](IParametricEventSink& sink) { return sink.OnFinalizeUpdateStyledObject(); });
    return true;
}

bool Application::EditPluginStyle(HostObject* style) {
    if (!style || style->kind != ObjectKinds::SymbolDefinition)
        return false;
    const std::vector<HostObject*> members = Document::Members(style);
    const auto own = std::ranges::find_if(members, [&style, this](const HostObject* member) {
        return fDocument.PluginStyleOf(member) == style;
    });
    return own != members.end() &&
           SendRecorded(*this, *own, "OnEditPluginStyle",
                        [](IParametricEventSink& sink) { return sink.OnEditPluginStyle(); });
}

std::optional<int32_t> Application::EditObject(HostObject* object) {
    int editID = 0;
    if (!SendRecorded(
            *this, object, "OnSpecialEditID",
            [&editID](IParametricEventSink& sink) { return sink.OnSpecialEditID(editID); }, &editID))
        return std::nullopt;
    return editID;
}

} // namespace Standin
