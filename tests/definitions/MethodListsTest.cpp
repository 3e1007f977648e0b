// The lists of calculation and sizing methods, built by enumerating their groups in the host: the
// module's own methods, filtered by discipline and family, and the methods of another module.

#include "definitions/CalculationMethods.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPSizingSupport.h"
#include "definitions/SizingMethods.h"
#include "support/HostFixture.h"

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using VWFC::Definitions::CalculationMethods;
using VWFC::Definitions::sCalculationMethod;
using VWFC::Definitions::SizingMethods;
using VWFC::Definitions::sSizingMethod;
using VWFC::Definitions::sSizingRestriction;

// The order matters as much as the names: the lists are compared position by position, and the
// identifiers and descriptions in the first test are matched to these names by index. A method
// added or moved here must be added or moved there too.
const char* const kModuleMethods[] = {"Altshul-Tsal equation", "Zigrang equation", "Colebrook-White equation",
                                      "Haaland equation", "Serghide equation"};

// Serves both kinds of entry, since it needs nothing but a name that gives a std::string. Plain
// strings also let a failed comparison print the names that differ.
template <class Entry> std::vector<std::string> Names(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.push_back(entry.name.GetStdString());
    return names;
}

// The first list is taken by value, so a shared constant such as kModuleNames can be passed in and
// stays as it is for the next caller.
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Built from the array above, which holds only literal pointers and so is ready before any
// constructor in this file runs.
const std::vector<std::string> kModuleNames(std::begin(kModuleMethods), std::end(kModuleMethods));

using MethodLists = HostFixture;

// Checks the whole listed entry against fixed texts, and then that listing left no method of the
// group alive in the host.
TEST_F(MethodLists, TheModulesCalculationMethodsAsTheHostListsThem) {
    struct Expected {
        const char* iidText;
        const char* description;
    };
    // One entry for each name in kModuleMethods, in the same order. The texts are compared to the
    // letter, spelling included, so changing a description on one side only makes the test fail.
    const Expected expected[] = {
        {"DB175FCE-6187-40F5-B901-783AC340013B",
         "Its accuary is limited to the relative roughness in the lower half of the Moody diagram."},
        {"0B848A62-AC08-4BBC-B51E-A44E6300F847",
         "Zigrang's equation is an approximation of the Colebrook equation use to solve for the Darcy "
         "friction "
         "factor explicitly. It is applied to fluid flowing in a filled circular pipe"},
        {"C291D135-A89C-43B2-B03C-E60D7C5EB253",
         "The Colebrook-White equation expresses the Darcy friction factor f as a function of Reynolds "
         "number "
         "Re and pipe relative roughness, fitting the data of experimental studies of turbulent flow in "
         "smooth and rough pipes"},
        {"D7782366-DD9C-4801-ADD5-C8FAE17BA8EF",
         "Haaland's solution is used to solve directly for the Darcy-Weisbach friction factor f for a "
         "full-flowing circular pipe. It is an approximation of the implicit Colebrook-White equation"},
        {"33EA9624-A45E-45BE-B9C0-6E8FD368821D",
         "Serghides's solution is used to solve directly for the Darcy-Weisbach friction factor f for a "
         "full-flowing circular pipe. It is an approximation of the implicit Colebrook-White equation"},
    };
    // An empty set of disciplines is no filter, so the complete list is expected.
    std::vector<sCalculationMethod> methods;
    ASSERT_TRUE(CalculationMethods::Get(methods, {}));
    // This has to be an assertion that ends the test: the loop below runs over the listed methods
    // and uses the same index for the expected array, which a longer list would overrun.
    ASSERT_EQ(Names(methods), kModuleNames);
    for (size_t i = 0; i < methods.size(); ++i) {
        SCOPED_TRACE(kModuleMethods[i]);
        EXPECT_EQ(methods[i].iidText, expected[i].iidText);
        // The entry carries its identifier twice, as text and as a value, and both have to name
        // the same method.
        EXPECT_EQ(methods[i].iid, VWIIDFromText(expected[i].iidText));
        EXPECT_EQ(methods[i].description, expected[i].description);
        EXPECT_EQ(methods[i].maker, "Zeruzid");
        EXPECT_THAT(methods[i].disciplines, ElementsAre(MEP::kPiping, MEP::kDucting));
    }
    // Every queried method was released and deleted again.
    for (const auto& [instance, live] : app.LiveInstances())
        EXPECT_NE(app.FindRegistration(live.iid)->group, Zeruzid::GROUPID_CalculationMethods);
}

