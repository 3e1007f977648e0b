#pragma once
// A fresh stand-in application without modules: its document, reached as a module reaches it (through
// the host interface object) and as tests build fixtures (through the document's helpers).

#include "standin/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DocumentFixture : public ::testing::Test {
protected:
    // A named object of a simple kind in a container (the active layer by default).
    HostObject* Named(ObjectKind kind, const char* name, HostObject* container = nullptr) {
        HostObject* object = doc.CreateObject(kind, container);
        EXPECT_TRUE(doc.SetName(object, name));
        return object;
    }

    // The names of the objects, in order; unnamed ones as Document::Label gives them.
    static std::vector<std::string> Labels(const std::vector<HostObject*>& objects) {
        std::vector<std::string> labels;
        for (const HostObject* object : objects)
            labels.push_back(Standin::Document::Label(object));
        return labels;
    }

    Standin::Application app;
    ISDK& sdk = app.SDK();
    Standin::Document& doc = app.Doc();
};
