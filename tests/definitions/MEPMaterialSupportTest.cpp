// The material service as the host makes it: the shipped materials of the three disciplines and the
// floor-heating tables, lookups, reloading and exporting.

#include "definitions/MEPMaterialSupport.h"
#include "MaterialExpectations.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "services/FilingFixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IMEPMaterialSupport;

// The service of a host with the plug-in's content as shipped.
class MEPMaterialSupportTest : public HostFixture {
protected:
    // The base class goes first, as the query needs a host that can make the service.
    void SetUp() override {
        HostFixture::SetUp();
        service.Query(Zeruzid::IID_IMEPMaterialSupport);
    }
    // The reference is given back while the host still runs; the reverse order would leave the
    // pointer holding the service past the host's end.
    void TearDown() override {
        service.Release();
        HostFixture::TearDown();
    }

    VCOMPtr<IMEPMaterialSupport> service;
};

// Finds the first size with this nominal, or null. The pointer leads into the material's own list,
// so the tests keep the material in a local variable for as long as they use the result.
const sMEPSize* FindSize(const sMEPMaterial& material, const char* nominal) {
    for (const sMEPSize& size : material.sizes)
        if (size.nominal == nominal)
            return &size;
    return nullptr;
}

TEST_F(MEPMaterialSupportTest, LoadsTheShippedMaterialsWithoutComplaint) {
    ASSERT_TRUE(service);
    EXPECT_THAT(app.Alerts(), IsEmpty());
    for (MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        SCOPED_TRACE(discipline);
        const std::vector<sMEPMaterial>* materials = service->LinkMaterials(discipline);
        ASSERT_NE(materials, nullptr);
        // The loops below cover the placeholder too, so "---" must itself have at least one size
        // with a bore and a wall.
        ASSERT_GE(materials->size(), 3u) << "the placeholder and at least two materials";
        EXPECT_EQ(materials->front().name, "---");
        for (const sMEPMaterial& material : *materials) {
            SCOPED_TRACE(material.name.GetStdString());
            EXPECT_FALSE(material.sizes.empty());
            for (const sMEPSize& size : material.sizes) {
                EXPECT_GT(size.inner, 0) << size.nominal.GetStdString();
                EXPECT_LT(size.inner, size.outer) << size.nominal.GetStdString();
                // The wall counts twice across a section: 60.3 outside and 53.1 inside leave 7.2,
                // which is 2 * 3.6. The tolerance absorbs the rounding of decimal values held as
                // doubles.
                EXPECT_NEAR(size.outer - size.inner, 2 * size.thickness, 1e-9) << size.nominal.GetStdString();
            }
        }
    }
}

TEST_F(MEPMaterialSupportTest, KnownProductsAndSizes) {
    const sMEPMaterial steel = service->GetMaterial(MEP::kPiping, "Steel tube medium series");
    EXPECT_EQ(steel.roughness, 0.045);
    const sMEPSize* dn50 = FindSize(steel, "DN50");
    ASSERT_NE(dn50, nullptr);
    EXPECT_EQ(dn50->outer, 60.3);
    EXPECT_EQ(dn50->thickness, 3.6);
    // Compared exactly, so the loaded value must be the same double as the typed 53.1, not merely
    // close to it.
    EXPECT_EQ(dn50->inner, 53.1);
    EXPECT_EQ(dn50->maxLength, 6000);
    EXPECT_FALSE(dn50->useAsHeight) << "piping";

    const sMEPMaterial copper = service->GetMaterial(MEP::kPiping, "Copper tube half hard");
    EXPECT_EQ(copper.roughness, 0.0015);
    ASSERT_NE(FindSize(copper, "22"), nullptr);
    EXPECT_EQ(FindSize(copper, "22")->inner, 20);

    const sMEPMaterial spiral = service->GetMaterial(MEP::kDucting, "Galvanised spiral duct");
    EXPECT_EQ(spiral.roughness, 0.15);
    ASSERT_NE(FindSize(spiral, "315"), nullptr);
    EXPECT_EQ(FindSize(spiral, "315")->inner, 313.8);

    const sMEPMaterial rectangular = service->GetMaterial(MEP::kDucting, "Galvanised rectangular duct");
    // The width and height flags are independent of each other. The duct size 2000 serves as width
    // alone, the tray size 110 below as height alone.
    ASSERT_NE(FindSize(rectangular, "2000"), nullptr);
    EXPECT_TRUE(FindSize(rectangular, "2000")->useAsWidth);
    EXPECT_FALSE(FindSize(rectangular, "2000")->useAsHeight);

    const sMEPMaterial tray = service->GetMaterial(MEP::kElectrical, "Cable tray perforated");
    ASSERT_NE(FindSize(tray, "110"), nullptr);
    EXPECT_TRUE(FindSize(tray, "110")->useAsHeight);
    EXPECT_FALSE(FindSize(tray, "110")->useAsWidth);
    ASSERT_NE(FindSize(tray, "600"), nullptr);
    EXPECT_TRUE(FindSize(tray, "600")->useAsWidth);
    EXPECT_EQ(FindSize(tray, "600")->maxLength, 3000);
}

