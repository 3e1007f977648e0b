// The record field editor's set-up: the value the chosen objects share, in an enabled control; a later
// object with another value locks the control and offers Unlock (a check box shows its mixed state, a
// pop-up appends "..."); an object without the record is skipped, at position 0 leaving the control empty;
// Unlock frees what was locked.

#include "AoeEditFixture.h"

#include "host/TXResStr.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AoeEditLoad : public AoeEditFixture {
protected:
    // What the user sees of a field's control at set-up.
    struct AoeEditSeen {
        std::string value;
        bool enabled = false;
        std::vector<TXString> items;
        bool unlockOffered = false;
    };

    // Ducts, each with the field's value ("-": a duct without "Asset"), shown with the field visible in
    // the record that holds it.
    AoeEditSeen SeeField(const char* field, const std::vector<const char*>& values) {
        std::vector<HostObject*> ducts;
        for (const char* value : values)
            ducts.push_back(std::string(value) == "-" ? Duct(nullptr, {}, false)
                                                      : Duct(nullptr, {{field, value}}));
        return SeeFieldOf(field, ducts);
    }
    AoeEditSeen SeeFieldOf(const char* field, const std::vector<HostObject*>& objects) {
        AoeEditSeen seen;
        const bool parameter = Standin::Document::FieldIndex(app.Doc().ParametricFormat(kDuct), field) >= 0;
        RunEditor({{parameter ? kDuct : kAsset, {field}}}, objects, [&](DialogUser& user) {
            seen.value = user.Value(Id(field));
            seen.enabled = user.Control(Id(field))->enabled;
            seen.items = user.Control(Id(field))->choices;
            const Standin::DialogControl* unlock = user.Control(Zeruzid::AOE_EditDialog::kUnlock);
            seen.unlockOffered = unlock->visible && unlock->enabled;
            EXPECT_TRUE(user.Cancel());
        });
        return seen;
    }
};

TEST_F(AoeEditLoad, ASharedValueShowsEnabledAndADifferingFourthObjectLocks) {
    const struct {
        const char* field;
        const char* shared;
        const char* other;
        const char* shown;
    } cases[] = {
        {"Tag", "L-1", "L-2", "L-1"},         {"Count", "3", "4", "3"},
        {"Width", "2.5", "2.75", "2.5"},      {"Turn", "30", "45", "30"},
        {"Group", "Ducts", "Pipes", "Ducts"}, {"Code", "A7", "a7", "A7"},
        {"Note#s", "one", "", "one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        AoeEditSeen seen = SeeField(c.field, {c.shared, c.shared, c.shared});
        EXPECT_EQ(seen.value, c.shown);
        EXPECT_TRUE(seen.enabled);
        EXPECT_FALSE(seen.unlockOffered);

        seen = SeeField(c.field, {c.shared, c.shared, c.shared, c.other});
        EXPECT_EQ(seen.value, c.shown) << "the first object's value";
        EXPECT_FALSE(seen.enabled) << "locked";
        EXPECT_TRUE(seen.unlockOffered);
    }
}

// An object without the record is skipped; the first chosen object without it leaves the control empty,
// and the later objects are compared with that.
TEST_F(AoeEditLoad, AnObjectWithoutTheRecordIsSkipped) {
    const struct {
        std::vector<const char*> tags;
        const char* shown;
        bool locked;
    } cases[] = {
        {{"-", "L-1", "L-1"}, "", true},
        {{"L-1", "-", "L-1"}, "L-1", false},
        {{"-", "-"}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tags));
        const AoeEditSeen seen = SeeField("Tag", c.tags);
        EXPECT_EQ(seen.value, c.shown);
        EXPECT_EQ(seen.enabled, !c.locked);
        EXPECT_EQ(seen.unlockOffered, c.locked);
    }
}

