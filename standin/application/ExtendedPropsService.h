#pragma once
// The host's extended properties (host/ExtendedProps.h) as the stand-in keeps them: every property set is
// recorded in order, with the value that program variable 590 had at that moment.

#include "host/ExtendedProps.h"
#include "standin/application/HostCounted.h"

#include <optional>
#include <vector>

namespace Standin {

class Application;

struct ExtendedPropertyRecord {
    int32_t objectID = 0;
    int16_t propertyID = 0;
    bool oneByte = false; // a one-byte property; a boolean otherwise
    int32_t value = 0;    // 0 or 1 for a boolean
    std::optional<int16_t> programVariable590;
    friend bool operator==(const ExtendedPropertyRecord&, const ExtendedPropertyRecord&) = default;
};

class ExtendedPropsService : public HostCounted<VazavaZerev::Extension::IExtendedProps> {
public:
    explicit ExtendedPropsService(Application& app) : fApp(app) {}

    int32_t GetObjectReferenceNumber(MCObjectHandle object) override;
    bool SetObjectProperty(int32_t objectID, int16_t propertyID, bool value) override;
    bool SetObjectPropertyChar(int32_t objectID, int16_t propertyID, uint8_t value) override;
    // The rows of the Object-Info pane (standin/object_info/ObjectInfoPane.h).
    IWidgetsEditor* RecreateWidgets(MCObjectHandle object) override;

    const std::vector<ExtendedPropertyRecord>& Records() const { return fRecords; }
    // The properties set for one object (a type's identifier), in the order they were set.
    std::vector<ExtendedPropertyRecord> RecordsOf(int32_t objectID) const;
    // The last value set for the property of the object, if any.
    std::optional<int32_t> Value(int32_t objectID, int16_t propertyID) const;

private:
    void Record(int32_t objectID, int16_t propertyID, bool oneByte, int32_t value);

    Application& fApp;
    std::vector<ExtendedPropertyRecord> fRecords;
};

} // namespace Standin
