#pragma once
// The component fixture with radiators: radiators placed as the host places them (the type's defaults, the
// values given, then a reset), the host's spaces on plan outlines, the radiator's event sink, and the
// objects a radiator drew.

#include "components/ComponentFixture.h"
#include "equipment/CRadiatorObj.h"
#include "support/HostSpace.h"

#include <vector>

class RadiatorFixture : public ComponentFixture {
protected:
    // A radiator at the point, turned by the rotation, with the values written before its regeneration.
    MCObjectHandle Radiator(const Overrides& values = {}, WorldPt3 at = {0, 0, 0}, double rotation = 0) {
        const MCObjectHandle radiator = sdk.CreateCustomObject("QV_Radiator", at, rotation);
        if (radiator && !values.empty())
            Set(radiator, values);
        return radiator;
    }

    // A named host space over the rectangle, with its texts and net height, on the layer (the active one
    // when null); regenerated, as the host draws it.
    MCObjectHandle Space(const char* name, WorldPt corner, WorldPt opposite, const Overrides& values = {},
                         MCObjectHandle layer = nullptr) {
        const MCObjectHandle space = HostSpace(app, name, corner, opposite, layer);
        Set(space, values);
        return space;
    }

    // The radiator type's event sink holding the object; released by the caller.
    Zeruzid::CRadiatorObj_EventSink* Sink(MCObjectHandle object) {
        IExtensionParametric* extension = app.ParametricTypes().Find("QV_Radiator");
        auto* sink = dynamic_cast<Zeruzid::CRadiatorObj_EventSink*>(extension->GetEventSink());
        sink->SetParametricHandle(object);
        return sink;
    }

    // The object's contents of the kind, in drawing order.
    std::vector<MCObjectHandle> Drawn(MCObjectHandle object, ObjectKind kind) {
        std::vector<MCObjectHandle> found;
        for (MCObjectHandle member = sdk.FirstMemberObj(object); member; member = sdk.NextObject(member))
            if (sdk.GetObjectType(member) == kind)
                found.push_back(member);
        return found;
    }

    // The start and end of each line the object drew.
    std::vector<std::pair<WorldPt, WorldPt>> Lines(MCObjectHandle object) {
        std::vector<std::pair<WorldPt, WorldPt>> lines;
        for (MCObjectHandle line : Drawn(object, ObjectKinds::Line)) {
            WorldPt start, end;
            sdk.GetLinePoints(line, start, end);
            lines.emplace_back(start, end);
        }
        return lines;
    }
};
