// The plug-in's default IFC data mapping installed in the drawing's store through the host's IFC support: a
// fresh run, a run again with and without replacing, other mappings left as they are, refusals of the host
// skipped or reported with their advice, and nothing at all without the host's IFC support.

#include "host/TXResStr.h"
#include "organisation/DefaultIFCMapping.h"
#include "organisation/IFCManager.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Standin::IFCMappingCallRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kDefaultMappingName = "Zeruzid_2021_IFC2X3";

// A field as the store keeps it: "name(type,flags)" and its formulas by property set (or attribute text).
std::string DataMappingField(const std::string& name, int32_t type, bool flag1, bool flag2, bool flag3,
                             const std::vector<std::pair<std::string, std::string>>& formulas) {
    // The three flags are written as digits without separators. A field "Name" of type -1 with
    // true, true, false and the formula "[Object.Name]" under an empty key gives "Name(-1,110)
    // {}[Object.Name]".
    std::string text = name + "(" + std::to_string(type) + "," + (flag1 ? "1" : "0") + (flag2 ? "1" : "0") +
                       (flag3 ? "1" : "0") + ")";
    // Each formula adds exactly one " {", and the test of a run without replacing counts these
    // marks to learn how many formulas there are. A change of this separator has to be made there
    // too.
    for (const auto& [key, formula] : formulas)
        text += " {" + key + "}" + formula;
    return text;
}

// One line per object type, entity, field and property set of a stored mapping.
std::vector<std::string> DataMappingLines(const Standin::IFCDataMapping& mapping) {
    std::vector<std::string> lines;
    for (const auto& type : mapping.types) {
        // Type lines start without a blank, entity lines with two and field lines with four. The
        // test of a refused type relies on this to see where the next type begins.
        lines.push_back(type.universalName.GetStdString() + (type.entityFlag ? " + " : " - ") +
                        type.entity.GetStdString());
        for (const auto& entity : type.entities) {
            lines.push_back("  " + entity.name.GetStdString() + (entity.flag ? " + " : " - ") +
                            std::to_string(entity.value));
            for (const auto& field : entity.fields) {
                std::vector<std::pair<std::string, std::string>> formulas;
                for (const auto& [key, formula] : field.formulas)
                    formulas.emplace_back(key.GetStdString(), formula.GetStdString());
                lines.push_back("    " + DataMappingField(field.name.GetStdString(), field.type, field.flag1,
                                                          field.flag2, field.flag3, formulas));
            }
            // Property sets follow the fields of their entity, the order DefaultMappingLines uses
            // as well. The comparison is by position, so both functions must be changed together.
            for (const auto& pset : entity.psets)
                lines.push_back("    pset " + pset.name.GetStdString() + (pset.flag ? " + " : " - ") +
                                pset.text.GetStdString());
        }
    }
    return lines;
}

// The lines the store holds after the default mapping was installed in an empty drawing: each entity's fields
// are its attributes and then its property sets' fields, a name the entity has already taking one more
// formula.
std::vector<std::string> DefaultMappingLines() {
    std::vector<std::string> lines;
    for (const auto& mapping : Zeruzid::DefaultIFCMappings()) {
        // The " + " is fixed here because the installer is expected to set the flag for each type;
        // the entity line below expects the flag and the value 0 in the same way.
        lines.push_back(mapping.universalName.GetStdString() + " + " + mapping.entity.GetStdString());
        for (const auto& entity : mapping.entities) {
            lines.push_back("  " + entity.name.GetStdString() + " + 0");
            // Declared inside the entity loop, so names are merged within one entity only. A
            // vector searched in order is used instead of a map because the fields must stay in
            // the order they were first added.
            std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> fields;
            auto add = [&](const auto& field, const TXString& key) {
                auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
                    return f.first == field.name.GetStdString();
                });
                // A new name gets an entry with no formulas yet, and a known name is reused. An
                // attribute and a property set field of the same name therefore end as one line
                // with two "{key}formula" parts.
                if (found == fields.end())
                    found = fields.insert(fields.end(), {field.name.GetStdString(), {}});
                found->second.emplace_back(key.GetStdString(), field.formula.GetStdString());
            };
            // Attributes go first, keyed by their text, and then the property set fields, keyed by
            // the set's name. Swapping the two loops would change the order of both the fields and
            // their formulas.
            for (const auto& field : entity.fields)
                add(field, field.text);
            for (const auto& pset : entity.psets) {
                for (const auto& field : pset.fields)
                    add(field, pset.name);
            }
            // Type -1 and the flags true, true, false are what each installed field is expected to
            // be stored with, so they are constants and not read from the table.
            for (const auto& [name, formulas] : fields)
                lines.push_back("    " + DataMappingField(name, -1, true, true, false, formulas));
            for (const auto& pset : entity.psets)
                lines.push_back("    pset " + pset.name.GetStdString() + " + ");
        }
    }
    return lines;
}

