#pragma once
// A fresh stand-in host with the module registered (the placeholder types among its extensions), with
// helpers that wrap placeholders and regenerate them (the component fixture makes them).

#include "components/ComponentFixture.h"
#include "placeholders/VWMEPPlaceholderObj.h"

#include <memory>

class PlaceholderFixture : public ComponentFixture {
protected:
    using Placeholder = VWFC::VWObjects::VWMEPPlaceholderObj;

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
