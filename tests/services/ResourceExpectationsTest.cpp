// Resources an operation expects by name, and the resource-browser listeners of the three disciplines:
// which folders of the resource tree are theirs, what they find and what a double-click on a resource
// answers.

#include "services/IObjUpdateSupport_Resource.h"
#include "services/ResourceEventManager.h"
#include "services/ResourceExpector.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using Alert = Standin::AlertRecord;

// Every test gets its own fixture and builds only the folders and symbols it needs through Symbol,
// which goes by name alone.
class ResourceExpectations : public HostFixture {
protected:
    // A symbol definition filed in the folders, from the outermost; folders are made when missing.
    HostObject* Symbol(const std::string& name, const std::vector<std::string>& folders) {
        // Follows the walk one level behind: null while the outermost folder is handled, then the
        // folder the next one belongs in. For {"Zeruzid Materials", "Pipe Materials"} the second
        // folder is moved into the first, and the symbol then goes into the second.
        HostObject* container = nullptr;
        for (const std::string& folderName : folders) {
            // The lookup is by name, not by path. A folder that exists is reused wherever it lies,
            // so one test cannot have two folders of the same name under different parents.
            HostObject* folder = app.Doc().Find(TXString(folderName));
            if (!folder) {
                folder = app.Doc().CreateSymbolFolder(TXString(folderName));
                // Only a folder just made is moved, and the outermost one has no container, so it
                // stays where the document created it.
                if (container)
                    app.Doc().MoveToContainer(folder, container);
            }
            container = folder;
        }
        // With an empty folder list the definition is never moved, which is how tests get a symbol
        // that lies in no folder.
        HostObject* symbol = app.Doc().CreateSymbolDefinition(TXString(name));
        if (container)
            app.Doc().MoveToContainer(symbol, container);
        return symbol;
    }
};

TEST_F(ResourceExpectations, ExpectsSymbolDefinitionsOnly) {
    HostObject* existing = Symbol("Valve", {});
    app.Doc().CreateLayer("Pump"); // a layer of the name asked for as a symbol

    struct Case {
        const char* what;
        ObjectKind kind;
        const char* name;
        bool create;
        bool found;
    };
    // The layer case asks for creation and must still get null: the name is occupied by an object
    // of another kind, which is neither returned nor replaced.
    const Case cases[] = {
        {"an existing symbol", 16, "Valve", false, true},
        {"a missing symbol, not created", 16, "Fan", false, false},
        {"a name held by a layer", 16, "Pump", true, false},
    };
    cResourceExpector expector(false, "Resources");
    // One expector answers all the cases in turn, so a null answer must not spoil the following
    // request.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle answer = expector.ExpectResource(c.kind, c.name, c.create);
        EXPECT_EQ(answer != nullptr, c.found);
        if (answer) {
            EXPECT_EQ(answer, existing);
        }
    }
    // "Fan" was asked for without creation, so the request must not have left a definition behind.
    // No alert is expected either: a missing or occupied name is reported through the null answer
    // alone.
    EXPECT_EQ(app.Doc().Find("Fan"), nullptr);
    EXPECT_EQ(app.Doc().Find("Pump")->kind, ObjectKinds::Layer);
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

TEST_F(ResourceExpectations, CreatesAMissingSymbolWhenAsked) {
    cResourceExpector expector(false, "Resources");
    const MCObjectHandle made = expector.ExpectResource(16, "A", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, app.Doc().Find("A"));
    EXPECT_EQ(made->kind, ObjectKinds::SymbolDefinition);
    // Creation is allowed again, yet the definition made by the first call must come back instead
    // of a second one.
    EXPECT_EQ(expector.ExpectResource(16, "A", true), made);
}

TEST_F(ResourceExpectations, RefusesAKindItDoesNotSupport) {
    Symbol("Valve", {});
    cResourceExpector expector(false, "Resources");
    // The name exists as a symbol definition and creation is allowed, so only the kind can be the
    // reason for the null answer.
    EXPECT_EQ(expector.ExpectResource(15, "Valve", true), nullptr);
    // Asserted, not merely expected, because the lines below index the first alert.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Alert::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "cResourceExpector");
    EXPECT_EQ(app.Alerts()[0].advice, "Resource type not supported");
}

TEST_F(ResourceExpectations, ShowsTheCollectedErrorsTogether) {
    {
        // The inner scope destroys the expector before the checks: the collected errors appear as
        // one alert when its life ends, not at each AppendError.
        cResourceExpector expector(true, "Missing resources");
        expector.AppendError("Valve");
        expector.AppendError("Fan");
    }
    { cResourceExpector quiet(false, "Not shown"); }
    // Two errors and two expectors give a single alert. Each error is closed by its own line
    // break, so the advice ends with one as well.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Alert::Kind::Inform);
    EXPECT_EQ(app.Alerts()[0].text, "Missing resources");
    EXPECT_EQ(app.Alerts()[0].advice, "Valve\nFan\n");
}