class DefaultDataMappingRun : public HostFixture {
protected:
    Standin::IFCSupport& IFC() { return app.IFC(); }
    // Handed out as const, so tests read the store here and change it only through the operations
    // of IFC().
    const Standin::IFCMappings& Store() { return app.Doc().IFCDataMappings(); }
    std::vector<std::string> StoredLines(const char* name) {
        const Standin::IFCDataMapping* mapping = Store().Find(name);
        // A missing mapping gives one readable line, so a failed comparison says what is wrong and
        // no null pointer is followed.
        return mapping ? DataMappingLines(*mapping) : std::vector<std::string>{"(no mapping)"};
    }

    // The calls of the operation since the log was last cleared, as "argument, argument -> result".
    std::vector<std::string> Calls(const std::string& call) const {
        std::vector<std::string> calls;
        for (const IFCMappingCallRecord& record : app.Requests().ifcMappingCalls) {
            // The name is compared whole, so "SetObjectEntity" does not pick up calls of other
            // operations that begin alike.
            if (record.call != call)
                continue;
            std::string text;
            for (const std::string& argument : record.arguments)
                text += (text.empty() ? "" : ", ") + argument;
            calls.push_back(text + (record.result == kVCOMError_NoError ? "" : " -> failed"));
        }
        return calls;
    }
    // The operations called in order, the repeats of one operation counted: "GetEntity x3".
    std::vector<std::string> CallRuns() const {
        // Neighbouring calls of the same operation are folded into one entry, whatever their
        // arguments: Select, Select, SetSchema becomes "Select x2", "SetSchema". An operation that
        // comes back later starts a new entry.
        std::vector<std::string> runs;
        std::string last;
        int count = 0;
        auto flush = [&] {
            // The count is still zero when the first record arrives, and this check keeps an empty
            // entry out of the list.
            if (count > 0)
                runs.push_back(count == 1 ? last : last + " x" + std::to_string(count));
        };
        for (const IFCMappingCallRecord& record : app.Requests().ifcMappingCalls) {
            if (record.call != last) {
                flush();
                last = record.call;
                count = 0;
            }
            ++count;
        }
        // The loop writes a run only when the operation changes, so the last run has to be written
        // here. Without it the closing "Finish" would be missing.
        flush();
        return runs;
    }
    void ClearCalls() { app.Requests().ifcMappingCalls.clear(); }

    std::vector<std::string> Alerts() const {
        std::vector<std::string> alerts;
        for (const Standin::AlertRecord& alert : app.Alerts())
            alerts.push_back(alert.text.GetStdString() + " / " + alert.advice.GetStdString());
        return alerts;
    }
    static std::string DefaultMappingAlert() {
        return TXResStr("Global", "Alert_DefaultDataMapping_Title").GetStdString() + " / " +
               TXResStr("Global", "Alert_DefaultDataMapping_Advice").GetStdString();
    }

    // A mapping "Other" of the pipe component: "IfcPipeSegment" with "Name" = "[Object.Name]".
    void GivenOtherMapping() {
        // The steps build on each other: the type comes before its entity, the entity before its
        // field, the field before its formula, and Finish stores the result under its name. An
        // ASSERT that fails here leaves only this helper, not the test that called it.
        ASSERT_EQ(IFC().DataMapping_Select(""), kVCOMError_NoError);
        ASSERT_EQ(IFC().DataMapping_SetObjectEntity("QV_PipeComponent", true, ""), kVCOMError_NoError);
        ASSERT_EQ(IFC().DataMapping_AddEntity("QV_PipeComponent", "IfcPipeSegment", true, 0),
                  kVCOMError_NoError);
        ASSERT_EQ(IFC().DataMapping_AddField("QV_PipeComponent", "IfcPipeSegment", "Name", -1, true, true,
                                             false, ""),
                  kVCOMError_NoError);
        ASSERT_EQ(IFC().DataMapping_SetFieldMapping("QV_PipeComponent", "IfcPipeSegment", "Name",
                                                    "[Object.Name]", ""),
                  kVCOMError_NoError);
        ASSERT_EQ(IFC().DataMapping_Finish("Other", "", true), kVCOMError_NoError);
    }
};

