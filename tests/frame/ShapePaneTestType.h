#pragma once
// A test module with one plug-in object type, "QV_PaneTest", whose Object-Info pane provider builds its rows
// with a function the test gives and forwards the pane's events to its widget container, as a plug-in's
// provider does; the type also offers the plug-in's tag-label data provider. The fixture also offers the rows
// of a pane on their own (the host's row store), for tests that drive a container directly.

#include "annotation/DefineTagLabelSink.h"
#include "definitions/GlobalSettings.h"
#include "definitions/MEPMaterial.h"
#include "definitions/PipingSettings.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "frame/ExtensionRegistration.h"
#include "host/CGenericParamProvider.h"
#include "host/ProviderTagLabel.h"
#include "host/VWExtensionParametric.h"
#include "standin/object_info/ObjectInfoRows.h"
#include "support/HostFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ShapePaneTesting {

using namespace VWFC::PluginSupport;
using VazavaZerev::Extension::IProviderShapePane;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;

inline const VWIID kPaneTestIID = MakeVWIID("0B1D5E7A-3C24-4F61-9A8E-52D7C1E0F934");

inline const SParametricDef kPaneTestDef{{"Global", "param_Type"}, {kParametricObjectType_Point}};

inline const SParametricParamDef kPaneTestParams[] = {
    {"Flow", {"Global", "param_NominalWidth"}, "0", "0", 3, 0},
    {"Count", {"Global", "param_NumCompartments"}, "0", "0", 1, 0},
    {"Note", {"Global", "param_Name"}, "", "", 4, 0},
    {"Visible", {"Global", "param_RoundElbow"}, "False", "False", 2, 0},
    {"Shape", {"Global", "param_Rectangular"}, "1", "1", 8, 128},
    {},
};

inline const SParametricParamChcsDef kPaneTestChoices[] = {
    {128, "0", {"Global", "choice_Round"}},
    {128, "1", {"Global", "param_Rectangular"}},
    {},
};

// Builds the rows when the host initialises the pane.
inline std::function<void(CShapePaneWidgetContainer&, CWidgetsEditProvider&)> gBuildPane;
// Refreshes the rows (the custom pop-ups) when the host updates the pane, before the container's Update.
inline std::function<void(CShapePaneWidgetContainer&, MCObjectHandle, IWidgetsProvider*)> gUpdatePane;

class PaneTestProvider : public VCOMImpl<IProviderShapePane> {
public:
    void Init(CWidgetsEditProvider& rows) override {
        if (gBuildPane)
            gBuildPane(fWidgets, rows);
    }
    void Activate(MCObjectHandle object, const SShapePaneSelectionContext&) override { fObject = object; }
    void Deactivate() override { fObject = nullptr; }
    void Update(IWidgetsProvider* widgets) override {
        if (gUpdatePane)
            gUpdatePane(fWidgets, fObject, widgets);
        fWidgets.Update(fObject, widgets);
    }
    bool OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset, bool&) override {
        fWidgets.OnWidgetChange(fObject, change, needsReset);
        return true;
    }
    bool TransferValue(SShapePaneWidgetTransferValue& request) override {
        return fWidgets.TransferValue(false, request);
    }

protected:
    void OnRefCountZero() override { delete this; }

private:
    CShapePaneWidgetContainer fWidgets;
    MCObjectHandle fObject = nullptr;
};

class PaneTestSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    EventResult Recalculate() override { return kParametricEventResult_Done; }
};

class PaneTest : public VWExtensionParametric {
public:
    explicit PaneTest(CallBackBlock* block)
        : VWExtensionParametric(block, kPaneTestDef, kPaneTestParams, kPaneTestChoices) {}
    static const VWIID& _GetIID() { return kPaneTestIID; }
    TXString GetUniversalName() override { return "QV_PaneTest"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new PaneTestSink(parent);
    }
    void DefineSinks() override {
        OfferSink<PaneTestProvider>(VazavaZerev::Extension::IID_ProviderShapePane);
        Zeruzid::DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel);
    }
};

inline VCOMError PaneTestModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                                    CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<PaneTest>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                    inOut, block, reply);
    return reply;
}
inline int32_t PaneTestModuleVersion() {
    return 1;
}
inline void PaneTestModuleDeinit() {}

