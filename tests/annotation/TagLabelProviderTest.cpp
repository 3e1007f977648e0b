// The plug-in's tag-label data provider: which parameters it lists and how it shows their values.

#include "TagLabelFixture.h"
#include "annotation/DefineTagLabelSink.h"
#include "definitions/GlobalSettings.h"

namespace {

using Zerazuzuro::Data::IProviderTagLabel;

// The tests hand an object to the provider with SetObject and compare what its getters answer for
// names, values and types. Simple cases use parameter lists defined on the spot, while PipeTagTest
// uses a real pipe, because the unit of its velocity comes from the piping settings.
// SinkDefinition shows the other way to a provider, by interface from an object definition.
// Providers from the fixture's Provider() are released in TearDown, so the tests must not release
// them; those obtained from QueryProvider are released by the test itself.
class TagLabelProviderTest : public TagLabelFixture {};

TEST_F(TagLabelProviderTest, ListsVisibleParametersWithLocalizedNamesInParameterOrder) {
    // Of these five parameters __Version and Unnamed must drop out. Ab and __ are the short names
    // at the edge of a test for leading underscores: both have just two characters, and both stay
    // in the list.
    const MCObjectHandle object = CreateOfType("QV_ListTest", {
                                                                  {"__Version", 1, "3", {}, {}, "Version"},
                                                                  {"Ab", 4, "x", {}, {}, "Two letters"},
                                                                  {"__", 4, "y", {}, {}, "Underscores"},
                                                                  {"Unnamed", 4, "z", {}, {}, ""},
                                                                  {"Flow", 3, "2", {}, {}, "Flow rate"},
                                                              });
    IProviderTagLabel* provider = Provider();
    provider->SetObject(object);
    ASSERT_EQ(provider->GetParamsCount(), 3u);
    // The indices close up over the dropped parameters: Flow is the fifth parameter of the type
    // but has index 2 here.
    const char* expected[][2] = {{"Ab", "Two letters"}, {"__", "Underscores"}, {"Flow", "Flow rate"}};
    for (size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(provider->GetParamUniversalName(index), expected[index][0]);
        EXPECT_EQ(provider->GetParamLocalizedName(index), expected[index][1]);
    }
    EXPECT_EQ(provider->GetParamUniversalName(3), "") << "past the count";
    EXPECT_EQ(provider->GetParamLocalizedName(3), "");
}

TEST_F(TagLabelProviderTest, WithoutAnObjectItListsNothingAndShowsNothing) {
    // SetObject has not been called yet, and the getters must cope with that state.
    IProviderTagLabel* provider = Provider();
    EXPECT_EQ(provider->GetParamsCount(), 0u);
    EXPECT_EQ(provider->GetParamUniversalName(0), "");
    EXPECT_EQ(provider->GetParamValue("Flow", true), "");
    EXPECT_EQ(provider->GetSubType(), "");
    // The type code does not depend on the object: it is 86 here and again for the pipe further
    // down.
    EXPECT_EQ(provider->GetTDType(), 86);

    provider->SetObject(sdk.CreateLine({0, 0}, {10, 0}));
    EXPECT_EQ(provider->GetSubType(), "") << "a line is no parametric object";
}

TEST_F(TagLabelProviderTest, AHandleThatIsNoParametricObjectLeavesTheObjectDescribed) {
    const MCObjectHandle object = CreateOfType("QV_KeepTest", {{"Note", 4, "kept", {}, {}, "Note"}});
    IProviderTagLabel* provider = Provider();
    provider->SetObject(object);
    // The line is refused without clearing what was set before. A caller that passes a wrong
    // handle therefore goes on reading the earlier object, and has to check GetSubType if that
    // matters.
    provider->SetObject(sdk.CreateLine({0, 0}, {10, 0}));
    EXPECT_EQ(provider->GetSubType(), "QV_KeepTest");
    EXPECT_EQ(provider->GetParamValue("Note", false), "kept");
}

TEST_F(TagLabelProviderTest, ValuesAreShownByFieldStyle) {
    // Values are stored as text in base units, and a pop-up such as Shape stores its key: key "1"
    // is second in the key list and so shows the second label, Square.
    const MCObjectHandle object =
        CreateOfType("QV_StyleTest", {
                                         {"Count", 1, "12", {}, {}, "Count"},
                                         {"Length", 7, "1500", {}, {}, "Length"},
                                         {"Shape", 8, "1", {"0", "1"}, {"Round", "Square"}, "Shape"},
                                         {"Angle", 20, "45", {}, {}, "Angle"},
                                         {"Area", 21, "2500000", {}, {}, "Area"},
                                         {"Volume", 22, "3000000000", {}, {}, "Volume"},
                                         {"Note", 4, "free text", {}, {}, "Note"},
                                     });
    IProviderTagLabel* provider = Provider();
    provider->SetObject(object);
    struct Case {
        const char* parameter;
        const char* withMark;
        const char* withoutMark;
    };
    // Area and volume are converted from millimetres to metres: 2500000 / 1000000 gives 2.5, and
    // 3000000000 / 1000000000 gives 3. The length stays in millimetres. Count, Shape and Note
    // carry no unit, so the flag changes nothing for them.
    const Case cases[] = {
        {"Count", "12", "12"},
        {"Length", "1500 mm", "1500"},
        {"Shape", "Square", "Square"},
        {"Angle", "45\u00B0", "45"},
        {"Area", "2.5 m\u00B2", "2.5"},
        {"Volume", "3 m\u00B3", "3"},
        {"Note", "free text", "free text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(provider->GetParamValue(c.parameter, true).GetStdString(), c.withMark);
        EXPECT_EQ(provider->GetParamValue(c.parameter, false).GetStdString(), c.withoutMark);
    }
}

class PipeTagTest : public TagLabelProviderTest {
protected:
    void SetUp() override {
        TagLabelProviderTest::SetUp();
        using namespace VWFC::Definitions;
        // The profile comes first and the single settings are laid over it. Update follows the
        // last assignment, so that the values are in force before the pipe is made and the tests
        // ask for its velocity.
        GlobalSettings::SetProfile(eInstallationProfile_Metric);
        PipingSettings piping;
        piping.Unit_Velocity_Length = eUnit_Length_Meters;
        piping.Unit_Velocity_Time = eUnit_Time_Second;
        piping.UnitPrecision_Velocity = eUnitPrecision(2);
        piping.ShowUnitMark_Velocity = false; // the provider's flag decides, not the settings' switch
        piping.Update();
        pipe = Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {4000, 0, 0}});
        ASSERT_NE(pipe, nullptr);
        // The velocity is set by hand, so the expected text does not hang on any flow calculation.
        Set(pipe, {{"Velocity", "1234.5"}}, false);
    }
    MCObjectHandle pipe = nullptr;
};

