// Connections of routing placeholders, as the host drives them: found when a placeholder is created, kept
// on both partners under the start, end and body tags, walked to spread the classification and to follow
// straight runs, cut by Split, crossed by DoCross, and kept up to date by the update support as the host
// reports moves, parameter changes and deletions.

#include "connectors/MEPAssociation.h"
#include "equipment/EquipmentFixture.h"
#include "frame/UndoSupport.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/IObjUpdateSupport_MEPPlaceholder.h"
#include "placeholders/PlaceholderSplit.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/UtilityReferenceNumbers.h"
#include "standin/application/UpdateSupports.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/Placement.h"
#include "support/ContextMenu.h"
#include "support/PathExpectations.h"
#include "support/PlanPlacements.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::CMEPAssociation;
using VWFC::VWObjects::sIntersection;
using VWFC::VWObjects::VWMEPPlaceholderObj;

// The tags name spots on a placeholder's path. A connector has no path of its own, yet it lists
// the placeholders joined to it under the start tag, whichever of their ends touches it.
constexpr auto kStart = CMEPAssociation::kAtStart;
constexpr auto kEnd = CMEPAssociation::kAtEnd;
constexpr auto kBody = CMEPAssociation::kOnBody;

// Set, inherited from the fixture, writes parameters without the neighbours reacting, so tests use
// it to prepare values. UserSets also reports the change, and that report is what makes the update
// support spread a family type or turn a flow.
class PlaceholderConnectionsTest : public EquipmentFixture {
protected:
    // A placeholder made as the routing tool makes one; the host's creation event finds its connections.
    MCObjectHandle Placeholder(const WorldPt3& from, const WorldPt3& to,
                               MEP::eDiscipline discipline = MEP::kDucting) {
        // The search runs during this call and enters the connection on both partners, so whatever
        // the new placeholder should meet has to exist already. Objects created later are found by
        // their own search or not at all.
        return VWMEPPlaceholderObj::Create(Path({from, to}), discipline);
    }
    // The objects the store lists under the tag, in order.
    static std::vector<MCObjectHandle> Listed(MCObjectHandle object, CMEPAssociation::eTags tag) {
        // The store keeps reference numbers, not handles, so each one is resolved back to its
        // object. A new CMEPAssociation is made per call, which lets a test compare the lists
        // before and after a change.
        std::vector<MCObjectHandle> listed;
        for (const int32_t number : CMEPAssociation(object).GetAttached(tag))
            listed.push_back(Utility::GetObjectByRefNumber(number));
        return listed;
    }
    // An air terminal (or other equipment) at the origin with one duct connector at the point.
    MCObjectHandle TerminalConnector(const WorldPt3& at, const char* flowDirection,
                                     const char* equipment = "QV_AirTerminal") {
        // The result is the connector and not the equipment that carries it: connections are
        // listed with the connector, and flow changes are set on it. The direction "1" flows out,
        // "0" flows in, and "2" goes both ways.
        return AddConnector(Equipment(equipment), kDuct, {{"FlowDirection", flowDirection}}, at);
    }
    // A user's change of one parameter, reported by the host.
    void UserSets(MCObjectHandle object, const char* parameter, const char* value) {
        // The old values have to be read before the write. Read afterwards they would equal the
        // new ones, and the report could not show which parameter changed.
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(object);
        VWFC::VWObjects::VWParametricObj(object).SetParamString(parameter, value);
        app.ObjectUpdates().ParametersChanged(object, before);
    }
    static bool Reversed(MCObjectHandle placeholder) {
        // Reversed is meant relative to the path: false is flow from the path's first point to its
        // last, true the opposite.
        return VWFC::VWObjects::VWParametricObj(placeholder).GetParamBool("__DirectionIsReversed");
    }
    // Counting before and after an action shows whether it recorded an undo event, and how many.
    size_t Events() { return Doc().Journal().Events().size(); }
};

