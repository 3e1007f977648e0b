// The connectivity data of the host's own irrigation objects: the stored entries, what loading reads, the
// kind tests and where each kind is joined.

#include "PeripheryTestModule.h"

#include "connectors/MEPComponentConnected.h"
#include "host/SDKTaggedData.h"
#include "support/TaggedEntries.h"

#include <optional>

namespace {

using namespace PeripheryTesting;
using ::testing::ElementsAre;
using Zerazuzuro::Data::CMEPComponentConnected;

// The tag in the host's own type, which is also part of the key when Entry() looks into the
// object's stored entries.
constexpr OSType kConnectedTag = OSType(CMEPComponentConnected::kTag);

// The data filled as no operation of the module fills it.
class Filled : public CMEPComponentConnected {
public:
    using CMEPComponentConnected::CMEPComponentConnected;
    void Fill() {
        // The keys are out of numeric order on purpose: the detail entries follow the position in
        // this list, so key 7 comes before key 3. Key 3 gets no records, which covers a key with
        // empty entries.
        fDetailKeys = {7, 3};
        fDetails[7] = {{1.5, 2.5, -3, 4, 5, 6, 7, 8, -9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}};
        // The value 4000000000 is above the int32_t maximum of 2147483647, so it survives only in
        // an unsigned entry.
        fSegments = {{{1, 2}, {3, 4}, 4000000000u, 5}, {{6, 7}, {8, 9}, 1, 10}};
        fValues = {0.5, 1.5, 2.5};
        fFirstFlag = 1;
        fSecondFlag = -1;
        SetPoint({12, 34});
    }
};

class ComponentConnected : public PeripheryFixture {
protected:
    // The values of an entry as the host keeps them, each as text ("" for a slot never written); none
    // without an entry of that type.
    std::optional<std::vector<std::string>> Entry(MCObjectHandle object, int32_t id, int16_t type) {
        // The host is asked with the expected type, so an entry stored with another type counts as
        // missing and a test on the values also tests the type.
        int32_t count = 0;
        if (!sdk.GetTaggedEntryCount(object, kConnectedTag, id, type, count))
            return std::nullopt;
        // The values are taken from the host's record itself, so a slot that is counted but was
        // not written shows as an empty text instead of a number. The lookup cannot miss, since
        // the count above was found for the same tag and id.
        const Standin::TaggedEntry& entry = object->taggedEntries.at({kConnectedTag, id});
        std::vector<std::string> values;
        for (int32_t index = 0; index < count; ++index)
            values.push_back(size_t(index) < entry.values.size()
                                 ? entry.values[size_t(index)].GetTXString().GetStdString()
                                 : "");
        return values;
    }
    using Values = std::vector<std::string>;
};

TEST_F(ComponentConnected, SaveWritesEveryEntryOfItsLayout) {
    // Kind 539 is needed here because the point set by Fill() is kept for a drip; for a pipe it
    // stays (0, 0).
    const MCObjectHandle drip = Irrigation(539);
    const MCObjectHandle a = Irrigation(531);
    const MCObjectHandle b = Irrigation(533);
    Filled data(drip);
    data.Fill();
    data.Attach(a, true);
    data.Attach(drip, true); // its own number is not written
    data.Attach(b, false);
    data.Save();

    const int32_t own = data.GetInternalIndex();
    const std::string na = std::to_string(Doc().ReferenceNumber(a));
    const std::string nb = std::to_string(Doc().ReferenceNumber(b));
    EXPECT_EQ(Entry(drip, 0, kTaggedValueType_InternalIndex), (Values{na, ""})) << own;
    EXPECT_EQ(Entry(drip, 1, kTaggedValueType_InternalIndex), (Values{nb}));
    EXPECT_EQ(Entry(drip, 2, kTaggedValueType_InternalIndex), (Values{"7", "3"}));
    // Key 7 at position 0: entries 9 to 17, one value per record.
    EXPECT_EQ(Entry(drip, 9, kTaggedValueType_Real), (Values{"1.5", "10"}));
    // Field f of the key at position p is stored in entry 9 + 9 * p + f, so field 1 of key 7 is
    // entry 10 and the fields of key 3 start at 18. Fields 2, 7 and 8 are SInt8 and the others
    // Real, which gives 11, 16 and 17 here and 20, 25 and 26 for key 3.
    EXPECT_EQ(Entry(drip, 10, kTaggedValueType_Real), (Values{"2.5", "11"}));
    EXPECT_EQ(Entry(drip, 11, kTaggedValueType_SInt8), (Values{"-3", "12"}));
    EXPECT_EQ(Entry(drip, 15, kTaggedValueType_Real), (Values{"7", "16"}));
    EXPECT_EQ(Entry(drip, 16, kTaggedValueType_SInt8), (Values{"8", "17"}));
    EXPECT_EQ(Entry(drip, 17, kTaggedValueType_SInt8), (Values{"-9", "18"}));
    // Key 3 has no records: its nine entries are there, empty.
    for (int32_t id = 18; id <= 26; ++id)
        EXPECT_EQ(Entry(drip, id, id == 20 || id >= 25 ? kTaggedValueType_SInt8 : kTaggedValueType_Real),
                  Values{})
            << id;
    EXPECT_EQ(Entry(drip, 4, kTaggedValueType_SInt8), (Values{"1"}));
    EXPECT_EQ(Entry(drip, 5, kTaggedValueType_SInt8), (Values{"-1"}));
    // Each segment gives five reals in a row: its two points and its last number. Its unsigned
    // number goes to entry 7, so segment n owns reals 5 * n to 5 * n + 4 here and value n there.
    EXPECT_EQ(Entry(drip, 6, kTaggedValueType_Real),
              (Values{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Entry(drip, 7, kTaggedValueType_UInt32), (Values{"4000000000", "1"}));
    EXPECT_EQ(Entry(drip, 8, kTaggedValueType_Real), (Values{"0.5", "1.5", ""})) << "the odd last value";
    EXPECT_EQ(Entry(drip, 3, kTaggedValueType_Real), (Values{"12", "34"}));
    // Entries 0 to 8 are fixed and each key adds nine: 9 + 2 * 9 = 27.
    EXPECT_EQ(TaggedEntryIDs(drip, CMEPComponentConnected::kTag).size(), 27u);
}

TEST_F(ComponentConnected, EmptyDataWritesTheFlagsAndThePointOnly) {
    const MCObjectHandle pipe = Irrigation(534);
    CMEPComponentConnected data(pipe);
    data.SetPoint({5, 5}); // not a drip: the point stays (0, 0)
    data.Save();
    // Empty lists, keys, segments and values leave no entry at all, unlike the fields of a key
    // without records, which are stored with a count of zero.
    EXPECT_THAT(TaggedEntryIDs(pipe, CMEPComponentConnected::kTag), ElementsAre(3, 4, 5));
    EXPECT_EQ(Entry(pipe, 3, kTaggedValueType_Real), (Values{"0", "0"}));
}

TEST_F(ComponentConnected, LoadReadsListsZeroAndOneOnly) {
    const MCObjectHandle drip = Irrigation(539);
    const MCObjectHandle a = Irrigation(530);
    const MCObjectHandle b = Irrigation(540);
    {
        // All entries of the layout are stored here, not just the two lists, so loading meets a
        // fully written object.
        Filled data(drip);
        data.Fill();
        data.Attach(a, true);
        data.Attach(b, false);
        data.Save();
    }
    const CMEPComponentConnected loaded(drip);
    // The flag of Attach and GetAttached picks the list: true is entry 0 and false is entry 1.
    // Each list has a different partner, so mixing them up would show.
    EXPECT_THAT(loaded.GetAttached(true), ElementsAre(Doc().ReferenceNumber(a)));
    EXPECT_THAT(loaded.GetAttached(false), ElementsAre(Doc().ReferenceNumber(b)));
    // A second copy is loaded because the first one is const and Clear changes the lists.
    CMEPComponentConnected cleared(drip);
    cleared.Clear(true);
    EXPECT_TRUE(cleared.GetAttached(true).empty());
    EXPECT_EQ(cleared.GetAttached(false).size(), 1u) << "Clear empties only the chosen list";
}

// One internal kind and the answer expected from each kind test. A kind that counts at all is
// either a point or a polygon, not both; the last four columns single out one kind each.
struct ConnectedKindCase {
    int16_t kind;
    bool any, point, polygon, connectionPoint, outlet, pipe, drip;
};

TEST_F(ComponentConnected, TheKindTestsReadTheHostsInternalKind) {
    // 529 and 541 lie just outside the known kinds, and 532 and 536 to 538 are gaps between them,
    // so a plain range check would fail. Kinds 530, 535 and 540 are points without a narrower test
    // of their own.
    const ConnectedKindCase cases[] = {
        {529, false, false, false, false, false, false, false},
        {530, true, true, false, false, false, false, false},
        {531, true, true, false, true, false, false, false},
        {532, false, false, false, false, false, false, false},
        {533, true, true, false, false, true, false, false},
        {534, true, false, true, false, false, true, false},
        {535, true, true, false, false, false, false, false},
        {536, false, false, false, false, false, false, false},
        {537, false, false, false, false, false, false, false},
        {538, false, false, false, false, false, false, false},
        {539, true, false, true, false, false, false, true},
        {540, true, true, false, false, false, false, false},
        {541, false, false, false, false, false, false, false},
    };
    for (const ConnectedKindCase& row : cases) {
        SCOPED_TRACE(row.kind);
        const MCObjectHandle object = Irrigation(row.kind);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuro(object), row.any);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuroPoint(object), row.point);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuroPolygon(object), row.polygon);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuroConnectionPoint(object), row.connectionPoint);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuroOutlet(object), row.outlet);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuroPipe(object), row.pipe);
        EXPECT_EQ(CMEPComponentConnected::IsZerazuzuroOutletDrip(object), row.drip);
        // Has no column in the table because it is false for all thirteen kinds.
        EXPECT_FALSE(CMEPComponentConnected::IsZerazuzuroLinear(object));
    }
    // Without the variable, or for a null handle, an object is of no kind.
    const MCObjectHandle plain = sdk.CreateCustomObject(kIrrigation, {}, 0);
    // This object has the same plug-in type as the others, so the type name alone does not make it
    // one of the kinds.
    EXPECT_FALSE(CMEPComponentConnected::IsZerazuzuro(plain));
    EXPECT_FALSE(CMEPComponentConnected::IsZerazuzuro(nullptr));
    const MCObjectHandle drip = Irrigation(539);
    // A drip area is not a kind of its own: it is kind 539 whose "Type" parameter reads "Drip
    // Area". The same object therefore changes its answer once the parameter is set.
    EXPECT_FALSE(CMEPComponentConnected::IsZerazuzuroOutletDripArea(drip));
    Set(drip, {{"Type", "Drip Area"}}, false);
    EXPECT_TRUE(CMEPComponentConnected::IsZerazuzuroOutletDripArea(drip));
}

