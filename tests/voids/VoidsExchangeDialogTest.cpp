// The manage-voids dialog's Export and Import as a user meets them: Export only while voids are listed, the
// save chooser proposing "Voids " and the local time, a cancelled chooser writing nothing; an import merged
// into the list at once (the new owner shown by name), kept by OK and taken back whole by Cancel; a cancelled
// or unreadable import changing nothing, and one alert telling what an import did not take.

#include "ManageVoidsFixture.h"
#include "standin/dialogs/DialogUser.h"
#include "support/DrawingChanges.h"
#include "voids/VoidCommentExamples.h"
#include "voids/VoidsExchangeExamples.h"
#include "voids/VoidsExchangeFile.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Drives the manage-voids dialog through a scripted user and compares the list, the drawing and
// the alerts before, during and after the dialog. A test places void 7, prepares a file in the
// fixture's folder and opens the dialog with Run; PressWithChooser registers the file chooser's
// answer before pressing the button that opens it. Checks inside the Run callback see the merge
// while it can still be cancelled, checks after it see what OK or Cancel left. The folder and the
// slab are kept in the fixture because tests inspect both after the helpers have returned.
class VoidsExchangeDialog : public ManageVoidsFixture {
protected:
    const sOwner& carl = kExchangeCarl;
    const sOwner& ann = kExchangeAnn;

    void SetUp() override {
        ManageVoidsFixture::SetUp();
        // Carl is the sole owner at the start, so Ann can enter the owners list only through an
        // import.
        CVoidSettings::SetOwners({carl});
        folder = MakeExchangeFolder(app.Filing().Root());
    }
    void TearDown() override {
        // Checked before the base fixture takes the application down, while its dialogs can still
        // be asked.
        EXPECT_THAT(app.Dialogs().Unanswered(), IsEmpty());
        ManageVoidsFixture::TearDown();
    }

    // The user presses the button, and the chooser it opens is answered with the file, or cancelled without.
    void PressWithChooser(DialogUser& user, TControlID button, const std::filesystem::path& chosen,
                          std::function<void(DialogUser&)> look = {}) {
        // The answer has to be registered before the press, since the chooser opens while the
        // button is being handled. The path and the look are captured by value, so the stored
        // answer does not depend on the caller's variables.
        app.Dialogs().Respond([chosen, look](DialogUser& chooser) {
            // Title and labels are looked at before the answer, because answering closes the
            // chooser.
            if (look)
                look(chooser);
            // An empty path stands for a user who cancels the chooser.
            if (chosen.empty())
                EXPECT_TRUE(chooser.Cancel());
            else
                EXPECT_TRUE(chooser.ChooseFile(TXString(chosen.string())));
        });
        EXPECT_TRUE(user.Press(button));
    }

    // Void 7 of "DOC-A" in a slab, which it cuts once accepted.
    MCObjectHandle SlabVoid() {
        slab = PlaceSlab();
        const MCObjectHandle opening = SimpleVoid(7, slab);
        // Number 7 and this document identifier together are the pair by which AnnsFile names the
        // void; with either one different the import would find no match.
        Set(opening, {{"__DocumentIdentifier", "DOC-A"}});
        return opening;
    }
    // Ann's file: she joins the owners and accepts void 7 of "DOC-A" with a comment.
    std::filesystem::path AnnsFile() {
        const std::filesystem::path path = folder / "from Ann.xml";
        const sVoidComment accepts{"SN-2", "Ann", "Bee Ltd", "Cut it", ExampleDate(1), true, MEP::kAccepted};
        // The entry lists, in order, the identifiers, status, class name, discipline and comments.
        // The void's new status comes from the comment's status change, not from the status beside
        // it, so the comment must carry kAccepted.
        EXPECT_TRUE(CVoidsExchangeFile::Write(ExchangeFileAt(path).Get(),
                                              {{ann}, {{{{"DOC-A", 7}}, MEP::kAccepted, "", 2, {accepts}}}}));
        return path;
    }

    // The control is dereferenced unchecked, so the id must belong to the dialog that is open.
    static bool Enabled(const DialogUser& user, TControlID id) { return user.Control(id)->enabled; }
    // The alerts shown, as "text | advice".
    std::vector<std::string> Alerts() {
        std::vector<std::string> alerts;
        for (const Standin::AlertRecord& alert : app.Alerts())
            alerts.push_back(alert.text.GetStdString() + " | " + alert.advice.GetStdString());
        return alerts;
    }

    MCObjectHandle slab = nullptr;
    std::filesystem::path folder;
};

TEST_F(VoidsExchangeDialog, ExportNeedsListedVoidsImportNeedsNothing) {
    // The empty case must run first, because the void placed in the second pass stays in the
    // drawing.
    for (const bool withVoid : {false, true}) {
        SCOPED_TRACE(withVoid ? "a void listed" : "no void");
        if (withVoid)
            SimpleVoid(7);
        Run([&](DialogUser& user) {
            EXPECT_EQ(Enabled(user, ManageDialog::kExport), withVoid);
            EXPECT_TRUE(Enabled(user, ManageDialog::kImport));
            EXPECT_TRUE(user.Cancel());
        });
    }
}