TEST_F(PlaceholderConnectionsTest, EndsWithinTheToleranceAreListedOnBothSidesUnderTheirOwnSpots) {
    struct Case {
        const char* what;
        double gap;
        bool connected;
    };
    // The two gaps bracket the tolerance from both sides without stating its exact value.
    const Case cases[] = {{"0.05 mm apart", 0.05, true}, {"0.2 mm apart", 0.2, false}};
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle first = Placeholder({0, y, 0}, {1000, y, 0});
        // Drawn backwards, from 2000 towards 1000, so that two ends meet. Both sides must then use
        // the end tag, which a search that assumed end meets start would get wrong.
        const MCObjectHandle second = Placeholder({2000, y, 0}, {1000 + c.gap, y, 0});
        EXPECT_EQ(Listed(first, kEnd), c.connected ? std::vector{second} : std::vector<MCObjectHandle>{});
        EXPECT_EQ(Listed(second, kEnd), c.connected ? std::vector{first} : std::vector<MCObjectHandle>{});
        EXPECT_THAT(Listed(first, kStart), IsEmpty());
        EXPECT_THAT(Listed(second, kStart), IsEmpty());
        // Moves the next pair well away, so it cannot connect to the pair before it.
        y += 5000;
    }
}

TEST_F(PlaceholderConnectionsTest, AnEndOnAnotherPlaceholdersBodyIsListedThereUnderTheBodyTag) {
    const MCObjectHandle main = Placeholder({0, 0, 0}, {2000, 0, 0});
    // The branch ends at x = 1000, halfway along the main one. The two sides therefore hold
    // different tags for the same connection: end on the branch, body on the main one.
    const MCObjectHandle branch = Placeholder({1000, 1000, 0}, {1000, 0, 0});
    EXPECT_THAT(Listed(branch, kEnd), ElementsAre(main));
    EXPECT_THAT(Listed(main, kBody), ElementsAre(branch));
    EXPECT_THAT(Listed(main, kStart), IsEmpty());
    EXPECT_THAT(Listed(main, kEnd), IsEmpty());
}

TEST_F(PlaceholderConnectionsTest, SpreadingInARingChangesEveryOtherPlaceholderOnceInOneUndoEvent) {
    // Each end meets the next start and d closes the ring on a, so a walk that did not remember
    // where it had been would go round without stopping.
    const MCObjectHandle a = Placeholder({0, 0, 0}, {1000, 0, 0});
    const MCObjectHandle b = Placeholder({1000, 0, 0}, {1000, 1000, 0});
    const MCObjectHandle c = Placeholder({1000, 1000, 0}, {0, 1000, 0});
    const MCObjectHandle d = Placeholder({0, 1000, 0}, {0, 0, 0});
    // The undo records are compared by object name below, so each placeholder needs a distinct
    // one.
    for (const auto& [object, name] : {std::pair{a, "A"}, {b, "B"}, {c, "C"}, {d, "D"}})
        Doc().SetName(object, name);
    // Only a and c get the values, which leaves b and d to be changed. With c matching already,
    // the walk has a member it must not write to.
    Set(a, {{"Family", "2"}, {"FamilyType", "7"}});
    Set(c, {{"Family", "2"}, {"FamilyType", "7"}});
    const size_t events = Events();
    VWMEPPlaceholderObj::SpreadClassification(a);

    // Two placeholders change, yet the user should need a single undo, hence exactly one more
    // event.
    ASSERT_EQ(Events(), events + 1);
    const Standin::UndoEvent& event = Doc().Journal().Events().back();
    EXPECT_EQ(event.name, "Spread classification");
    std::vector<std::string> recorded;
    for (const Standin::UndoRecord& record : event.records)
        recorded.push_back(Standin::UndoRecordKindName(record.kind) + " " + record.objectName.GetStdString());
    // Depth first from A's start (D) before its end (B); C, already matching, is not recorded.
    EXPECT_THAT(recorded, ElementsAre("BeforeSwap D", "AfterSwap D", "BeforeSwap B", "AfterSwap B"));
    for (const MCObjectHandle changed : {b, d}) {
        EXPECT_EQ(Param(changed, "Family"), "2");
        EXPECT_EQ(Param(changed, "FamilyType"), "7");
    }
}