TEST_F(ComponentConnected, GetPointByKind) {
    // Three vertices, so that the last one differs from the second and a wrong choice of end would
    // show. They are relative to the position of the object.
    const std::vector<WorldPt> path{{0, 0}, {100, 0}, {100, 50}};
    const WorldPt3 at{1000, 2000, 300};
    using VWFC::Math::VWPoint3D;

    const CMEPComponentConnected point(Irrigation(533, {}, at));
    // A point kind is joined at its own position, height included.
    EXPECT_EQ(point.GetPoint(true), VWPoint3D(at));

    CMEPComponentConnected area(Irrigation(539, path, at));
    Set(area, {{"Type", "Drip Area"}}, false);
    area.SetPoint({10, 20});
    // For a drip area the stored point is an offset from the object: 1000 + 10, 2000 + 20 and the
    // object's own height of 300.
    EXPECT_EQ(area.GetPoint(true), VWPoint3D(1010, 2020, 300));

    const CMEPComponentConnected drip(Irrigation(539, path, at));
    EXPECT_EQ(drip.GetPoint(true), VWPoint3D(1000, 2000, 300));
    // A drip that is not an area is joined at the ends of its path. The last vertex (100, 50) is
    // added to the position, and the height stays that of the object.
    EXPECT_EQ(drip.GetPoint(false), VWPoint3D(1100, 2050, 300));

    const MCObjectHandle pipeObject = Irrigation(534, path, at);
    Set(pipeObject, {{"Starting Elevation", "40"}, {"Ending Elevation", "60"}}, false);
    const CMEPComponentConnected pipe(pipeObject);
    // A pipe takes its heights from the two elevation parameters and not from its position, hence
    // 40 and 60 where the drip has 300.
    EXPECT_EQ(pipe.GetPoint(true), VWPoint3D(1000, 2000, 40));
    EXPECT_EQ(pipe.GetPoint(false), VWPoint3D(1100, 2050, 60));
    Set(pipeObject, {{"__IsFlowDirectionReversed", "True"}}, false);
    // Reversing the flow swaps the heights only. The start keeps the place of the first vertex and
    // gets the ending elevation of 60.
    EXPECT_EQ(CMEPComponentConnected(pipeObject).GetPoint(true), VWPoint3D(1000, 2000, 60));
    EXPECT_EQ(CMEPComponentConnected(pipeObject).GetPoint(false), VWPoint3D(1100, 2050, 40));

    // A polygon kind without path vertices and an object of no kind are not joined anywhere.
    EXPECT_EQ(CMEPComponentConnected(Irrigation(534, {}, at)).GetPoint(true), VWPoint3D(0, 0, 0));
    EXPECT_EQ(CMEPComponentConnected(Irrigation(536, path, at)).GetPoint(true), VWPoint3D(0, 0, 0));
}