// A metric drawing whose piping settings show every unit kind converted: flow in litres per second with one
// decimal, temperature in whole degrees Fahrenheit, velocity in metres per second with two decimals,
// pressure in Pa and pressure loss in Pa per metre with one decimal; the marks as asked.
inline void UsePipingDisplayUnits(bool showMarks) {
    using namespace VWFC::Definitions;
    GlobalSettings::SetProfile(eInstallationProfile_Metric);
    PipingSettings piping;
    piping.Unit_Flow_Volume = eUnit_Volume_Liters;
    piping.Unit_Flow_Time = eUnit_Time_Second;
    piping.UnitPrecision_Flow = eUnitPrecision(1);
    piping.Unit_Temperature = eUnit_Temperature_Fahrenheit;
    piping.UnitPrecision_Temperature = eUnitPrecision(0);
    piping.Unit_Velocity_Length = eUnit_Length_Meters;
    piping.Unit_Velocity_Time = eUnit_Time_Second;
    piping.UnitPrecision_Velocity = eUnitPrecision(2);
    piping.Unit_Pressure = eUnit_Pressure_Pa;
    piping.Unit_PressureDrop_Length = eUnit_Length_Meters;
    piping.UnitPrecision_Pressure = eUnitPrecision(1);
    piping.ShowUnitMark_Flow = showMarks;
    piping.ShowUnitMark_Temperature = showMarks;
    piping.ShowUnitMark_Velocity = showMarks;
    piping.ShowUnitMark_Pressure = showMarks;
    piping.Update();
}

// The host with the test type registered, one object of it, and an empty row store of the type's pane.
class ShapePaneFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        gBuildPane = nullptr;
        gUpdatePane = nullptr;
        app.Register(
            app.LoadLinked("PaneTests", &PaneTestModuleMain, &PaneTestModuleVersion, &PaneTestModuleDeinit));
        object = app.SDK().CreateCustomObject("QV_PaneTest", {}, 0);
        rows = std::make_unique<Standin::ObjectInfoRows>(app.SDK(),
                                                         app.SDK().GetParametricFormat("QV_PaneTest"));
        edit = std::make_unique<CWidgetsEditProvider>(*rows);
    }
    void TearDown() override {
        gBuildPane = nullptr;
        gUpdatePane = nullptr;
        HostFixture::TearDown();
    }

    // A value transfer of one row of the row store, as the host asks for it.
    bool Transfer(CShapePaneWidgetContainer& widgets, int32_t widgetID, bool objectToWidget) {
        SShapePaneWidgetTransferValue request;
        request.fObjectToWidget = objectToWidget;
        request.fObject = object;
        request.fParamRecord = app.SDK().GetParametricRecord(object);
        request.fValue = rows->Find(widgetID);
        request.fWidgetID = widgetID;
        const bool handled = widgets.TransferValue(!objectToWidget, request);
        EXPECT_EQ(request.fWidgetID, widgetID) << "the request keeps its widget id";
        return handled;
    }
    Standin::ObjectInfoRow& Row(int32_t widgetID) {
        Standin::ObjectInfoRow* row = rows->Find(widgetID);
        EXPECT_NE(row, nullptr) << "row " << widgetID;
        return *row;
    }
    // The row's text and the parameter's value text, readable in test failures.
    std::string Text(int32_t widgetID) { return Row(widgetID).GetText(0).GetStdString(); }
    std::string Param(const char* name) {
        return VWFC::Tools::CGenericParamProvider(object).GetParamString(name).GetStdString();
    }
    void SetParam(const char* name, const TXString& value) {
        VWFC::Tools::CGenericParamProvider(object).SetParamString(name, value);
    }

    MCObjectHandle object = nullptr;
    std::unique_ptr<Standin::ObjectInfoRows> rows;
    std::unique_ptr<CWidgetsEditProvider> edit;
};

// A size of the nominal, used as width and height and listed unless told otherwise.
inline sMEPSize Size(const char* nominal, bool asWidth = true, bool asHeight = true, bool inLists = true) {
    sMEPSize size;
    size.nominal = nominal;
    size.useAsWidth = asWidth;
    size.useAsHeight = asHeight;
    size.useInLists = inLists;
    return size;
}

} // namespace ShapePaneTesting
