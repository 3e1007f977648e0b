// The document's void settings on the hidden record "VoidSettings" and a void's own: the defaults and the
// identifier a document keeps over reads and writes, stores written by older versions or damaged (a gap,
// a value of another type), what a write replaces, and the undo event the caller has open.

#include "voids/VoidSettings.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWRecordFormatObj.h"
#include "support/HostFixture.h"
#include "support/SerializerGroup.h"
#include "voids/EditedVoidSettings.h"

#include <functional>
#include <string>

namespace {

using namespace VWFC::Definitions;
using VWFC::VWObjects::VWRecordFormatObj;

// The tag under which a settings store lies on its object, whether that is the hidden record or a
// void; Stored finds the values by it.
constexpr OSType kSettingsQVVS = MakeOSType("QVVS");

// The struct's own initial values with the flag that a successful read sets. They serve as the
// starting point from which the tests build their expected results.
sVoidSettings SettingsDefaults() {
    sVoidSettings defaults;
    defaults.loaded = true;
    return defaults;
}

// Values that differ from the defaults, so that a read answering defaults by mistake is noticed:
// the rounding step, for example, is 139 here and 25 by default.
sVoidSettings WithIdentifier(const TXString& identifier) {
    sVoidSettings edited = EditedVoidSettings(SettingsDefaults());
    edited.commentOnCreate = false;
    edited.identifier = identifier;
    return edited;
}

class VoidSettingsStore : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }
    static MCObjectHandle Record() { return gSDK->GetNamedObject("VoidSettings"); }
    // Handed out by reference, so a test can plant values behind the back of CVoidSettings as well
    // as count what it wrote. The object is dereferenced, so Record() has to be non-null before it
    // is passed in.
    static Standin::TaggedValues& Stored(MCObjectHandle object) { return object->tagged[kSettingsQVVS]; }

    // The settings as read with an event open around the read, and whether the read recorded anything.
    sVoidSettings ReadInEvent(MCObjectHandle object, bool& recorded) {
        CUndoSupport event(21, "Read");
        const sVoidSettings settings = CVoidSettings::Get(object);
        // Looked at while the event is still open: its destructor closes it on return, and it
        // would then no longer be the last of the open events.
        recorded = !Doc().Journal().OpenEvents().back().records.empty();
        return settings;
    }

    // Compares field by field and leaves the identifier out, because one made during a read can't
    // be known beforehand; tests that care about it check it separately. The loaded flag is
    // demanded of the actual settings whatever the expected ones hold.
    void ExpectSettings(const sVoidSettings& actual, const sVoidSettings& expected) {
        EXPECT_EQ(actual.aroundRectangular, expected.aroundRectangular);
        EXPECT_EQ(actual.aboveRectangular, expected.aboveRectangular);
        EXPECT_EQ(actual.aroundCircular, expected.aroundCircular);
        EXPECT_DOUBLE_EQ(actual.minDistanceBetween, expected.minDistanceBetween);
        EXPECT_DOUBLE_EQ(actual.circMinDiam, expected.circMinDiam);
        EXPECT_DOUBLE_EQ(actual.circMaxDiam, expected.circMaxDiam);
        EXPECT_DOUBLE_EQ(actual.roundingStep, expected.roundingStep);
        EXPECT_EQ(actual.lockOnAccepting, expected.lockOnAccepting);
        EXPECT_EQ(actual.commentOnCreate, expected.commentOnCreate);
        EXPECT_TRUE(actual.loaded);
    }
};

TEST_F(VoidSettingsStore, ADocumentWithoutRecordGetsTheHiddenRecordTheDefaultsAndOneIdentifier) {
    ASSERT_EQ(Record(), nullptr);
    bool recorded = false;
    // The first read is also a write: with no record in the document it makes one, stores the
    // defaults and a new identifier, and records this in the open event.
    const sVoidSettings first = ReadInEvent(nullptr, recorded);
    EXPECT_TRUE(recorded);
    ASSERT_NE(Record(), nullptr);
    EXPECT_TRUE(VWRecordFormatObj::IsRecordFormatObject(Record(), "VoidSettings"));
    EXPECT_FALSE(VWRecordFormatObj(Record()).GetFormatVisibility());

    ExpectSettings(first, SettingsDefaults());
    EXPECT_EQ(first.aroundCircular, (sVoidSettings::TClearances{50, 50, 50, 50}));
    EXPECT_DOUBLE_EQ(first.minDistanceBetween, 100);
    EXPECT_DOUBLE_EQ(first.circMaxDiam, 1000);
    EXPECT_DOUBLE_EQ(first.roundingStep, 25);
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(first.identifier.GetStdString().size(), 38u) << "a braced UUID";
    EXPECT_EQ(Stored(Record()).size(), 19u) << "twelve clearances, four limits, two switches, the identifier";
    // The identifier comes last in the layout: groups 1 to 3 hold four clearances each, groups 4
    // to 7 one limit each, groups 8 and 9 one switch each, and group 10 the identifier, so 12 + 4
    // + 2 + 1 = 19 values.
    EXPECT_EQ(Stored(Record()).at({SerializerGroup(10), 0}), TVariableBlock(first.identifier));

    const sVoidSettings second = ReadInEvent(nullptr, recorded);
    EXPECT_FALSE(recorded) << "a stored identifier is read, not written";
    EXPECT_EQ(second, first);
    {
        CUndoSupport event(21, "Save");
        // Saving what was read has to carry the identifier through; a fresh one made on each save
        // would fail the comparison with the first read below.
        CVoidSettings::Set(second, nullptr);
    }
    EXPECT_EQ(CVoidSettings::Get(nullptr), first) << "the same over two reads and a save";
    EXPECT_TRUE(Doc().Journal().OpenEvents().empty());
}

