// The voids exchange file: what a document writes (its owners and its referenced voids, each with its own
// pair among its identifiers), what a reader makes of files good and bad, and the merge of a file into a
// document: owners joined, comments matched by owner and date (the running installation's never changed),
// the latest status change applied without a comment of its own, everything recorded in the open undo event.

#include "voids/VoidsExchangeFile.h"
#include "VoidObjFixture.h"
#include "support/DrawingChanges.h"
#include "voids/VoidCommentExamples.h"
#include "voids/VoidsExchangeExamples.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::VWObjects::sVoid;
using VWFC::VWObjects::sVoidIdentifier;

// Checks the exchange file in both directions: voids of the drawing are gathered into an exchange,
// written, read back and merged, and hand-typed XML is fed to the same reader. The fixture splits
// this path into steps, with DocumentExchange gathering, Written and ReadBack passing through a
// file in its folder, ReadText starting from raw text and Merge applying the result inside an undo
// event. Comments are built here with the owner's name and company filled in, because the file
// carries both with each comment. Table-driven tests share one drawing over their cases, so each
// case resets or deletes what the previous one left.
sVoidComment ExchangeComment(const sOwner& owner, const TXString& text, int32_t day,
                             int16_t status = sVoidComment::kNoStatus) {
    sVoidComment comment = ExampleComment(owner.identifier, text, ExampleDate(day), status);
    comment.ownerName = owner.name;
    comment.ownerCompany = owner.company;
    return comment;
}

// Starts each test with Carl and Ann as owners, an extra layer for referenced content and an empty
// exchange folder.
class VoidsExchangeFileTest : public VoidObjFixture {
protected:
    const sOwner& carl = kExchangeCarl;
    const sOwner& ann = kExchangeAnn;

    void SetUp() override {
        VoidObjFixture::SetUp();
        // This serial number equals Carl's identifier, which makes him the running installation: a
        // merge must leave his name and his comments as they are, while Ann's may be replaced.
        sdk.SetSerialNumber("SN-1");
        CVoidSettings::SetOwners({carl, ann});
        referencedLayer = sdk.CreateLayer("Voids NNA");
        folder = MakeExchangeFolder(app.Filing().Root());
    }

    // A rectangular mechanical void numbered `id` in the document, on the layer of referenced content or on
    // the active one, with the numbers other documents gave it.
    MCObjectHandle PlaceNumberedVoid(int32_t id, const char* document, bool referenced,
                                     const std::vector<sVoidIdentifier>& identifiers = {}) {
        // The active layer is remembered and set back below, so that a referenced void does not
        // send the next, unreferenced one to the same layer.
        const MCObjectHandle active = sdk.GetActiveLayer();
        if (referenced)
            sdk.SetActiveLayer(referencedLayer);
        const MCObjectHandle opening = PlaceVoid({{"ID", std::to_string(id)},
                                                  {"__DocumentIdentifier", document},
                                                  {"Shape", "1"},
                                                  {"NetWidth", "300"},
                                                  {"NetHeight", "200"},
                                                  {"Discipline", "2"}});
        sdk.SetActiveLayer(active);
        // Identifiers are stored separately from the parameters. With an empty list no row is
        // written, and the void is known by its own number and document alone.
        StoreVoidIdentifiers(opening, identifiers);
        return opening;
    }

    static std::vector<sVoid> DocumentVoids() {
        std::vector<sVoid> voids;
        Void::GetAll(voids, 67);
        return voids;
    }
    // Gathers afresh from the drawing at each call, so a test can compare the state before and
    // after a change. All voids are handed over; leaving out the unreferenced ones is the job of
    // Of.
    sVoidsExchange DocumentExchange() {
        return CVoidsExchangeFile::Of(CVoidSettings::GetOwners(), DocumentVoids());
    }

    std::filesystem::path Written(const sVoidsExchange& exchange, const char* name = "voids.xml") {
        const std::filesystem::path path = folder / name;
        // A failed write is reported here, but the path is still returned; the reader then fails
        // on it too.
        EXPECT_TRUE(CVoidsExchangeFile::Write(ExchangeFileAt(path).Get(), exchange));
        return path;
    }
    // Gives no value when the file cannot be read as XML, so callers test the result before using
    // it.
    std::optional<sVoidsExchange> ReadBack(const std::filesystem::path& path) {
        return CVoidsExchangeFile::Read(ExchangeFileAt(path).Get());
    }
    // The file of the text, read.
    std::optional<sVoidsExchange> ReadText(const std::string& text) {
        const std::filesystem::path path = folder / "typed.xml";
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before it is read.
        std::ofstream(path, std::ios::binary) << text;
        return ReadBack(path);
    }

