#pragma once
// A test module whose one type is the segment label "QV_MEPLabel" with the parameters its wrapper reads, a
// sink that regenerates through the wrapper and the label's Object-Info pane and select-similar providers,
// for the tests and benchmarks of VWMEPLabelObj and its providers. The host keeps the first extension of a
// universal name, so a definition the module registers itself takes precedence over this one once it
// exists. Included by benchmarks too: it names headers from the repository root only.

#include "annotation/CProviderSelectSimilar_MEPSegmentLabel.h"
#include "annotation/CProviderShapePane_MEPSegmentLabel.h"
#include "annotation/VWMEPLabelObj.h"
#include "host/ParametricEventSink.h"
#include "host/ProviderSelectSimilar.h"
#include "host/VWExtensionParametric.h"
#include "standin/application/Application.h"
#include "tests/support/SingleExtensionModule.h"

namespace SegmentLabelTesting {

using VWFC::PluginSupport::SParametricDef;
using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;
using VWFC::PluginSupport::VWParametric_EventSink;

inline const VWIID kLabelTestIID = MakeVWIID("C8799164-243E-4F37-A3A7-2734A41AA5DC");

inline const SParametricDef kLabelTestDef{{"Global", "param_Type"}, {kParametricObjectType_Point}};

inline const SParametricParamDef kLabelTestParams[] = {
    {"Class", {"Global", "param_Name"}, "", "", 4, 0},
    {"DimensionString", {"Global", "param_Name"}, "0", "0", 4, 0},
    {"ShowLeader", {"Global", "param_Name"}, "True", "True", 2, 0},
    {"LabelSymbol",
     {"Global", "param_Name"},
     VWFC::VWObjects::VWMEPLabelObj::kDefaultSymbol,
     VWFC::VWObjects::VWMEPLabelObj::kDefaultSymbol,
     4,
     0},
    {"LabelSymbolScale", {"Global", "param_Name"}, "0", "0", 4, 0},
    {"LabelSymbolScaleX", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"LabelSymbolScaleY", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"LabelSymbolScaleZ", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"Prefix", {"Global", "param_Name"}, "", "", 4, 0},
    {"Separator", {"Global", "param_Name"}, "", "", 4, 0},
    {"Suffix", {"Global", "param_Name"}, "", "", 4, 0},
    {"UID", {"Global", "param_Name"}, "", "", 4, 0},
    {"__OnID", {"Global", "param_Name"}, "", "", 4, 0},
    {"__Version", {"Global", "param_Name"}, "", "", 4, 0},
    {},
};

inline const SParametricParamChcsDef kLabelTestChoices[] = {{}};

class LabelTestSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    EventResult Recalculate() override {
        VWFC::VWObjects::VWMEPLabelObj(GetParametricHandle()).RecalculateObject();
        return kParametricEventResult_Done;
    }
};

class LabelTestType : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit LabelTestType(CallBackBlock* block)
        : VWExtensionParametric(block, kLabelTestDef, kLabelTestParams, kLabelTestChoices) {}
    static const VWIID& _GetIID() { return kLabelTestIID; }
    TXString GetUniversalName() override { return VWFC::VWObjects::VWMEPLabelObj::kUniversalName; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new LabelTestSink(parent);
    }
    void DefineSinks() override {
        OfferSink<Zeruzid::CProviderShapePane_MEPSegmentLabel>(VazavaZerev::Extension::IID_ProviderShapePane);
        OfferSink<Zeruzid::CProviderSelectSimilar_MEPSegmentLabel>(
            VazavaZerev::Extension::IID_ProviderSelectSimilar);
    }
};

// Loads and registers the module, after the one under test.
inline void LoadLabelTestType(Standin::Application& app) {
    app.Register(app.LoadLinked("SegmentLabelTest",
                                &SingleExtensionModuleMain<LabelTestType, GROUPID_ExtensionParametric>,
                                &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
}

} // namespace SegmentLabelTesting
