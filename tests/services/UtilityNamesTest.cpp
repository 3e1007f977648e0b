// Texts of the shared enumerations: fixed texts that other code compares against, and the string-table
// texts the user sees.

#include "services/UtilityNames.h"
#include "support/HostFixture.h"

namespace {

using namespace MEP;

class UtilityNames : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        IVWUnknown* none = nullptr;
        Call(0, VWIID{}, none); // the host pointers of the module point to this host
    }
    // A text missing from the string table fails the test that asked for it, even where no
    // expectation looks at that text. The check comes before the base teardown, while the host is
    // still set up.
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        HostFixture::TearDown();
    }
};

TEST_F(UtilityNames, ComponentNamesByDisciplineAndType) {
    // The type is held as a plain integer so that the table can also list values with no
    // enumerator behind them, such as 7 and 9. It is cast at the call.
    struct Case {
        eDiscipline discipline;
        int32_t type;
        const char* name;
    };
    // The discipline selects the set of names and the type the name within it. Without a
    // discipline a segment group shares the name of a segment, while piping has a separate text
    // for it. A pair without a name gives an empty text, as for the electrical flexible segment. A
    // discipline out of range gives an empty text for all types, even for kComponentNone, which
    // piping answers with words.
    const Case cases[] = {
        {kDisciplineNone, kSegment, "Segment"},
        {kDisciplineNone, kSegmentGroup, "Segment"},
        {kDisciplineNone, kFlexibleSegment, "Flexible segment"},
        {kDisciplineNone, kPlaceholder, "Routing placeholder"},
        {kDisciplineNone, 7, ""},
        {kPiping, kComponentNone, "Unknown component"},
        {kPiping, kSegmentGroup, "Pipe Segment Group"},
        {kPiping, kPlaceholder, "QV_PipePlaceholder"},
        {kDucting, kFlexibleSegment, "Duct Flexible Segment"},
        {kDucting, kJunction, "Duct Junction"},
        {kElectrical, kFlexibleSegment, ""},
        {kElectrical, kTransition, "Cable Carrier Transition"},
        {kElectrical, kPlaceholder, "QV_CablecarrierPlaceholder"},
        {kElectrical, 9, ""},
        {eDiscipline(4), kSegment, ""},
        {eDiscipline(-1), kComponentNone, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utility::GetMEPComponentName(c.discipline, eComponentType(c.type)), c.name)
            << c.discipline << "/" << c.type;
}

TEST_F(UtilityNames, EnumerationTexts) {
    // The texts are fetched while the table is being built, so all the calls have run before the
    // first comparison.
    struct Case {
        TXString text;
        const char* expected;
    };
    // Spelling and case must match exactly. Values out of range mostly give an empty text, but
    // GetParameterName_NominalWidth answers eShape(5) with a word. GetDisciplineName2 takes a
    // plain number with its own numbering, where 0 to 5 have names. A cable carrier connector has
    // an image although its type name is None, and the flag of GetConnectorImage chooses the file
    // ending in _Assigned.
    const Case cases[] = {
        {Utility::GetDisciplineName(kDisciplineNone), "UnKnown"},
        {Utility::GetDisciplineName(kDucting), "Ducting"},
        {Utility::GetDisciplineName(eDiscipline(4)), ""},
        {Utility::GetDisciplineName2(0), "Other"},
        {Utility::GetDisciplineName2(1), "Plumbing"},
        {Utility::GetDisciplineName2(5), "Structural"},
        {Utility::GetDisciplineName2(6), ""},
        {Utility::GetDisciplineName2(-1), ""},
        {Utility::GetShapeName(kRectangular), "Rectangular"},
        {Utility::GetShapeName(eShape(3)), ""},
        {Utility::GetParameterName_NominalWidth(kRound), "Nominal diameter"},
        {Utility::GetParameterName_NominalWidth(kOval), "Nominal width"},
        {Utility::GetParameterName_NominalWidth(eShape(5)), "Unkown"},
        {Utility::GetConnectorTypeName(kConnectorElectrical), "Electrical connector"},
        {Utility::GetConnectorTypeName(kConnectorPipe), "Pipe connector"},
        {Utility::GetConnectorTypeName(kConnectorCableCarrier), "None"},
        {Utility::GetFlowDirectionName(kFlowBoth), "Both ways"},
        {Utility::GetFlowDirectionName(eFlowDirection(3)), ""},
        {Utility::GetStatusName(kRejected), "Rejected"},
        {Utility::GetConnectorImage(kConnectorDuct, false),
         "Zeruzid/Images/Controlpoints/ControlPoint_Ducting.png"},
        {Utility::GetConnectorImage(kConnectorCableCarrier, true),
         "Zeruzid/Images/Controlpoints/ControlPoint_CableCarrier_Assigned.png"},
        {Utility::GetConnectorImage(kNotAConnector, false), ""},
        {Utility::BoolToString(true), "True"},
        {Utility::BoolToString(false), "False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// The error names need no host, so this is a plain TEST. It has a suite name of its own because
// GoogleTest does not allow TEST and TEST_F to share one.
TEST(UtilityNamesErrors, HostErrorCodes) {
    struct Case {
        VCOMError code;
        const char* name;
    };
    // The known codes are not contiguous. The table covers both sides of the gaps, with 7, 9 and
    // 14 between known codes, and the values just outside the range, -1 and 18; these all give the
    // same fallback text.
    const Case cases[] = {{0, "kVCOMError_NoError"},
                          {4, "kVCOMError_NotInitialized"},
                          {6, "kVCOMError_NotImplemented"},
                          {7, "Unknown Error"},
                          {9, "Unknown Error"},
                          {10, "kVCOMError_DuplicateIID"},
                          {12, "kVCOMError_NoInstance"},
                          {14, "Unknown Error"},
                          {17, "kVCOMError_NotLicensed"},
                          {18, "Unknown Error"},
                          {-1, "Unknown Error"}};
    for (const auto& c : cases)
        EXPECT_EQ(Utility::VCOMErrorToTXString(c.code), c.name) << c.code;
}

} // namespace
