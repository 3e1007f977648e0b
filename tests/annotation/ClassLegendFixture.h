#pragma once
// The host with the module (the class legend type among its extensions) and classes made with the
// attributes a test gives. Legends are placed as the host places them and regenerated when their values
// are set; their class list is read and written through the wrapper.

#include "annotation/VWClassLegendObj.h"
#include "components/ComponentFixture.h"
#include "support/FieldList.h"

#include <string>
#include <vector>

class ClassLegendFixture : public ComponentFixture {
protected:
    using Legend = VWFC::VWObjects::VWClassLegendObj;
    using ClassList = Legend::ClassList;

    // A class of the name with the attributes; answers its index.
    InternalIndex AddClass(const char* name, const SClassAttributes& attributes = {}) {
        const InternalIndex index = sdk.AddClass(name);
        EXPECT_TRUE(sdk.SetClassAttributes(index, attributes)) << name;
        return index;
    }
    static SClassAttributes Filled(TRGBColor fore, TRGBColor back = {0xFFFF, 0xFFFF, 0xFFFF}) {
        SClassAttributes attributes;
        attributes.fillPattern = 2;
        attributes.fillColorFore = fore;
        attributes.fillColorBack = back;
        return attributes;
    }
    static SClassAttributes Unfilled(int16_t penPattern = 2) {
        SClassAttributes attributes;
        attributes.fillPattern = 0;
        attributes.penPattern = penPattern;
        return attributes;
    }

    // A new legend at the point with the values, showing the classes when a list is given, regenerated.
    MCObjectHandle PlaceLegend(const Overrides& values = {}, const ClassList* classes = nullptr,
                               const WorldPt3& at = {}) {
        const MCObjectHandle legend = sdk.CreateCustomObject(Legend::kUniversalName, at, 0);
        EXPECT_NE(legend, nullptr);
        if (classes)
            InEvent([&] { Legend(legend).SetClasses(*classes); });
        Set(legend, values);
        return legend;
    }
    static ClassList StoredClasses(MCObjectHandle legend) { return Legend(legend).GetClasses(); }
    // An old record "ClassLegend_Classes" attached to the object, one long field per value in order; the
    // format is made with as many fields the first time.
    void AttachOldRecord(MCObjectHandle object, const std::vector<int32_t>& values) {
        HostObject* format = Doc().Find(Legend::kOldClassRecord);
        if (!format) {
            format = Doc().CreateRecordFormat(Legend::kOldClassRecord);
            for (size_t i = 0; i < values.size(); ++i)
                Doc().AddField(format, Field(("Class" + std::to_string(i)).c_str(), 1, "-1"));
        }
        const MCObjectHandle record = sdk.AttachRecord(object, format);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(sdk.SetFieldValue(record, int16_t(i), TXString::ToStringInt(values[i])));
    }

    // The legend's members in drawing order.
    static std::vector<HostObject*> Members(MCObjectHandle legend) {
        std::vector<HostObject*> members;
        for (HostObject* member : Standin::Document::Members(legend))
            if (member->role == Standin::MemberRole::None)
                members.push_back(member);
        return members;
    }
    // The text group and the bar group a legend drew; null when it drew none.
    static HostObject* TextGroup(MCObjectHandle legend) { return NthGroup(legend, 0); }
    static HostObject* BarGroup(MCObjectHandle legend) { return NthGroup(legend, 1); }
    static std::vector<HostObject*> Inside(HostObject* group) {
        return group ? Standin::Document::Members(group) : std::vector<HostObject*>{};
    }
    // The texts of a legend's rows, top down.
    static std::vector<std::string> RowTexts(MCObjectHandle legend) {
        std::vector<std::string> texts;
        for (HostObject* text : Inside(TextGroup(legend)))
            texts.push_back(text->text.GetStdString());
        return texts;
    }
    WorldRect Bounds(MCObjectHandle object) { return sdk.GetObjectBounds(object); }

private:
    static HostObject* NthGroup(MCObjectHandle legend, size_t n) {
        size_t seen = 0;
        for (HostObject* member : Members(legend))
            if (member->kind == ObjectKinds::Group && seen++ == n)
                return member;
        return nullptr;
    }
};
