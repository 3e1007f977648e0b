// The host's folders: where each folder specifier lands, the user's and the application's copies, the
// root and the installed content, enumeration, revealing and the instances of the filing interfaces.

#include "HostFilingFixture.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace fs = std::filesystem;

using StandinFiling = HostFilingFixture;

// The first two arguments of Set pick the tree and its folder, true giving "user" and false
// "application"; the sub-folder is appended below that. Full paths end in a slash, while the name
// is the last component without one. With an empty sub-folder the name is therefore that of the
// specifier's own folder, as "Settings" for 15.
TEST_F(StandinFiling, FolderSpecifiersMapUnderTheRoot) {
    struct Case {
        int32_t specifier;
        bool userFolder;
        const char* subFolder;
        const char* path; // relative to the root
        const char* name;
    };
    // The last two rows pin down how a sub-folder is normalised. A leading slash does not make the
    // address absolute, doubled slashes and "." drop out, and ".." takes away the component before
    // it. "Zeruzid/../Other" is accepted because it ends up below Plug-ins again.
    const Case cases[] = {
        {13, true, "Zeruzid/Electrical", "user/Plug-ins/Zeruzid/Electrical/", "Electrical"},
        {13, false, "Zeruzid", "application/Plug-ins/Zeruzid/", "Zeruzid"},
        {15, true, "", "user/Settings/", "Settings"},
        {15, false, "Zeruzid", "application/Settings/Zeruzid/", "Zeruzid"},
        {2, true, "test", "user/Help/test/", "test"},
        {199, false, "", "application/Defaults/", "Defaults"},
        {120, true, "", "user/Reports/", "Reports"},
        {120, false, "Zeruzid", "application/Reports/Zeruzid/", "Zeruzid"},
        {13, true, "/Zeruzid//Piping - Materials/./", "user/Plug-ins/Zeruzid/Piping - Materials/",
         "Piping - Materials"},
        {13, true, "Zeruzid/../Other", "user/Plug-ins/Other/", "Other"},
    };
    // The trace names the row in every failure message, since all rows run through the same
    // expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto folder = Folder(c.specifier, c.userFolder, c.subFolder);
        TXString path;
        TXString name;
        EXPECT_EQ(folder->GetFullPath(path), kVCOMError_NoError);
        EXPECT_EQ(folder->GetName(name), kVCOMError_NoError);
        EXPECT_EQ(path.GetStdString(), Root().string() + "/" + c.path);
        EXPECT_EQ(name.GetStdString(), c.name);
    }
}

// An address is checked when it is set, so a bad one is refused with InvalidArg there. Using an
// identifier that has no address gives NotInitialized instead.
TEST_F(StandinFiling, AddressesThatNameNothingAreRefused) {
    auto folder = Query<IFolderIdentifier>(IID_FolderIdentifier);
    auto file = Query<IFileIdentifier>(IID_FileIdentifier);
    TXString path;
    // Starts as true and is not checked afterwards: what counts here is the error code of a call
    // on an identifier without an address.
    bool exists = true;
    EXPECT_EQ(folder->GetFullPath(path), kVCOMError_NotInitialized);
    EXPECT_EQ(file->Exists(exists), kVCOMError_NotInitialized);

    // Both kinds of identifier must refuse these numbers even though the relative path beside them
    // is fine, so the refusal can only come from the specifier.
    for (const int32_t specifier : {0, 1, 7, -1, 1000}) {
        EXPECT_EQ(folder->Set(EFolderSpecifier(specifier), true, "Zeruzid"), kVCOMError_InvalidArg)
            << specifier;
        EXPECT_EQ(file->Set(EFolderSpecifier(specifier), true, "Zeruzid/a.csv"), kVCOMError_InvalidArg)
            << specifier;
    }
    // Each of these climbs above the specifier's folder once the dots are resolved:
    // "Zeruzid/../.." goes down one level and up two. "../Settings" is refused too, although it
    // would land in a folder that another specifier can reach.
    for (const char* outside : {"..", "Zeruzid/../..", "../Settings"})
        EXPECT_EQ(folder->Set(eFolderSpecifier_PluginContent, true, outside), kVCOMError_InvalidArg)
            << outside;
    // A file address needs a last component that names a file. A trailing slash, "." or ".."
    // leaves only a folder, as "Zeruzid/sub/.." comes down to Zeruzid, and "../x.csv" names a file
    // but outside the folder.
    for (const char* noFile : {"", "/", "Zeruzid/..", "../x.csv", "Zeruzid/", "Zeruzid/sub/..", "Zeruzid/."})
        EXPECT_EQ(file->Set(eFolderSpecifier_PluginContent, true, noFile), kVCOMError_InvalidArg) << noFile;
    // The overload with a single string takes a full path, so a relative one is refused rather
    // than resolved against some current folder. "/folder/" is absolute but names no file.
    for (const char* notFull : {"relative/x.csv", "", "/folder/"})
        EXPECT_EQ(file->Set(TXString(notFull)), kVCOMError_InvalidArg) << notFull;
    // The same folder identifier went through every refused Set above, so it must still answer as
    // if it had never been given an address.
    EXPECT_EQ(folder->GetFullPath(path), kVCOMError_NotInitialized) << "a refused address sets nothing";
}