TEST_F(PlaceholderConnectionsTest, TheStraightRunWalkFollowsEndsInOneDirectionAndStopsAtACorner) {
    const MCObjectHandle a = Placeholder({0, 0, 0}, {1000, 0, 0});
    const MCObjectHandle b = Placeholder({1000, 0, 0}, {2000, 0, 0});
    // Its end meets b's end, so following the run means judging whether the lines continue each
    // other, not whether the paths point the same way.
    const MCObjectHandle c = Placeholder({3000, 0, 0}, {2000, 0, 0}); // opposite, still in line
    const MCObjectHandle corner = Placeholder({3000, 0, 0}, {3000, 1000, 0});
    const MCObjectHandle branch = Placeholder({1500, 1000, 0}, {1500, 0, 0}); // on b's body

    std::vector<MCObjectHandle> run;
    // From b the walk takes the start side first and finds a, comes back over a's end to b, then
    // goes on to c. The corner at c's far point and the branch on b's body are left out.
    EXPECT_TRUE(VWMEPPlaceholderObj::GetConnectionsInDirection(run, b, true));
    EXPECT_THAT(run, ElementsAre(a, b, c)) << "walking back reaches the middle one itself";

    std::vector<MCObjectHandle> fromCorner;
    // The corner's one neighbour is c, at a right angle to it, so there is no straight run: the
    // result is false and the list stays empty.
    EXPECT_FALSE(VWMEPPlaceholderObj::GetConnectionsInDirection(fromCorner, corner, true));
    EXPECT_THAT(fromCorner, IsEmpty());

    // Without the straightness condition all five are collected, the starting one included. From a
    // the walk reaches b, whose start leads back to a and whose end leads to c and on to the
    // corner; the branch on b's body comes last.
    std::vector<MCObjectHandle> all;
    VWMEPPlaceholderObj::GetConnections(all, a, true);
    EXPECT_THAT(all, ElementsAre(b, a, c, corner, branch));
}

