#include "standin/tools/CursorHandleDrag.h"

#include "standin/application/Application.h"
#include "standin/document/Placement.h"

namespace Standin {

namespace {

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::IProviderCursorHandles;

// The cursor in 3D at its height in the world. In the plan projection the user gives no height: the cursor
// moves in the plane of the pressed handle.
WorldPt3 CursorInWorld(const Document& document, const WorldPt3& press, const WorldPt3& cursor) {
    const double height = document.ActiveLayerInPlan() ? press.z : cursor.z;
    return {cursor.x, cursor.y, height + document.ActiveElevation()};
}

class HandleContext : public ICursorHandlesContext {
public:
    HandleContext(HostObject* object, int32_t index) : fObject(object), fIndex(index) {}

    MCObjectHandle GetObject() override { return fObject; }
    int32_t GetHandleIndex() override { return fIndex; }
    WorldPt GetCursorPlanPoint() override { return {fInWorld.x, fInWorld.y}; }
    bool GetCursor3DPoint(WorldPt3& point) override {
        point = fInWorld;
        return true;
    }

    void MoveCursor(const WorldPt3& inWorld) { fInWorld = inWorld; }

private:
    HostObject* fObject;
    int32_t fIndex;
    WorldPt3 fInWorld;
};

// The type's provider with one reference for the caller; null when it offers none.
IProviderCursorHandles* ProviderOf(Application& app, HostObject* object) {
    return app.ParametricTypes().ProviderOf<IProviderCursorHandles>(
        object, VazavaZerev::Extension::IID_ProviderCursorHandles);
}

// The drag's points with the cursor there: in the plan projection measured in plan, else from the reference
// point the provider handed (the press when it handed none) to the cursor.
void SetDragPoints(Application& app, const WorldPt3& press, const WorldPt3& cursor) {
    Document& document = app.Doc();
    ScreenInteraction& screen = app.Screen();
    const bool plan = document.ActiveLayerInPlan();
    const WorldPt3 start = plan ? WorldPt3{press.x, press.y, 0} : screen.ReferencePoint().value_or(press);
    const WorldPt3 current = plan ? WorldPt3{cursor.x, cursor.y, 0} : cursor;
    screen.SetDragPoints(start, current, CursorInWorld(document, press, cursor));
}

} // namespace

WorldPt3 HandlePosition(Application& app, HostObject* object, int32_t index) {
    WorldPt3 point;
    int32_t clientID = 0;
    return app.SDK().GetCustomControlPoint(object, index, point, clientID)
               ? Apply(Document::PlacementInLayer(object), point)
               : WorldPt3{};
}

std::optional<HandleAnswers> AskCursorHandle(Application& app, HostObject* object, int32_t index) {
    IProviderCursorHandles* provider = ProviderOf(app, object);
    if (!provider)
        return std::nullopt;
    HandleContext context(object, index);
    const WorldPt3 handle = HandlePosition(app, object, index);
    context.MoveCursor(CursorInWorld(app.Doc(), handle, handle));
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
    HandleContext context(object, index);
    const WorldPt3 press = HandlePosition(app, object, index);
    context.MoveCursor(CursorInWorld(document, press, press));

    HandleDragResult result;
    document.OpenUndoEvent();
    document.NameUndoEvent("Drag Handle");
    // As a host records the object whose handle is dragged: the module may change it before it records it.
    document.KeepInCaseOfChange(object);
    screen.Begin();
    SetDragPoints(app, press, press);
    result.mouseDown = provider->OnCursorAction_MouseDown(&context);
    result.dataBarAfterPress = screen.InstalledBar();
    result.referencePoint = screen.ReferencePoint();
    SetDragPoints(app, press, press);
    if (result.mouseDown) {
        for (const WorldPt3& cursor : moves) {
            context.MoveCursor(CursorInWorld(document, press, cursor));
            SetDragPoints(app, press, cursor);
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
        document.EndUndoEvent();
    provider->Release();
    return result;
}

} // namespace Standin
