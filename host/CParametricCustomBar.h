#pragma once
// The host framework's custom data bar of a parametric object's handle drag: the fields are described
// first (Clear, AddField, SetFieldLock), then the bar is made with them (Create), its fields handed to the
// host (SetUp) and shown (Install). Values are set while it is shown; Release removes it. A bar still made
// when the object is destroyed is released then.

#include "host/SDKCustomBars.h"

#include <vector>

namespace VWFC::PluginSupport {

class CParametricCustomBar {
public:
    CParametricCustomBar() = default;
    ~CParametricCustomBar();
    CParametricCustomBar(const CParametricCustomBar&) = delete;
    CParametricCustomBar& operator=(const CParametricCustomBar&) = delete;

    // Forgets the fields; a bar made before stays as it is until released.
    void Clear();
    void AddField(const TXString& label);
    // Nothing for an index past the fields.
    void SetFieldLock(size_t index, bool locked);

    // Makes the host's bar of the fields, releasing one made before; false when the host made none.
    bool Create();
    // Hands every field to the host's bar.
    void SetUp();
    bool Install();
    // Shows the angle (degrees) in the field as the host writes angles; nothing without a bar or for an
    // index past the fields.
    void SetFieldAngle(size_t index, double degrees);
    // Removes the host's bar; nothing when none is made.
    void Release();

    bool IsCreated() const { return fBar != 0; }
    const std::vector<CustomBarField>& Fields() const { return fFields; }

private:
    std::vector<CustomBarField> fFields;
    CustomBarRefID fBar = 0;
};

} // namespace VWFC::PluginSupport