TEST_F(VoidsExchangeDialog, ExportProposesTheLocalTimeAndWritesOnlyWhatTheUserChose) {
    // Voids on this layer count as referenced content, and no others are exported. It is made
    // active before the void is placed; otherwise the file would hold no voids and the size check
    // below would fail.
    sdk.SetActiveLayer(sdk.CreateLayer("Voids NNA"));
    const MCObjectHandle opening = SlabVoid();
    CVoidSettings::SetComments(opening, {ExampleComment("SN-2", "Please cut", ExampleDate(0))});
    // With the clock fixed, the proposed name cannot change between computing it here and opening
    // the chooser.
    app.SDK().Clock().Fix(kExampleDay1);
    const std::time_t now = kExampleDay1;
    std::tm local{};
    // The expected name is built in the time zone of the machine running the test, so the
    // comparison holds wherever it runs.
    localtime_r(&now, &local);
    // The name takes 6 + 10 + 1 + 5 = 22 characters and a terminator, which fits in 32.
    char proposed[32];
    std::strftime(proposed, sizeof proposed, "Voids %Y-%m-%d %H:%M", &local);

    Run([&](DialogUser& user) {
        PressWithChooser(user, ManageDialog::kExport, folder / "exported.xml", [&](DialogUser& chooser) {
            EXPECT_EQ(chooser.Title(), "Export voids");
            EXPECT_EQ(chooser.Control(3)->label, ".xml");
            EXPECT_EQ(chooser.Control(4)->label, proposed);
        });
        // The second press is cancelled; a file written regardless would show up in the folder
        // listing below.
        PressWithChooser(user, ManageDialog::kExport, {});
        EXPECT_TRUE(user.Cancel());
    });

    std::vector<std::string> written;
    // The order of directory entries is unspecified, which does not matter here because exactly
    // one is expected.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        written.push_back(entry.path().filename().string());
    EXPECT_THAT(written, ElementsAre("exported.xml")) << "the cancelled chooser wrote nothing";
    const std::optional<sVoidsExchange> read =
        CVoidsExchangeFile::Read(ExchangeFileAt(folder / "exported.xml").Get());
    // Stops the test before an absent result is dereferenced below.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->owners, std::vector<sOwner>{carl});
    ASSERT_EQ(read->voids.size(), 1u);
    EXPECT_EQ(read->voids[0].comments, CommentsOf(opening));
}

TEST_F(VoidsExchangeDialog, AnImportShowsAtOnceAndCancelTakesItBack) {
    const MCObjectHandle opening = SlabVoid();
    const std::filesystem::path file = AnnsFile();
    // ChangesOf compares the drawing before and after the whole dialog, so an empty text means
    // that Cancel took back the comment, the status and the slab's cut together.
    EXPECT_EQ(ChangesOf(Doc(),
                        [&] {
                            Run([&](DialogUser& user) {
                                PressWithChooser(user, ManageDialog::kImport, file, [](DialogUser& chooser) {
                                    EXPECT_EQ(chooser.Title(), "Select void definition file");
                                });
                                EXPECT_THAT(Rows(user).at(0), HasSubstr("Bee Ltd (Ann) | Cut it"));
                                // Checked while the dialog is still open: without this, an import
                                // that did nothing would also pass as cleanly cancelled.
                                EXPECT_EQ(StatusOf(opening), MEP::kAccepted);
                                EXPECT_EQ(ClipsOf(slab).size(), 1u) << "the accepted void cuts its slab";
                                EXPECT_TRUE(user.Cancel());
                            });
                        }),
              "");
}

TEST_F(VoidsExchangeDialog, AnImportKeptByOKJoinsTheOwnerByName) {
    const MCObjectHandle opening = SlabVoid();
    const std::filesystem::path file = AnnsFile();
    Run([&](DialogUser& user) {
        PressWithChooser(user, ManageDialog::kImport, file);
        EXPECT_TRUE(user.OK());
    });
    // The joined owner is appended after those already stored, so the order is part of the
    // expectation.
    EXPECT_EQ(CVoidSettings::GetOwners(), (std::vector<sOwner>{carl, ann}));
    EXPECT_EQ(StoredCommentTexts(opening), std::vector<TXString>{"Cut it"});
    EXPECT_EQ(StatusOf(opening), MEP::kAccepted);
}