// Goes one step past the list: the identifier of a listed entry must be enough to obtain the
// method and compute with it.
TEST_F(MethodLists, ListedMethodsComputeThroughTheirInterface) {
    std::vector<sCalculationMethod> methods;
    CalculationMethods::Get(methods, {MEP::kPiping});
    // Position 2 is the Colebrook-White equation, as in kModuleMethods. Get's result is not tested
    // here, so at() is what stops the test, by throwing, if the list is too short.
    VCOMPtr<VazavaZerev::Math::IMEPSizingSupport_Abstract> colebrook(methods.at(2).iid);
    ASSERT_TRUE(colebrook);
    // The expected value can be checked by hand. A relative roughness of 0.01 / 100 = 1e-4 and a
    // Reynolds number of 1e5 bring both sides of the Colebrook-White equation, 1/sqrt(f) and -2
    // log10(1e-4/3.7 + 2.51/(1e5 sqrt(f))), to about 7.349 at f = 0.018514.
    EXPECT_NEAR(colebrook->FrictionFactor(0.01, 100, 1e5), 0.018513866077471648, 1e-12);
}

// Runs each filter twice, once into an empty list and once into a list that already holds an
// entry, because the result and the contents follow different rules in the two runs.
TEST_F(MethodLists, CalculationMethodsAreAppendedAndFilteredByDiscipline) {
    struct Case {
        std::vector<MEP::eDiscipline> wanted;
        bool listed;
    };
    // The module's methods serve piping and ducting. One match among several wanted disciplines is
    // enough, so electrical together with ducting lists them, while electrical alone does not.
    // Asking for kDisciplineNone is a real filter that these methods fail, unlike the empty set.
    const Case cases[] = {
        {{}, true},
        {{MEP::kPiping}, true},
        {{MEP::kDucting}, true},
        {{MEP::kElectrical, MEP::kDucting}, true},
        {{MEP::kElectrical}, false},
        {{MEP::kDisciplineNone}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.wanted));
        std::vector<sCalculationMethod> methods;
        EXPECT_EQ(CalculationMethods::Get(methods, c.wanted), c.listed);
        EXPECT_EQ(Names(methods), c.listed ? kModuleNames : std::vector<std::string>{});

        // The second run starts with one entry, which has to stay in front of whatever is added.
        std::vector<sCalculationMethod> filled(1);
        filled[0].name = "kept";
        // True is expected even for the electrical filter, which adds nothing: the result tells
        // whether the list holds entries afterwards, not whether this call found some.
        EXPECT_TRUE(CalculationMethods::Get(filled, c.wanted));
        EXPECT_EQ(Names(filled), Join({"kept"}, c.listed ? kModuleNames : std::vector<std::string>{}));
    }
}

