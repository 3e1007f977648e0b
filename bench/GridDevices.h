#pragma once
// Electrical devices for the benchmarks: a plug-in object of the type on a 1 m grid of 100 columns, with one
// power connector in its profile group (no regeneration, on no circuit).

#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "standin/application/Application.h"
#include "standin/document/Document.h"

struct GridDeviceObjects {
    MCObjectHandle device = nullptr;
    MCObjectHandle connector = nullptr;
};

// The device of the index and its connector.
inline GridDeviceObjects GridDevice(Standin::Application& app, const char* type, int64_t index) {
    const MCObjectHandle device = app.Doc().CreateParametric(type);
    TransformMatrix matrix;
    matrix.offset = {double(index % 100) * 1000, double(index / 100) * 1000, 0};
    app.SDK().SetEntityMatrix(device, matrix);
    const MCObjectHandle group = app.SDK().CreateGroup();
    app.SDK().SetCustomObjectProfileGroup(device, group);
    const MCObjectHandle connector = app.SDK().CreateCustomObject("QV_ElectricalConnector", {0, 0, 0}, 0);
    VWFC::VWObjects::VWParametricObj(connector).SetParamString("__Family", "0");
    app.SDK().AddObjectToContainer(connector, group);
    return {device, connector};
}
