// The placeholders' select similar: each type offers its discipline's provider, which names the component
// type as the sub-type and the classification and size as the values the host compares.

#include "PlaceholderFixture.h"
#include "placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "standin/tools/HostSelectSimilar.h"
#include "support/TextList.h"

#include <string>

namespace {

// Gives placeholders names, so that a test can state a selection as a list of names rather than
// handles. Named stores the object in the fixture's document and SelectSimilarFrom finds it there
// by the same name, so the names within one test have to differ.
class PlaceholderSelectSimilarTest : public PlaceholderFixture {
protected:
    // The path runs 2000 along X at the given y. Callers step y by 1000, so no two placeholders of
    // a test lie on each other.
    MCObjectHandle Named(MEP::eDiscipline discipline, const char* name, double y,
                         const Overrides& values = {}) {
        const MCObjectHandle object = CreatePlaceholder(discipline, {{0, y, 0}, {2000, y, 0}}, values);
        EXPECT_TRUE(Doc().SetName(static_cast<HostObject*>(object), name));
        return object;
    }
    std::vector<std::string> SelectSimilarFrom(const char* name) {
        // The host's command gets only the application and so starts from the current selection.
        // Without this reset, objects selected by the preceding call would be starting objects
        // too.
        sdk.DeselectAll();
        sdk.SetSelected(Doc().Find(name), true);
        std::vector<std::string> names;
        for (HostObject* object : Standin::HostSelectSimilar(app))
            names.push_back(Standin::Document::Label(object));
        return names;
    }
};

TEST_F(PlaceholderSelectSimilarTest, EachTypeOffersItsDisciplinesProviderWithTheSameLists) {
    struct Case {
        const char* universalName;
        // A dynamic_cast needs its type at compile time, so each row carries its own cast as a
        // lambda without captures, which converts to this plain function pointer.
        bool (*isOwn)(IVWUnknown*);
    } const cases[] = {
        {"QV_DuctPlaceholder",
         [](IVWUnknown* p) {
             return dynamic_cast<Zeruzid::CProviderSelectSimilar_DuctPlaceholder*>(p) != nullptr;
         }},
        {"QV_PipePlaceholder",
         [](IVWUnknown* p) {
             return dynamic_cast<Zeruzid::CProviderSelectSimilar_PipePlaceholder*>(p) != nullptr;
         }},
        {"QV_CablecarrierPlaceholder",
         [](IVWUnknown* p) {
             return dynamic_cast<Zeruzid::CProviderSelectSimilar_CableCarrierPlaceholder*>(p) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.universalName);
        // The type has to exist before Find, whose result is dereferenced at once.
        ASSERT_TRUE(app.ParametricTypes().EnsureType(c.universalName));
        IVWUnknown* offered = app.ParametricTypes()
                                  .Find(c.universalName)
                                  ->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
        ASSERT_NE(offered, nullptr);
        EXPECT_TRUE(c.isOwn(offered));
        auto* provider = dynamic_cast<Zeruzid::CProviderSelectSimilar_MEPPlaceholder*>(offered);
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(Texts(provider->GetSubTypeParameters()), std::vector<std::string>{"ComponentType"});
        EXPECT_EQ(
            Texts(provider->GetRecordParameters()),
            (std::vector<std::string>{"ComponentType", "Family", "FamilyType", "Material", "Shape", "Size"}));
        // Gives back the reference that QueryProvider handed out. It comes last because provider
        // points to the same object.
        offered->Release();
    }
}

TEST_F(PlaceholderSelectSimilarTest, TheHostSelectsThePlaceholdersOfTheSameClassificationAndSize) {
    Named(MEP::kDucting, "Duct-A", 0);
    Named(MEP::kDucting, "Duct-B", 1000);
    Named(MEP::kDucting, "Duct-OtherType", 2000, {{"FamilyType", "99"}});
    // Width is not among the compared values, but Shape and Size are, so this duct has to drop out
    // of the selection of Duct-A.
    Named(MEP::kDucting, "Duct-Wider", 3000, {{"Width", "900"}, {"Shape", "1"}});
    Named(MEP::kDucting, "Duct-Insulated", 4000, {{"InsulationThickness", "25"}});
    Named(MEP::kPiping, "Pipe-A", 5000);
    // ElementsAre also checks the order, which here is the order of creation.
    EXPECT_THAT(SelectSimilarFrom("Duct-A"), ::testing::ElementsAre("Duct-A", "Duct-B", "Duct-Insulated"))
        << "insulation is not compared";
    EXPECT_THAT(SelectSimilarFrom("Duct-OtherType"), ::testing::ElementsAre("Duct-OtherType"));
    EXPECT_THAT(SelectSimilarFrom("Duct-Wider"), ::testing::ElementsAre("Duct-Wider"));
    EXPECT_THAT(SelectSimilarFrom("Pipe-A"), ::testing::ElementsAre("Pipe-A"));
}

} // namespace