// Both ways of addressing must meet at the same file: the full path read from the first identifier
// is handed to the second, which then has to see the file at that place.
TEST_F(StandinFiling, FilesByFullPathOrByFolder) {
    auto byFolder = File(kContent, true, "Zeruzid/Electrical/Circuit breakers.csv");
    TXString fullPath;
    TXString name;
    ASSERT_EQ(byFolder->GetFullPath(fullPath), kVCOMError_NoError);
    EXPECT_EQ(fullPath.GetStdString(),
              Root().string() + "/user/Plug-ins/Zeruzid/Electrical/Circuit breakers.csv");
    EXPECT_EQ(byFolder->GetName(name), kVCOMError_NoError);
    EXPECT_EQ(name, "Circuit breakers.csv");

    auto byPath = Query<IFileIdentifier>(IID_FileIdentifier);
    // Setting a path succeeds while nothing is there yet. A file identifier is only an address,
    // and a caller needs one before it can write a new file.
    ASSERT_EQ(byPath->Set(fullPath), kVCOMError_NoError);
    bool exists = true;
    EXPECT_EQ(byPath->Exists(exists), kVCOMError_NoError);
    EXPECT_FALSE(exists);
    // The file appears after the identifier was set, so Exists has to look at the disk on each
    // call instead of keeping the answer it gave before.
    WriteBytes(fullPath.GetStdString(), "Index;Value\n");
    EXPECT_EQ(byPath->Exists(exists), kVCOMError_NoError);
    EXPECT_TRUE(exists);
}

// One folder address given as a full path. For a refused address fullPath is empty, because the
// identifier then has no path to give.
struct FolderPathCase {
    const char* given;
    VCOMError expected;
    const char* fullPath; // afterwards
};

TEST_F(StandinFiling, FoldersByFullPath) {
    // The first three rows spell the same folder differently and must give the same path with one
    // trailing slash. In the third, "old" is cancelled by the ".." after it and the doubled slash
    // at the end shrinks to one.
    const std::vector<FolderPathCase> cases = {
        {"/work/exports/", kVCOMError_NoError, "/work/exports/"},
        {"/work/exports", kVCOMError_NoError, "/work/exports/"},
        {"/work/./old/../exports//", kVCOMError_NoError, "/work/exports/"},
        {"work/exports", kVCOMError_InvalidArg, ""},
        {"", kVCOMError_InvalidArg, ""},
    };
    for (const FolderPathCase& c : cases) {
        // A new identifier for every row, as a path accepted in an earlier row could otherwise
        // show through in a row that is refused.
        auto folder = Query<IFolderIdentifier>(IID_FolderIdentifier);
        EXPECT_EQ(folder->Set(TXString(c.given)), c.expected) << c.given;
        TXString fullPath;
        // The result is left unchecked because the refused rows have no path. The string starts
        // empty, so the comparison below also shows that a failing call wrote nothing into it.
        folder->GetFullPath(fullPath);
        EXPECT_EQ(fullPath, c.fullPath) << c.given;
    }
}