    void Merge(const sVoidsExchange& exchange) {
        // A merge records its changes in the undo event that is open, so one is opened around it.
        InEvent([&] { CVoidsExchangeFile::Merge(exchange); });
    }

    MCObjectHandle referencedLayer = nullptr;
    std::filesystem::path folder;
};

TEST_F(VoidsExchangeFileTest, TheFileHoldsTheOwnersAndTheReferencedVoidsWithTheirComments) {
    // The stored list names only another document, so the file must gain the void's own pair,
    // DOC-A 7, after DOC-B 3.
    const MCObjectHandle first = PlaceNumberedVoid(7, "DOC-A", true, {{"DOC-B", 3}});
    Set(first, {{"Class", "Voids-Ducts"}});
    // The text holds characters that XML reserves; the expected bytes show them escaped.
    CVoidSettings::SetComments(first, {ExchangeComment(ann, "Please cut <here> & there", 0)});
    // Stands on the ordinary layer, so number 8 must be missing from the file.
    PlaceNumberedVoid(8, "DOC-A", false);
    const MCObjectHandle second = PlaceNumberedVoid(9, "DOC-A", true, {{"DOC-A", 9}, {"DOC-C", 1}});
    // The status change below writes a comment of its own, stamped with this time: one day after
    // the first comment, 1700049600 + 86400 = 1700136000 in the file.
    app.SDK().Clock().Fix(ExampleDate(1));
    // With true as second argument the change also leaves the comment "Status: Accepted" in the
    // name of the running installation.
    InEvent([&] { Void(second).SetStatus(MEP::kAccepted, true); });

    const std::filesystem::path path = Written(DocumentExchange());

    // Compared byte for byte, so indentation, attribute order and the empty Classname element are
    // all part of the format. A comment without a status change is written as Changed 0 with
    // Status 3.
    EXPECT_EQ(ExchangeFileBytes(path), R"(<?xml version="1.0"?>
<Zeruzid>
	<Owners>
		<Owner SerialNumber="SN-1" Name="Carl" Company="Dee Eng" />
		<Owner SerialNumber="SN-2" Name="Ann" Company="Bee Ltd" />
	</Owners>
	<Voids>
		<Void>
			<Identification>
				<Identifier UUID="DOC-B" UID="3" />
				<Identifier UUID="DOC-A" UID="7" />
			</Identification>
			<Status>0</Status>
			<Classname>Voids-Ducts</Classname>
			<Discipline>2</Discipline>
			<Comments>
				<Comment Date="1700049600">
					<Owner SerialNumber="SN-2" Name="Ann" Company="Bee Ltd" />
					<Description>Please cut &lt;here&gt; &amp; there</Description>
					<IsStatusChanged Changed="0" Status="3" />
				</Comment>
			</Comments>
		</Void>
		<Void>
			<Identification>
				<Identifier UUID="DOC-A" UID="9" />
				<Identifier UUID="DOC-C" UID="1" />
			</Identification>
			<Status>1</Status>
			<Classname></Classname>
			<Discipline>2</Discipline>
			<Comments>
				<Comment Date="1700136000">
					<Owner SerialNumber="SN-1" Name="Carl" Company="Dee Eng" />
					<Description>Status: Accepted</Description>
					<IsStatusChanged Changed="1" Status="1" />
				</Comment>
			</Comments>
		</Void>
	</Voids>
</Zeruzid>
)");
    EXPECT_EQ(ReadBack(path)->owners, (std::vector<sOwner>{carl, ann}));
}

TEST_F(VoidsExchangeFileTest, WithoutReferencedVoidsTheFileHoldsTheOwnersAndAnEmptyVoids) {
    PlaceNumberedVoid(8, "DOC-A", false);
    const std::string bytes = ExchangeFileBytes(Written(DocumentExchange()));
    EXPECT_NE(bytes.find("<Owner SerialNumber=\"SN-2\" Name=\"Ann\" Company=\"Bee Ltd\" />"),
              std::string::npos);
    // An empty list is written as an empty element instead of being left out.
    EXPECT_NE(bytes.find("\t<Voids />\n"), std::string::npos) << bytes;
}

