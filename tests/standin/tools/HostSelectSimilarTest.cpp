// The host's own select similar: plug-in objects are alike as their type's select-similar provider tells
// (sub-type and record values), host objects by kind, and the undo event brings the selection back.

#include "standin/tools/HostSelectSimilar.h"
#include "host/ProviderSelectSimilar.h"
#include "standin/ParametricTestModule.h"

namespace {

using namespace ParametricTesting;
using ::testing::IsEmpty;
using VazavaZerev::Extension::ISelectSimilarContext;
using VazavaZerev::Extension::ISelectSimilarProvider;

const VWIID kSimilarIID = MakeVWIID("A8AF5BAB-9190-43FC-8806-8BB2C90394F3");

const SParametricDef kSimilarDef{{"Global", "choice_Round"}, {kParametricObjectType_Point}};
// Shape and Width take part in the comparison and Note does not, so a test can vary one field at a
// time and see which of them counts.
const SParametricParamDef kSimilarParams[] = {
    {"Shape", {"Global", "param_Rectangular"}, "1", "1", 1, 0},
    {"Width", {"Global", "param_NominalWidth"}, "2", "50", 7, 0},
    {"Note", {"Global", "param_Name"}, "", "", 4, 0},
    {},
};
const SParametricParamChcsDef kSimilarChoices[] = {{}};

// The test type's provider: the shape is the sub-type and the width is compared; the note is not.
class SimilarProvider : public VCOMImpl<ISelectSimilarProvider> {
public:
    // Gets the record, while GetSubType gets the object and looks its record up. Width goes to the
    // context as a number, so the text "200" is handed over as 200.0.
    VCOMError ProcessObject(MCObjectHandle record, ISelectSimilarContext* context) override {
        if (!record || !context)
            return kVCOMError_Failed;
        const int16_t width = Standin::Document::FieldIndex(record, "Width");
        context->AddRealValue("Width", Standin::Document::FieldValue(record, width)->atof(), 7);
        return kVCOMError_NoError;
    }
    // Puts the Shape value behind a fixed word, so Shape 1 gives "Shape 1" and Shape 2 another
    // sub-type. The object must have a record with a Shape field, as the value is dereferenced
    // unchecked.
    VCOMError GetSubType(MCObjectHandle object, TXString& subType) override {
        const MCObjectHandle record = Standin::Document::ParametricRecord(object);
        subType =
            "Shape " + *Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "Shape"));
        return kVCOMError_NoError;
    }

protected:
    void OnRefCountZero() override { delete this; }
};

class SimilarType : public VWExtensionParametric {
public:
    explicit SimilarType(CallBackBlock* block)
        : VWExtensionParametric(block, kSimilarDef, kSimilarParams, kSimilarChoices) {}
    static const VWIID& _GetIID() { return kSimilarIID; }
    TXString GetUniversalName() override { return "QV_SimilarTest"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
    void DefineSinks() override {
        // Without this offer the type alone would decide, as it does for the objects that Create
        // makes in the second test.
        OfferSink<SimilarProvider>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    }
};

VCOMError SimilarModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                            CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<SimilarType>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                       inOut, block, reply);
    return reply;
}
int32_t SimilarModuleVersion() {
    return 1;
}
void SimilarModuleDeinit() {}

class HostSelectSimilarTest : public ParametricFixture {
protected:
    void SetUp() override {
        // The base fixture sets up the app that the module is registered with, and Similar can
        // make its objects only once the type is registered.
        ParametricFixture::SetUp();
        app.Register(
            app.LoadLinked("SimilarTests", &SimilarModuleMain, &SimilarModuleVersion, &SimilarModuleDeinit));
    }
    // Makes the object with its default values, then writes the three fields straight into its
    // record.
    MCObjectHandle Similar(const char* shape, const char* width, const char* note) {
        MCObjectHandle object = sdk.CreateCustomObject("QV_SimilarTest", {}, 0);
        HostObject* record = Standin::Document::ParametricRecord(object);
        // The first pair is spelled out so that the list's element type can be deduced; the other
        // two are converted to it.
        for (const auto& [field, value] : {std::pair{"Shape", shape}, {"Width", width}, {"Note", note}})
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field), value);
        return object;
    }
    // Walks the whole drawing, so the result is in drawing order and not in the order of
    // selecting. The tests compare whole lists, so that order matters.
    std::vector<HostObject*> Selected() {
        std::vector<HostObject*> selected;
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
            if (object->selected)
                selected.push_back(object);
        return selected;
    }
};

