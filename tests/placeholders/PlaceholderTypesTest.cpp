// The three placeholder types as the host defines them: the sink each hands out, its tool name and
// extended properties, the defaults of a new placeholder, every label and choice text found, and the
// providers a type offers.

#include "PlaceholderFixture.h"
#include "host/ProviderTagLabel.h"
#include "placeholders/MEPPlaceholder_EventSink.h"

namespace {

struct TypeCase {
    const char* universalName;
    const char* tool;
    MEP::eDiscipline discipline;
};

const TypeCase kTypes[] = {
    {"QV_DuctPlaceholder", "qf_DuctPlaceholder Tool", MEP::kDucting},
    {"QV_PipePlaceholder", "qf_PipePlaceholder Tool", MEP::kPiping},
    {"QV_CablecarrierPlaceholder", "qf_CableCarrierPlaceholder Tool", MEP::kElectrical}};

class PlaceholderTypesTest : public PlaceholderFixture {
protected:
    // EnsureType comes first so that Find has a type to return. The checks are EXPECT because a
    // gtest ASSERT returns without a value and can't stand in a function that returns a pointer. A
    // failed look-up is therefore recorded here, and the null still goes back to the caller.
    IExtensionParametric* Extension(const TXString& universalName) {
        EXPECT_TRUE(app.ParametricTypes().EnsureType(universalName));
        IExtensionParametric* extension = app.ParametricTypes().Find(universalName);
        EXPECT_NE(extension, nullptr) << universalName.GetStdString();
        return extension;
    }
};

TEST_F(PlaceholderTypesTest, EachTypeHandsOutTheSinkOfItsDisciplineNamingItsTool) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        // The reference handed out here belongs to the test, which gives it back with the Release
        // at the end of the pass. The tool name is read before that, while the sink is still held.
        IParametricEventSink* sink = Extension(c.universalName)->GetEventSink();
        EXPECT_NE(dynamic_cast<Zeruzid::MEPPlaceholder_EventSink*>(sink), nullptr);
        EXPECT_EQ(sink->OnGetToolName(), c.tool);
        sink->Release();
    }
}

TEST_F(PlaceholderTypesTest, EveryLabelAndChoiceHasItsText) {
    for (const TypeCase& c : kTypes)
        ExpectEveryLabelAndChoiceText(c.universalName);
}

TEST_F(PlaceholderTypesTest, TheExtendedPropertiesAreDeclaredInNumberOrder) {
    // The comparison covers order as well as content, and the numbers have gaps: 11 is followed by
    // 14, and 47 by 81. One list serves all three types, so a property added to a single
    // discipline breaks this test for that type, and the trace names it.
    const std::vector<DeclaredProperty> expected{
        {1, true, 2},   {2, false, 0},  {3, true, 3},   {4, false, 0},  {5, false, 0},  {6, false, 0},
        {7, false, 1},  {8, false, 0},  {9, false, 1},  {10, true, 0},  {11, true, 8},  {14, false, 1},
        {15, false, 0}, {17, false, 1}, {18, false, 1}, {19, false, 1}, {20, false, 1}, {21, false, 1},
        {22, false, 0}, {23, false, 0}, {24, true, 3},  {25, false, 1}, {26, false, 0}, {27, false, 0},
        {28, false, 0}, {29, false, 0}, {30, false, 0}, {31, false, 0}, {35, false, 0}, {36, false, 0},
        {38, false, 0}, {39, false, 1}, {40, false, 0}, {41, false, 1}, {42, false, 0}, {44, false, 1},
        {45, false, 0}, {47, false, 1}, {81, true, 2}};
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        ExpectDeclaredProperties(c.universalName, expected);
    }
}

TEST_F(PlaceholderTypesTest, ANewPlaceholderHasTheTableDefaults) {
    // Created without overrides, so each value read below is either a default or something the
    // creation itself wrote.
    const MCObjectHandle pipe = CreatePlaceholder(MEP::kPiping, kAlongX);
    // "UID" is numbered on creation by the unique-number support.
    EXPECT_NE(Param(pipe, "UID"), "-1");
    for (const auto& [name, value] : Overrides{{"InsulationID", "-1"},
                                               {"LiningID", "-1"},
                                               {"Display", "1"},
                                               {"__Version", "2023.04.01"},
                                               {"ComponentType", "8"}})
        EXPECT_EQ(Param(pipe, name.c_str()), value) << name;
    // The compartment and cover fields are read on a cable carrier, the discipline they are
    // checked for here.
    const MCObjectHandle carrier = CreatePlaceholder(MEP::kElectrical, kAlongX);
    EXPECT_EQ(Param(carrier, "NumCompartments"), "1");
    EXPECT_EQ(Param(carrier, "CableTrayHasCover"), "false");
    EXPECT_EQ(Param(carrier, "Type"), "0");
}

TEST_F(PlaceholderTypesTest, TheTagLabelProviderIsMadeOnceAndAnUnknownInterfaceGetsNothing) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        IExtensionParametric* extension = Extension(c.universalName);
        // Both queries ask the same extension for the same interface. Equal pointers show that the
        // second call hands out the first provider again instead of making another.
        IVWUnknown* first = extension->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
        IVWUnknown* second = extension->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel);
        // This has to stop the test, because the Release calls below go through the pointer.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, second);
        // Each successful query is matched by one Release, so the single provider is released
        // twice.
        first->Release();
        second->Release();
        EXPECT_EQ(extension->QueryProvider(MakeVWIID("00000000-0000-0000-0000-0000000000AB")), nullptr);
    }
}

} // namespace