// Checks the two sizing methods field by field, and above all the restrictions that the filter
// cases of the next test depend on.
TEST_F(MethodLists, SizingMethodsOfTheModule) {
    std::vector<sSizingMethod> methods;
    ASSERT_TRUE(SizingMethods::Get(methods, MEP::kPiping, {}));
    ASSERT_THAT(Names(methods), ElementsAre("Velocity", "Friction"));
    EXPECT_EQ(methods[0].description, "This method calculates based on the velocity and flow.");
    EXPECT_EQ(methods[1].description, "This method calculates based on the max allowed pressure drop.");
    EXPECT_EQ(methods[0].iid, Zeruzid::IID_IHvan_Dimensioning_Velocity);
    EXPECT_EQ(methods[1].iid, Zeruzid::IID_IHvan_Dimensioning_Friction);
    for (const sSizingMethod& method : methods)
        EXPECT_EQ(method.maker, "Zeruzid");
    // Ends the test unless there are exactly two restrictions, as both are read by index below.
    ASSERT_EQ(methods[1].restrictions.size(), 2u);
    EXPECT_EQ(methods[1].restrictions[0].discipline, MEP::kDucting);
    // Family 2 is the one missing between 0 and 11. That gap is why a ducting search for family 2
    // finds Velocity alone.
    EXPECT_THAT(methods[1].restrictions[0].values, ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(methods[1].restrictions[1].discipline, MEP::kPiping);
    // A discipline listed without values is open to each of its families. It does not mean that no
    // family fits.
    EXPECT_THAT(methods[1].restrictions[1].values, IsEmpty());
}

// Follows the restrictions through the filter, which takes one discipline and any number of
// families.
TEST_F(MethodLists, SizingMethodsFilteredByDisciplineAndFamily) {
    struct Case {
        MEP::eDiscipline discipline;
        std::vector<uint64_t> wanted;
        std::vector<std::string> expected;
    };
    // For ducting, Friction accepts 0, 1 and 3 to 11. Family 2 or 12 alone therefore leaves it
    // out, while {2, 11} keeps it because 11 matches, and no wanted family at all keeps it too.
    // For piping it has no values, so even family 2 passes. Neither method serves electrical or
    // kDisciplineNone.
    const Case cases[] = {
        {MEP::kDucting, {2}, {"Velocity"}},
        {MEP::kDucting, {0}, {"Velocity", "Friction"}},
        {MEP::kDucting, {}, {"Velocity", "Friction"}},
        {MEP::kDucting, {2, 11}, {"Velocity", "Friction"}},
        {MEP::kDucting, {12}, {"Velocity"}},
        {MEP::kPiping, {2}, {"Velocity", "Friction"}},
        {MEP::kElectrical, {}, {}},
        {MEP::kDisciplineNone, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.discipline << " " << ::testing::PrintToString(c.wanted));
        std::vector<sSizingMethod> methods;
        // The list starts empty in each round, so the result is true exactly when some method was
        // expected.
        EXPECT_EQ(SizingMethods::Get(methods, c.discipline, c.wanted), !c.expected.empty());
        EXPECT_EQ(Names(methods), c.expected);
    }
}

// Another module that joins both groups: methods with and without disciplines or restrictions, one
// without a name, and one identifier for which it makes no instance.
const VWIID kAnyDiscipline = MakeVWIID("5F0E0001-0000-4000-8000-000000000001");
const VWIID kElectricalOnly = MakeVWIID("5F0E0001-0000-4000-8000-000000000002");
const VWIID kUnnamed = MakeVWIID("5F0E0001-0000-4000-8000-000000000003");
// Main registers this one with the others, but Make has no branch for it. The host therefore knows
// the identifier and gets no object, and the list has to pass over it.
const VWIID kNoInstance = MakeVWIID("5F0E0001-0000-4000-8000-000000000004");
// The sizing identifiers differ from the calculation ones in their first block, 5F0E0002 against
// 5F0E0001, so the same last digits can be used in both groups.
const VWIID kSizingAnywhere = MakeVWIID("5F0E0002-0000-4000-8000-000000000001");
const VWIID kSizingElectrical = MakeVWIID("5F0E0002-0000-4000-8000-000000000002");
// Restricted to ducting family 2, the very family the module's Friction method leaves out, so the
// two are told apart by a search for family 2 or family 5.
const VWIID kSizingExhaustAir = MakeVWIID("5F0E0002-0000-4000-8000-000000000003");
const VWIID kSizingUnnamed = MakeVWIID("5F0E0002-0000-4000-8000-000000000004");
const VWIID kSizingNoInstance = MakeVWIID("5F0E0002-0000-4000-8000-000000000005");

// Plays a second module towards the host. It has only static members because the host is given
// plain functions: Main registers the identifiers, makes objects on request and deletes them
// again, and Make decides which object belongs to which identifier.
struct ForeignModule {
    // Filled by Main at the start of every call and used by Release of the counted objects. It is
    // static because neither Main nor the objects have a module instance to keep it in.
    static inline VCOMCallbackTable* table = nullptr;

    // Counts references and asks the host to hand the object back when the count falls to zero.
    template <class Interface> class Counted : public Interface {
    public:
        uint32_t AddRef() override { return ++count; }
        // The object never deletes itself. At zero it reports to the host, and the deletion is
        // done in Main under the release action.
        uint32_t Release() override {
            // The new count is kept in a local variable because the object may already be gone
            // when the host's call returns, and reading the member then would touch freed memory.
            const uint32_t remaining = --count;
            if (remaining == 0)
                table->notifyDeleteInterface(table->host, this);
            return remaining;
        }
        virtual ~Counted() = default;

    private:
        // Starts at zero, so an object fresh from Make belongs to nobody until its first AddRef.
        // The matching Release then brings it back to zero and has it deleted.
        uint32_t count = 0;
    };

    // A calculation method whose name and disciplines are chosen by the caller, so one class
    // covers the unrestricted, the electrical and the unnamed case.
    class FrictionMethod : public Counted<VazavaZerev::Math::IMEPSizingSupport_Abstract> {
    public:
        FrictionMethod(const char* name, std::vector<int64_t> disciplines)
            : fName(name), fDisciplines(std::move(disciplines)) {}
        TXString GetName() override { return fName; }
        TXString GetDescription() override { return "of another module"; }
        TXString GetMaker() override { return "Other"; }
        std::vector<int64_t> OnDisciplines() override { return fDisciplines; }
        // A constant will do, since the tests with this module look at the describing values and
        // never compute with it.
        double FrictionFactor(double, double, double) override { return 0.02; }

    private:
        TXString fName;
        std::vector<int64_t> fDisciplines;
    };

    // The counterpart for the sizing group, with restrictions in place of disciplines. An empty
    // set of restrictions makes it fit any search.
    class SizingMethod : public Counted<VazavaZerev::Extension::IHvan_MEP_Dimensioning> {
    public:
        SizingMethod(const char* name, std::vector<sSizingRestriction> restrictions)
            : fName(name), fRestrictions(std::move(restrictions)) {}
        TXString GetName() override { return fName; }
        TXString GetDescription() override { return "of another module"; }
        TXString GetMaker() override { return "Other"; }
        std::vector<sSizingRestriction> GetRestrictions() override { return fRestrictions; }
        // Present only because the interface demands it. The tests here list sizing methods and do
        // not verify with them.
        int32_t Verify(VazavaZerev::Math::IMEPSizingSupport_Abstract*, VWFC::VWObjects::VWMEPComponentObj*,
                       sMEPDimension, const double&, const double&, const double&, const double&) override {
            return 1;
        }

    private:
        TXString fName;
        std::vector<sSizingRestriction> fRestrictions;
    };

    // Gives a new object without a reference, or null for an identifier it has no branch for. That
    // covers kNoInstance and kSizingNoInstance, which are registered all the same.
    static IVWUnknown* Make(const VWIID& iid) {
        if (iid == kAnyDiscipline)
            return new FrictionMethod("Any discipline", {});
        if (iid == kElectricalOnly)
            return new FrictionMethod("Electrical only", {MEP::kElectrical});
        if (iid == kUnnamed)
            return new FrictionMethod("", {});
        if (iid == kSizingAnywhere)
            return new SizingMethod("Anywhere", {});
        // One restriction with an empty set of values: electrical, any family.
        if (iid == kSizingElectrical)
            return new SizingMethod("Electrical", {{MEP::kElectrical, {}}});
        if (iid == kSizingExhaustAir)
            return new SizingMethod("Exhaust air", {{MEP::kDucting, {2}}});
        if (iid == kSizingUnnamed)
            return new SizingMethod("", {});
        return nullptr;
    }

    // The single entry through which the host drives the module, with the action choosing between
    // registering, making and releasing.
    static VCOMError Main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
        const int32_t version = 1;
        // Has to come first, because registering below goes through the table that this request
        // fills in. The version is a const object and the cast only fits it to the parameter, so
        // the request must do no more than read it.
        block->request(block, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &table);
        if (action == kModuleAction_Register) {
            // The order here is the order the tests expect in the lists, with "Any discipline"
            // ahead of "Electrical only". The same goes for the sizing methods below.
            for (const VWIID& member : {kAnyDiscipline, kElectricalOnly, kUnnamed, kNoInstance})
                table->registerInterface(table->host, member, &Zeruzid::GROUPID_CalculationMethods,
                                         moduleInfo, true);
            for (const VWIID& member :
                 {kSizingAnywhere, kSizingElectrical, kSizingExhaustAir, kSizingUnnamed, kSizingNoInstance})
                table->registerInterface(table->host, member, &Zeruzid::GROUPID_SizingMethods, moduleInfo,
                                         true);
        } else if (action == kModuleAction_GetInterface) {
            // When Make gives null, inOut stays as it came and the call still reports no error.
            // This is how an identifier without an instance looks to the host.
            if (IVWUnknown* made = Make(iid))
                inOut = made;
        } else if (action == kModuleAction_ReleaseInterface) {
            // The two classes share no base of this module that could be deleted through, so the
            // concrete type is found first. If neither type fits, the second cast gives null, and
            // deleting null does nothing.
            if (auto* friction = dynamic_cast<FrictionMethod*>(inOut))
                delete friction;
            else
                delete dynamic_cast<SizingMethod*>(inOut);
            // Leaves the host without a pointer to the deleted object.
            inOut = nullptr;
        }
        return kVCOMError_NoError;
    }
    static int32_t Version() { return 1; }
    static void Deinit() {}
};

