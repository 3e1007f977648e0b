// Object-Info rows of a whole number, a real number, coordinates, an angle, an area and a volume that a pane
// provider adds bound to no parameter and fills itself: they show their value as a field of that style
// shows it, take a typed value of their kind (a measure with or without a unit mark) through the provider's
// transfer out of the row, and refuse any other text with the reason, the provider never hearing of it.

#include "frame/ExtensionRegistration.h"
#include "host/ProviderShapePane.h"
#include "host/VWExtensionParametric.h"
#include "support/HostFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace VWFC::PluginSupport;
using namespace VazavaZerev::Extension;

// Checks rows whose values live in the pane provider and not in a parameter. The provider adds one
// row for each listed widget type and uses the type's number as the row's id, so the types must
// differ from each other. Its numbers and the ids of transfers out of rows are kept in globals,
// which the tests read without needing the provider itself. SetUp fills them, registers a small
// plug-in type and shows one of its objects; the tests then type texts and compare what is stored,
// shown or refused.
constexpr EWidgetType kNumberRowTypes[] = {kWidgetLongInt, kWidgetReal, kWidgetCoordLocX, kWidgetCoordLocY,
                                           kWidgetAngle,   kWidgetArea, kWidgetVolume};

// The values the provider keeps for its rows, by widget id (the widget type's number), and the transfers
// out of the rows it was asked for.
std::map<int32_t, double> gNumberRowValues;
std::vector<int32_t> gNumberRowsStored;

// Init declares the rows and TransferValue moves their numbers in both directions. The selection
// events need no answer here, as the values do not depend on the object shown.
class NumberRowsProvider : public VCOMImpl<IProviderShapePane> {
public:
    void Init(CWidgetsEditProvider& rows) override {
        for (const EWidgetType type : kNumberRowTypes)
            rows.AddWidget(type, type, "Row " + std::to_string(type));
    }
    void Activate(MCObjectHandle, const SShapePaneSelectionContext&) override {}
    void Deactivate() override {}
    void Update(IWidgetsProvider*) override {}
    bool OnWidgetChange(SShapePaneWidgetOnWidgetChange&, bool& needsReset, bool& accepted) override {
        // No object data changes with these rows, so no reset is asked for. The change is
        // accepted, so that the transfer out of the row can follow.
        needsReset = false;
        accepted = true;
        return true;
    }
    bool TransferValue(SShapePaneWidgetTransferValue& request) override {
        // One reference serves both directions: it is written when the value leaves the row and
        // read when the row is filled.
        double& value = gNumberRowValues[request.fWidgetID];
        if (!request.fObjectToWidget) {
            gNumberRowsStored.push_back(request.fWidgetID);
            value = request.fValue->GetReal(request.fItem);
        } else if (request.fWidgetID == kWidgetLongInt) {
            // The whole-number row is filled with a text, the kept double being cut to an integer
            // first: 7.0 becomes "7". The other rows get the real number and leave units and
            // format to the host.
            request.fValue->SetText(request.fItem, TXString::ToStringInt(int32_t(value)));
        } else {
            request.fValue->SetReal(request.fItem, value);
        }
        // Tells the host that the provider has moved the value itself, in either direction.
        return true;
    }

protected:
    void OnRefCountZero() override { delete this; }
};

const SParametricDef kNumberRowsTypeDef{{"Global", "choice_Round"}, {kParametricObjectType_Point}};
// The type's only parameter, to which none of the rows is bound. The empty entry ends the list.
const SParametricParamDef kNumberRowsTypeParams[] = {
    {"Note", {"Global", "choice_None"}, "", "", 4, 0},
    {},
};

class NumberRowsType : public VWExtensionParametric {
public:
    explicit NumberRowsType(CallBackBlock* block)
        : VWExtensionParametric(block, kNumberRowsTypeDef, kNumberRowsTypeParams, nullptr) {}
    // The id is made on the first call and the same object is returned from then on, so the
    // reference stays valid.
    static const VWIID& _GetIID() {
        static const VWIID iid = MakeVWIID("0B1EC7A3-5E7A-4C1B-9D2E-3F4A5B6C7D8E");
        return iid;
    }
    TXString GetUniversalName() override { return "QV_TestNumberRows"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
    void DefineSinks() override { OfferSink<NumberRowsProvider>(IID_ProviderShapePane); }
};

// Hands the host's call on to the registration helper for the one type of this module; the
// helper's answer comes back through reply.
VCOMError NumberRowsModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                               CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<NumberRowsType>(GROUPID_ExtensionParametric, action, moduleInfo,
                                                          iid, inOut, block, reply);
    return reply;
}
int32_t NumberRowsModuleVersion() {
    return 1;
}
void NumberRowsModuleDeinit() {}

class ObjectInfoNumberRows : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The values must be in place before the object is shown, since showing it fills the rows
        // through TransferValue. Setting them anew also undoes what an earlier test typed.
        gNumberRowValues = {{kWidgetLongInt, 7},      {kWidgetReal, 2.5}, {kWidgetCoordLocX, 1500},
                            {kWidgetCoordLocY, -250}, {kWidgetAngle, 90}, {kWidgetArea, 2.5e6},
                            {kWidgetVolume, 3e9}};
        gNumberRowsStored.clear();
        app.Register(app.LoadLinked("NumberRowsTests", &NumberRowsModuleMain, &NumberRowsModuleVersion,
                                    &NumberRowsModuleDeinit));
        ASSERT_TRUE(app.ObjectInfo().Show(app.SDK().CreateCustomObject("QV_TestNumberRows", {}, 0)));
    }

    std::string Shown(int32_t id) { return app.ObjectInfo().Row(id)->Shown().GetStdString(); }
};