// Every file below the folder as "relative path: content", in path order.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> files;
    // The iterator descends into every sub-folder but only regular files are kept, so an empty
    // folder leaves no trace in the listing. The folder itself must exist, or the iterator throws.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string() + ": " + ReadBytes(entry.path()));
    // Directory iteration has no fixed order, so the result is sorted to be comparable. The order
    // is by character code, which puts capitals first: "Copper.csv/inner.txt: kept" comes before
    // "a.tmp: new", and the expected lists must be written that way.
    std::sort(files.begin(), files.end());
    return files;
}

// One change to a file in a folder laid out for it, used for renaming and deleting alike. The
// files to lay out may lie in sub-folders, and "after" must hold the complete listing in sorted
// order, so a stray or lost file fails the row.
struct FileCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files; // relative path, content
    const char* file;                                       // the identifier's file
    VCOMError expected;
    std::vector<std::string> after; // Listing of the folder afterwards
    // The two renaming members come last and have defaults, so that the rows for deleting can
    // leave them out.
    const char* newName = "";       // renaming only
    const char* nameAfter = "";     // renaming only: the identifier's name afterwards
};

// Each row gets the folder laid out afresh. The folder is removed at the end of a row, since
// anything left over would appear in the next row's listing.
class StandinFilingChanges : public HostFilingFixture {
protected:
    void LayOut(const FileCase& c) {
        // Made explicitly so that Listing has a folder to walk whatever files a row names.
        // WriteBytes adds the sub-folders, which is how "Copper.csv/inner.txt" turns Copper.csv
        // into a folder.
        fs::create_directories(Folder());
        for (const auto& [path, content] : c.files)
            WriteBytes(Folder() / path, content);
    }
    // This hides the fixture's Folder with its three arguments in all tests of this class; they
    // address files through File and use this one for looking at the disk directly.
    fs::path Folder() { return Root() / "user/Plug-ins/Zeruzid"; }
};