// Adds the second module to the host before each test, so that both groups hold methods of two
// modules.
class MethodListsWithAnotherModule : public HostFixture {
protected:
    void SetUp() override {
        // The base comes first because it prepares the host that the module is then registered
        // with. Registering afterwards also puts the other module's methods behind the module's
        // own, as the expected lists assume.
        HostFixture::SetUp();
        app.Register(
            app.LoadLinked("other", &ForeignModule::Main, &ForeignModule::Version, &ForeignModule::Deinit));
    }
};

// Shows how methods without disciplines mix with methods that name theirs, and that the unnamed
// one and the one without an instance appear under no filter.
TEST_F(MethodListsWithAnotherModule, CalculationMethodsOfBothModules) {
    struct Case {
        std::vector<MEP::eDiscipline> wanted;
        std::vector<std::string> expected;
    };
    // "Any discipline" names none and so passes each filter, even kDisciplineNone. "Electrical
    // only" needs electrical or no filter, and the module's own five need piping, ducting or no
    // filter.
    const Case cases[] = {
        {{}, Join(kModuleNames, {"Any discipline", "Electrical only"})},
        {{MEP::kPiping}, Join(kModuleNames, {"Any discipline"})},
        {{MEP::kDucting}, Join(kModuleNames, {"Any discipline"})},
        {{MEP::kElectrical}, {"Any discipline", "Electrical only"}},
        {{MEP::kDisciplineNone}, {"Any discipline"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.wanted));
        std::vector<sCalculationMethod> methods;
        EXPECT_TRUE(CalculationMethods::Get(methods, c.wanted));
        EXPECT_THAT(Names(methods), ElementsAreArray(c.expected));
    }

    // Electrical leaves just the other module's two methods, so their fields can be checked at
    // positions 0 and 1.
    std::vector<sCalculationMethod> methods;
    CalculationMethods::Get(methods, {MEP::kElectrical});
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0].maker, "Other");
    EXPECT_EQ(methods[0].iidText, "5F0E0001-0000-4000-8000-000000000001");
    EXPECT_THAT(methods[0].disciplines, IsEmpty());
}

