// A pane built on ShapePaneProvider, shown by the host's Object-Info pane: it reads and writes through the
// parameter provider of what is shown (an object, or a type's default record in settings mode) and hides
// the rows a plug-in style fixes unless the style itself is edited.

#include "ShapePaneTestType.h"
#include "frame/ShapePaneProvider.h"
#include "frame/VWStyledParametricObj.h"

namespace {

using namespace ShapePaneTesting;
using Standin::Document;
using VazavaZerev::Extension::ShapePaneProvider;

// Shows a small pane in the host's Object-Info pane and checks where its values come from and
// which rows are visible. The pane provider defines three rows, moves the text of one of them by
// hand and sets the visibility of the other two at each update. The fixture registers the type,
// creates an object and gives the object and the type's default record different notes, so a test
// can tell which of them was read or written.
const VWIID kStyledPaneIID = MakeVWIID("6E2A9C41-7D35-4B8E-A1F0-3C95D2E7B816");

enum : int { kFlow = 1, kRemark = 2, kAbout = 3 };

// Rows: the parameter "Flow", "Remark" (free text the pane maps to the parameter "Note") and a text without
// parameter.
class StyledPaneProvider : public VCOMImpl<ShapePaneProvider> {
public:
    void Init(CWidgetsEditProvider& rows) override {
        // Only this row is tied to a parameter by name. The other two are plain widgets, so the
        // text of "Remark" has to be carried by OnTransferValue.
        rows.AddParamWidget(kFlow, "Flow");
        rows.AddWidget(kRemark, kWidgetEditText, "Remark");
        rows.AddWidget(kAbout, kWidgetStaticText, "About");
    }
    bool OnWidgetChange(SShapePaneWidgetOnWidgetChange&, bool&, bool&) override { return true; }
    void OnUpdate(IWidgetsProvider* widgets, VWFC::VWObjects::VWParamAccess&) override {
        // Both answers are worked out again at every update, because the same pane may show a
        // styled object, a style's own instance or a default record in turn.
        const bool styled = VWStyledParametricObj::ObjectIsStyled(fObject);
        const bool edited = VWStyledParametricObj::StyleIsEdited(fObject);
        VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "Flow", kFlow);
        // The empty name marks a row without parameter, which is hidden for a styled object unless
        // its style is being edited.
        VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "", kAbout);
    }
    bool OnTransferValue(VWFC::VWObjects::VWParamAccess& params,
                         SShapePaneWidgetTransferValue& request) override {
        // False tells the caller that this row was not handled here; only "Remark" is.
        if (request.fWidgetID != kRemark)
            return false;
        // One request type serves both directions. The access object passed in decides whether the
        // note belongs to an object or to the type's defaults, so this code needs no case for
        // settings mode.
        if (request.fObjectToWidget)
            request.fValue->SetText(0, params.GetParamString("Note"));
        else
            params.SetParamString("Note", request.fValue->GetText(0));
        return true;
    }

protected:
    // The instance deletes itself when its last reference goes, so it must be created with new.
    void OnRefCountZero() override { delete this; }
};

// Borrows definition, parameters, choices and event sink from the shared pane test type, but has
// its own identifier and name and offers the provider above as its pane.
class StyledPane : public VWExtensionParametric {
public:
    explicit StyledPane(CallBackBlock* block)
        : VWExtensionParametric(block, kPaneTestDef, kPaneTestParams, kPaneTestChoices) {}
    static const VWIID& _GetIID() { return kStyledPaneIID; }
    TXString GetUniversalName() override { return "QV_StyledPane"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new PaneTestSink(parent);
    }
    void DefineSinks() override {
        OfferSink<StyledPaneProvider>(VazavaZerev::Extension::IID_ProviderShapePane);
    }
};

VCOMError StyledPaneModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                               CallBackBlock* block) {
    // The entry call takes the reply by reference, so it starts as success and is returned as the
    // call leaves it.
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<StyledPane>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                      inOut, block, reply);
    return reply;
}

class StyledShapePaneProviderTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The type must be registered before the next lines can create an object of it and ask for
        // its format.
        app.Register(app.LoadLinked("StyledPaneTests", &StyledPaneModuleMain, &PaneTestModuleVersion,
                                    &PaneTestModuleDeinit));
        object = app.SDK().CreateCustomObject("QV_StyledPane", {}, 0);
        VWFC::Tools::CGenericParamProvider(object).SetParamString("Note", "the object's note");
        format = app.SDK().GetParametricFormat("QV_StyledPane");
        Document::SetFieldValue(format, Document::FieldIndex(format, "Note"), "the default note");
    }

    // The row is used without a null check, so a pane that has this row must be on show.
    bool Visible(int widgetID) { return app.ObjectInfo().Row(widgetID)->Record().fVisible; }
    std::string Shown(int widgetID) { return app.ObjectInfo().Row(widgetID)->Shown().GetStdString(); }
    std::string Note(MCObjectHandle of) {
        return Document::FieldValue(of, Document::FieldIndex(of, "Note")).value_or("<none>").GetStdString();
    }

    HostObject* object = nullptr;
    HostObject* format = nullptr;
};

TEST_F(StyledShapePaneProviderTest, TheObjectsValuesAreReadAndWritten) {
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    EXPECT_EQ(Shown(kRemark), "the object's note");
    EXPECT_TRUE(app.ObjectInfo().TypeText(kRemark, "typed"));
    // The typed text is checked in the object's own record, and the default record is checked too,
    // since a write to the wrong one would go unnoticed in the pane.
    EXPECT_EQ(Note(app.SDK().GetParametricRecord(object)), "typed");
    EXPECT_EQ(Note(format), "the default note") << "the default stays";
}

TEST_F(StyledShapePaneProviderTest, SettingsModeReadsAndWritesTheTypesDefaults) {
    ASSERT_TRUE(app.ObjectInfo().ShowDefaults("QV_StyledPane"));
    EXPECT_EQ(Shown(kRemark), "the default note");
    EXPECT_TRUE(app.ObjectInfo().TypeText(kRemark, "new default"));
    EXPECT_EQ(Note(format), "new default");
    // The opposite check: an object that already exists keeps its note when the default changes.
    EXPECT_EQ(Note(app.SDK().GetParametricRecord(object)), "the object's note");
    EXPECT_TRUE(Visible(kFlow) && Visible(kAbout)) << "a default record follows no style";
}

TEST_F(StyledShapePaneProviderTest, RowsTheStyleFixesShowOnlyInTheStyleItself) {
    HostObject* style = app.Doc().CreatePluginStyle(object, "Pane style");
    HostObject* plain = app.SDK().CreateCustomObject("QV_StyledPane", {}, 0);
    // The settings are passed for an object that follows the style, not for the style's own
    // instance. "Flow" gets 1 and is hidden; "Note" gets 0 and stays free.
    ASSERT_EQ(VWStyledParametricObj::OnFinalizeCreatePluginStyle(object, {{"Flow", 1}, {"Note", 0}}), 0);
    struct Case {
        const char* what;
        HostObject* shown;
        bool flowVisible;
        bool aboutVisible;
    };
    const Case cases[] = {
        {"follows the style", object, false, false},
        {"the style's own instance", Document::Members(style).at(0), true, true},
        {"follows no style", plain, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ObjectInfo().Show(c.shown));
        EXPECT_EQ(Visible(kFlow), c.flowVisible);
        EXPECT_EQ(Visible(kAbout), c.aboutVisible);
        // "Remark" stays visible in all three cases, as OnUpdate never passes its ID to the
        // visibility call.
        EXPECT_TRUE(Visible(kRemark));
    }
}

} // namespace