TEST_F(MEPMaterialSupportTest, FloorHeatingMaterialsBelongToPiping) {
    const std::vector<VWFC::Definitions::sFloorHeatingMaterial> materials =
        service->GetFHMaterials(MEP::kPiping);
    // Floor heating has no "---" entry, unlike the pipe materials: the reload test below starts
    // with an empty list and has one entry after one file. Both entries here are therefore tables.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1].name, "PE-Xa 17x2 wet screed.csv");
    // The name keeps the file extension. A missing key makes at() throw, which also fails the
    // test.
    EXPECT_EQ(materials[1].capacities.at({150, 0.05, 10}), 43);
    EXPECT_EQ(service->LinkFHMaterials(MEP::kPiping)->size(), 2u);
    EXPECT_THAT(service->GetFHMaterials(MEP::kDucting), IsEmpty());
    // A discipline without floor heating gives an empty list when asked for by value and null when
    // asked for by pointer.
    EXPECT_EQ(service->LinkFHMaterials(MEP::kElectrical), nullptr);
}

TEST_F(MEPMaterialSupportTest, LookupsOutsideTheThreeDisciplines) {
    // Filled beforehand to show that a refused lookup also clears the list, so the caller cannot
    // go on with old entries.
    std::vector<sMEPMaterial> out{{"stale", 1, {}}};
    EXPECT_FALSE(service->GetMaterials(MEP::kDisciplineNone, out));
    EXPECT_THAT(out, IsEmpty());
    EXPECT_THAT(service->GetMaterials(MEP::eDiscipline(4)), IsEmpty());
    EXPECT_EQ(service->LinkMaterials(MEP::eDiscipline(-1)), nullptr);
    // No placeholder comes back here, although an empty name does find "---" within piping.
    EXPECT_TRUE(service->GetMaterial(MEP::eDiscipline(7), "").name.IsEmpty());

    EXPECT_TRUE(service->GetMaterials(MEP::kDucting, out));
    ExpectSameMaterials(out, *service->LinkMaterials(MEP::kDucting));
}

TEST_F(MEPMaterialSupportTest, MaterialByName) {
    // An empty name stands for the placeholder, whereas an unknown name gives a material without
    // name and sizes. Callers can tell the two apart by the name.
    EXPECT_EQ(service->GetMaterial(MEP::kPiping, "").name, "---");
    const sMEPMaterial missing = service->GetMaterial(MEP::kPiping, "Unobtainium");
    EXPECT_TRUE(missing.name.IsEmpty());
    EXPECT_EQ(missing.roughness, 0);
    EXPECT_THAT(missing.sizes, IsEmpty());
}

