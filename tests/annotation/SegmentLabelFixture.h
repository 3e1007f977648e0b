#pragma once
// The host with the module (the segment label type among its extensions), the discipline settings verified,
// unit marks off in dimension texts, and a label symbol "MEPLabel_Symbol_Outer" (a line, with the record
// "MEPLabel_Fields") in the drawing. Targets are made with the values the test gives and are not
// regenerated unless asked, so that a label reads exactly those values.

#include "annotation/VWMEPLabelObj.h"
#include "components/ComponentFixture.h"
#include "definitions/RecordFormats.h"
#include "host/SDKNumbers.h"
#include "services/UtilityIdentity.h"

#include <string>
#include <vector>

class SegmentLabelFixture : public ComponentFixture {
protected:
    using Label = VWFC::VWObjects::VWMEPLabelObj;

    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
        ASSERT_TRUE(sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(false)));
        LabelSymbol(Label::kDefaultSymbol, true);
    }

    // A symbol definition of the name holding a line, carrying "MEPLabel_Fields" when asked.
    MCObjectHandle LabelSymbol(const char* name, bool withRecord) {
        HostObject* definition = Doc().CreateSymbolDefinition(name);
        HostObject* line = Doc().CreateObject(ObjectKinds::Line, definition);
        line->points = {{0, 0, 0}, {100, 0, 0}};
        if (withRecord) {
            MCObjectHandle format = nullptr;
            InEvent([&] { format = VWFC::Definitions::RecordFormats::GetCreateRF_MEPLabel_Fields(); });
            Doc().AttachRecord(definition, format);
        }
        return definition;
    }

    // A component or placeholder of the discipline on the vertices with the values, not regenerated.
    MCObjectHandle Target(MEP::eDiscipline discipline, MEP::eComponentType kind, const Overrides& values,
                          const std::vector<WorldPt3>& vertices = kAlongX) {
        const TXString type = kind == MEP::kPlaceholder
                                  ? VWFC::VWObjects::VWMEPPlaceholderObj::GetComponentName(discipline)
                                  : UniversalName(discipline);
        const MCObjectHandle object = sdk.CreateCustomObjectPath(type, Path(vertices));
        Overrides all;
        if (kind != MEP::kPlaceholder)
            all.push_back({"ComponentType", std::to_string(kind)});
        all.insert(all.end(), values.begin(), values.end());
        Set(object, all, false);
        return object;
    }

    // A label of the target at the point with the values, regenerated; named as the tool names it.
    MCObjectHandle LabelOf(MCObjectHandle target, const Overrides& values = {}, const WorldPt3& at = {}) {
        const MCObjectHandle label = sdk.CreateCustomObject(Label::kUniversalName, at, 0);
        Overrides all;
        if (target) {
            const TXString id = Utility::GetUID(target);
            all.push_back({"__OnID", id.GetStdString()});
            sdk.SetObjectName(label, id + Label::kNameSuffix);
        }
        all.insert(all.end(), values.begin(), values.end());
        Set(label, all);
        return label;
    }

    // The label symbol's instance the label drew; null when none.
    static MCObjectHandle Instance(MCObjectHandle label) {
        const std::vector<HostObject*> instances = Drawn(label, ObjectKinds::SymbolInstance);
        return instances.empty() ? nullptr : instances.front();
    }

    // The text of a field of the instance's "MEPLabel_Fields"; "<none>" without instance or record.
    std::string Field(MCObjectHandle label, const char* field) {
        const MCObjectHandle record = sdk.GetRecordByName(Instance(label), Label::kFieldsFormat);
        TXString value;
        if (!record || !sdk.GetFieldValue(record, sdk.GetFieldIndex(record, field), value))
            return "<none>";
        return value.GetStdString();
    }

    // The texts of the text objects the label drew, in drawing order.
    static std::vector<std::string> Texts(MCObjectHandle label) {
        std::vector<std::string> texts;
        for (const HostObject* text : Drawn(label, ObjectKinds::Text))
            texts.push_back(text->text.GetStdString());
        return texts;
    }
};