TEST_F(AoeEditLoad, DifferingBooleansShowTheMixedStateUnlocked) {
    const struct {
        std::vector<const char*> values;
        const char* shown;
    } cases[] = {
        {{"TRUE", "TRUE", "TRUE"}, "on"},
        {{"FALSE", "FALSE"}, "off"},
        {{"TRUE", "FALSE", "TRUE"}, "mixed"},
        {{"-", "TRUE"}, "mixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        const AoeEditSeen seen = SeeField("Serviced", c.values);
        EXPECT_EQ(seen.value, c.shown);
        EXPECT_TRUE(seen.enabled);
        EXPECT_FALSE(seen.unlockOffered);
    }
}

// A pop-up lists the localized choices of the first duct (Oval has none and shows as itself) and selects
// the stored choice; another value on a later duct appends "..." and selects it, the pull-down staying
// enabled; a value that is no choice selects nothing, and a later duct then counts as differing.
TEST_F(AoeEditLoad, APopupSelectsTheStoredChoiceAndAppendsDotsForDifferentChoices) {
    const std::vector<TXString> choices{"Rund", "Eckig", "Oval"};
    const struct {
        std::vector<const char*> values;
        const char* shown;
        bool dots;
    } cases[] = {
        {{"Rect", "Rect"}, "Eckig", false},        {{"Oval"}, "Oval", false},
        {{"Rect", "Round", "Round"}, "...", true}, {{"Square"}, "", false},
        {{"Square", "Square"}, "...", true},       {{"", "Round"}, "...", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        const AoeEditSeen seen = SeeField("Shape", c.values);
        std::vector<TXString> items = choices;
        if (c.dots)
            items.push_back("...");
        EXPECT_EQ(seen.items, items);
        EXPECT_EQ(seen.value, c.shown);
        EXPECT_TRUE(seen.enabled);
        EXPECT_FALSE(seen.unlockOffered);
    }
}

// A radio selects the item at the stored position and locks for a later duct at another position; a
// position outside its items selects nothing, and a later duct then counts as differing.
TEST_F(AoeEditLoad, ARadioSelectsByPositionAndLocksForAnotherPosition) {
    const struct {
        std::vector<const char*> values;
        const char* shown;
        bool locked;
    } cases[] = {
        {{"1", "1"}, "Low", false}, {{"1", "2"}, "Low", true}, {{"5"}, "", false},
        {{"5", "5"}, "", true},     {{"Low"}, "", false},      {{"-1"}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        const AoeEditSeen seen = SeeField("Mode", c.values);
        EXPECT_EQ(seen.items, (std::vector<TXString>{"Off", "Low", "High"}));
        EXPECT_EQ(seen.value, c.shown);
        EXPECT_EQ(seen.enabled, !c.locked);
        EXPECT_EQ(seen.unlockOffered, c.locked);
    }
}

// Only a plug-in object's parameter gives choices: without them, from a parameter without choices or a
// first object that lacks the record, the pull-down is disabled and empty, and nothing is locked.
TEST_F(AoeEditLoad, APullDownWithoutChoicesIsDisabled) {
    const struct {
        const char* what;
        const char* field;
        bool rectangleFirst;
    } cases[] = {
        {"a pop-up parameter without choices", "Bare", false},
        {"a pop-up, the first object no plug-in object", "Shape", true},
        {"a radio, the first object no plug-in object", "Mode", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HostObject*> objects{Duct(nullptr, {}), Duct(nullptr, {})};
        if (c.rectangleFirst)
            objects.insert(objects.begin(), Rectangle(nullptr, {}));
        const AoeEditSeen seen = SeeFieldOf(c.field, objects);
        EXPECT_THAT(seen.items, IsEmpty());
        EXPECT_FALSE(seen.enabled);
        EXPECT_FALSE(seen.unlockOffered);
    }
}

// Unlock enables every locked control; a pull-down without items stays disabled.
TEST_F(AoeEditLoad, UnlockFreesTheLockedControls) {
    std::vector<HostObject*> objects{
        Rectangle("R1", {{"Tag", "L-1"}, {"Count", "1"}, {"Width", "1"}}),
        Duct("D1", {{"Tag", "L-2"}, {"Count", "2"}, {"Mode", "1"}, {"Width", "1"}}),
        Duct("D2", {{"Tag", "L-2"}, {"Count", "2"}, {"Mode", "2"}, {"Width", "1"}}),
    };
    RunEditor({{kAsset, {"Tag", "Count", "Width"}}, {kDuct, {"Mode", "Bare"}}}, objects,
              [&](DialogUser& user) {
                  const auto enabled = [&] {
                      std::vector<bool> flags;
                      for (const char* field : {"Tag", "Count", "Width", "Mode", "Bare"})
                          flags.push_back(user.Control(Id(field))->enabled);
                      return flags;
                  };
                  EXPECT_THAT(enabled(), ElementsAre(false, false, true, false, false));
                  EXPECT_TRUE(user.Press(Zeruzid::AOE_EditDialog::kUnlock));
                  EXPECT_THAT(enabled(), ElementsAre(true, true, true, false, false))
                      << "Mode and Bare have no items: the rectangle came first";
                  EXPECT_EQ(user.Value(Id("Tag")), "L-1");
                  EXPECT_TRUE(user.Cancel());
              });

    objects.erase(objects.begin());
    RunEditor({{kDuct, {"Mode"}}}, objects, [&](DialogUser& user) {
        EXPECT_FALSE(user.Control(Id("Mode"))->enabled);
        EXPECT_TRUE(user.Press(Zeruzid::AOE_EditDialog::kUnlock));
        EXPECT_TRUE(user.Control(Id("Mode"))->enabled) << "a radio with items";
        EXPECT_EQ(user.Value(Id("Mode")), "Low");
        EXPECT_TRUE(user.Cancel());
    });
}

} // namespace