TEST_F(PlaceholderConnectionsTest, SplitLeavesTheFirstPieceAndGivesTheSecondEveryParameterButItsNumber) {
    const MCObjectHandle cut = Placeholder({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle next = Placeholder({2000, 0, 0}, {3000, 0, 0});
    // Values set before the cut let the comparison below show that they were carried over to the
    // new piece.
    Set(cut, {{"FamilyType", "5"}, {"Family", "1"}, {"Width", "315"}, {"Material", "Galvanised"}});
    const std::string number = Param(cut, "UID");

    MCObjectHandle piece = nullptr;
    {
        // The braces bound the undo support's lifetime: the split happens within it, and the
        // checks run after it is gone.
        CUndoSupport undo(21, "Cut");
        piece = VWMEPPlaceholderObj(cut, true).Split({1000, 0, 0});
    }
    ASSERT_NE(piece, nullptr);
    VWFC::Math::VWPolygon3D cutPath;
    VWFC::Math::VWPolygon3D piecePath;
    VWMEPPlaceholderObj(cut, true).GetPolygon(cutPath, true);
    VWMEPPlaceholderObj(piece, true).GetPolygon(piecePath, true);
    // Both halves keep the direction of the original path, so the first one's end meets the new
    // piece's start at x = 1000.
    EXPECT_EQ(cutPath.GetVertices(), (std::vector<VWFC::Math::VWPoint3D>{{0, 0, 0}, {1000, 0, 0}}));
    EXPECT_EQ(piecePath.GetVertices(), (std::vector<VWFC::Math::VWPoint3D>{{1000, 0, 0}, {2000, 0, 0}}));
    for (const char* name : {"FamilyType", "Family", "Width", "Material", "ComponentType"})
        EXPECT_EQ(Param(piece, name), Param(cut, name)) << name;
    EXPECT_EQ(Param(cut, "UID"), number);
    EXPECT_NE(Param(piece, "UID"), number) << "the new piece keeps a number of its own";

    // The cut one no longer lists the placeholder that now meets the new piece.
    EXPECT_THAT(Listed(cut, kEnd), ElementsAre(piece));
    // The cut separates the old neighbours, so three stores change, not two: next has to name the
    // new piece in place of the cut one, or its entry would have no counterpart on the other side.
    EXPECT_THAT(Listed(piece, kStart), ElementsAre(cut));
    EXPECT_THAT(Listed(piece, kEnd), ElementsAre(next));
    EXPECT_THAT(Listed(next, kStart), ElementsAre(piece));
}

TEST_F(PlaceholderConnectionsTest, SplitNearAnEndOrBesideThePathCutsNothing) {
    const MCObjectHandle placeholder = Placeholder({0, 0, 0}, {2000, 0, 0});
    // The first two points lie on the path but 0.05 from an end, the gap at which two ends still
    // count as joined; cutting there would leave a sliver. The third lies 5 beside the path.
    for (const WorldPt3 point : {WorldPt3{0.05, 0, 0}, WorldPt3{1999.95, 0, 0}, WorldPt3{1000, 5, 0}}) {
        EXPECT_EQ(VWMEPPlaceholderObj(placeholder, true).Split(point), nullptr);
        // A count of one shows that no piece was left behind, which the null result alone would
        // not tell.
        EXPECT_EQ(VWMEPPlaceholderObj::GetAll(MEP::kDucting, 3).size(), 1u);
    }
}

// A run crossing a placeholder twice: the second point lies on the new piece by then and is cut there.
TEST_F(PlaceholderConnectionsTest, EachPointIsCutOnThePieceThatHoldsIt) {
    const MCObjectHandle placeholder = Placeholder({0, 0, 0}, {3000, 0, 0});
    std::vector<MCObjectHandle> pieces;
    {
        CUndoSupport undo(21, "Cut");
        // The point at 5000 lies beyond the end at 3000 and is passed over, so three points give
        // two pieces, returned in the order of the cuts.
        pieces = VWFC::VWObjects::SplitAtPoints(placeholder, {{1000, 0, 0}, {2000, 0, 0}, {5000, 0, 0}});
    }
    ASSERT_EQ(pieces.size(), 2u);
    const auto ends = [](MCObjectHandle object) {
        VWFC::Math::VWPolygon3D path;
        VWMEPPlaceholderObj(object, true).GetPolygon(path, true);
        return path.GetVertices();
    };
    using Points = std::vector<VWFC::Math::VWPoint3D>;
    EXPECT_EQ(ends(placeholder), (Points{{0, 0, 0}, {1000, 0, 0}}));
    EXPECT_EQ(ends(pieces[0]), (Points{{1000, 0, 0}, {2000, 0, 0}}));
    EXPECT_EQ(ends(pieces[1]), (Points{{2000, 0, 0}, {3000, 0, 0}}));
    EXPECT_THAT(Listed(pieces[0], kStart), ElementsAre(placeholder));
    EXPECT_THAT(Listed(pieces[0], kEnd), ElementsAre(pieces[1]));
}

TEST_F(PlaceholderConnectionsTest, DoCrossFindsTheCrossingOfPlaceholdersOfOneFamily) {
    // The dragged one stands at x = 0, clear of the others, which begin at x = 1000 or beyond. Any
    // crossing therefore comes from the offset handed to DoCross, not from the stored paths.
    const MCObjectHandle dragged = Placeholder({0, -1000, 0}, {0, 1000, 0});
    const MCObjectHandle sameFamily = Placeholder({1000, 0, 0}, {3000, 0, 0});
    const MCObjectHandle otherFamily = Placeholder({1000, 500, 0}, {3000, 500, 0});
    const MCObjectHandle parallel = Placeholder({2000, -1000, 0}, {2000, 1000, 0});
    // Moved by 2000 the dragged one would pass through this one at (2000, 500), so the family is
    // the sole reason for finding no crossing.
    Set(otherFamily, {{"Family", "3"}});
    struct Case {
        const char* what;
        MCObjectHandle other;
        VWFC::Math::VWPoint3D offset;
        bool crosses;
        VWFC::Math::VWPoint3D point;
        bool atStart;
    };
    // In the second case the dragged path becomes (2000, 0) to (2000, 2000), which puts its start
    // on the other one. In the last it lies exactly on top of the parallel one, which gives no
    // single crossing point.
    const Case cases[] = {
        {"moved across one of the family", sameFamily, {2000, 0, 0}, true, {2000, 0, 0}, false},
        {"moved so that its start lies on it", sameFamily, {2000, 1000, 0}, true, {2000, 0, 0}, true},
        {"of another family", otherFamily, {2000, 0, 0}, false, {}, false},
        {"not reaching it", sameFamily, {0, 0, 0}, false, {}, false},
        {"alongside", parallel, {2000, 0, 0}, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the object is filled in; the crossing point and the polygon are results that
        // DoCross writes.
        sIntersection first{{}, {}, dragged};
        sIntersection second{{}, {}, c.other};
        bool atStart = false;
        // Starts as true although a crossing here is expected to give false, so the check below
        // fails if DoCross leaves the flag unwritten.
        bool atEnd = true;
        EXPECT_EQ(VWMEPPlaceholderObj::DoCross(first, second, c.offset, atStart, atEnd), c.crosses);
        if (!c.crosses)
            continue;
        EXPECT_TRUE(first.point.Equal(c.point, 1e-6));
        EXPECT_TRUE(second.point.Equal(c.point, 1e-6));
        EXPECT_EQ(atStart, c.atStart);
        EXPECT_FALSE(atEnd);
        // The polygon is returned already shifted by the offset, while the placeholder itself has
        // not been moved.
        EXPECT_EQ(first.polygon.GetVertexAt(0), VWFC::Math::VWPoint3D(0, -1000, 0) + c.offset);
    }
}

TEST_F(PlaceholderConnectionsTest, AFreeEndTakesTheAirTerminalConnectorThereAndAnnouncesIt) {
    // Both connectors stand in place before the placeholder is created, because its creation runs
    // the search. The two differ in the kind of equipment carrying them, not in flow or connector
    // kind.
    const MCObjectHandle terminal = TerminalConnector({1000, 0, 0}, "0");
    const MCObjectHandle machine = TerminalConnector({0, 0, 0}, "0", "QV_MechanicalEquipment");
    const MCObjectHandle placeholder = Placeholder({0, 0, 0}, {1000, 0, 0});
    EXPECT_THAT(Listed(placeholder, kEnd), ElementsAre(terminal));
    EXPECT_THAT(Listed(terminal, kStart), ElementsAre(placeholder));
    EXPECT_THAT(Listed(placeholder, kStart), IsEmpty()) << "only air terminals are searched";
    EXPECT_THAT(Listed(machine, kStart), IsEmpty());
    // One notification for the connector found at the end, carrying that connector's reference
    // number; the mechanical equipment at the start causes none.
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].data, Doc().ReferenceNumber(terminal));
}

// A fall applied from the context menu lowers the branch's end by the slope times its plan length, off the
// air terminal's connector: the connector stays where its terminal holds it. Reshaping its own path is no
// user's change, so the host reports no state and the connections found at creation are kept.
TEST_F(PlaceholderConnectionsTest, ASlopeAppliedLowersTheEndOffTheTerminalsConnector) {
    constexpr double kHeight = 2800;
    constexpr double kLength = 3500;
    const struct {
        const char* what;
        double x;
        const char* percent;
        // The fall is positive downwards: 2 % of 3500 is 70, so the end drops from 2800 to 2730,
        // while -1 % gives -35 and lifts it to 2835.
        double fall;
    } kCases[] = {{"falling 2 %", 0, "2", 0.02 * kLength}, {"rising 1 %", 5000, "-1", -0.01 * kLength}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle terminal = TerminalConnector({c.x, kLength, kHeight}, "0");
        const MCObjectHandle branch = Placeholder({c.x, 0, kHeight}, {c.x, kLength, kHeight});
        ASSERT_THAT(Listed(branch, kEnd), ElementsAre(terminal));
        // The answer is registered before the menu item is chosen, since the dialog opens and
        // closes inside that call.
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            user.SetValue(3, c.percent);
            user.OK();
        });
        // An item that was carried out answers 0; one that does nothing gives its own id back.
        ASSERT_EQ(ChooseInContextMenu(app, branch, kApplySlope), 0);
        ExpectPlaced(branch, {{c.x, 0, kHeight}, {c.x, kLength, kHeight - c.fall}}, c.what);
        // The connector's own origin taken into the layer gives its actual place, so this shows
        // that the terminal side did not follow the lowered end.
        const WorldPt3 spigot = Standin::Apply(Standin::Document::PlacementInLayer(terminal), WorldPt3{});
        EXPECT_NEAR(spigot.z, kHeight, 1e-6);
        EXPECT_NEAR(spigot.z - Placed(branch).back().z, c.fall, 1e-6);
        // The end is now 70 or 35 off the connector, far more than the tolerance, so a new search
        // at this point would drop the link on both sides.
        EXPECT_THAT(Listed(branch, kEnd), ElementsAre(terminal));
        EXPECT_THAT(Listed(terminal, kStart), ElementsAre(branch));
    }
}

