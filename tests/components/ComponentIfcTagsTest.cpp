// IFC tagging of components: the entity and the property sets of a segment and a fitting of each
// discipline.

#include "components/ComponentIfcTags.h"
#include "ComponentFixture.h"
#include "services/UtilityNames.h"
#include "standin/application/IFCSupport.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace VWFC::VWObjects;
using Values = std::map<TXString, TXString>;

// Sorts the pairs by name, so comparisons below ignore the order in which the tagger wrote the
// values. A name written twice collapses into one entry, so the size checks count distinct names.
Values AsMap(const Standin::IFCValues& values) {
    return {values.begin(), values.end()};
}

using Tagger = std::function<void(VWMEPComponentObj&, MEP::eComponentType, const TXString&, const TXString&)>;

// One expected tagging. The kind is what the tagger is told, not what is drawn: the object is
// created as a segment in each case, so an IfcFlowFitting can come only from the argument.
struct TagCase {
    const char* name;
    MEP::eDiscipline discipline;
    MEP::eComponentType kind;
    std::vector<std::pair<std::string, std::string>> overrides;
    Tagger tag;
    const char* entity;
    const char* flowSet; // none for cable carriers
    // Whether the flow set holds Length and InvertElevation. A fitting's set must still be there,
    // but empty.
    bool flowValues;
};

// Gives the text form the numbers are compared in, with six decimals: 22 becomes "22.000000".
// Comparing texts means that a change of precision in the tagger fails here even when the number
// is right.
std::string Formatted(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

class ComponentIfcTagsTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }
};

TEST_F(ComponentIfcTagsTest, EntityAndPropertySetsOfASegmentAndAFittingOfEachDiscipline) {
    const Overrides pipe{{"Material", "Copper tube half hard"}, {"Width", "22"}};
    const Overrides duct{{"Material", "Galvanised spiral duct"}, {"Width", "200"}};
    const Overrides carrier{
        {"Material", "Cable tray perforated"}, {"Width", "300"}, {"Height", "60"}, {"Shape", "1"}};
    const TagCase cases[] = {
        {"pipe segment", MEP::kPiping, MEP::kSegment, pipe, VWPipeComponent::SetIfcTag, "IfcFlowSegment",
         "PSet_FlowSegmentPipeSegment", true},
        {"pipe elbow", MEP::kPiping, MEP::kElbow, pipe, VWPipeComponent::SetIfcTag, "IfcFlowFitting",
         "PSet_FlowFittingPipeFitting", false},
        {"duct flexible segment", MEP::kDucting, MEP::kFlexibleSegment, duct, VWDuctComponent::SetIfcTag,
         "IfcFlowSegment", "PSet_FlowSegmentDuctSegment", true},
        {"duct transition", MEP::kDucting, MEP::kTransition, duct, VWDuctComponent::SetIfcTag,
         "IfcFlowFitting", "PSet_FlowFittingDuctFitting", false},
        {"cable-carrier segment", MEP::kElectrical, MEP::kSegment, carrier,
         VWCableCarrierComponent::SetIfcTag, "IfcFlowSegment", nullptr, false},
        {"cable-carrier junction", MEP::kElectrical, MEP::kJunction, carrier,
         VWCableCarrierComponent::SetIfcTag, "IfcFlowFitting", nullptr, false},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The path climbs 200 mm over 1000 mm, so length and rise are different, non-zero measures
        // and a mix-up of the two shows.
        const MCObjectHandle object =
            Create(c.discipline, MEP::kSegment, {{0, 0, 0}, {1000, 0, 200}}, c.overrides);
        ASSERT_NE(object, nullptr);
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        // The factory hands over a new wrapper, owned here, and fills in the discipline and kind
        // it read from the object.
        std::unique_ptr<VWMEPComponentObj> wrapper(
            VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
        ASSERT_NE(wrapper, nullptr);
        // The materials go in before the settings are read: the outer width compared below is
        // looked up from the nominal size in the material's list.
        wrapper->SetMaterials(Materials(discipline));
        const sMEPComponentSettings settings = wrapper->GetComponentSettings();

        c.tag(*wrapper, c.kind, "Supply", "Zone A");

        const Standin::IFCObjectData* data = app.IFC().Find(object);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->entity, c.entity);
        // The whole map is compared, so an entity value besides ObjectType fails too.
        EXPECT_EQ(AsMap(data->entityValues),
                  (Values{{"ObjectType", Utility::GetMEPComponentName(c.discipline, c.kind)}}));
        std::vector<std::string> names;
        for (const Standin::IFCPropertySet& set : data->propertySets)
            names.push_back(set.name.GetStdString());
        std::vector<std::string> expected;
        if (c.flowSet)
            expected.push_back(c.flowSet);
        // The order counts: the flow set, if any, stands first. Stopping on a difference keeps the
        // indexed reads below within the list: a pipe has its COBie set at 1, a cable carrier at
        // 0.
        expected.insert(expected.end(), {"COBie_Specification", "BaseQuantities", "System"});
        ASSERT_EQ(names, expected);
        const size_t first = c.flowSet ? 1 : 0;
        const TXString length = Formatted(settings.length).c_str();
        if (c.flowSet) {
            const Values flow = AsMap(data->propertySets[0].values);
            EXPECT_EQ(flow.size(), c.flowValues ? 2u : 0u);
            if (c.flowValues) {
                EXPECT_EQ(flow.at("Length"), length);
                EXPECT_EQ(flow.at("InvertElevation"), TXString(Formatted(settings.invertElevation).c_str()));
            }
        }
        const Values cobie = AsMap(data->propertySets[first].values);
        EXPECT_EQ(cobie.at("NominalLength"), length);
        EXPECT_EQ(cobie.at("NominalWidth"), settings.startDimension.width.nominal);
        // A round section has no height, so the entry must exist with an empty text; at() throws
        // if it is absent.
        EXPECT_EQ(cobie.at("NominalHeight"), settings.startDimension.shape == MEP::kRound
                                                 ? TXString()
                                                 : settings.startDimension.height.nominal);
        EXPECT_EQ(cobie.at("Shape"), Utility::GetShapeName(settings.startDimension.shape));
        EXPECT_EQ(cobie.at("Material"), settings.material);
        const Values quantities = AsMap(data->propertySets[first + 1].values);
        EXPECT_EQ(quantities.size(), 9u);
        EXPECT_EQ(quantities.at("Width"), TXString(Formatted(settings.startDimension.width.outer).c_str()));
        EXPECT_EQ(quantities.at("Rise"), TXString(Formatted(settings.rise).c_str()));
        // The volume is listed among the nine quantities without a value.
        EXPECT_EQ(quantities.at("Volume"), "");
        // The second name joins both arguments with " - ".
        EXPECT_EQ(AsMap(data->propertySets[first + 2].values),
                  (Values{{"SystemName1", "Supply"}, {"SystemName2", "Supply - Zone A"}}));
    }
}

} // namespace
