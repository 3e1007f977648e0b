// The revision and issue records of drawing borders holding any values: formats made beforehand with fields
// of any name and style, any texts in the lists of the title blocks and of the drawing, and the manager
// played by a user who selects borders and entries and removes them. The entries of the slots the input
// names, read and written back into their slots, read the same again before and after the manager, the
// manager ends, and no reference is held at shutdown.

#include "FuzzHost.h"
#include "host/ISDK.h"
#include "organisation/CMenu_RV.h"
#include "organisation/CRV_Dialog.h"
#include "organisation/DrawingBorderRecords.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/Document.h"

#include "../support/SingleExtensionModule.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace Zeruzid;
using namespace Zeruzid::DrawingBorderNames;
using Manager = Zeruzid::CRV_Dialog;

constexpr const char* kFormats[] = {kGlobalRevisionData, kGlobalIssueData, kManagerSettings, kRevisionData,
                                    kIssueData};
constexpr const char* kColumns[] = {"Description-", "Date-", "Approved-", "Zone-", "Note-", "Number-"};
constexpr const char* kCommand = "Organisation - Drawing borders";

TXString FieldName(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return TXString(input.ConsumeRandomLengthString(12).c_str());
    return TXString(input.PickValueInArray(kColumns)) +
           TXString::ToStringInt(input.ConsumeIntegralInRange<int32_t>(0, kDrawingBorderSlots + 1));
}

// Formats of the manager's names made before it looks for them, with fields of any name, style and default.
void MakeFormats(FuzzedDataProvider& input) {
    ISDK& sdk = *gSDK;
    for (const char* name : kFormats) {
        if (!input.ConsumeBool())
            continue;
        const MCObjectHandle format = sdk.CreateRecordFormat(name, 1);
        for (int fields = input.ConsumeIntegralInRange(0, 8); fields > 0; --fields)
            sdk.AddField(format, FieldName(input), EFieldStyle(input.ConsumeIntegralInRange(1, 4)),
                         TXString(input.ConsumeRandomLengthString(12).c_str()), false);
    }
}

HostObject* TitleBlock(Standin::Application& app, const char* layerName, int16_t layerType) {
    HostObject* layer = app.Doc().CreateLayer(layerName);
    layer->layer.type = layerType;
    return app.ParametricTypes().Create(kTitleBlock, layer);
}

// Any texts in any fields of the lists.
void FillLists(FuzzedDataProvider& input, const std::vector<MCObjectHandle>& lists) {
    ISDK& sdk = *gSDK;
    for (int writes = input.ConsumeIntegralInRange(0, 40); writes > 0 && !lists.empty(); --writes) {
        const MCObjectHandle list = lists[input.ConsumeIntegralInRange<size_t>(0, lists.size() - 1)];
        const int16_t index = input.ConsumeBool() ? sdk.GetFieldIndex(list, FieldName(input))
                                                  : input.ConsumeIntegralInRange<int16_t>(0, 200);
        sdk.SetFieldValue(list, index, TXString(input.ConsumeRandomLengthString(16).c_str()));
    }
}

bool Same(const Revision& a, const Revision& b) {
    return a.number == b.number && a.Equals(b);
}
bool Same(const Issue& a, const Issue& b) {
    return a.number == b.number && a.numberField == b.numberField && a.Equals(b);
}

// A list of revisions or of issues and the slots the run looks at.
struct List {
    MCObjectHandle handle;
    bool revisions;
};

// The entries of the slots, written back, read as they did. (Every field is found by its name among the
// format's 200: the run looks at a few slots rather than all fifty, and stays fast.)
void CheckRewrite(const List& list, const std::vector<int32_t>& slots) {
    for (const int32_t slot : slots) {
        if (list.revisions) {
            const Revision revision = ReadRevision(list.handle, slot);
            if (WriteRevision(revision, list.handle))
                Fuzz::Check(Same(ReadRevision(list.handle, slot), revision),
                            "a revision written back reads the same");
        } else {
            const Issue issue = ReadIssue(list.handle, slot);
            if (WriteIssue(issue, list.handle))
                Fuzz::Check(Same(ReadIssue(list.handle, slot), issue),
                            "an issue written back reads the same");
        }
    }
}

std::vector<int32_t> Rows(FuzzedDataProvider& input) {
    std::vector<int32_t> rows;
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count)
        rows.push_back(input.ConsumeIntegralInRange<int32_t>(0, kDrawingBorderSlots));
    return rows;
}

// The user selects borders and entries and removes entries, then confirms or cancels.
void PlayManager(FuzzedDataProvider& input, Standin::Application& app) {
    const std::vector<int32_t> borders = Rows(input);
    const std::vector<int32_t> revisions = Rows(input);
    const std::vector<int32_t> issues = Rows(input);
    const bool confirm = input.ConsumeBool();
    app.Dialogs().RespondTo(kCommand, [&](Standin::DialogUser& user) {
        user.SelectRows(Manager::kBorders, borders);
        user.SelectRows(Manager::kRevisions, revisions);
        user.Press(Manager::kRemoveRevisions);
        user.SelectRows(Manager::kIssues, issues);
        user.Press(Manager::kRemoveIssues);
        confirm ? user.OK() : user.Cancel();
    });
    app.RunExtensionMenu(kCommand, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Fuzz::Host host;
    Standin::Application& app = host.App();
    app.Register(app.LoadLinked("DrawingBorders", &SingleExtensionModuleMain<CMenu_RV, GROUPID_ExtensionMenu>,
                                &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    MakeFormats(input);
    TitleBlock(app, "A-101", eLayerType_Sheet);
    TitleBlock(app, "A-102", eLayerType_Sheet);
    const DrawingBorderFormats formats = LoadRecordFormats();
    std::vector<List> lists{{formats.globalRevisions, true}, {formats.globalIssues, false}};
    for (const DrawingBorderStruct& border : LoadDrawingBorders()) {
        lists.push_back({border.revisionRecord, true});
        lists.push_back({border.issueRecord, false});
    }
    std::erase_if(lists, [](const List& list) { return list.handle == nullptr; });
    std::vector<MCObjectHandle> written{formats.settings};
    for (const List& list : lists)
        written.push_back(list.handle);
    FillLists(input, written);
    std::vector<int32_t> slots;
    for (int count = input.ConsumeIntegralInRange(1, 4); count > 0; --count)
        slots.push_back(input.ConsumeIntegralInRange<int32_t>(0, kDrawingBorderSlots + 1));
    for (const List& list : lists)
        CheckRewrite(list, slots);
    PlayManager(input, app);
    for (const List& list : lists)
        if (app.Doc().Contains(static_cast<HostObject*>(list.handle)))
            CheckRewrite(list, slots);
    app.ClearAlerts();
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return 0;
}