TEST_F(PlaceholderConnectionsTest, BothEndsMeetingPlaceholdersLookForNoConnector) {
    const MCObjectHandle before = Placeholder({-1000, 0, 0}, {0, 0, 0});
    const MCObjectHandle after = Placeholder({1000, 0, 0}, {2000, 0, 0});
    const MCObjectHandle terminal = TerminalConnector({1000, 0, 0}, "0");
    // Leaves just the notifications that creating the middle one causes.
    app.Requests().notifications.clear();
    const MCObjectHandle middle = Placeholder({0, 0, 0}, {1000, 0, 0});
    EXPECT_THAT(Listed(middle, kStart), ElementsAre(before));
    EXPECT_THAT(Listed(middle, kEnd), ElementsAre(after));
    // The terminal's connector lies exactly at the middle one's end, but a placeholder meets that
    // end too and takes precedence.
    EXPECT_THAT(Listed(terminal, kStart), IsEmpty());
    EXPECT_THAT(app.Requests().notifications, IsEmpty());
}

TEST_F(PlaceholderConnectionsTest, TheHostsMovesChangesAndDeletionsKeepTheStoresUpToDate) {
    const MCObjectHandle a = Placeholder({0, 0, 0}, {1000, 0, 0});
    const MCObjectHandle b = Placeholder({1000, 0, 0}, {2000, 0, 0});
    const MCObjectHandle c = Placeholder({2000, 0, 0}, {3000, 0, 0});
    const MCObjectHandle away = Placeholder({5000, 5000, 0}, {6000, 5000, 0});
    // Written without a report, so the value 9 stays with this one until the move connects it to
    // the run.
    Set(away, {{"FamilyType", "9"}});

    // Moved onto the end of the run: its partners change and its family type spreads along the run.
    sdk.MoveObject(away, {-2000, -5000, 0});
    // The move is relative: 5000 - 2000 and 5000 - 5000 put its start at (3000, 0), on c's end.
    EXPECT_THAT(Listed(away, kStart), ElementsAre(c));
    EXPECT_THAT(Listed(c, kEnd), ElementsAre(away));
    for (const MCObjectHandle member : {a, b, c})
        EXPECT_EQ(Param(member, "FamilyType"), "9");

    // A user's family-type change spreads; the same value again does nothing.
    UserSets(b, "FamilyType", "4");
    for (const MCObjectHandle member : {a, c, away})
        EXPECT_EQ(Param(member, "FamilyType"), "4");
    const size_t events = Events();
    // First a report whose old and new values are equal, then one for a parameter that does not
    // spread. Neither may add an undo event.
    UserSets(b, "FamilyType", "4");
    UserSets(b, "Width", "500");
    EXPECT_EQ(Events(), events);

    // Moved away again: nothing lists it and it lists nothing.
    sdk.MoveObject(away, {0, 3000, 0});
    EXPECT_THAT(Listed(c, kEnd), IsEmpty());
    for (const auto tag : {kStart, kEnd, kBody})
        EXPECT_THAT(Listed(away, tag), IsEmpty());

    // Deleted: its partners forget it.
    sdk.DeleteObject(b);
    // Deleting the middle one breaks the run in two, so both neighbours have an entry to remove: a
    // at its end and c at its start.
    EXPECT_THAT(Listed(a, kEnd), IsEmpty());
    EXPECT_THAT(Listed(c, kStart), IsEmpty());
}