// A file that is no XML the host reads (not XML, empty, broken off) is told and changes nothing; a cancelled
// chooser changes nothing without a word.
TEST_F(VoidsExchangeDialog, ACancelledOrUnreadableImportChangesNothing) {
    const MCObjectHandle opening = SlabVoid();
    CVoidSettings::SetComments(opening, {ExampleComment("SN-1", "Please cut", ExampleDate(0))});
    const struct {
        const char* name;
        const char* file; // none: the chooser is cancelled
    } cases[] = {
        {"cancelled", nullptr},
        {"not XML", "Accept void 7, please."},
        {"empty", ""},
        {"broken off", "<Zeruzid><Voids><Void><Identification><Identifier UUID=\"DOC-A\" UID=\"7\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts accumulate over the cases, so each case starts from an empty list.
        app.ClearAlerts();
        std::filesystem::path chosen;
        // For the cancelled case the path stays empty, which PressWithChooser turns into a Cancel.
        if (c.file) {
            chosen = folder / "notes.xml";
            // The stream is a temporary: it is closed at the end of this statement, so the text is
            // on disk before the dialog reads it. Each case overwrites the same file.
            std::ofstream(chosen, std::ios::binary | std::ios::trunc) << c.file;
        }
        Run([&](DialogUser& user) {
            const std::vector<std::string> before = Rows(user);
            PressWithChooser(user, ManageDialog::kImport, chosen);
            EXPECT_EQ(Rows(user), before);
            // Left by OK rather than Cancel, so that anything the import had changed would be kept
            // and caught by the checks below.
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(CVoidSettings::GetOwners(), std::vector<sOwner>{carl});
        EXPECT_EQ(StoredCommentTexts(opening), std::vector<TXString>{"Please cut"});
        EXPECT_EQ(StatusOf(opening), MEP::kPending);
        if (c.file)
            EXPECT_THAT(Alerts(),
                        ElementsAre("The voids exchange file cannot be read: it is empty, broken off or "
                                    "not XML. Nothing was imported. | notes.xml"));
        else
            EXPECT_THAT(Alerts(), IsEmpty());
    }
}

// Ann's answer, edited by hand: her acceptance arrives, and what does not is told in one alert at the end,
// the first five places with their reasons and the rest counted.
TEST_F(VoidsExchangeDialog, WhatAnImportDoesNotTakeIsToldInOneAlertAtTheEnd) {
    const MCObjectHandle opening = SlabVoid();
    const std::filesystem::path file = folder / "edited.xml";
    std::string comments;
    // Five dates that give no time: a word, nothing, a fraction, a negative number and one too
    // large. Ann's good comment stands before them in the file, so they are reported as Comments 2
    // to 6.
    for (const char* date : {"yesterday", "", "1.5", "-1", "99999999999"})
        comments += std::string("<Comment Date=\"") + date + "\"><Description>Later</Description></Comment>";
    // The second void, UID 8, matches nothing in the drawing. With the five bad dates that makes 6
    // entries not taken; the alert spells out five and counts 6 - 5 = 1 further entry.
    std::ofstream(file, std::ios::binary)
        << "<Zeruzid><Owners><Owner SerialNumber=\"SN-2\" Name=\"Ann\" Company=\"Bee Ltd\"/></Owners><Voids>"
           "<Void><Identification><Identifier UUID=\"DOC-A\" UID=\"7\"/></Identification><Comments>"
           "<Comment Date=\"1700136000\"><Owner SerialNumber=\"SN-2\"/><Description>Cut it</Description>"
           "<IsStatusChanged Changed=\"1\" Status=\"1\"/></Comment>"
        << comments
        << "</Comments></Void>"
           "<Void><Identification><Identifier UUID=\"DOC-A\" UID=\"8\"/></Identification></Void>"
           "</Voids></Zeruzid>";
    Run([&](DialogUser& user) {
        PressWithChooser(user, ManageDialog::kImport, file);
        // The good comment is applied although its neighbours are refused, and this is already
        // visible before OK.
        EXPECT_EQ(StatusOf(opening), MEP::kAccepted) << "the list shows what was taken";
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(StoredCommentTexts(opening), std::vector<TXString>{"Cut it"});
    EXPECT_THAT(
        Alerts(),
        ElementsAre("Not everything in the voids exchange file was imported. | Entries not taken: 6\n"
                    "Void 1 (UUID DOC-A, UID 7), Comment 2: Date \"yesterday\" is no time: the comment is "
                    "not taken\n"
                    "Void 1 (UUID DOC-A, UID 7), Comment 3: Date \"\" is no time: the comment is not "
                    "taken\n"
                    "Void 1 (UUID DOC-A, UID 7), Comment 4: Date \"1.5\" is no time: the comment is not "
                    "taken\n"
                    "Void 1 (UUID DOC-A, UID 7), Comment 5: Date \"-1\" is no time: the comment is not "
                    "taken\n"
                    "Void 1 (UUID DOC-A, UID 7), Comment 6: Date \"99999999999\" is no time: the comment "
                    "is not taken\n"
                    "Further entries: 1"));
}

} // namespace