// Two kinds of failure are told apart. A new name that is not a plain file name is an invalid
// argument, whatever is on the disk, while a good name fails when the source is no file or a
// folder has the target name. In both, the files and the identifier's name stay as they were.
TEST_F(StandinFilingChanges, RenamingStaysInTheFolderAndLosesNothingOnFailure) {
    const FileCase cases[] = {
        {"a new name",
         {{"a.tmp", "new"}},
         "a.tmp",
         kVCOMError_NoError,
         {"Copper.csv: new"},
         "Copper.csv",
         "Copper.csv"},
        {"a file of that name is replaced",
         {{"a.tmp", "new"}, {"Copper.csv", "old"}},
         "a.tmp",
         kVCOMError_NoError,
         {"Copper.csv: new"},
         "Copper.csv",
         "Copper.csv"},
        {"its own name",
         {{"Copper.csv", "old"}},
         "Copper.csv",
         kVCOMError_NoError,
         {"Copper.csv: old"},
         "Copper.csv",
         "Copper.csv"},
        {"a missing file",
         {{"Copper.csv", "old"}},
         "a.tmp",
         kVCOMError_Failed,
         {"Copper.csv: old"},
         "Copper.csv",
         "a.tmp"},
        {"a folder of that name stays",
         {{"a.tmp", "new"}, {"Copper.csv/inner.txt", "kept"}},
         "a.tmp",
         kVCOMError_Failed,
         {"Copper.csv/inner.txt: kept", "a.tmp: new"},
         "Copper.csv",
         "a.tmp"},
        {"a folder is no file",
         {{"Lib/inner.txt", "kept"}},
         "Lib",
         kVCOMError_Failed,
         {"Lib/inner.txt: kept"},
         "Other",
         "Lib"},
        {"not into a sub-folder",
         {{"a.tmp", "new"}, {"sub/Copper.csv", "old"}},
         "a.tmp",
         kVCOMError_InvalidArg,
         {"a.tmp: new", "sub/Copper.csv: old"},
         "sub/Copper.csv",
         "a.tmp"},
        {"not into the folder above",
         {{"a.tmp", "new"}},
         "a.tmp",
         kVCOMError_InvalidArg,
         {"a.tmp: new"},
         "../Copper.csv",
         "a.tmp"},
        {"not onto the folder above",
         {{"a.tmp", "new"}},
         "a.tmp",
         kVCOMError_InvalidArg,
         {"a.tmp: new"},
         "..",
         "a.tmp"},
        {"not onto the folder itself",
         {{"a.tmp", "new"}},
         "a.tmp",
         kVCOMError_InvalidArg,
         {"a.tmp: new"},
         ".",
         "a.tmp"},
        {"not to no name", {{"a.tmp", "new"}}, "a.tmp", kVCOMError_InvalidArg, {"a.tmp: new"}, "", "a.tmp"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayOut(c);
        // The address is accepted even where the file is missing or is a folder, as with "Lib".
        // Those rows must fail in Rename, not here.
        auto file = File(kContent, true, TXString("Zeruzid/") + c.file);
        EXPECT_EQ(file->Rename(c.newName), c.expected);
        // The whole folder is compared, so a replaced file shows up once with the new content, and
        // a source left behind after a successful rename would be noticed.
        EXPECT_THAT(Listing(Folder()), ElementsAreArray(c.after));
        TXString name;
        // After a success the identifier goes by the new name, after a failure by the old one. A
        // caller can thus go on using it without setting it again.
        EXPECT_EQ(file->GetName(name), kVCOMError_NoError);
        EXPECT_EQ(name, c.nameAfter);
        // Clears the row's files, including the sub-folders that some rows add.
        fs::remove_all(Folder());
    }
}

// Deletion must leave the neighbours alone and refuse a folder, even one reached through a file
// identifier: "Lib" keeps its inner file. A missing file is reported as a failure, not as work
// already done.
TEST_F(StandinFilingChanges, DeletingRemovesTheFileAlone) {
    const FileCase cases[] = {
        {"a file",
         {{"Copper.csv", "old"}, {"Steel.csv", "other"}},
         "Copper.csv",
         kVCOMError_NoError,
         {"Steel.csv: other"}},
        {"a missing file", {{"Steel.csv", "other"}}, "Copper.csv", kVCOMError_Failed, {"Steel.csv: other"}},
        {"a folder is no file",
         {{"Lib/inner.txt", "kept"}},
         "Lib",
         kVCOMError_Failed,
         {"Lib/inner.txt: kept"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayOut(c);
        EXPECT_EQ(File(kContent, true, TXString("Zeruzid/") + c.file)->Delete(), c.expected);
        EXPECT_THAT(Listing(Folder()), ElementsAreArray(c.after));
        fs::remove_all(Folder());
    }
}

// Follows one identifier through renaming and deletion. The first Delete must hit Copper.csv,
// which shows that the rename moved the identifier along with the file, and the second finds
// nothing under the new name.
TEST_F(StandinFilingChanges, TheRenamedFileIsTheOneTheIdentifierNames) {
    WriteBytes(Folder() / "a.tmp", "new");
    auto file = File(kContent, true, "Zeruzid/a.tmp");
    ASSERT_EQ(file->Rename("Copper.csv"), kVCOMError_NoError);
    TXString path;
    file->GetFullPath(path);
    EXPECT_EQ(path.GetStdString(), (Folder() / "Copper.csv").string());
    EXPECT_EQ(file->Delete(), kVCOMError_NoError);
    EXPECT_EQ(file->Delete(), kVCOMError_Failed) << "already gone";
    EXPECT_TRUE(Listing(Folder()).empty());
}

// Without an address the calls fail before they reach the disk. The existing file is there to show
// that neither call falls back to some default folder.
TEST_F(StandinFilingChanges, AnIdentifierNotSetChangesNothing) {
    WriteBytes(Folder() / "Copper.csv", "old");
    auto file = Query<IFileIdentifier>(IID_FileIdentifier);
    EXPECT_EQ(file->Delete(), kVCOMError_NotInitialized);
    EXPECT_EQ(file->Rename("Steel.csv"), kVCOMError_NotInitialized);
    EXPECT_THAT(Listing(Folder()), ElementsAre("Copper.csv: old"));
}

TEST_F(StandinFiling, TheUserAndTheApplicationCopiesAreApart) {
    WriteBytes(Root() / "user/Settings/Zeruzid/RecordMapping.xml", "<Records/>");
    // Each flag starts as the opposite of what is expected, so an Exists that leaves it untouched
    // fails the test.
    bool inUserCopy = false;
    bool inApplicationCopy = true;
    File(15, true, "Zeruzid/RecordMapping.xml")->Exists(inUserCopy);
    File(15, false, "Zeruzid/RecordMapping.xml")->Exists(inApplicationCopy);
    EXPECT_TRUE(inUserCopy);
    EXPECT_FALSE(inApplicationCopy);

    // Writing the XML file made its parent folder in the user's tree only. The same variable
    // serves both queries: it is true after the first, so the second must really write false.
    bool folderExists = false;
    Folder(15, true, "Zeruzid")->Exists(folderExists);
    EXPECT_TRUE(folderExists);
    Folder(15, false, "Zeruzid")->Exists(folderExists);
    EXPECT_FALSE(folderExists);
}

// The entries an enumeration announced, as "folder NAME" and "file NAME"; stops after a given number.
class RecordingListener : public IFolderContentListener {
public:
    // Without a number the listener lets the enumeration run to its end.
    explicit RecordingListener(std::optional<size_t> stopAfter = std::nullopt) : fStopAfter(stopAfter) {}

    // The identifier is used only during the call and just its name is kept, so the listener holds
    // no reference that would still be open when the fixture shuts the application down.
    EFolderContentListenerResult OnFolderContent(IFolderIdentifier* folder) override {
        TXString name;
        folder->GetName(name);
        return Record("folder " + name.GetStdString());
    }
    EFolderContentListenerResult OnFileContent(IFileIdentifier* file) override {
        TXString name;
        file->GetName(name);
        return Record("file " + name.GetStdString());
    }

    std::vector<std::string> entries;

private:
    // The entry is stored before the count is compared, so the one that triggers the stop is part
    // of the list. With a limit of 5 the fifth call returns Stop and five entries remain; a limit
    // of 0 would still record one.
    EFolderContentListenerResult Record(std::string entry) {
        entries.push_back(std::move(entry));
        return fStopAfter && entries.size() >= *fStopAfter ? eFolderContentListenerResult_Stop
                                                           : eFolderContentListenerResult_Continue;
    }
    std::optional<size_t> fStopAfter;
};

// Lays out a folder whose names tell sort orders apart: numbers of different length, the same
// letters in both cases, and hidden entries of both kinds.
class StandinFilingEnumeration : public HostFilingFixture {
protected:
    void SetUp() override {
        // The base class must run first, as it keeps the plug-in's own content out of the
        // application.
        HostFilingFixture::SetUp();
        const fs::path lib = Root() / "user/Plug-ins/Lib";
        for (const char* file : {"b.txt", "A.txt", "a.txt", "zeta.txt", ".hidden", "10.csv", "9.csv",
                                 "Zeta/inner.txt", "Zeta/Deep/deepest.txt"})
            WriteBytes(lib / file, "");
        // WriteBytes makes folders only on the way to a file, so the empty hidden folder has to be
        // made directly.
        fs::create_directories(lib / ".git");
    }
};

// Names are ordered by character code with files and folders mixed. That puts "10.csv" before
// "9.csv", since '1' sorts before '9', and "Zeta" before "a.txt", since capitals sort before small
// letters. Without recursion, Zeta is announced but not entered.
TEST_F(StandinFilingEnumeration, EntriesInNameOrderWithoutHiddenOnes) {
    RecordingListener listener;
    EXPECT_EQ(Folder(kContent, true, "Lib")->EnumerateContents(&listener, false), kVCOMError_NoError);
    EXPECT_THAT(listener.entries, ElementsAre("file 10.csv", "file 9.csv", "file A.txt", "folder Zeta",
                                              "file a.txt", "file b.txt", "file zeta.txt"));
}

// A folder is announced first and its contents follow at once, before its next sibling. Inside
// Zeta the same order holds: "Deep" sorts before "inner.txt", so deepest.txt comes between them.
TEST_F(StandinFilingEnumeration, RecursiveContentsFollowTheirFolder) {
    RecordingListener listener;
    EXPECT_EQ(Folder(kContent, true, "Lib")->EnumerateContents(&listener, true), kVCOMError_NoError);
    EXPECT_THAT(listener.entries, ElementsAre("file 10.csv", "file 9.csv", "file A.txt", "folder Zeta",
                                              "folder Deep", "file deepest.txt", "file inner.txt",
                                              "file a.txt", "file b.txt", "file zeta.txt"));
}

// The fifth entry is the folder Deep, two levels down. The stop must keep its contents out and
// also end the levels above, or inner.txt and a.txt would follow. It counts as a normal end, so
// the call still reports no error.
TEST_F(StandinFilingEnumeration, AStopEndsTheWholeEnumeration) {
    RecordingListener listener(5);
    EXPECT_EQ(Folder(kContent, true, "Lib")->EnumerateContents(&listener, true), kVCOMError_NoError);
    EXPECT_THAT(listener.entries,
                ElementsAre("file 10.csv", "file 9.csv", "file A.txt", "folder Zeta", "folder Deep"));
}

TEST_F(StandinFilingEnumeration, AMissingFolderCannotBeEnumerated) {
    RecordingListener listener;
    // The fixture makes Lib in the user's tree only, so the same address in the application's tree
    // names a missing folder.
    EXPECT_EQ(Folder(kContent, false, "Lib")->EnumerateContents(&listener, true), kVCOMError_Failed);
    // A null listener is refused as an argument even though this folder exists.
    EXPECT_EQ(Folder(kContent, true, "Lib")->EnumerateContents(nullptr, true), kVCOMError_InvalidArg);
    EXPECT_TRUE(listener.entries.empty());
}

// The host records the folder instead of opening a window. Only the call that succeeded leaves an
// entry, written with the trailing slash of a full path.
TEST_F(StandinFiling, RevealedFoldersAreRecorded) {
    EXPECT_EQ(Folder(kContent, true, "")->RevealToUser(), kVCOMError_NoError);
    EXPECT_EQ(Folder(kContent, true, "Zeruzid")->RevealToUser(), kVCOMError_Failed) << "missing";
    EXPECT_THAT(app.Filing().RevealedFolders(), ElementsAre(Root().string() + "/user/Plug-ins/"));
}

TEST_F(StandinFiling, CreatingAFolderMakesTheMissingFoldersAboveIt) {
    // Takes the name with a file, for the two rows in which no folder can be made.
    WriteBytes(Root() / "user/Settings/Taken", "a file, no folder");
    struct Case {
        const char* subFolder;
        VCOMError expected;
    };
    // The order matters: the first row makes three levels at once, and so the second meets a
    // folder that is already there, which counts as success. The empty sub-folder stands for
    // Settings itself. "Taken/Below" fails because the level above it is a file.
    const Case cases[] = {
        {"Zeruzid/Records/2026", kVCOMError_NoError},
        {"Zeruzid/Records", kVCOMError_NoError}, // exists already
        {"", kVCOMError_NoError},
        {"Taken", kVCOMError_Failed},
        {"Taken/Below", kVCOMError_Failed},
    };
    for (const Case& c : cases) {
        auto folder = Folder(kSettings, true, c.subFolder);
        EXPECT_EQ(folder->Create(), c.expected) << c.subFolder;
        bool exists = false;
        folder->Exists(exists);
        // For "Taken" something does exist at the path, but a folder identifier must say no, since
        // it is a file.
        EXPECT_EQ(exists, c.expected == kVCOMError_NoError) << c.subFolder;
    }
    // Neither of the failed attempts may have removed or replaced the file in the way.
    EXPECT_EQ(ReadBytes(Root() / "user/Settings/Taken"), "a file, no folder");
    EXPECT_EQ(Query<IFolderIdentifier>(IID_FolderIdentifier)->Create(), kVCOMError_NotInitialized);
}

// Follows the counts by hand with raw pointers, since a smart pointer would release on its own.
// The live count is of instances, so a further reference to the same one does not change it.
TEST_F(StandinFiling, EveryQueryMakesAnInstanceThatLivesUntilItsLastRelease) {
    IVWUnknown* first = nullptr;
    IVWUnknown* second = nullptr;
    ASSERT_EQ(app.QueryInterface(IID_TextFile, &first), kVCOMError_NoError);
    ASSERT_EQ(app.QueryInterface(IID_TextFile, &second), kVCOMError_NoError);
    EXPECT_NE(first, second);
    EXPECT_EQ(app.Filing().LiveObjects(), 2u);
    // The query gave the first reference and this makes two, so the first Release returns 1 and
    // the object lives on. The second returns 0 and the live count drops from 2 to 1.
    first->AddRef();
    EXPECT_EQ(first->Release(), 1u);
    EXPECT_EQ(app.Filing().LiveObjects(), 2u);
    EXPECT_EQ(first->Release(), 0u);
    EXPECT_EQ(app.Filing().LiveObjects(), 1u);

    // The second instance is still held on purpose, so that shutting down has something to report.
    EXPECT_THAT(app.Shutdown(), ElementsAre("filing objects: 1 references still held"));
    // Must come before the fixture's TearDown, which shuts down again and expects nothing to be
    // held.
    second->Release();
}

// Does without the fixture because it needs two applications alive at once and has to see them
// end. The inner block ends both, and the path is declared outside it so that it can still be
// checked.
TEST(StandinFilingRoot, EachApplicationHasAFreshRootRemovedAtItsEnd) {
    fs::path first;
    {
        Standin::Application one;
        Standin::Application two;
        first = one.Filing().Root();
        EXPECT_NE(first, fs::path(two.Filing().Root()));
        // The standard folders are there from the start, so a module may write into them without
        // creating them first.
        EXPECT_TRUE(fs::is_directory(first / "user/Plug-ins"));
        EXPECT_TRUE(fs::is_directory(first / "application/Settings"));
    }
    EXPECT_FALSE(fs::exists(first));
}

// The plug-in's content installed from a content folder of the test's own into a root that outlives the
// applications.
class StandinFilingContent : public ::testing::Test {
protected:
    // Two temporary folders: a small content folder to install from, and a root that the test
    // owns. Neither belongs to an application, so TearDown has to remove both.
    void SetUp() override {
        source = Standin::FilingService::NewTemporaryFolder();
        root = Standin::FilingService::NewTemporaryFolder();
        WriteBytes(source / "Zeruzid/Electrical/Circuit breakers.csv", "Index;Value\n1;6\n");
        WriteBytes(source / "Zeruzid/Electrical/Demand factors.csv",
                   "Index;Name;Demand factor;Additional load\n");
    }
    void TearDown() override {
        fs::remove_all(source);
        fs::remove_all(root);
    }

    // One complete run of an application. It ends when the function returns, so the tests look at
    // what is left on the disk, and a second call acts as the next start on the same root.
    void StartApplication() {
        Standin::Application app;
        app.Filing().SetContentSource(source.string());
        app.Filing().SetRoot(root.string());
    }

    fs::path source;
    fs::path root;
};

TEST_F(StandinFilingContent, InstalledIntoBothCopies) {
    StartApplication();
    for (const char* copy : {"user", "application"})
        EXPECT_EQ(ReadBytes(root / copy / "Plug-ins/Zeruzid/Electrical/Circuit breakers.csv"),
                  "Index;Value\n1;6\n")
            << copy;
    // Unlike the root an application makes for itself, which goes when the application ends.
    EXPECT_TRUE(fs::exists(root)) << "a root that was set stays";
}

// Damages both copies between two starts. The application's copy is put back to the installed
// content, the user's edit survives, and a file missing from the user's copy is installed again.
TEST_F(StandinFilingContent, TheUserCopyKeepsWhatTheUserChanged) {
    StartApplication();
    // Relative, so that it serves below both copies.
    const fs::path file = "Plug-ins/Zeruzid/Electrical/Circuit breakers.csv";
    WriteBytes(root / "user" / file, "Index;Value\n1;10\n");
    WriteBytes(root / "application" / file, "damaged");
    fs::remove(root / "user/Plug-ins/Zeruzid/Electrical/Demand factors.csv");
    StartApplication();
    EXPECT_EQ(ReadBytes(root / "user" / file), "Index;Value\n1;10\n");
    EXPECT_EQ(ReadBytes(root / "application" / file), "Index;Value\n1;6\n");
    EXPECT_TRUE(fs::exists(root / "user/Plug-ins/Zeruzid/Electrical/Demand factors.csv"))
        << "missing files come back";
}

// The module's report scripts go anew into the application's copy of the reports folder only; the user's
// copy keeps the user's reports.
TEST_F(StandinFilingContent, ReportScriptsAreInstalledIntoTheApplicationsReportsFolder) {
    // The script does not come from the content folder, in which SetUp puts only two tables, yet
    // it is installed by the same start. Its expected text is its own name and a line end.
    StartApplication();
    const fs::path script = "Reports/Zeruzid/QV_GetInternalIndex.vs";
    EXPECT_EQ(ReadBytes(root / "application" / script), "QV_GetInternalIndex\n");
    // Damage in the application's copy must be undone by the next start, while the file in the
    // user's reports folder must be neither replaced nor joined by the script.
    WriteBytes(root / "application" / script, "damaged");
    WriteBytes(root / "user/Reports/Zeruzid Reports.vwx", "the user's");
    StartApplication();
    EXPECT_EQ(ReadBytes(root / "application" / script), "QV_GetInternalIndex\n");
    EXPECT_FALSE(fs::exists(root / "user" / script));
    EXPECT_EQ(ReadBytes(root / "user/Reports/Zeruzid Reports.vwx"), "the user's");
}

// A content folder left alone for a while is listed once in the process; a change to any of its folders
// since, even one that keeps the folder settled, reaches the next host's copies.
TEST_F(StandinFilingContent, AChangeToASettledContentFolderReachesTheNextHostsCopies) {
    // Sets the folders' own times into the past. Writing or removing a file renews the time of the
    // folder that holds it, so this has to be called again after every change to the content.
    const auto settle = [this](fs::file_time_type::duration age) {
        const fs::file_time_type past = fs::file_time_type::clock::now() - age;
        for (const fs::path& folder : {source, source / "Zeruzid", source / "Zeruzid/Electrical"})
            fs::last_write_time(folder, past);
    };
    // Two hours here and one hour below both count as long untouched, but the times differ. The
    // second start must notice that difference rather than rely on the content folder being
    // settled.
    settle(std::chrono::hours(2));
    StartApplication();
    const fs::path electrical = "Plug-ins/Zeruzid/Electrical";
    EXPECT_TRUE(fs::exists(root / "application" / electrical / "Demand factors.csv"));

    // One file goes and one comes, so a listing kept from the first start would be wrong in both
    // directions.
    fs::remove(source / "Zeruzid/Electrical/Demand factors.csv");
    WriteBytes(source / "Zeruzid/Electrical/Cable sizes.csv", "Index;Value\n1;2.5\n");
    settle(std::chrono::hours(1));
    // Without this the user's copy would keep the old Demand factors.csv from the first start, and
    // its absence could not be checked.
    fs::remove_all(root);
    StartApplication();
    for (const char* copy : {"user", "application"}) {
        EXPECT_EQ(ReadBytes(root / copy / electrical / "Cable sizes.csv"), "Index;Value\n1;2.5\n") << copy;
        EXPECT_FALSE(fs::exists(root / copy / electrical / "Demand factors.csv")) << copy;
        EXPECT_EQ(ReadBytes(root / copy / electrical / "Circuit breakers.csv"), "Index;Value\n1;6\n") << copy;
    }
}

} // namespace
