// Tools of the modules, used as a user uses them: chosen by universal name, clicked, moved over, changed in
// their mode bar, completed, cancelled and released. The host asks the tool for its cursor after set-up,
// after each mouse move and after each click that leaves the run open, and for its status after each click.
// The host opens no undo event around a tool's events: the tool opens its own. Value questions that a tool
// asks during an event are answered by the dialog responders (DialogEngine.h); one that none answers is
// cancelled.

#include "standin/application/Application.h"

#include "host/HostIdentifiers.h"

namespace Standin {

IExtensionTool* Application::FindExtensionTool(const TXString& universalName) {
    return dynamic_cast<IExtensionTool*>(FindExtension(GROUPID_ExtensionTool, [&](IVWUnknown* instance) {
        auto* found = dynamic_cast<IExtensionTool*>(instance);
        return found && found->GetUniversalName() == universalName;
    }));
}

std::vector<TXString> Application::ExtensionToolNames() {
    return ExtensionNames(GROUPID_ExtensionTool, [](IVWUnknown* instance) {
        auto* tool = dynamic_cast<IExtensionTool*>(instance);
        return tool ? tool->GetUniversalName() : TXString();
    });
}

bool Application::ChooseTool(const TXString& universalName) {
    IExtensionTool* tool = FindExtensionTool(universalName);
    IToolEventSink* sink = tool ? tool->GetToolEventSink() : nullptr;
    if (!sink)
        return false;
    ReleaseTool();
    fTools.Begin(tool, sink, universalName);
    sink->Init(universalName);
    sink->DoSetUp(false, true);
    AskCursor();
    return true;
}

bool Application::ToolClick(const WorldPt3& point) {
    if (!fTools.IsActive())
        return false;
    fTools.MoveCursor(point);
    fTools.AddPoint(point);
    fTools.Sink()->PointAdded();
    fTools.SetStatus(fTools.Sink()->GetStatus());
    if (fTools.Status() == kToolStatus_OnePoint) // the click completes the run
        return ToolComplete();
    fTools.Redraw();
    AskCursor();
    return true;
}

bool Application::ToolMoveCursor(const WorldPt3& point) {
    if (!fTools.IsActive())
        return false;
    fTools.MoveCursor(point);
    fTools.Sink()->MouseMove();
    fTools.Redraw();
    AskCursor();
    return true;
}

bool Application::ToolModeEvent(size_t group, size_t item) {
    ModeGroup* found = fTools.IsActive() ? fTools.Group(group) : nullptr;
    if (!found || !found->enabled)
        return false;
    const size_t previous = found->item;
    switch (found->kind) {
    case ModeGroupKind::Radio:
    case ModeGroupKind::PullDown:
        if (item >= found->ItemCount())
            return false;
        found->item = item;
        break;
    case ModeGroupKind::Button:
        if (item != 0)
            return false;
        break;
    case ModeGroupKind::EditText:
        return false;
    }
    fTools.Sink()->DoModeEvent(group - 1, item, found->kind == ModeGroupKind::Button ? 0 : previous);
    return true;
}

bool Application::ToolSetModeText(size_t group, const TXString& text) {
    ModeGroup* found = fTools.IsActive() ? fTools.Group(group) : nullptr;
    if (!found || !found->enabled || found->kind != ModeGroupKind::EditText)
        return false;
    found->text = text;
    fTools.Sink()->DoModeEvent(group - 1, 0, 0);
    return true;
}

void Application::AskCursor() {
    if (fTools.IsActive())
        fTools.SetCursorImage(fTools.Sink()->GetCursorSpecifier());
}

bool Application::ToolDoubleClick() {
    if (!fTools.IsActive())
        return false;
    fTools.Sink()->DoDoubleClick();
    return true;
}

bool Application::ToolRemovePoint(bool keepLast) {
    if (!fTools.IsActive() || fTools.Points().empty())
        return false;
    fTools.RemovePoints(keepLast);
    fTools.Sink()->PointRemoved(keepLast);
    fTools.Redraw();
    AskCursor();
    return true;
}

bool Application::ToolComplete() {
    if (!fTools.IsActive())
        return false;
    fTools.Sink()->HandleComplete();
    fTools.ClearRun();
    return true;
}

bool Application::ToolCancel() {
    if (!fTools.IsActive())
        return false;
    fTools.ClearRun();
    return true;
}

bool Application::ReleaseTool() {
    if (!fTools.IsActive())
        return false;
    fTools.Sink()->DoSetDown(false);
    fTools.End();
    return true;
}

} // namespace Standin