// A method is found by the identifier text a family type stores, letter case ignored, as the list holds it;
// a method without a name, one its module makes no instance of, an identifier nobody registered and one in
// braces give none.
TEST_F(MethodListsWithAnotherModule, AMethodIsFoundByItsIdentifierTextAsListed) {
    std::vector<sCalculationMethod> methods;
    // The complete list of both modules serves as the source, so the search is tried with every
    // identifier that can be listed.
    ASSERT_TRUE(CalculationMethods::Get(methods, {}));
    for (const sCalculationMethod& listed : methods) {
        TXString lower = listed.iidText;
        lower.MakeLower();
        // Both spellings must lead to the same method, as the comparison of names below confirms.
        for (const TXString& text : {listed.iidText, lower}) {
            const auto found = CalculationMethods::Find(text);
            ASSERT_TRUE(found) << text.GetStdString();
            EXPECT_EQ(found->GetName(), listed.name);
        }
    }
    // Both are registered in the group, yet for different reasons neither is listed: one object
    // has an empty name, the other is never made. Find has to follow the list, not the
    // registration.
    for (const VWIID& iid : {kUnnamed, kNoInstance})
        EXPECT_FALSE(CalculationMethods::Find(VWIIDToText(iid, false).c_str())) << VWIIDToText(iid, false);
    // Three texts that fail in different ways: nothing at all, a well-formed identifier that is
    // not registered, and the name of a listed method instead of its identifier.
    for (const char* text : {"", "5F0E0001-0000-4000-8000-000000000009", "Haaland equation"})
        EXPECT_FALSE(CalculationMethods::Find(text)) << text;
    EXPECT_FALSE(CalculationMethods::Find("{" + methods.front().iidText + "}"))
        << "a text as no list holds it";
}