TEST_F(ResourceExpectations, TheListenersFolderAndTheFoldersBelowAreValid) {
    const cResourceManagerPipes pipes;
    struct Case {
        std::vector<TXString> path;
        bool valid;
    };
    // Paths run from the outermost folder inwards and must begin with the listener's whole path.
    // Deeper folders are fine, but a shorter path, a partial name such as "Pipe", or an extra
    // folder in front is not.
    const Case cases[] = {
        {{"Zeruzid Materials", "Pipe Materials"}, true},
        {{"Zeruzid Materials", "Pipe Materials", "Steel"}, true},
        {{"Zeruzid Materials", "Pipe Materials", "Steel", "DN50"}, true},
        {{"Zeruzid Materials"}, false},
        {{}, false},
        {{"Zeruzid Materials", "Duct Materials"}, false},
        {{"Zeruzid Materials", "Pipe"}, false},
        {{"Other", "Zeruzid Materials", "Pipe Materials"}, false},
    };
    for (const Case& c : cases) {
        // The empty path gets a label of its own because back() on an empty vector is undefined.
        SCOPED_TRACE(c.path.empty() ? std::string("no folder") : c.path.back().GetStdString());
        EXPECT_EQ(pipes.IsValidFolderStructure(c.path), c.valid);
    }
}

TEST_F(ResourceExpectations, EachListenerKnowsTheSymbolsOfItsOwnFolder) {
    // Lies in the folder the three disciplines share but in none of their own, so its path is one
    // level too short for each listener.
    HostObject* top = Symbol("Loose", {"Zeruzid Materials"});
    HostObject* steel = Symbol("Steel", {"Zeruzid Materials", "Pipe Materials"});
    HostObject* copper = Symbol("Copper DN15", {"Zeruzid Materials", "Pipe Materials", "Copper"});
    HostObject* galvanised = Symbol("Galvanised", {"Zeruzid Materials", "Duct Materials"});
    HostObject* tray = Symbol("Tray", {"Zeruzid Materials", "CableCarrier Materials"});
    HostObject* elsewhere = Symbol("Elsewhere", {"Other"});

    const cResourceManagerPipes pipes;
    const cResourceManagerDucts ducts;
    const cResourceManagerCableTrays trays;
    // The list type is spelled out because the three addresses have different types, from which a
    // plain braced list could not deduce a common one.
    for (const cResourceManagerListener* listener :
         std::initializer_list<const cResourceManagerListener*>{&pipes, &ducts, &trays}) {
        EXPECT_FALSE(listener->ResourceIsValid(top));
        EXPECT_FALSE(listener->ResourceIsValid(elsewhere));
        EXPECT_FALSE(listener->ResourceIsValid(nullptr));
    }
    EXPECT_FALSE(pipes.ResourceIsValid(app.Doc().Find("Copper"))); // a folder, not a symbol definition
    EXPECT_TRUE(pipes.ResourceIsValid(steel));
    EXPECT_TRUE(pipes.ResourceIsValid(copper));
    EXPECT_FALSE(pipes.ResourceIsValid(galvanised));
    EXPECT_TRUE(ducts.ResourceIsValid(galvanised));
    EXPECT_TRUE(trays.ResourceIsValid(tray));
    // The answer runs from the outermost folder to the one that directly holds the symbol; the
    // symbol's own name is not part of it.
    EXPECT_THAT(pipes.GetParentFolderStructure(copper),
                ElementsAre("Zeruzid Materials", "Pipe Materials", "Copper"));
    EXPECT_THAT(pipes.GetParentFolderStructure(elsewhere), ElementsAre("Other"));

    // The search goes down through the listener's folders to its own.
    std::vector<TXString> names;
    // "Steel" was filed before "Copper DN15" but is expected after it, so the result does not
    // follow the order of filing. The "Copper" folder itself is not listed.
    for (const auto& [name, handle] : pipes.GetAll())
        names.push_back(name);
    EXPECT_THAT(names, ElementsAre("Copper DN15", "Steel"));
    EXPECT_EQ(ducts.GetAll().size(), 1u);
    std::vector<MCObjectHandle> found;
    // The second argument is the path of the folder where the walk starts. "Other" does not lead
    // to the cable tray folder, so the walk reports false.
    EXPECT_FALSE(trays.Traverse(app.Doc().Find("Other"), {"Other"}, found));
}

// A listener that wants resources carrying tagged data.
class TaggedListener : public cResourceManagerPipes {
public:
    // Only the tag is overridden; the folder rule still comes from the pipe listener, so a
    // resource must satisfy both.
    int32_t GetDataTag() const override { return int32_t(MakeOSType("QVMS")); }
};

