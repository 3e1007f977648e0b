#pragma once
// A fresh stand-in host with the module registered (the placeholder types among its extensions), with
// helpers that make placeholders through the wrapper the way the routing tool does, and regenerate them.

#include "components/ComponentFixture.h"
#include "placeholders/VWMEPPlaceholderObj.h"

#include <memory>

class PlaceholderFixture : public ComponentFixture {
protected:
    using Placeholder = VWFC::VWObjects::VWMEPPlaceholderObj;

    // A placeholder of the discipline on the vertices, with the overrides written and, with `reset`, the
    // host's regeneration run.
    MCObjectHandle CreatePlaceholder(MEP::eDiscipline discipline, const std::vector<WorldPt3>& vertices,
                                     const Overrides& overrides = {}, bool reset = true) {
        MCObjectHandle object = nullptr;
        InEvent([&] {
            object = Placeholder::Create(Path(vertices), discipline);
            if (object)
                Set(object, overrides, reset);
        });
        return object;
    }

    // A wrapper of the requested form, or null for an object that is no placeholder.
    static std::unique_ptr<Placeholder> Wrap(MCObjectHandle object, bool light) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType componentType = MEP::kComponentNone;
        return std::unique_ptr<Placeholder>(
            Placeholder::NEW_GetMEPPlaceholderPointer(object, discipline, componentType, light));
    }

    // Regenerates the object through a full wrapper inside an undo event; its result.
    int32_t Regenerate(MCObjectHandle object) {
        int32_t result = 0;
        InEvent([&] { result = Placeholder(object, false).RecalculateObject(true); });
        return result;
    }
};