TEST_F(PipeTagTest, APipesVelocityIsShownInThePipingSettingsUnit) {
    IProviderTagLabel* provider = Provider();
    provider->SetObject(pipe);
    EXPECT_EQ(provider->GetTDType(), 86);
    EXPECT_EQ(provider->GetSubType(), "QV_PipeComponent");
    // 1234.5 millimetres per second are 1.2345 m/s, which the precision of two decimals shows as
    // 1.23.
    EXPECT_EQ(provider->GetParamValue("Velocity", true), "1.23 m/s");
    EXPECT_EQ(provider->GetParamValue("velocity", false), "1.23") << "table keys ignore letter case";
}

TEST_F(PipeTagTest, ProgramVariable163KeepsItsValue) {
    IProviderTagLabel* provider = Provider();
    provider->SetObject(pipe);
    // All four pairings are run. The two where the host's switch and the requested mark differ are
    // the telling ones: a value left switched over would show there.
    for (const bool before : {true, false})
        for (const bool withMark : {true, false}) {
            // Message prints booleans as words, so the trace of a failing pair reads for instance
            // "truefalse".
            SCOPED_TRACE(::testing::Message() << before << withMark);
            ASSERT_TRUE(sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(before)));
            // The returned texts are ignored, as only the side effect on the host's switch counts.
            // Velocity and LineLength are both asked, so that a value shown in the settings' unit
            // and a plain length are covered.
            provider->GetParamValue("Velocity", withMark);
            provider->GetParamValue("LineLength", withMark);
            EXPECT_EQ(UnitMarks(sdk), before);
        }
}

// An object definition hands the provider out once per interface and keeps it; the host's counted
// references come and go.
class SinkDefinition : public VWFC::PluginSupport::VWExtensionParametric {
public:
    SinkDefinition() : VWExtensionParametric(nullptr, kDef, kParams, nullptr) {}
    TXString GetUniversalName() override { return "QV_SinkTest"; }
    int16_t GetVersion() override { return 1; }
    using VWExtensionParametric::Release;

protected:
    // No object of this type is ever created in the test, so no event sink is needed.
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown*) override {
        return nullptr;
    }
    void DefineSinks() override {
        Zeruzid::DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel);
    }

private:
    // Static, because both are passed to the base class constructor, which runs before any
    // non-static member of this class exists.
    static inline const VWFC::PluginSupport::SParametricDef kDef{};
    static inline const VWFC::PluginSupport::SParametricParamDef kParams[] = {{}};
};

TEST_F(TagLabelProviderTest, DefineTagLabelSinkOffersTheProviderForItsInterfaceOnly) {
    auto* definition = new SinkDefinition;
    definition->AddRef();
    IVWUnknown* first = definition->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
    IVWUnknown* second = definition->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "made once, kept by the extension";
    // QueryProvider answers the general interface, so the cast is what proves that the object
    // behind it really is a tag-label provider.
    EXPECT_NE(dynamic_cast<IProviderTagLabel*>(first), nullptr);
    EXPECT_EQ(definition->QueryProvider(VazavaZerev::Extension::IID_ProviderShapePane), nullptr);
    // Each QueryProvider call gave a counted reference, so two releases are due although both
    // pointers are the same. They come before the definition is deleted, because the provider does
    // not outlive it.
    first->Release();
    second->Release();
    definition->Release();
    delete definition; // the host deletes an extension after its last release; the provider goes with it
}

} // namespace