// A run and a branch ending on an air terminal's spigot, turned or mirrored together: each placeholder finds
// its connections again as it is moved, and one moved before the terminal finds no spigot where the
// terminal still stands; the terminal, moved last, connects the branch again. The order the host moves
// them in does not matter.
TEST_F(PlaceholderConnectionsTest, ARouteTurnedWithItsTerminalKeepsTheLinkInEitherOrder) {
    const WorldPt3 spigot{2000, 1500, 0};
    for (const PlanPlacement& c : TurnsThenMirrored())
        for (const bool terminalLast : {true, false}) {
            SCOPED_TRACE(c.name + (terminalLast ? ", the terminal last" : ", the terminal first"));
            // Each round builds its own objects, so every placement and order starts from the same
            // unturned route.
            const MCObjectHandle terminal = Equipment("QV_AirTerminal");
            const MCObjectHandle connector = AddConnector(terminal, kDuct, {{"FlowDirection", "0"}}, spigot);
            const MCObjectHandle run = Placeholder({0, 0, 0}, {2000, 0, 0});
            const MCObjectHandle branch = Placeholder({2000, 0, 0}, spigot);
            // The link has to exist before the move, or finding it afterwards would not show that
            // it was kept or restored.
            ASSERT_THAT(Listed(branch, kEnd), ElementsAre(connector));
            // The objects are handed over in the order they are to be moved, which is what the two
            // variants compare.
            PlaceObjects(app, c,
                         terminalLast ? std::vector<MCObjectHandle>{run, branch, terminal}
                                      : std::vector<MCObjectHandle>{terminal, run, branch});
            std::vector<VWFC::VWObjects::sConnectorBaseData> connectors;
            ASSERT_TRUE(VWFC::VWObjects::VWMEPEquipmentObj(terminal).GetConnectorsBaseData(connectors,
                                                                                           MEP::kDucting));
            // The position comes from the equipment's own connector data, so the spigot is checked
            // independently of the branch's path.
            ExpectPoint(connectors.at(0).position, PlacedBy(c, spigot), "the spigot");
            ExpectPlaced(branch, {PlacedBy(c, {2000, 0, 0}), PlacedBy(c, spigot)}, "the branch");
            EXPECT_THAT(Listed(branch, kEnd), ElementsAre(connector));
            EXPECT_THAT(Listed(connector, kStart), ElementsAre(branch));
            EXPECT_THAT(Listed(branch, kStart), ElementsAre(run));
            EXPECT_THAT(Listed(run, kEnd), ElementsAre(branch));
            // Cleared away so that the next round, drawn at the same coordinates, does not connect
            // to these.
            for (const MCObjectHandle object : {run, branch, terminal})
                sdk.DeleteObject(object);
        }
}