// The sizing counterpart, where discipline and family have to fit within the same restriction.
TEST_F(MethodListsWithAnotherModule, SizingMethodsOfBothModules) {
    struct Case {
        MEP::eDiscipline discipline;
        std::vector<uint64_t> wanted;
        std::vector<std::string> expected;
    };
    // For ducting, family 2 drops Friction and keeps "Exhaust air", family 5 does the opposite,
    // and no family keeps both. "Anywhere" has no restrictions and appears in each case, which is
    // why Get is expected to return true throughout, even for kDisciplineNone.
    const Case cases[] = {
        {MEP::kElectrical, {}, {"Anywhere", "Electrical"}},
        {MEP::kDucting, {2}, {"Velocity", "Anywhere", "Exhaust air"}},
        {MEP::kDucting, {5}, {"Velocity", "Friction", "Anywhere"}},
        {MEP::kDucting, {}, {"Velocity", "Friction", "Anywhere", "Exhaust air"}},
        {MEP::kPiping, {}, {"Velocity", "Friction", "Anywhere"}},
        {MEP::kDisciplineNone, {}, {"Anywhere"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.discipline << " " << ::testing::PrintToString(c.wanted));
        std::vector<sSizingMethod> methods;
        EXPECT_TRUE(SizingMethods::Get(methods, c.discipline, c.wanted));
        EXPECT_THAT(Names(methods), ElementsAreArray(c.expected));
    }
}

} // namespace
