#pragma once
// The component fixture with the equipment types' sinks at hand: events sent to a type's sink as the host
// sends them, and objects placed with a tool.

#include "components/ComponentFixture.h"

#include <algorithm>
#include <functional>

class EquipmentTypesFixture : public ComponentFixture {
protected:
    IExtensionParametric* Extension(const TXString& universalName) {
        IExtensionParametric* extension = app.ParametricTypes().Find(universalName);
        EXPECT_NE(extension, nullptr) << universalName.GetStdString();
        return extension;
    }

    // Runs the event on the type's sink, of the class Sink, with the object handed to it.
    template <class Sink>
    void Send(const TXString& universalName, MCObjectHandle object, const std::function<void(Sink&)>& event) {
        IExtensionParametric* extension = Extension(universalName);
        ASSERT_NE(extension, nullptr);
        IParametricEventSink* sink = extension->GetEventSink();
        auto* typed = dynamic_cast<Sink*>(sink);
        EXPECT_NE(typed, nullptr) << universalName.GetStdString();
        if (typed) {
            sink->SetParametricHandle(object);
            event(*typed);
            sink->SetParametricHandle(nullptr);
        }
        sink->Release();
    }

    // The objects one click of the tool made.
    std::vector<MCObjectHandle> PlaceWithTool(const char* tool, const WorldPt3& at) {
        const std::vector<MCObjectHandle> before = LayerObjects();
        EXPECT_TRUE(app.ChooseTool(tool));
        EXPECT_TRUE(app.ToolClick(at));
        app.ReleaseTool();
        std::vector<MCObjectHandle> made;
        for (MCObjectHandle object : LayerObjects())
            if (std::ranges::find(before, object) == before.end())
                made.push_back(object);
        return made;
    }
};