TEST_F(ObjectInfoNumberRows, EachRowShowsItsValueAsAFieldOfItsStyleShowsIt) {
    // Lengths are kept in mm, areas in square mm and volumes in cubic mm, while areas and volumes
    // are shown in metres: 2.5e6 becomes 2.5 m² and 3e9 becomes 3 m³.
    const std::pair<EWidgetType, const char*> shown[] = {
        {kWidgetLongInt, "7"},         {kWidgetReal, "2.5"},       {kWidgetCoordLocX, "1500 mm"},
        {kWidgetCoordLocY, "-250 mm"}, {kWidgetAngle, "90\u00B0"}, {kWidgetArea, "2.5 m\u00B2"},
        {kWidgetVolume, "3 m\u00B3"}};
    for (const auto& [type, text] : shown) {
        SCOPED_TRACE(type);
        EXPECT_EQ(app.ObjectInfo().Row(type)->Record().fType, type);
        EXPECT_FALSE(app.ObjectInfo().Row(type)->IsBound());
        EXPECT_EQ(Shown(type), text);
    }
}

TEST_F(ObjectInfoNumberRows, AValueOfTheRowsKindReachesTheProviderAsItsNumber) {
    // A number without a mark is taken in the unit the row shows: 4 in the area row is 4 m²,
    // stored as 4e6. A mark converts: 300 cm2 is 300 times 100, so 3e4, and 500 l is 5e8 cubic mm.
    const struct {
        EWidgetType type;
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {
        {kWidgetLongInt, "12", 12, "12"},
        {kWidgetLongInt, " -3 ", -3, "-3"},
        {kWidgetReal, "0.125", 0.125, "0.125"},
        {kWidgetCoordLocX, "2000", 2000, "2000 mm"},
        {kWidgetCoordLocY, "1.5 m", 1500, "1500 mm"},
        {kWidgetAngle, "45", 45, "45\u00B0"},
        {kWidgetAngle, "30 deg", 30, "30\u00B0"},
        {kWidgetArea, "4", 4e6, "4 m\u00B2"},
        {kWidgetArea, "300 cm2", 3e4, "0.03 m\u00B2"},
        {kWidgetVolume, "2", 2e9, "2 m\u00B3"},
        {kWidgetVolume, "500 l", 5e8, "0.5 m\u00B3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " into " + std::to_string(c.type));
        // Emptied for each case, so that the comparison proves exactly one transfer for each typed
        // text.
        gNumberRowsStored.clear();
        ASSERT_TRUE(app.ObjectInfo().TypeText(c.type, c.typed));
        EXPECT_EQ(gNumberRowsStored, std::vector<int32_t>{c.type});
        EXPECT_DOUBLE_EQ(gNumberRowValues[c.type], c.stored);
        EXPECT_EQ(Shown(c.type), c.shown);
    }
}

TEST_F(ObjectInfoNumberRows, AnotherTextIsRefusedWithTheReasonAndTheProviderKeepsItsValue) {
    // Text that is no number and a unit of another quantity are refused with different reasons.
    // The second kind lists the marks the row takes.
    const struct {
        EWidgetType type;
        const char* typed;
        const char* reason;
    } cases[] = {
        {kWidgetLongInt, "2.5", "\"2.5\" is not a whole number"},
        {kWidgetLongInt, "many", "\"many\" is not a whole number"},
        {kWidgetReal, "abc", "\"abc\" is not a number"},
        {kWidgetCoordLocX, "wide", "\"wide\" is not a number"},
        {kWidgetCoordLocY, "5 kg", "\"kg\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {kWidgetAngle, "right", "\"right\" is not a number"},
        {kWidgetArea, "2 m3", "\"m3\" is no unit of area (mm\u00B2, cm\u00B2, m\u00B2, mm2, cm2, m2)"},
        {kWidgetVolume, "lots", "\"lots\" is not a number"},
    };
    // The state after SetUp is kept once and compared after the loop, so a change made by any of
    // the cases would show.
    const std::map<int32_t, double> before = gNumberRowValues;
    const size_t events = app.Doc().Journal().Events().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " into " + std::to_string(c.type));
        const std::string shown = Shown(c.type);
        EXPECT_FALSE(app.ObjectInfo().TypeText(c.type, c.typed));
        EXPECT_EQ(app.ObjectInfo().RefusedBecause().GetStdString(), c.reason);
        EXPECT_EQ(Shown(c.type), shown);
    }
    EXPECT_TRUE(gNumberRowsStored.empty()) << "no transfer out of a row";
    EXPECT_EQ(gNumberRowValues, before);
    EXPECT_EQ(app.Doc().Journal().Events().size(), events) << "no undo event";
}

// As in a row of a numeric parameter, a blank text is no value: the row shows the provider's again.
TEST_F(ObjectInfoNumberRows, ABlankTextLeavesTheValueAsItWas) {
    for (const EWidgetType type : kNumberRowTypes) {
        SCOPED_TRACE(type);
        const std::string shown = Shown(type);
        // The answer is true, as a blank text is not refused, yet no transfer out of the row
        // follows.
        EXPECT_TRUE(app.ObjectInfo().TypeText(type, "  "));
        EXPECT_EQ(Shown(type), shown);
    }
    EXPECT_TRUE(gNumberRowsStored.empty());
}

} // namespace