TEST_F(ComponentConnected, MadeByNameAtAPointItCreatesTheObject) {
    const CMEPComponentConnected made(kIrrigation, {300, 400});
    ASSERT_NE(made.GetThisObject(), nullptr);
    EXPECT_GT(made.GetInternalIndex(), 0);
    TransformMatrix matrix;
    sdk.GetEntityMatrix(made.GetThisObject(), matrix);
    // The two coordinates become the offset of the new object, with height 0.
    EXPECT_EQ(matrix.offset, (WorldPt3{300, 400, 0}));
}

// The association of two objects spreads through their partners: this object joins the other's partners
// that list the other, in the same list, and they are saved; this one is not.
TEST_F(ComponentConnected, UpdateConnectionsSpreadsThroughTheOthersPartners) {
    const MCObjectHandle a = Irrigation(531), b = Irrigation(531), c = Irrigation(531), d = Irrigation(531);
    const int32_t na = CMEPComponentConnected(a).GetInternalIndex();
    const int32_t nb = CMEPComponentConnected(b).GetInternalIndex();
    const int32_t nc = CMEPComponentConnected(c).GetInternalIndex();
    const int32_t nd = CMEPComponentConnected(d).GetInternalIndex();
    {
        CMEPComponentConnected sa(a), sb(b), sc(c), sd(d);
        // The stored lists are then: a has b in list false, b has a, c and d in list true, c has b
        // in list false, and d has nothing. So d is known to b without knowing b, which is the
        // case that must not be written back.
        sa.Attach(nb, false);
        sb.Attach(na, true);
        sb.Attach(nc, true);
        sb.Attach(nd, true);
        sc.Attach(nb, false);
        for (CMEPComponentConnected* each : {&sa, &sb, &sc, &sd})
            each->Save();
    }
    CMEPComponentConnected sa(a);
    InEvent([&] { sa.UpdateConnections(CMEPComponentConnected(b)); });
    // The object takes over the partners of b except itself, d included, although d does not list
    // b.
    EXPECT_THAT(sa.GetAttached(false), ElementsAre(nb, nc, nd));
    EXPECT_THAT(CMEPComponentConnected(a).GetAttached(false), ElementsAre(nb)) << "not saved";
    // The partner c lists b in list false, so a is added to that same list and c is saved. These
    // checks load each object again and so see what is stored.
    EXPECT_THAT(CMEPComponentConnected(c).GetAttached(false), ElementsAre(nb, na)) << "c lists b";
    EXPECT_TRUE(CMEPComponentConnected(d).GetAttached(false).empty()) << "d lists nothing";
}

// No object: nothing is listed, read or written, and the point is (0, 0, 0).
TEST_F(ComponentConnected, WithoutAnObjectNothingHappens) {
    CMEPComponentConnected none(nullptr);
    none.Attach(nullptr, true);
    // A real partner is attached so that Save has a list to write but no object to write it on.
    none.Attach(Irrigation(531), false);
    EXPECT_TRUE(none.GetAttached(true).empty()) << "a null handle is not listed";
    none.Save();
    EXPECT_EQ(none.GetPoint(true), VWFC::Math::VWPoint3D(0, 0, 0));
    EXPECT_FALSE(none.IsZerazuzuro());
    // A number that leads to no object behaves like a null handle: nothing is loaded.
    const CMEPComponentConnected unknown(987654);
    EXPECT_EQ(unknown.GetThisObject(), nullptr);
    EXPECT_TRUE(unknown.GetAttached(false).empty());
}

} // namespace