// States the update support leaves alone: a parameter change without data, and kinds without a reaction.
TEST_F(PlaceholderConnectionsTest, StatesWithoutDataOrReactionChangeNothing) {
    const MCObjectHandle a = Placeholder({0, 0, 0}, {1000, 0, 0});
    const MCObjectHandle b = Placeholder({1000, 0, 0}, {2000, 0, 0});
    // The neighbour now differs from a, so a spread set off by any of the states below would show
    // on it.
    Set(a, {{"FamilyType", "6"}});
    // The support is called directly, which allows states that come without old values or without
    // an object.
    VazavaZerev::Extension::IObjUpdateSupport_MEPPlaceholder support;
    const size_t events = Events();
    support.OnState(nullptr, {a, VazavaZerev::Extension::kObjectState_ParameterChanged});
    support.OnState(nullptr, {a, VazavaZerev::Extension::kObjectState_AddedToDrawing});
    support.OnState(nullptr, {nullptr, VazavaZerev::Extension::kObjectState_Changed});
    EXPECT_EQ(Events(), events);
    EXPECT_NE(Param(b, "FamilyType"), "6");
    EXPECT_THAT(Listed(a, kEnd), ElementsAre(b));
}

// Placeholders attached to a connector point away from it when it flows out and towards it otherwise.
TEST_F(PlaceholderConnectionsTest, AConnectorsFlowDirectionTurnsThePlaceholdersAttachedToIt) {
    struct Case {
        const char* what;
        const char* flowDirection;
        bool atStart;
        bool reversed;
    };
    // Flow out reverses a placeholder attached by its end; flow in reverses one attached by its
    // start. Both ways is treated like flow in.
    const Case cases[] = {
        {"out, at the start", "1", true, false},      {"out, at the end", "1", false, true},
        {"in, at the start", "0", true, true},        {"in, at the end", "0", false, false},
        {"both ways, at the start", "2", true, true}, {"both ways, at the end", "2", false, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalConnector({0, y, 0}, c.flowDirection);
        // The order of the two points decides which end sits on the connector at (0, y); the line
        // itself is the same in both cases.
        const MCObjectHandle placeholder =
            c.atStart ? Placeholder({0, y, 0}, {1000, y, 0}) : Placeholder({1000, y, 0}, {0, y, 0});
        EXPECT_EQ(Reversed(placeholder), c.reversed);
        y += 2000;
    }
}

TEST_F(PlaceholderConnectionsTest, SwitchingAConnectorToOutTurnsAChainEndToEnd) {
    const MCObjectHandle connector = TerminalConnector({2000, 0, 0}, "0");
    const MCObjectHandle b = Placeholder({0, 0, 0}, {1000, 0, 0});
    // Created last, it meets b at its start and the connector at its end, joining the chain in one
    // search.
    const MCObjectHandle a = Placeholder({1000, 0, 0}, {2000, 0, 0});
    ASSERT_FALSE(Reversed(a));
    ASSERT_FALSE(Reversed(b));
    // Only a touches the connector. For b to turn as well, the change has to be passed on through
    // a.
    UserSets(connector, "FlowDirection", "1");
    EXPECT_TRUE(Reversed(a));
    EXPECT_TRUE(Reversed(b)) << "the flow runs from the connector through a into b";
    // Switching back returns both to the path's direction, so the flag follows the connector's
    // flow in either sense.
    UserSets(connector, "FlowDirection", "0");
    EXPECT_FALSE(Reversed(a));
    EXPECT_FALSE(Reversed(b));
}

TEST_F(PlaceholderConnectionsTest, AConnectionListedOnOneSideOnlyIsNotFollowed) {
    const MCObjectHandle connector = TerminalConnector({1000, 0, 0}, "0");
    const MCObjectHandle placeholder = Placeholder({0, 0, 0}, {1000, 0, 0});
    CMEPAssociation store(placeholder);
    // Removed from the placeholder's store alone; the connector still lists the placeholder, which
    // makes the link one-sided.
    store.Detach(connector, kEnd);
    store.Save();
    UserSets(connector, "FlowDirection", "1");
    // A placeholder ending on a connector that flows out would otherwise be reversed, so false
    // shows that the walk ignored the link.
    EXPECT_FALSE(Reversed(placeholder));
}

TEST_F(PlaceholderConnectionsTest, AResetWithoutAConnectorTurnsNothing) {
    const MCObjectHandle placeholder = Placeholder({0, 0, 0}, {1000, 0, 0});
    VazavaZerev::Objects::IMEPPlaceholderSupport::NotifyThroughService(placeholder);
    EXPECT_FALSE(Reversed(placeholder));
}

// The walk keeps its own stack: a chain of 10,000 is walked end to end.
TEST_F(PlaceholderConnectionsTest, TheWalkFollowsAChainOfTenThousand) {
    std::vector<MCObjectHandle> chain;
    for (int index = 0; index < 10000; ++index) {
        // Neighbours share a point, as each path ends where the next begins; the links between
        // them are written explicitly in the loop below.
        HostObject* placeholder = app.ParametricTypes().CreateOnPath(
            "QV_DuctPlaceholder", Path({{index * 1000.0, 0, 0}, {index * 1000.0 + 1000, 0, 0}}));
        chain.push_back(placeholder);
    }
    for (size_t index = 0; index < chain.size(); ++index) {
        // Each member names the one before it at its start and the one after it at its end, so
        // every link is held on both sides. The first and last have one partner each.
        CMEPAssociation store(chain[index]);
        if (index > 0)
            store.Attach(chain[index - 1], kStart);
        if (index + 1 < chain.size())
            store.Attach(chain[index + 1], kEnd);
        store.Save();
    }
    std::vector<MCObjectHandle> connected;
    VWMEPPlaceholderObj::GetConnections(connected, chain.front(), true);
    // The size equals the chain's, so the starting one is counted once and none is repeated.
    // Asserting it first also protects the indexing below.
    ASSERT_EQ(connected.size(), chain.size());
    // The first one's sole partner is chain[1]. Its start is taken before its end, so chain[0] is
    // reached second, and the walk then runs on to the far end.
    EXPECT_EQ(connected[0], chain[1]);
    EXPECT_EQ(connected[1], chain[0]) << "depth first: back to the start before going on";
    EXPECT_EQ(connected.back(), chain.back());
}

} // namespace