TEST_F(VoidsExchangeFileTest, AVoidIsAlwaysSentWithItsOwnPairAmongItsIdentifiers) {
    const struct {
        const char* name;
        // What the drawing stores on the void, against what the file must carry. The own pair is
        // appended only if no stored pair names the own document: a void numbered 7 with DOC-A 5
        // stored is sent as DOC-A 5 alone, without DOC-A 7.
        std::vector<sVoidIdentifier> stored;
        std::vector<sVoidIdentifier> sent;
    } cases[] = {
        {"none stored", {}, {{"DOC-A", 7}}},
        {"another document's", {{"DOC-B", 3}}, {{"DOC-B", 3}, {"DOC-A", 7}}},
        {"its own, under another number", {{"DOC-A", 5}}, {{"DOC-A", 5}}},
        {"its own among others", {{"DOC-B", 3}, {"DOC-A", 7}}, {{"DOC-B", 3}, {"DOC-A", 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle opening = PlaceNumberedVoid(7, "DOC-A", true, c.stored);
        const sVoidsExchange exchange = DocumentExchange();
        ASSERT_EQ(exchange.voids.size(), 1u);
        EXPECT_EQ(exchange.voids[0].identifiers, c.sent);
        // The added pair belongs to the exchange alone; gathering must not write it back to the
        // void.
        EXPECT_EQ(Void(opening).GetInfo().identifiers.size(), c.stored.size())
            << "nothing stored on the void";
        // Removed so that the next case again finds exactly one referenced void.
        sdk.DeleteObjectNoUndo(opening);
    }
}

TEST_F(VoidsExchangeFileTest, ExportingAndImportingIntoTheSameDrawingChangesNothing) {
    const MCObjectHandle first = PlaceNumberedVoid(7, "DOC-A", true);
    // The latest status change is the acceptance on day 1; the comment of day 2 carries none and
    // must not count as a change.
    CVoidSettings::SetComments(first, {ExchangeComment(ann, "Please cut", 0),
                                       ExchangeComment(carl, "Agreed", 1, MEP::kAccepted),
                                       ExchangeComment(ann, "Thanks", 2)});
    // The void's status must agree with its latest status change, here 1 for accepted and below 2
    // for rejected. If they differed, the merge would apply the comment's status and the drawing
    // would change.
    Set(first, {{"Status", "1"}});
    const MCObjectHandle second = PlaceNumberedVoid(9, "DOC-A", true);
    CVoidSettings::SetComments(second, {ExchangeComment(ann, "Not here", 0, MEP::kRejected)});
    Set(second, {{"Status", "2"}});
    PlaceNumberedVoid(8, "DOC-A", false);
    const std::filesystem::path path = Written(DocumentExchange());
    const std::optional<sVoidsExchange> read = ReadBack(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, DocumentExchange()) << "written and read back the same";

    // Covers owners, comments, statuses and stored identifiers at once: any write that alters the
    // drawing makes the text non-empty.
    EXPECT_EQ(ChangesOf(Doc(), [&] { Merge(*read); }), "");
}

TEST_F(VoidsExchangeFileTest, OwnersJoinAndTakeTheFilesNamesButTheRunningInstallationsNever) {
    // Eve is listed twice, around Ann, so the result shows both rules of order: known owners keep
    // their place, a new one is appended once, and the later company "Fox GmbH" wins over "Fox
    // AG".
    const sVoidsExchange exchange{{{"SN-1", "Somebody", "Else"},
                                   {"SN-3", "Eve", "Fox AG"},
                                   {"SN-2", "Ann", "Bee Holdings"},
                                   {"SN-3", "Eve", "Fox GmbH"}},
                                  {}};
    Merge(exchange);
    EXPECT_EQ(CVoidSettings::GetOwners(),
              (std::vector<sOwner>{carl, {"SN-2", "Ann", "Bee Holdings"}, {"SN-3", "Eve", "Fox GmbH"}}))
        << "an owner named twice in the file takes the later texts";
}

TEST_F(VoidsExchangeFileTest, CommentsAreMatchedByOwnerAndDateAndSortedByDate) {
    const MCObjectHandle opening = PlaceNumberedVoid(7, "DOC-A", true);
    // Ann's comment is of day 0 and Carl's of day 2, leaving day 1 free for an import that has to
    // be sorted in between.
    const std::vector<sVoidComment> stored{ExchangeComment(ann, "Please cut", 0),
                                           ExchangeComment(carl, "Agreed", 2)};
    sVoidComment undated = ExchangeComment(ann, "Undated", 0);
    // Without a date a comment has no key to be matched by, so the merge drops it instead of
    // appending it.
    undated.date = sVoidComment::kNoDate;
    const struct {
        const char* name;
        // Both halves of the key count. Ann at day 0 replaces her own text, while Eve at the same
        // day 0 is another owner and is added after Ann's comment.
        sVoidComment imported;
        std::vector<TXString> texts; // stored afterwards, in order
    } cases[] = {
        {"another owner's text replaced",
         ExchangeComment(ann, "Please cut wider", 0),
         {"Please cut wider", "Agreed"}},
        {"the running installation's kept", ExchangeComment(carl, "Refused", 2), {"Please cut", "Agreed"}},
        {"another date appended in date order",
         ExchangeComment(ann, "Any news?", 1),
         {"Please cut", "Any news?", "Agreed"}},
        {"the same date of another owner appended",
         ExchangeComment({"SN-3", "Eve", ""}, "Me too", 0),
         {"Please cut", "Me too", "Agreed"}},
        {"one without a date is none", undated, {"Please cut", "Agreed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the same two comments back before each case, so the cases do not build on each
        // other.
        CVoidSettings::SetComments(opening, stored);
        // The owners list is left empty, so a case tests the comments alone.
        Merge({{}, {{{{"DOC-A", 7}}, MEP::kPending, "", 2, {c.imported}}}});
        EXPECT_EQ(StoredCommentTexts(opening), c.texts);
    }
}

TEST_F(VoidsExchangeFileTest, TheLatestStatusChangeSetsTheStatusWithoutACommentOfItsOwn) {
    const MCObjectHandle opening = PlaceNumberedVoid(7, "DOC-A", true);
    const sVoidComment accepted = ExchangeComment(carl, "Status: Accepted", 2, MEP::kAccepted);
    sVoidComment outOfRange = ExchangeComment(ann, "Status: ?", 3, MEP::kRejected);
    // Built as a proper status change and then given 7, so that the number alone puts it out of
    // range.
    outOfRange.status = 7;
    const struct {
        const char* name;
        std::vector<sVoidComment> imported;
        // The status the file states for the void itself. The third case sets it to 2 without any
        // comment and the void stays accepted: the status follows from dated comments only.
        int32_t fileStatus;
        const char* status;
        // How many comments are stored afterwards: the one accepted on day 2 plus what was
        // imported. A status comment added by the merge itself would raise the count by one.
        size_t comments;
    } cases[] = {
        {"a newer change applied", {ExchangeComment(ann, "Status: Rejected", 3, MEP::kRejected)}, 2, "2", 2},
        {"an older change not", {ExchangeComment(ann, "Status: Rejected", 1, MEP::kRejected)}, 2, "1", 2},
        {"the file's status alone not", {}, 2, "1", 1},
        {"a comment without status change not", {ExchangeComment(ann, "Looks fine", 3)}, 0, "1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InEvent([&] {
            // Back to accepted without a comment, so the single dated change of day 2 is what the
            // imported ones compete with: a rejection on day 3 is newer and wins, one on day 1 is
            // older and loses.
            Void(opening).SetStatus(MEP::kAccepted, false);
            CVoidSettings::SetComments(opening, {accepted});
        });
        Merge({{}, {{{{"DOC-A", 7}}, c.fileStatus, "", 2, c.imported}}});
        EXPECT_EQ(Param(opening, "Status"), c.status);
        EXPECT_EQ(CVoidSettings::GetComments(opening).size(), c.comments) << "no status comment added";
    }
    const std::optional<sVoidsExchange> read =
        ReadBack(Written({{}, {{{{"DOC-A", 7}}, 2, "", 2, {outOfRange}}}}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->voids.size(), 1u);
    ASSERT_EQ(read->voids[0].comments.size(), 1u);
    EXPECT_FALSE(read->voids[0].comments[0].statusChanged) << "a status outside 0 to 2 records no change";
    EXPECT_EQ(read->voids[0].comments[0].status, sVoidComment::kNoStatus);
    // The last case left the void accepted. This comment is dated day 3, later than the
    // acceptance, so a status read from it would have been applied.
    Merge(*read);
    EXPECT_EQ(Param(opening, "Status"), "1");
}

TEST_F(VoidsExchangeFileTest, AVoidIsFoundByItsFirstIdentifierInTheFirstVoidOfThatPair) {
    // These voids stand on the ordinary layer: a merge finds its voids there as well, although an
    // export would leave them out.
    const MCObjectHandle first = PlaceNumberedVoid(7, "DOC-A", false);
    // The same pair as the first void, as a copied void may have; the comment must reach the first
    // one alone.
    const MCObjectHandle twin = PlaceNumberedVoid(7, "DOC-A", false);
    const MCObjectHandle other = PlaceNumberedVoid(5, "DOC-B", false);
    const sVoidComment comment = ExchangeComment(ann, "Please cut", 0);
    // The first entry also names DOC-B 5, the pair of the third void, but in second place. The
    // second entry joins the document of one void with the number of another, and the third names
    // a document no void has, so neither finds a match.
    Merge({{},
           {{{{"DOC-A", 7}, {"DOC-B", 5}}, 0, "", 2, {comment}},
            {{{"DOC-A", 5}}, 0, "", 2, {comment}},
            {{{"DOC-Z", 7}}, 0, "", 2, {comment}}}});
    EXPECT_THAT(StoredCommentTexts(first), ElementsAre("Please cut"));
    EXPECT_THAT(StoredCommentTexts(twin), IsEmpty()) << "only the first of a pair";
    EXPECT_THAT(StoredCommentTexts(other), IsEmpty()) << "only the first identifier counts";
}

TEST_F(VoidsExchangeFileTest, AMergeIsRecordedBeforeItChangesAnything) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle opening = PlaceSlabVoid(slab);
    Set(opening, {{"ID", "7"}, {"__DocumentIdentifier", "DOC-A"}});
    // One exchange that touches each kind of data: a new owner, a changed company, a comment and,
    // through its status change, the void's status and the cut in the slab.
    const sVoidsExchange exchange{
        {{"SN-3", "Eve", "Fox AG"}, {"SN-2", "Ann", "Bee Holdings"}},
        {{{{"DOC-A", 7}}, 1, "", 2, {ExchangeComment(ann, "Accepted", 1, MEP::kAccepted)}}}};
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       CVoidsExchangeFile::Merge(exchange);
                                       // Checked before the undo, so that an empty difference
                                       // afterwards cannot come from a merge that did nothing.
                                       EXPECT_EQ(ClipsOf(slab).size(), 1u)
                                           << "an accepted void cuts its slab";
                                       EXPECT_EQ(Param(opening, "Status"), "1");
                                   }),
              "");
}

TEST_F(VoidsExchangeFileTest, AFileIsReadAsFarAsItMatchesAndWhatIsMissingKeepsItsDefault) {
    // The full comment sets owner, date and text, and the blank one sets nothing; both leave the
    // remaining fields at their defaults, which is what the reader must do for parts the file
    // lacks.
    sVoidComment typed;
    typed.ownerIdentifier = "SN-2";
    typed.date = kExampleDay1;
    typed.text = "Cut";
    const sVoidComment blank;
    const struct {
        const char* name;
        std::string text;
        // No value means the text is no XML document with a root element. An XML file of another
        // kind reads as an empty exchange instead, because the root's name is not checked.
        std::optional<sVoidsExchange> read;
    } cases[] = {
        {"not XML", "Voids: none", std::nullopt},
        {"no root element", "<?xml version=\"1.0\"?>", std::nullopt},
        {"another root, nothing of ours", "<Other><Thing/></Other>", sVoidsExchange{}},
        {"another root with owners",
         "<Other><Owners><Owner SerialNumber=\"SN-2\" Name=\"Ann\"/></Owners></Other>",
         sVoidsExchange{{{"SN-2", "Ann", ""}}, {}}},
        {"every sibling after the first owner",
         "<Zeruzid><Owners><Note/><Owner SerialNumber=\"A\"/><Person SerialNumber=\"B\"/></Owners></Zeruzid>",
         sVoidsExchange{{{"A", "", ""}, {"B", "", ""}}, {}}},
        {"a void without identification", "<Zeruzid><Voids><Void><Status>1</Status></Void></Voids></Zeruzid>",
         sVoidsExchange{{}, {{{}, 1, "", 0, {}}}}},
        {"only the first identifier, and only a whole one",
         "<Zeruzid><Voids>"
         "<Void><Identification><Identifier UUID=\"D\" UID=\"4\"/><Identifier UUID=\"E\" UID=\"5\"/>"
         "</Identification></Void>"
         "<Void><Identification><Identifier UUID=\"D\" UID=\"four\"/></Identification></Void>"
         "<Void><Identification><Identifier UID=\"4\"/></Identification></Void>"
         "</Voids></Zeruzid>",
         sVoidsExchange{{}, {{{{"D", 4}}, 0, "", 0, {}}, {}, {}}}},
        {"numbers that are none keep their defaults",
         "<Zeruzid><Voids><Void><Status>accepted</Status><Discipline>99999999999</Discipline><Comments>"
         "<Comment Date=\"yesterday\"><IsStatusChanged Changed=\"1\" Status=\"\"/></Comment>"
         "</Comments></Void></Voids></Zeruzid>",
         sVoidsExchange{{}, {{{}, 0, "", 0, {blank}}}}},
        {"a comment with what it has",
         "<Zeruzid><Voids><Void><Comments><Comment Date=\"1700049600\"><Owner SerialNumber=\"SN-2\"/>"
         "<Description>Cut</Description></Comment><Remark/></Comments></Void></Voids></Zeruzid>",
         sVoidsExchange{{}, {{{}, 0, "", 0, {typed, blank}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares whole optionals, so a failed read and an empty exchange are told apart. Among
        // the cases, discipline 99999999999 exceeds the 32-bit limit of 2147483647 and falls back
        // to 0, and a void whose UID is "four" stays in the list without identifiers.
        EXPECT_EQ(ReadText(c.text), c.read);
    }
    // A file that does not exist gives no value, the same as one that is not XML.
    EXPECT_EQ(ReadBack(folder / "missing.xml"), std::nullopt);
}

// Pieces of hand-made exchange files: a void of the pair with its comments, and a comment.
std::string VoidXML(const std::string& uuid, const std::string& uid, const std::string& comments) {
    // The pieces are joined unescaped, so callers can pass values that do not read, such as the
    // number "seven", and must escape reserved characters themselves.
    return "<Void><Identification><Identifier UUID=\"" + uuid + "\" UID=\"" + uid +
           "\"/></Identification><Comments>" + comments + "</Comments></Void>";
}
// The date and the change are passed as whole attributes, not as values, so a case can leave one
// out entirely: an empty date gives a Comment without a Date. By default the comment records no
// status change.
std::string CommentXML(const std::string& date, const std::string& owner, const std::string& text,
                       const std::string& change = "Changed=\"0\" Status=\"3\"") {
    return "<Comment " + date + "><Owner SerialNumber=\"" + owner + "\"/><Description>" + text +
           "</Description><IsStatusChanged " + change + "/></Comment>";
}
std::string DateXML(int32_t day) {
    // Gives the complete attribute; DateXML(1), for example, is Date="1700136000".
    return "Date=\"" + std::to_string(ExampleDate(day)) + "\"";
}
std::string VoidsXML(const std::string& voids) {
    return "<Zeruzid><Voids>" + voids + "</Voids></Zeruzid>";
}

// A hand-edited file imported into a void of Ann's and Carl's comments: what is not taken is told, each with
// its place in the file and the reason, and the rest arrives.
TEST_F(VoidsExchangeFileTest, WhatAnImportDoesNotTakeIsToldWithItsPlaceAndReason) {
    using VoidsExchangeRefusals::Reason;
    const MCObjectHandle opening = PlaceNumberedVoid(7, "DOC-A", true);
    const std::vector<sVoidComment> stored{ExchangeComment(ann, "Please cut", 0),
                                           ExchangeComment(carl, "Agreed", 2)};
    // The place as it is told once the identifier has been read. If the identifier does not read,
    // the place is just "Void 1".
    const TXString void1 = "Void 1 (UUID DOC-A, UID 7)";
    // A good comment of day 3, used beside bad entries to show that the rest of the file still
    // arrives.
    const std::string annCuts = CommentXML(DateXML(3), "SN-2", "Cut wider");
    const struct {
        const char* name;
        std::string file;
        // The refusals in the order they are told. Some refuse only a part: with status 7 the
        // comment's text is stored and just the status is dropped, and a stored comment given
        // another status change still takes the new text.
        ExchangeRefusals refused;
        // For two entries of one owner at one date the first in the file wins, even across two
        // entries for the same void. An exact repeat, like the second "Cut wider", is not told, as
        // nothing is lost by it.
        std::vector<TXString> texts; // stored afterwards, in order
        // No case sets another value, so the void must stay pending throughout, also where a
        // refused entry asks for status 1 or 2.
        const char* status = "0";
    } cases[] = {
        {"the whole of a good file",
         VoidsXML(VoidXML("DOC-A", "7", annCuts)),
         {},
         {"Please cut", "Agreed", "Cut wider"}},
        {"a date that does not read",
         VoidsXML(VoidXML("DOC-A", "7", CommentXML("Date=\"yesterday\"", "SN-2", "Cut") + annCuts)),
         {{void1 + ", Comment 1", Reason("Exchange_BadDate", "yesterday")}},
         {"Please cut", "Agreed", "Cut wider"}},
        {"no date",
         VoidsXML(VoidXML("DOC-A", "7", CommentXML("", "SN-2", "Cut"))),
         {{void1 + ", Comment 1", Reason("Exchange_NoDate")}},
         {"Please cut", "Agreed"}},
        {"an identifier that matches nothing",
         VoidsXML(VoidXML("DOC-Z", "7", annCuts) + VoidXML("DOC-A", "7", annCuts)),
         {{"Void 1 (UUID DOC-Z, UID 7)", Reason("Exchange_NoMatch")}},
         {"Please cut", "Agreed", "Cut wider"}},
        {"an identifier that does not read",
         VoidsXML(VoidXML("DOC-A", "seven", annCuts)),
         {{"Void 1", Reason("Exchange_NoIdentifier")}},
         {"Please cut", "Agreed"}},
        {"status 7",
         VoidsXML(VoidXML("DOC-A", "7",
                          CommentXML(DateXML(3), "SN-2", "Status: ?", "Changed=\"1\" Status=\"7\""))),
         {{void1 + ", Comment 1", Reason("Exchange_BadStatus", "1", "7")}},
         {"Please cut", "Agreed", "Status: ?"}},
        {"a status without its change",
         VoidsXML(VoidXML("DOC-A", "7", CommentXML(DateXML(3), "SN-2", "Rejected", "Status=\"2\""))),
         {{void1 + ", Comment 1", Reason("Exchange_BadStatus", "", "2")}},
         {"Please cut", "Agreed", "Rejected"}},
        {"two entries of one owner at one date",
         VoidsXML(VoidXML("DOC-A", "7", annCuts + CommentXML(DateXML(3), "SN-2", "Keep it")) +
                  VoidXML("DOC-A", "7", CommentXML(DateXML(3), "SN-2", "Fill it") + annCuts)),
         {{void1 + ", Comment 2", Reason("Exchange_SecondComment")},
          {"Void 2 (UUID DOC-A, UID 7), Comment 1", Reason("Exchange_SecondComment")}},
         {"Please cut", "Agreed", "Cut wider"}},
        {"the running installation's comment changed",
         VoidsXML(VoidXML("DOC-A", "7", CommentXML(DateXML(2), "SN-1", "Refused"))),
         {{void1 + ", Comment 1", Reason("Exchange_OwnComment")}},
         {"Please cut", "Agreed"}},
        {"another status change for a stored comment",
         VoidsXML(VoidXML("DOC-A", "7",
                          CommentXML(DateXML(0), "SN-2", "Please cut now", "Changed=\"1\" Status=\"2\""))),
         {{void1 + ", Comment 1", Reason("Exchange_OtherStatus")}},
         {"Please cut now", "Agreed"}},
        {"an element before the first of its kind",
         "<Zeruzid><Voids><void/>" + VoidXML("DOC-A", "7", "<Remark/>" + annCuts) + "</Voids></Zeruzid>",
         {{"Voids, void 1", Reason("Exchange_Before", "Void")},
          {void1 + ", Comments, Remark 1", Reason("Exchange_Before", "Comment")}},
         {"Please cut", "Agreed", "Cut wider"}},
        {"no voids exchange file",
         "<Zeruzid><Records/></Zeruzid>",
         {{"Zeruzid", Reason("Exchange_NoContent")}},
         {"Please cut", "Agreed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Status and comments are put back before each case; the false keeps the status change
        // from adding a comment to the stored two.
        InEvent([&] {
            Void(opening).SetStatus(MEP::kPending, false);
            CVoidSettings::SetComments(opening, stored);
        });
        const std::filesystem::path path = folder / "typed.xml";
        std::ofstream(path, std::ios::binary) << c.file;
        // The same list goes through both steps, and the merge must add to it without clearing it.
        // The reader alone sees raw text such as "yesterday", while the merge alone can tell that
        // no void in the drawing matches.
        ExchangeRefusals refused;
        const std::optional<sVoidsExchange> read =
            CVoidsExchangeFile::Read(ExchangeFileAt(path).Get(), &refused);
        ASSERT_TRUE(read);
        InEvent([&] { CVoidsExchangeFile::Merge(*read, &refused); });
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(StoredCommentTexts(opening), c.texts);
        EXPECT_EQ(Param(opening, "Status"), c.status);
    }
}

// What a comment reads as is what is written for it: a status only with a status change.
TEST_F(VoidsExchangeFileTest, ACommentReadsTheStatusItIsWrittenWith) {
    // Both attributes have to fit: Changed must be 1 and Status between 0 and 2. A status beside
    // Changed 0, 2, "yes" or no Changed at all reads as no status, so a comment cannot carry a
    // status without having changed it.
    const struct {
        const char* change;
        bool statusChanged;
        int16_t status;
    } cases[] = {
        {"Changed=\"1\" Status=\"1\"", true, MEP::kAccepted},
        {"Changed=\"0\" Status=\"1\"", false, sVoidComment::kNoStatus},
        {"Changed=\"0\" Status=\"3\"", false, sVoidComment::kNoStatus},
        {"Changed=\"1\" Status=\"3\"", false, sVoidComment::kNoStatus},
        {"Changed=\"yes\" Status=\"2\"", false, sVoidComment::kNoStatus},
        {"Status=\"0\"", false, sVoidComment::kNoStatus},
        {"Status=\"1\"", false, sVoidComment::kNoStatus},
        {"Changed=\"2\" Status=\"1\"", false, sVoidComment::kNoStatus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const std::optional<sVoidsExchange> read =
            ReadText(std::string("<Zeruzid><Voids><Void><Comments><Comment Date=\"1700049600\">"
                                 "<IsStatusChanged ") +
                     c.change + "/></Comment></Comments></Void></Voids></Zeruzid>");
        ASSERT_TRUE(read);
        ASSERT_EQ(read->voids.size(), 1u);
        ASSERT_EQ(read->voids[0].comments.size(), 1u);
        EXPECT_EQ(read->voids[0].comments[0].statusChanged, c.statusChanged);
        EXPECT_EQ(read->voids[0].comments[0].status, c.status);
        // Written to voids.xml while the typed text lies in typed.xml. What was read must survive
        // a second round unchanged, so normalising happens once.
        EXPECT_EQ(ReadBack(Written(*read)), read) << "written and read again";
    }
}

TEST_F(VoidsExchangeFileTest, AFailedWriteLeavesNoFile) {
    const sVoidsExchange exchange{{carl}, {}};
    // The folder "gone" does not exist, so the file cannot be created; the write must report this
    // and not make the folder.
    EXPECT_FALSE(CVoidsExchangeFile::Write(ExchangeFileAt(folder / "gone" / "voids.xml").Get(), exchange));
    // A folder already holds the target's name, so a write that prepares its content elsewhere
    // would fail at the last step, where leftovers are likeliest.
    std::filesystem::create_directories(folder / "taken.xml");
    EXPECT_FALSE(CVoidsExchangeFile::Write(ExchangeFileAt(folder / "taken.xml").Get(), exchange));
    std::vector<std::string> left;
    // Searched recursively, so a created "gone" folder or a partial file inside "taken.xml" would
    // be found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        left.push_back(entry.path().lexically_relative(folder).string());
    EXPECT_THAT(left, ElementsAre("taken.xml")) << "no file, whole or partial";
}

} // namespace