TEST_F(ResourceExpectations, AListenerWithADataTagWantsItsResourcesTagged) {
    // Both symbols lie in the pipe folder, which leaves the tagged data as the only difference
    // between them.
    HostObject* plain = Symbol("Plain", {"Zeruzid Materials", "Pipe Materials"});
    HostObject* tagged = Symbol("Tagged", {"Zeruzid Materials", "Pipe Materials"});
    // The code must equal the one GetDataTag returns, or the listener would not recognise the
    // data.
    app.SDK().SetTaggedValue(tagged, MakeOSType("QVMS"), 0, 0, TVariableBlock(int32_t(1)));
    const TaggedListener listener;
    EXPECT_FALSE(listener.ResourceIsValid(plain));
    EXPECT_TRUE(listener.ResourceIsValid(tagged));
}

TEST_F(ResourceExpectations, ADoubleClickNamesTheToolOfTheResourcesDiscipline) {
    HostObject* steel = Symbol("Steel", {"Zeruzid Materials", "Pipe Materials"});
    // Filed one level below the duct folder, so the double-click also has to work for symbols in
    // subfolders.
    HostObject* galvanised = Symbol("Galvanised", {"Zeruzid Materials", "Duct Materials", "Round"});
    HostObject* tray = Symbol("Tray", {"Zeruzid Materials", "CableCarrier Materials"});
    HostObject* other = Symbol("Other", {});

    cResourceEventManager manager;
    TXString tool;
    EXPECT_TRUE(manager.OnResourceDoubleClick(galvanised, tool));
    EXPECT_EQ(tool, "qf_DuctComponent Tool");
    EXPECT_TRUE(manager.OnResourceDoubleClick(tray, tool));
    EXPECT_EQ(tool, "qf_Cable Carrier Tool");
    // A companion takes the symbol's name with "X" added; the duct listener must not make one.
    EXPECT_EQ(app.Doc().Find("GalvanisedX"), nullptr);

    // The pipe listener also makes sure of an empty companion definition, once.
    EXPECT_TRUE(manager.OnResourceDoubleClick(steel, tool));
    EXPECT_EQ(tool, "qf_PipeComponent Tool");
    HostObject* companion = app.Doc().Find("SteelX");
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->kind, ObjectKinds::SymbolDefinition);
    // The second double-click finds "SteelX" already there, so the handle must be the same as
    // before.
    EXPECT_TRUE(manager.OnResourceDoubleClick(steel, tool));
    EXPECT_EQ(app.Doc().Find("SteelX"), companion);

    // A marker value: when no listener claims the resource, the call returns false and must leave
    // the caller's string alone. The symbol in no folder and the null handle are both such cases.
    tool = "unchanged";
    EXPECT_FALSE(manager.OnResourceDoubleClick(other, tool));
    EXPECT_FALSE(manager.OnResourceDoubleClick(nullptr, tool));
    EXPECT_EQ(tool, "unchanged");
}

// The update support subscribes the double-click and answers with the listeners' tool.
class DoubleClickContext : public VazavaZerev::Extension::IObjUpdateSupportContext {
public:
    // The symbol passed here is what the context reports as double-clicked; null stands for a
    // double-click without a symbol.
    explicit DoubleClickContext(MCObjectHandle symbol) : fSymbol(symbol) {}
    // Set only by AcceptResourceBrowserDoubleClick, so it shows whether Init asked for these
    // events.
    bool subscribed = false;

    // The remaining overrides give neutral answers, since this test needs only the subscription
    // and the symbol.
    int16_t AcceptStateChanges(const TXString&) override { return 0; }
    int16_t AcceptInternalStateChanges(const TXString&) override { return 0; }
    int16_t AcceptObjectTypeStateChanges(int16_t) override { return 0; }
    void AcceptNotification(OSType) override {}
    void AcceptResourceBrowserDoubleClick() override { subscribed = true; }
    OSType GetNotificationCode() override { return 0; }
    int64_t GetNotificationData() override { return 0; }
    int16_t GetObjectTypeID(MCObjectHandle) override { return -1; }
    MCObjectHandle GetDoubleClickedSymbol() override { return fSymbol; }

private:
    // A plain handle to an object of the document; the context does not delete it.
    MCObjectHandle fSymbol;
};

TEST_F(ResourceExpectations, TheUpdateSupportHandsDoubleClicksToTheListeners) {
    HostObject* galvanised = Symbol("Galvanised", {"Zeruzid Materials", "Duct Materials"});
    VazavaZerev::Extension::IObjUpdateSupport_Resource support;
    DoubleClickContext onDuct(galvanised);
    support.Init(&onDuct);
    EXPECT_TRUE(onDuct.subscribed);
    TXString tool;
    // The symbol is not passed directly: the support has to ask the context for it and hand it to
    // the listeners.
    EXPECT_TRUE(support.OnResourceBrowserDoubleClickOnSymbol(&onDuct, tool));
    EXPECT_EQ(tool, "qf_DuctComponent Tool");
    DoubleClickContext onNothing(nullptr);
    // A context without a symbol gives false, although the same support object has just answered
    // for the duct.
    EXPECT_FALSE(support.OnResourceBrowserDoubleClickOnSymbol(&onNothing, tool));
}

} // namespace
