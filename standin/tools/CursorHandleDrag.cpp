#include "standin/tools/CursorHandleDrag.h"

#include "standin/application/Application.h"
#include "standin/document/Placement.h"

namespace Standin {

namespace {

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::IProviderCursorHandles;

class HandleContext : public ICursorHandlesContext {
public:
    HandleContext(HostObject* object, int32_t index, double elevation)
        : fObject(object), fIndex(index), fElevation(elevation) {}

    MCObjectHandle GetObject() override { return fObject; }
    int32_t GetHandleIndex() override { return fIndex; }
    WorldPt GetCursorPlanPoint() override { return {fCursor.x, fCursor.y}; }
    bool GetCursor3DPoint(WorldPt3& point) override {
        point = {fCursor.x, fCursor.y, fCursor.z + fElevation};
        return true;
    }

    void MoveCursor(const WorldPt3& cursor) { fCursor = cursor; }

private:
    HostObject* fObject;
    int32_t fIndex;
    double fElevation;
    WorldPt3 fCursor;
};

// The type's provider with one reference for the caller; null when it offers none.
IProviderCursorHandles* ProviderOf(Application& app, HostObject* object) {
    return app.ParametricTypes().ProviderOf<IProviderCursorHandles>(
        object, VazavaZerev::Extension::IID_ProviderCursorHandles);
}

double ActiveElevation(const Document& document) {
    const HostObject* layer = document.ActiveLayer();
    return layer ? layer->layer.elevation : 0;
}

// Where the cursor presses the handle: the control point placed by the object's matrix; the origin for a
// point the object does not have.
WorldPt3 HandlePosition(Application& app, HostObject* object, int32_t index) {
    WorldPt3 point;
    int32_t clientID = 0;
    return app.SDK().GetCustomControlPoint(object, index, point, clientID) ? Apply(object->matrix, point)
                                                                           : WorldPt3{};
}

} // namespace

std::optional<HandleAnswers> AskCursorHandle(Application& app, HostObject* object, int32_t index) {
    IProviderCursorHandles* provider = ProviderOf(app, object);
    if (!provider)
        return std::nullopt;
    HandleContext context(object, index, ActiveElevation(app.Doc()));
    context.MoveCursor(HandlePosition(app, object, index));
    // As the host shows a selected object: its handles are drawn first, then the cursor rests on one.
    HandleAnswers answers;
    answers.image = provider->GetHandleImageSpec(&context, answers.imageOffset);
    answers.visible = provider->GetHandleIsVisible(&context);
    answers.type = provider->GetHandleType(&context);
    answers.cursor = provider->GetHandleCursorSpec(&context);
    answers.cueText = provider->GetHandleCueText(&context);
    provider->Release();
    return answers;
}

std::optional<HandleDragResult> DragCursorHandle(Application& app, HostObject* object, int32_t index,
                                                 const std::vector<WorldPt3>& moves, bool complete) {
    IProviderCursorHandles* provider = ProviderOf(app, object);
    if (!provider)
        return std::nullopt;
    Document& document = app.Doc();
    ScreenInteraction& screen = app.Screen();
    HandleContext context(object, index, ActiveElevation(document));
    context.MoveCursor(HandlePosition(app, object, index));

    HandleDragResult result;
    document.OpenUndoEvent();
    document.NameUndoEvent("Drag Handle");
    screen.Begin();
    result.mouseDown = provider->OnCursorAction_MouseDown(&context);
    result.dataBarAfterPress = screen.InstalledBar();
    if (result.mouseDown) {
        for (const WorldPt3& cursor : moves) {
            context.MoveCursor(cursor);
            screen.TakeFeedback();
            HandleMove move{cursor, provider->OnCursorAction_MouseMove(&context), {}, {}};
            provider->OnCursorAction_Draw(&context);
            move.feedback = screen.TakeFeedback();
            move.dataBar = screen.InstalledBar();
            result.moves.push_back(std::move(move));
        }
        if (complete)
            result.complete = provider->OnCursorAction_Complete(&context);
        else
            provider->OnCursorAction_Cancel(&context);
        result.cancelled = !complete;
    }
    screen.End();
    if (result.cancelled)
        document.UndoAndRemove();
    else
        document.EndUndoEvent(false);
    provider->Release();
    return result;
}

} // namespace Standin