TEST_F(MEPMaterialSupportTest, ExportingMakesTheListTheServicesAndWritesIt) {
    std::vector<sMEPMaterial> materials = service->GetMaterials(MEP::kElectrical);
    // The placeholder stays at the front and the first real material goes. The last material then
    // loses a size, so both a missing material and a shortened one are exported.
    materials.erase(materials.begin() + 1);
    materials.back().sizes.pop_back();
    ASSERT_TRUE(service->ExportMaterials(MEP::kElectrical, materials));
    ExpectSameMaterials(*service->LinkMaterials(MEP::kElectrical), materials);

    // The comparison above could pass on the list in memory alone. Loading again shows that the
    // files changed too, and that the erased material does not come back from its old file.
    service->LoadMaterials(MEP::kElectrical);
    ExpectSameMaterials(*service->LinkMaterials(MEP::kElectrical), materials);
}

TEST_F(MEPMaterialSupportTest, ExportingForNoDisciplineWritesAndChangesNothing) {
    const std::vector<sMEPMaterial> piping = service->GetMaterials(MEP::kPiping);
    const std::vector<sMEPMaterial> ducting = service->GetMaterials(MEP::kDucting);
    const std::vector<sMEPMaterial> electrical = service->GetMaterials(MEP::kElectrical);
    // The list handed over holds real materials of piping, so the refusal is due to the discipline
    // and not to the contents.
    EXPECT_FALSE(service->ExportMaterials(MEP::kDisciplineNone, {piping[0], piping[1]}));

    service->LoadMaterials(MEP::kDisciplineNone);
    ExpectSameMaterials(service->GetMaterials(MEP::kPiping), piping);
    ExpectSameMaterials(service->GetMaterials(MEP::kDucting), ducting);
    ExpectSameMaterials(service->GetMaterials(MEP::kElectrical), electrical);
}

// Starts without the shipped content: the first checks find the placeholder alone and no floor
// heating, so later entries must come from the files written here.
class MEPMaterialSupportReloadTest : public FilingFixture {};

TEST_F(MEPMaterialSupportReloadTest, LoadingReadsTheFoldersAgain) {
    VCOMPtr<IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    ASSERT_TRUE(service);
    EXPECT_THAT(Names(service->GetMaterials(MEP::kPiping)), ElementsAre("---"));
    EXPECT_THAT(service->GetFHMaterials(MEP::kPiping), IsEmpty());

    // The smallest useful file: the roughness, a header line and one row of five cells. The file
    // name without its extension becomes the material's name.
    WriteFile("Zeruzid/Piping - Materials/Steel.csv", "Roughness;0.045\nh\nA;DN15;21.3;2.6;6000\n");
    WriteFile("Zeruzid/Ducting - Materials/Spiral.csv", "Roughness;0.15\nh\nA;100;100;0.5;3000\n");
    WriteFile("Zeruzid/Piping/FloorHeating/Materials/Screed.csv", "t\na;b;10\n100;0;50\n");
    // Both material files are on disk by now, but a refresh of piping reads piping and its floor
    // heating. Ducting keeps its old list until it is loaded itself.
    service->RefreshMaterials(MEP::kPiping);
    EXPECT_THAT(Names(service->GetMaterials(MEP::kPiping)), ElementsAre("---", "Steel"));
    EXPECT_EQ(service->GetFHMaterials(MEP::kPiping).size(), 1u) << "piping brings floor heating along";
    EXPECT_THAT(Names(service->GetMaterials(MEP::kDucting)), ElementsAre("---")) << "not reloaded yet";

    // A value that names no discipline does not make the call do nothing: the ducting file written
    // earlier is picked up now.
    service->LoadMaterials(MEP::eDiscipline(9));
    EXPECT_THAT(Names(service->GetMaterials(MEP::kDucting)), ElementsAre("---", "Spiral"));
}

TEST_F(MEPMaterialSupportReloadTest, TheHostMakesOneServiceAndHandsItToEveryone) {
    VCOMPtr<IMEPMaterialSupport> first(Zeruzid::IID_IMEPMaterialSupport);
    VCOMPtr<IMEPMaterialSupport> second(Zeruzid::IID_IMEPMaterialSupport);
    ASSERT_TRUE(first);
    // Both queries give the same object, so a reload or an export through one pointer is seen
    // through the other.
    EXPECT_EQ(first.Get(), second.Get());
}

} // namespace
