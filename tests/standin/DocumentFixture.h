#pragma once
// A fresh stand-in application without modules: its document, reached as a module reaches it (through
// the host interface object) and as tests build fixtures (through the document's helpers).

#include "standin/application/Application.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <span>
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

    // The names the host lists for the resources of the type in a library file below the folder.
    std::vector<std::string> ListLibrary(ResourceType type, int32_t folder, const char* relativePath) {
        int32_t count = -1;
        const int32_t list = sdk.BuildResourceListFromFile(type, folder, relativePath, count);
        std::vector<std::string> names;
        for (int32_t index = 1; index <= count; ++index)
            names.push_back(sdk.GetNameFromResourceList(list, index).GetStdString());
        sdk.DeleteResourceList(list);
        return names;
    }

    // A saved drawing spoiled one way: what is wrong, how it is spoiled, and the reader's error.
    struct SpoiledDrawing {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* message;
    };

    // Saves the drawing, reads it back and expects it to save the same again; answers the last object of the
    // active layer as read.
    HostObject* SavedAndReadBack() {
        const nlohmann::json saved = doc.Save();
        doc.Load(saved);
        EXPECT_EQ(doc.Save(), saved);
        return doc.ActiveLayer()->lastMember;
    }

    // Loads each spoiled copy of the good drawing and expects the reader to refuse it with the case's
    // message, leaving the open document as it was.
    void ExpectRefused(const nlohmann::json& good, std::span<const SpoiledDrawing> cases) {
        for (const SpoiledDrawing& bad : cases) {
            SCOPED_TRACE(bad.what);
            nlohmann::json spoiled = good;
            bad.spoil(spoiled);
            try {
                doc.Load(spoiled);
                ADD_FAILURE() << "loaded";
            } catch (const Standin::DocumentFormatError& error) {
                EXPECT_STREQ(error.what(), bad.message);
            }
            EXPECT_EQ(doc.Save(), good) << "the open document stays as it was";
        }
    }

    Standin::Application app;
    ISDK& sdk = app.SDK();
    Standin::Document& doc = app.Doc();
};
