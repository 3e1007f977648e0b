#pragma once
// A plug-in type's extension as the host holds it: what it tells of itself, its event sink set on an object,
// and the providers it hands out.

#include "host/ExtensionParametric.h"
#include "standin/application/Application.h"

#include <gtest/gtest.h>

// The type's sink, holding the object; null, failing the test, when the type's sink is not of the class Sink
// (another module's definition). The caller releases it.
template <class Sink>
Sink* SinkOf(Standin::Application& app, const TXString& universalName, MCObjectHandle object) {
    IExtensionParametric* extension = app.ParametricTypes().Find(universalName);
    auto* sink = extension ? dynamic_cast<Sink*>(extension->GetEventSink()) : nullptr;
    EXPECT_NE(sink, nullptr) << "the module's own definition, not another";
    if (sink)
        sink->SetParametricHandle(object);
    return sink;
}

// The provider the type's extension hands out for the interface, null when none; the extension keeps it
// alive.
inline IVWUnknown* ProviderOf(Standin::Application& app, const TXString& universalName, const VWIID& iid) {
    IVWUnknown* provider = app.ParametricTypes().Find(universalName)->QueryProvider(iid);
    if (provider)
        provider->Release();
    return provider;
}

// What a type placed by one point tells the host of itself.
struct ExpectedPointType {
    const char* localizedName = "";
    bool resetOnMove = false;
    bool resetOnRotate = false;
    int16_t version = 1;
    const char* toolName = "";
};

// The type as the host defines it on first use: placed by one point, without wall behaviour, the rest as
// expected.
inline void ExpectPointType(Standin::Application& app, const TXString& universalName,
                            const ExpectedPointType& expected) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType(universalName));
    const ParametricObjectSettings* settings = app.ParametricTypes().Settings(universalName);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->localizedName, expected.localizedName);
    EXPECT_EQ(settings->behaviour.objectType, 0);
    EXPECT_EQ(settings->behaviour.resetOnMove, expected.resetOnMove);
    EXPECT_EQ(settings->behaviour.resetOnRotate, expected.resetOnRotate);
    EXPECT_FALSE(settings->behaviour.wallInsertOnEdge || settings->behaviour.wallBreak ||
                 settings->behaviour.wallHideCaps || settings->behaviour.wallInsertAnywhere);
    EXPECT_EQ(app.ParametricTypes().Find(universalName)->GetVersion(), expected.version);
    EXPECT_EQ(app.ParametricTypes().ToolName(universalName), expected.toolName);
}
