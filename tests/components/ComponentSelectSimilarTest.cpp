// The components' select-similar providers: the record names each type hands the host, by discipline and
// kind, and what the host's own select similar selects with them.

#include "ComponentFixture.h"
#include "components/CProviderSelectSimilar_MEPComponent.h"
#include "standin/tools/HostSelectSimilar.h"
#include "support/TextList.h"

#include <string>

namespace {

using Zeruzid::CProviderSelectSimilar_MEPComponent;

// Checks which record names the select-similar provider of a component lists, and which objects
// the host then selects. The first two tests read the lists directly, from the provider a
// registered type offers and from providers built for a given kind and discipline. The last two
// create named segments, some with one value changed, select one of them, run the host's selection
// and compare the labels that come back. The expected lists are joined from parts, and their order
// counts because whole vectors are compared.
const std::vector<std::string> kCommon = {"__Family", "FamilyType", "Material", "Shape", "Size"};
// Expected for pipes and ducts but not for cable carriers.
const std::vector<std::string> kInsulation = {
    "Insulation", "InsulationThickness", "InsulationThicknessByRange",
    "Lining",     "LiningThickness",     "LiningThicknessByRange"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    // Appends the parts in the order given and keeps duplicates, so the place of a part in the
    // call fixes where its names are expected.
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class ComponentSelectSimilar : public ComponentFixture {
protected:
    // The provider the type's extension offers the host, as the host asks for it.
    IVWUnknown* Provider(MEP::eDiscipline discipline) {
        // The caller owns the returned provider and releases it after use. A type that is not
        // registered gives null.
        IExtensionParametric* extension = app.ParametricTypes().Find(UniversalName(discipline));
        return extension ? extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar)
                         : nullptr;
    }

    std::vector<std::string> SelectSimilarFrom(MCObjectHandle first) {
        // Clears the selection first, so that the host starts from the given object alone and not
        // from objects left selected before.
        sdk.DeselectAll();
        sdk.SetSelected(first, true);
        std::vector<std::string> names;
        for (HostObject* object : Standin::HostSelectSimilar(app))
            names.push_back(Standin::Document::Label(object));
        return names;
    }

    MCObjectHandle Named(MEP::eDiscipline discipline, const char* name, double y,
                         const Overrides& values = {}) {
        // The segment runs 2000 along x at height y in the plan, so callers pass a different y to
        // keep their objects side by side.
        const MCObjectHandle object = Create(discipline, MEP::kSegment, {{0, y, 0}, {2000, y, 0}}, values);
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Doc().SetName(static_cast<HostObject*>(object), name));
        return object;
    }
};

TEST_F(ComponentSelectSimilar, EachTypeOffersItsRecordNamesToTheHost) {
    struct Case {
        MEP::eDiscipline discipline;
        std::vector<std::string> names;
    } const cases[] = {
        {MEP::kPiping, Join({kCommon, kInsulation})},
        {MEP::kDucting, Join({kCommon, kInsulation})},
        {MEP::kElectrical, Join({kCommon, {"NumCompartments", "CableTrayHasCover"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discipline);
        IVWUnknown* offered = Provider(c.discipline);
        auto* provider = dynamic_cast<CProviderSelectSimilar_MEPComponent*>(offered);
        // A missing type, a missing provider and a provider of another class all arrive here as
        // null, and the test stops before the pointer is used.
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(Texts(provider->GetRecordParameters()), c.names);
        EXPECT_EQ(Texts(provider->GetSubTypeParameters()),
                  (std::vector<std::string>{"__Family", "FamilyType"}));
        offered->Release();
    }
}

TEST_F(ComponentSelectSimilar, ElbowsAndTransitionsAddTheirOwnNames) {
    struct Case {
        MEP::eComponentType kind;
        MEP::eDiscipline discipline;
        std::vector<std::string> names;
    } const cases[] = {
        {MEP::kElbow, MEP::kDucting, Join({kCommon, {"RoundElbow", "Radius"}, kInsulation})},
        {MEP::kTransition, MEP::kPiping, Join({kCommon, {"RoundElbow"}, kInsulation})},
        {MEP::kElbow, MEP::kElectrical,
         Join({kCommon, {"NumCompartments", "CableTrayHasCover", "RoundElbow", "Radius"}})},
        {MEP::kSegment, MEP::kDucting, Join({kCommon, kInsulation})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.discipline));
        // Built directly, with the kind as an argument. A duct elbow adds RoundElbow and Radius, a
        // pipe transition RoundElbow alone, and a duct segment nothing.
        CProviderSelectSimilar_MEPComponent provider(c.kind, c.discipline);
        EXPECT_EQ(Texts(provider.GetRecordParameters()), c.names);
    }
}

TEST_F(ComponentSelectSimilar, TheHostSelectsTheComponentsThatAgreeInEveryListedValue) {
    Named(MEP::kDucting, "Duct-A", 0);
    Named(MEP::kDucting, "Duct-B", 1000);
    Named(MEP::kDucting, "Duct-Thicker", 2000, {{"InsulationThickness", "25"}});
    Named(MEP::kDucting, "Duct-ByRange", 3000, {{"LiningThicknessByRange", "True"}});
    // Width is not a listed name, so this duct has to be told apart through a listed value that
    // follows from the width.
    Named(MEP::kDucting, "Duct-Wider", 4000, {{"Width", "500"}});
    Named(MEP::kDucting, "Duct-OtherType", 5000, {{"FamilyType", "99"}});
    Named(MEP::kPiping, "Pipe-A", 6000);
    // ElementsAre fixes the order too: the matches come in the order of creation, with the
    // starting object among them.
    EXPECT_THAT(SelectSimilarFrom(Doc().Find("Duct-A")), ::testing::ElementsAre("Duct-A", "Duct-B"));
    EXPECT_THAT(SelectSimilarFrom(Doc().Find("Duct-Thicker")), ::testing::ElementsAre("Duct-Thicker"));
    EXPECT_THAT(SelectSimilarFrom(Doc().Find("Pipe-A")), ::testing::ElementsAre("Pipe-A"));
}

TEST_F(ComponentSelectSimilar, CableCarriersCompareCompartmentsAndCoverButNoInsulation) {
    Named(MEP::kElectrical, "Tray-A", 0);
    // Differs from Tray-A in insulation thickness alone, which the cable carrier list lacks, so a
    // selection from Tray-A must still find it.
    Named(MEP::kElectrical, "Tray-Insulated", 1000, {{"InsulationThickness", "25"}});
    Named(MEP::kElectrical, "Tray-Two", 2000, {{"NumCompartments", "2"}});
    Named(MEP::kElectrical, "Tray-Covered", 3000, {{"CableTrayHasCover", "True"}});
    EXPECT_THAT(SelectSimilarFrom(Doc().Find("Tray-A")), ::testing::ElementsAre("Tray-A", "Tray-Insulated"));
    EXPECT_THAT(SelectSimilarFrom(Doc().Find("Tray-Two")), ::testing::ElementsAre("Tray-Two"));
}

} // namespace
