#pragma once
// A fresh stand-in host with the module linked in and registered; every reference still held when the
// test ends fails the test.

#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        module = &app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit);
        app.Register(*module);
    }
    void TearDown() override { EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty()); }

    // One entry call of the module as the host makes it.
    VCOMError Call(int32_t action, const VWIID& iid, IVWUnknown*& inOut) {
        return app.CallEntry(*module, action, iid, inOut);
    }

    Standin::Application app;
    Standin::LoadedModule* module = nullptr;
};
