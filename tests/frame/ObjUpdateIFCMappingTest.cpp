// The plug-in-wide update support's two operations on the host's current IFC data mapping: removing an
// entity of a type when the mapping lists it, and adding a property set's field with its formula.

#include "frame/CObjUpdateSupport.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Extension::CObjUpdateSupport;

class ObjUpdateIFCMapping : public HostFixture {
protected:
    // A started mapping in which the radiator has the entities "IfcSpaceHeaterType" and "IfcSpaceHeater".
    void GivenRadiatorMapping() {
        Standin::IFCSupport& ifc = app.IFC();
        // `ASSERT_EQ` returns from the function it stands in, so this helper has to stay void.
        ASSERT_EQ(ifc.DataMapping_Select(""), kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_SetObjectEntity("QV_Radiator", true, ""), kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_AddEntity("QV_Radiator", "IfcSpaceHeaterType", true, 0),
                  kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_AddEntity("QV_Radiator", "IfcSpaceHeater", true, 0), kVCOMError_NoError);
        // The set-up's own calls are dropped here, so a test's record holds just what follows it;
        // the last test relies on this when it expects an empty record.
        app.Requests().ifcMappingCalls.clear();
    }
    // Read straight from the document rather than through the IFC interface, so it still answers
    // once that interface is withheld. The names come in the order the mapping holds them, and a
    // type without a mapping gives an empty list.
    std::vector<std::string> RadiatorEntities() {
        std::vector<std::string> names;
        if (const Standin::IFCTypeMapping* type = app.Doc().IFCDataMappings().FindType("QV_Radiator")) {
            for (const auto& entity : type->entities)
                names.push_back(entity.name.GetStdString());
        }
        return names;
    }
    size_t CallsOf(const std::string& call) const {
        return std::ranges::count_if(app.Requests().ifcMappingCalls,
                                     [&](const auto& record) { return record.call == call; });
    }
    // The formula the radiator's heater type gives the field for the property set; "(none)" without one.
    std::string Formula(const char* field, const char* pset) {
        TXString formula;
        if (app.IFC().DataMapping_GetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", field, formula,
                                                  pset) != kVCOMError_NoError)
            return "(none)";
        return formula.GetStdString();
    }

    CObjUpdateSupport support{nullptr};
};

TEST_F(ObjUpdateIFCMapping, AnEntityIsRemovedOnlyWhenTheTypeListsIt) {
    GivenRadiatorMapping();
    struct Case {
        const char* type;
        const char* entity;
        bool removed;
        std::vector<std::string> left;
    };
    // The cases share one mapping and depend on their order: the first removes "IfcSpaceHeater",
    // the second asks for it again and gets false, and the third names a type the set-up never
    // mapped, where the radiator's entity of the same name must stay.
    const Case cases[] = {
        {"QV_Radiator", "IfcSpaceHeater", true, {"IfcSpaceHeaterType"}},
        {"QV_Radiator", "IfcSpaceHeater", false, {"IfcSpaceHeaterType"}},
        {"QV_AirTerminal", "IfcSpaceHeaterType", false, {"IfcSpaceHeaterType"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.entity);
        EXPECT_EQ(support.RemoveEntryIfPresent(c.type, c.entity), c.removed);
        EXPECT_EQ(RadiatorEntities(), c.left);
    }
    // Three cases but one call: the two that return false must be settled by looking at the
    // mapping, not by a removal the host turns down.
    EXPECT_EQ(CallsOf("RemoveEntity"), 1u) << "nothing is removed that the type does not list";
}

TEST_F(ObjUpdateIFCMapping, AFieldIsAddedOnceAndItsFormulaSetEachTime) {
    GivenRadiatorMapping();
    EXPECT_TRUE(support.AddSetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", "Pset_SpaceHeaterTypeCommon",
                                           "HeatingSource", "HOTWATER"));
    // Same field and property set with another formula: the second call must replace "HOTWATER"
    // and still return true.
    EXPECT_TRUE(support.AddSetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", "Pset_SpaceHeaterTypeCommon",
                                           "HeatingSource", "[Object.Source]"));
    EXPECT_EQ(Formula("HeatingSource", "Pset_SpaceHeaterTypeCommon"), "[Object.Source]");
    EXPECT_EQ(Formula("HeatingSource", ""), "(none)") << "a property's formula, not an attribute's";
    const Standin::IFCEntityMapping* entity =
        app.Doc().IFCDataMappings().FindEntity("QV_Radiator", "IfcSpaceHeaterType");
    ASSERT_NE(entity, nullptr);
    // Two calls leave one field, so the second found the field of the first instead of adding its
    // double.
    ASSERT_EQ(entity->fields.size(), 1u);
    EXPECT_EQ(entity->fields[0].type, -1);
    EXPECT_TRUE(entity->fields[0].flag1 && entity->fields[0].flag2 && !entity->fields[0].flag3);

    // Refused only now, when the field already exists, so the false result comes from setting the
    // formula, and the formula of the earlier call must survive it.
    app.IFC().RefuseMappingCall("SetFieldMapping");
    EXPECT_FALSE(support.AddSetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", "Pset_SpaceHeaterTypeCommon",
                                            "HeatingSource", "ELECTRIC"));
    EXPECT_EQ(Formula("HeatingSource", "Pset_SpaceHeaterTypeCommon"), "[Object.Source]");
}

TEST_F(ObjUpdateIFCMapping, WithoutTheHostsIFCSupportNothingIsAskedOrChanged) {
    GivenRadiatorMapping();
    // Withheld after the set-up, so there is a mapping with both entities that a wrong call could
    // still change.
    app.WithholdInterface(IID_IFCSupport);
    EXPECT_FALSE(support.RemoveEntryIfPresent("QV_Radiator", "IfcSpaceHeater"));
    EXPECT_FALSE(support.AddSetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", "Pset_SpaceHeaterTypeCommon",
                                            "HeatingSource", "HOTWATER"));
    EXPECT_THAT(app.Requests().ifcMappingCalls, IsEmpty());
    EXPECT_THAT(RadiatorEntities(), ElementsAre("IfcSpaceHeaterType", "IfcSpaceHeater"));
}

} // namespace