TEST_F(VoidSettingsStore, CancellingTheEventOfTheFirstReadTakesTheRecordAway) {
    {
        CUndoSupport event(21, "Dialog");
        // The answer is dropped on purpose: what matters is that the read makes the record inside
        // the open event.
        CVoidSettings::Get(nullptr);
        EXPECT_NE(Record(), nullptr);
        // Marks the event as failed; the record is still there at this point and goes when the
        // event is closed at the end of the scope.
        event.SetState(false);
    }
    EXPECT_EQ(Record(), nullptr);
}

// Each case stores values on the record by hand, then reads them: a value that is missing or of another
// type keeps its default, the values after it are read, and the identifier made then is written back with
// the values returned.
TEST_F(VoidSettingsStore, AValueNotStoredKeepsItsDefaultAndTheValuesAfterItAreRead) {
    using Values = Standin::TaggedValues;
    // Short name for the group keys. The cases below rely on group 4 being the minimum distance, 5
    // and 6 the smallest and largest circular diameter, and 7 the rounding step.
    const auto g = SerializerGroup;
    // The first `sets` clearance sets stored, set n holding n in each column.
    const auto clearanceSets = [&](int sets) {
        Values values;
        // clearanceSets(2), for example, gives eight values: 1 in the four columns of group 1 and
        // 2 in those of group 2. The differing numbers show if a set is read into the wrong field.
        for (int set = 1; set <= sets; ++set)
            for (int32_t column = 0; column < 4; ++column)
                values[{g(set), column}] = double(set);
        return values;
    };
    const auto with = [](Values values, const Values& more) {
        values.insert(more.begin(), more.end());
        return values;
    };
    // What lies in the store, and how the defaults change when it is read. A case names just the
    // values that can be read, so anything it leaves unmentioned is expected at its default.
    const struct Case {
        const char* name;
        Values stored;
        std::function<void(sVoidSettings&)> expect; // applied to the defaults
    } cases[] = {
        {"an older store of the four clearances beside and below", clearanceSets(1),
         [](sVoidSettings& s) {
             s.aroundRectangular = {1, 1, 1, 1};
         }},
        {"a gap in the second clearance set",
         with(clearanceSets(1), {{{g(2), 0}, 2.0}, {{g(2), 2}, 2.0}, {{g(2), 3}, 2.0}, {{g(4), 0}, 150.0}}),
         [](sVoidSettings& s) {
             s.aroundRectangular = {1, 1, 1, 1};
             // Column 1 of group 2 is missing and keeps 50, while columns 2 and 3 after it are
             // still read, and so is group 4 although group 3 is absent altogether.
             s.aboveRectangular = {2, 50, 2, 2};
             s.minDistanceBetween = 150;
         }},
        {"a limit stored as an integer",
         with(clearanceSets(3), {{{g(4), 0}, int32_t{150}}, {{g(5), 0}, 80.0}}),
         [](sVoidSettings& s) {
             s.aroundRectangular = {1, 1, 1, 1};
             s.aboveRectangular = {2, 2, 2, 2};
             s.aroundCircular = {3, 3, 3, 3};
             // The integer 150 in group 4 isn't converted, so the minimum distance stays at its
             // default of 100; the double behind it in group 5 is taken.
             s.circMinDiam = 80;
         }},
        {"a switch stored as text, the identifier as a number",
         with(clearanceSets(3), {{{g(4), 0}, 133.0},
                                 {{g(5), 0}, 135.0},
                                 {{g(6), 0}, 137.0},
                                 {{g(7), 0}, 139.0},
                                 {{g(8), 0}, false},
                                 {{g(9), 0}, TXString("no")},
                                 {{g(10), 0}, int32_t{7}}}),
         [](sVoidSettings& s) {
             // The stored limits 133 to 139 are the ones this helper sets, and the switch in group
             // 9, stored as text, is expected at its default. The clearances it sets are then
             // replaced by the stored 1, 2 and 3.
             s = EditedVoidSettings(s);
             s.aroundRectangular = {1, 1, 1, 1};
             s.aboveRectangular = {2, 2, 2, 2};
             s.aroundCircular = {3, 3, 3, 3};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain group serves as the void, since the store is kept in the tagged values of the
        // object passed in.
        MCObjectHandle voidObject = Doc().CreateObject(ObjectKinds::Group);
        Stored(voidObject) = c.stored;
        sVoidSettings expected = SettingsDefaults();
        c.expect(expected);

        bool recorded = false;
        const sVoidSettings read = ReadInEvent(voidObject, recorded);
        ExpectSettings(read, expected);
        EXPECT_FALSE(read.identifier.IsEmpty());
        EXPECT_TRUE(recorded);
        EXPECT_EQ(Stored(voidObject).size(), 19u) << "the store is completed with what was answered";
        // A second read compares the identifier too, which shows that the one made by the first
        // read was stored and not just returned.
        EXPECT_EQ(CVoidSettings::Get(voidObject), read);
        EXPECT_EQ(Record(), nullptr) << "a void's settings touch no record";
    }
}

TEST_F(VoidSettingsStore, AStoredIdentifierIsKeptBehindAGap) {
    MCObjectHandle voidObject = Doc().CreateObject(ObjectKinds::Group);
    Stored(voidObject) = {{{SerializerGroup(1), 0}, 10.0},
                          {{SerializerGroup(1), 2}, 30.0},
                          {{SerializerGroup(10), 0}, TXString("{KEPT}")}};
    // Starts as true so that the false expected below has to come from the read.
    bool recorded = true;
    const sVoidSettings read = ReadInEvent(voidObject, recorded);
    EXPECT_EQ(read.identifier, "{KEPT}");
    // Columns 0 and 2 are stored as 10 and 30; columns 1 and 3 fall back to 50.
    EXPECT_EQ(read.aroundRectangular, (sVoidSettings::TClearances{10, 50, 30, 50}));
    EXPECT_FALSE(recorded);
    // Missing clearances alone don't cause a write. The stores in the test above were completed
    // because they lacked a usable identifier, and this one has it.
    EXPECT_EQ(Stored(voidObject).size(), 3u) << "nothing rewritten";
}

TEST_F(VoidSettingsStore, SetRewritesTheWholeStoreInTheCallersEventAndAVoidsStoreOnly) {
    const sVoidSettings document = CVoidSettings::Get(nullptr);
    MCObjectHandle voidObject = Doc().CreateObject(ObjectKinds::Group);
    // Group 11 lies beyond the ten groups the settings use, so this value can vanish only if Set
    // clears the store before writing. Overwriting value by value would leave 20 entries instead
    // of 19.
    Stored(voidObject)[{SerializerGroup(11), 0}] = TXString("left over");
    const size_t events = Doc().Journal().Events().size();
    {
        CUndoSupport event(21, "Edit");
        CVoidSettings::Set(WithIdentifier("{VOID}"), voidObject);
        EXPECT_EQ(Doc().Journal().OpenEvents().size(), 1u) << "no event of its own";
        EXPECT_EQ(Doc().Journal().OpenEvents().back().records.size(), 1u);
    }
    EXPECT_EQ(Doc().Journal().Events().size(), events + 1);
    ExpectSettings(CVoidSettings::Get(voidObject), WithIdentifier("{VOID}"));
    EXPECT_EQ(CVoidSettings::Get(voidObject).identifier, "{VOID}");
    EXPECT_EQ(Stored(voidObject).size(), 19u) << "what was stored before is gone";
    EXPECT_EQ(CVoidSettings::Get(nullptr), document);

    {
        CUndoSupport event(21, "Undone");
        // Written and then cancelled: closing the failed event has to bring back the whole earlier
        // store, identifier and values alike.
        CVoidSettings::Set(SettingsDefaults(), voidObject);
        event.SetState(false);
    }
    EXPECT_EQ(CVoidSettings::Get(voidObject).identifier, "{VOID}");
    // 139 is the edited step from the first Set; 25 would mean that the cancelled defaults had
    // stayed.
    EXPECT_DOUBLE_EQ(CVoidSettings::Get(voidObject).roundingStep, 139);
}

TEST_F(VoidSettingsStore, SettingsWithoutIdentifierKeepTheOneStored) {
    const TXString identifier = CVoidSettings::Get(nullptr).identifier;
    CVoidSettings::Set(WithIdentifier(""), nullptr);
    const sVoidSettings read = CVoidSettings::Get(nullptr);
    // Checked by itself because ExpectSettings passes over the identifier. The other fields must
    // still have been replaced by the edited ones.
    EXPECT_EQ(read.identifier, identifier);
    ExpectSettings(read, WithIdentifier(identifier));
}

} // namespace