TEST_F(HostSelectSimilarTest, PlugInObjectsAgreeInTheProvidersSubTypeAndValues) {
    MCObjectHandle first = Similar("1", "200", "first");
    struct Case {
        const char* what;
        MCObjectHandle object;
        bool alike;
    } const cases[] = {
        {"same shape and width, another note", Similar("1", "200", "other"), true},
        {"another shape", Similar("2", "200", "first"), false},
        {"another width", Similar("1", "250", "first"), false},
        {"another type", Create("A"), false},
        {"a host object", sdk.CreateLine({0, 0}, {1, 0}), false},
    };
    // Selected only after all the cases' objects exist, so first is the one model and each of the
    // others is there to be found or passed over.
    sdk.SetSelected(first, true);
    const std::vector<HostObject*> alike = Standin::HostSelectSimilar(app);
    EXPECT_EQ(alike, Selected());
    EXPECT_TRUE(sdk.IsSelected(first));
    for (const Case& c : cases)
        EXPECT_EQ(sdk.IsSelected(c.object), c.alike) << c.what;
}

TEST_F(HostSelectSimilarTest, WithoutAProviderTheTypeAloneDecidesAndHostObjectsGoByKind) {
    MCObjectHandle a = Create("A");
    MCObjectHandle b = Create("B", {500, 0, 0});
    MCObjectHandle similar = Similar("1", "200", "");
    MCObjectHandle line = sdk.CreateLine({0, 0}, {1, 0});
    MCObjectHandle otherLine = sdk.CreateLine({0, 1}, {1, 1});
    sdk.SetSelected(a, true);
    HostObject* record = Standin::Document::ParametricRecord(b);
    // Gives b another Width than a. Both are still found, since no provider tells the host to
    // compare the values.
    Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Width"), "80");
    EXPECT_EQ(Standin::HostSelectSimilar(app), (std::vector<HostObject*>{a, b}));

    // Clears a and b, so the second search starts from the line alone.
    sdk.DeselectAll();
    sdk.SetSelected(otherLine, true);
    // The line made first leads the result although the other one was selected.
    EXPECT_EQ(Standin::HostSelectSimilar(app), (std::vector<HostObject*>{line, otherLine}));
    EXPECT_EQ(Selected(), (std::vector<HostObject*>{line, otherLine}));
    EXPECT_FALSE(sdk.IsSelected(similar));
}

TEST_F(HostSelectSimilarTest, NothingSelectedChangesNothing) {
    Similar("1", "200", "");
    EXPECT_THAT(Standin::HostSelectSimilar(app), IsEmpty());
    EXPECT_THAT(Selected(), IsEmpty());
    // Finding nothing to start from leaves no undo event either, so the user gets no empty step to
    // undo.
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
}

TEST_F(HostSelectSimilarTest, UndoingTheEventBringsBackTheSelection) {
    MCObjectHandle first = Similar("1", "200", "");
    MCObjectHandle alike = Similar("1", "200", "");
    MCObjectHandle line = sdk.CreateLine({0, 0}, {1, 0});
    sdk.SetSelected(first, true);
    sdk.SetSelected(line, true);
    // Undo support has to be on before the selection changes, so that UndoAndRemove can bring back
    // the earlier one.
    sdk.SupportUndoAndRemove();
    Standin::HostSelectSimilar(app);
    // With a plug-in object and a line selected, the plug-in object is the model here: its like
    // joins it and the line drops out. The undo must therefore both deselect alike and select the
    // line again.
    EXPECT_EQ(Selected(), (std::vector<HostObject*>{first, alike}));
    sdk.UndoAndRemove();
    EXPECT_EQ(Selected(), (std::vector<HostObject*>{first, line}));
}

} // namespace
