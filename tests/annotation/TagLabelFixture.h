#pragma once
// The host with the module registered, for the tag-label classes: a document type of the test's parameters
// (no extension defines it, so it has no provider of its own) and the plug-in's provider made as an object
// definition makes it.

#include "annotation/CProviderTagLabel_ParametricNode.h"
#include "components/ComponentFixture.h"
#include "standin/document/ParametricType.h"

#include <string>
#include <vector>

class TagLabelFixture : public ComponentFixture {
protected:
    // Defines the document type and answers a new object of it at the location.
    MCObjectHandle CreateOfType(const TXString& universalName,
                                std::vector<Standin::ParameterDefinition> params,
                                const WorldPt3& location = {}) {
        app.Doc().DefineParametricType({universalName, universalName, std::move(params)});
        return sdk.CreateCustomObject(universalName, location, 0);
    }

    // The plug-in's provider, holding one reference that the fixture gives back.
    Zerazuzuro::Data::IProviderTagLabel* Provider() {
        auto* provider = new VWFC::PluginSupport::CProviderTagLabel_ParametricNode;
        provider->AddRef();
        fProviders.push_back(provider);
        return provider;
    }

    static bool UnitMarks(ISDK& host) {
        TVariableBlock value;
        bool on = false;
        EXPECT_TRUE(host.GetProgramVariable(kProgramVariable_DimensionUnitMarks, value));
        EXPECT_TRUE(value.GetBoolean(on));
        return on;
    }

    void TearDown() override {
        for (Zerazuzuro::Data::IProviderTagLabel* provider : fProviders)
            provider->Release();
        ComponentFixture::TearDown();
    }

private:
    std::vector<Zerazuzuro::Data::IProviderTagLabel*> fProviders;
};