TEST_F(DefaultDataMappingRun, AFreshRunStoresTheTwentySevenTypesAndShowsTheDefaultMappingAlert) {
    Zeruzid::IFCManager::ManageIFCMapping(true);

    EXPECT_EQ(StoredLines(kDefaultMappingName), DefaultMappingLines());
    EXPECT_EQ(Store().Find(kDefaultMappingName)->schema, 1);
    EXPECT_THAT(Alerts(), ElementsAre(DefaultMappingAlert()));
    // The drawing has no mapping of that name yet, so selecting it fails and the run goes on with
    // an empty name.
    EXPECT_THAT(Calls("Select"), ElementsAre(std::string(kDefaultMappingName) + " -> failed", ""));
    EXPECT_THAT(Calls("Finish"), ElementsAre(std::string(kDefaultMappingName) + ", , true"));
    EXPECT_THAT(Calls("RemoveEntity"), IsEmpty());
    const std::vector<std::string> runs = CallRuns();
    // Guards the iterator range below, which needs at least five entries.
    ASSERT_GE(runs.size(), 5u);
    // Only the opening is pinned, since what follows depends on the contents of the table.
    EXPECT_THAT(std::vector<std::string>(runs.begin(), runs.begin() + 5),
                ElementsAre("Select x2", "SetSchema", "GetObjectTypeCount", "SetObjectEntity", "AddEntity"));
    EXPECT_EQ(runs.back(), "Finish");
}

TEST_F(DefaultDataMappingRun, ARunWithReplaceRemovesTheTypesEntitiesBeforeAddingThemAgain) {
    Zeruzid::IFCManager::ManageIFCMapping(true);
    const std::vector<std::string> first = StoredLines(kDefaultMappingName);
    ClearCalls();
    // The first run has shown the closing alert already; without this the check at the end would
    // find it twice.
    app.ClearAlerts();

    Zeruzid::IFCManager::ManageIFCMapping(true);

    EXPECT_EQ(StoredLines(kDefaultMappingName), first);
    // The mapping exists now, so selecting it by name succeeds and the second Select with an empty
    // name is not made.
    EXPECT_THAT(Calls("Select"), ElementsAre(kDefaultMappingName));
    // Three entities of each of the six component and placeholder types, one of each other type.
    const std::vector<std::string> removed = Calls("RemoveEntity");
    // 6 types with 3 entities and 21 with one make 39 removals for the 27 types.
    EXPECT_EQ(removed.size(), 6u * 3 + 21);
    EXPECT_EQ(removed.front(), "QV_PipeComponent, IfcFlowSegment");
    EXPECT_EQ(removed.back(), "QV_MechanicalEquipment, IfcDistributionFlowElement");
    const std::vector<std::string> runs = CallRuns();
    // The search wants the exact text, which fits because the first type is set once and its
    // entity is added right after, so that run has no count.
    const auto firstSet = std::find(runs.begin(), runs.end(), "SetObjectEntity");
    ASSERT_NE(firstSet, runs.end());
    // Comparing the beginning also catches counted runs such as "RemoveEntity x3".
    EXPECT_EQ(
        std::count_if(firstSet, runs.end(), [](const std::string& run) { return run.starts_with("Remove"); }),
        0)
        << "every entity is removed before the first type is set";
    EXPECT_THAT(Alerts(), ElementsAre(DefaultMappingAlert()));
}

TEST_F(DefaultDataMappingRun, ARunWithoutReplaceKeepsWhatTheMappingHasAndSetsTheFormulasAgain) {
    Zeruzid::IFCManager::ManageIFCMapping(true);
    // The user gave the radiator a second entity and another heating source.
    ASSERT_EQ(IFC().DataMapping_AddEntity("QV_Radiator", "IfcSpaceHeater", true, 0), kVCOMError_NoError);
    ASSERT_EQ(IFC().DataMapping_SetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", "HeatingSource",
                                                "ELECTRIC", "Pset_SpaceHeaterTypeCommon"),
              kVCOMError_NoError);
    // Stores the two changes under the default name, so the run below finds them as part of the
    // existing mapping. The log is cleared only afterwards, which keeps these calls out of the
    // counts.
    ASSERT_EQ(IFC().DataMapping_Finish(kDefaultMappingName, "", true), kVCOMError_NoError);
    ClearCalls();

    Zeruzid::IFCManager::ManageIFCMapping(false);

    EXPECT_THAT(Calls("RemoveEntity"), IsEmpty());
    EXPECT_THAT(Calls("AddField"), IsEmpty()) << "every field is listed for its entity already";
    EXPECT_THAT(Calls("GetObjectType"), IsEmpty());
    size_t formulas = 0;
    for (const std::string& line : DefaultMappingLines()) {
        // Searching on from one past the last match finds each formula of a line, so a field with
        // an attribute and a property set formula counts twice.
        for (size_t at = line.find(" {"); at != std::string::npos; at = line.find(" {", at + 1))
            ++formulas;
    }
    EXPECT_EQ(Calls("SetFieldMapping").size(), formulas)
        << "one call per field of every entity and property set";
    TXString formula;
    EXPECT_EQ(IFC().DataMapping_GetFieldMapping("QV_Radiator", "IfcSpaceHeaterType", "HeatingSource", formula,
                                                "Pset_SpaceHeaterTypeCommon"),
              kVCOMError_NoError);
    // The user's "ELECTRIC" is gone: running without replacing keeps entities and fields but still
    // writes the default formulas over changed ones.
    EXPECT_EQ(formula, "HOTWATER");
    TXString entity;
    // Entities are counted from 0, so index 1 is the one the user added behind the default entity.
    EXPECT_EQ(IFC().DataMapping_GetEntity(1, "QV_Radiator", entity), kVCOMError_NoError);
    EXPECT_EQ(entity, "IfcSpaceHeater");
}

