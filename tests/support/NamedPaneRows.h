#pragma once
// The rows of the Object-Info pane shown, read as a module's pane provider names them: a fixture mix-in for
// the tests of one provider class. The provider is the one the shown object's type made; a name the provider
// does not have finds no row, which is neither visible nor enabled.

#include "host/ProviderShapePane.h"
#include "standin/application/Application.h"
#include "standin/object_info/ObjectInfoPane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

template <class Provider> class NamedPaneRows {
protected:
    explicit NamedPaneRows(Standin::Application& host) : fHost(host) {}

    // The type's provider as the provider class; null when the type makes none of that class. The extension
    // keeps it alive.
    Provider* PaneProvider(const std::string& universalName) {
        IExtensionParametric* extension = fHost.ParametricTypes().Find(TXString(universalName));
        EXPECT_NE(extension, nullptr) << universalName;
        IVWUnknown* provider =
            extension ? extension->QueryProvider(VazavaZerev::Extension::IID_ProviderShapePane) : nullptr;
        if (provider)
            provider->Release(); // the extension keeps its own reference
        return dynamic_cast<Provider*>(provider);
    }

    // Shows the object's pane, or the default record of the type (settings mode).
    bool Show(MCObjectHandle object) {
        fShownType = fHost.SDK().GetParametricName(object).GetStdString();
        return fHost.ObjectInfo().Show(object);
    }
    bool ShowDefaults(const char* universalName) {
        fShownType = universalName;
        return fHost.ObjectInfo().ShowDefaults(universalName);
    }

    // The named row of the pane shown.
    const Standin::ObjectInfoRow* Row(const char* name) {
        Provider* provider = PaneProvider(fShownType);
        const int32_t id = provider ? provider->WidgetID(name) : 0;
        return id ? fHost.ObjectInfo().Row(id) : nullptr;
    }
    int32_t Id(const char* name) {
        const Standin::ObjectInfoRow* row = Row(name);
        EXPECT_NE(row, nullptr) << name;
        return row ? row->Record().fWidgetID : 0;
    }
    bool Visible(const char* name) {
        const Standin::ObjectInfoRow* row = Row(name);
        return row && row->Record().fVisible;
    }
    bool Enabled(const char* name) {
        const Standin::ObjectInfoRow* row = Row(name);
        return row && row->Record().fEnabled;
    }
    std::string Shown(const char* name) {
        const Standin::ObjectInfoRow* row = Row(name);
        return row ? row->Shown().GetStdString() : "(no row)";
    }
    std::string Label(const char* name) {
        const Standin::ObjectInfoRow* row = Row(name);
        return row ? row->Record().fLabel.GetStdString() : "(no row)";
    }
    // The texts of the row's choices in order; none, and a failure, without the row.
    std::vector<std::string> ChoiceTexts(const char* name) {
        const Standin::ObjectInfoRow* row = Row(name);
        EXPECT_NE(row, nullptr) << name;
        std::vector<std::string> texts;
        if (row)
            for (const Standin::PaneChoice& choice : row->Choices())
                texts.push_back(choice.text.GetStdString());
        return texts;
    }

private:
    Standin::Application& fHost;
    std::string fShownType;
};