TEST_F(DefaultDataMappingRun, AnotherMappingOfTheDrawingIsLeftAsItWas) {
    GivenOtherMapping();
    const std::vector<std::string> other = StoredLines("Other");
    // The first pass installs into a drawing that has only "Other"; the second finds the default
    // mapping there and runs without replacing.
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace);
        Zeruzid::IFCManager::ManageIFCMapping(replace);
        EXPECT_EQ(StoredLines("Other"), other);
        EXPECT_EQ(StoredLines(kDefaultMappingName), DefaultMappingLines());
    }
}

TEST_F(DefaultDataMappingRun, ATypeWhoseEntityTheHostRefusesIsSkippedSilently) {
    // The second argument narrows the refusal to calls about this type, so all other types are set
    // normally.
    IFC().RefuseMappingCall("SetObjectEntity", "QV_Radiator");
    Zeruzid::IFCManager::ManageIFCMapping(true);

    std::vector<std::string> expected;
    bool radiator = false;
    for (const std::string& line : DefaultMappingLines()) {
        // A type line switches the flag and the indented lines below it keep it, so the radiator's
        // whole block is left out. The blank after "QV_Radiator" keeps out types whose names
        // merely begin with it.
        if (line[0] != ' ')
            radiator = line.starts_with("QV_Radiator ");
        if (!radiator)
            expected.push_back(line);
    }
    EXPECT_EQ(StoredLines(kDefaultMappingName), expected);
    EXPECT_THAT(Calls("AddEntity"),
                ::testing::Not(::testing::Contains(::testing::StartsWith("QV_Radiator"))));
    // The closing alert stands alone, which shows that the refused type was not reported.
    EXPECT_THAT(Alerts(), ElementsAre(DefaultMappingAlert()));
}

TEST_F(DefaultDataMappingRun, ARefusedAttributeOrPropertyMappingIsReportedWithItsAdviceAndTheRunGoesOn) {
    IFC().RefuseMappingCall("SetFieldMapping", "PANELRADIATOR");
    IFC().RefuseMappingCall("SetFieldMapping", "HOTWATER");
    Zeruzid::IFCManager::ManageIFCMapping(true);

    // The advice reads type/entity/field=formula. Attributes and property set fields have
    // different titles, and both reports come before the closing alert.
    EXPECT_THAT(Alerts(), ElementsAre("Could not set IFC Field Mapping / "
                                      "QV_Radiator/IfcSpaceHeaterType/PredefinedType=PANELRADIATOR []",
                                      "Could not set IFC Pset Field Mapping / "
                                      "QV_Radiator/IfcSpaceHeaterType/HeatingSource=HOTWATER []",
                                      DefaultMappingAlert()));
    TXString formula;
    // The air terminal is installed after the radiator, so finding its formula proves that the run
    // did not stop at the refusals.
    EXPECT_EQ(IFC().DataMapping_GetFieldMapping("QV_AirTerminal", "IfcFlowTerminal", "AirflowType", formula,
                                                "PSet_FlowTerminalAirTerminal"),
              kVCOMError_NoError)
        << "the types after the radiator are installed";
    EXPECT_EQ(formula, "[Object.AirflowType]");
    EXPECT_THAT(Calls("Finish"), ElementsAre(std::string(kDefaultMappingName) + ", , true"));
}

TEST_F(DefaultDataMappingRun, WithoutTheHostsIFCSupportNothingHappens) {
    app.WithholdInterface(IID_IFCSupport);
    Zeruzid::IFCManager::ManageIFCMapping(true);
    EXPECT_THAT(app.Requests().ifcMappingCalls, IsEmpty());
    EXPECT_THAT(Store().Stored(), IsEmpty());
    // Even the closing alert is left out, so the run ends before it reports anything.
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace
