#pragma once
// A fresh host with the module, whose dialogs a test answers: symbol definitions ("Chair A", "Chair B",
// "Table", each holding a line and any records asked for), instances placed on layers and selected as the
// test says, plain records on them, and what the replacement left in the drawing.

#include "support/DialogFixture.h"
#include "support/SymbolsWithRecords.h"

#include <string>
#include <vector>

class ReplaceSymbolFixture : public DialogFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }

    // A symbol definition holding a line, carrying a record of each plain format named (its value the
    // definition's name).
    MCObjectHandle DefineSymbol(const char* name, const std::vector<const char*>& records = {}) {
        return DefineLineSymbol(app, name, 500, records);
    }
    void AttachPlain(MCObjectHandle object, const char* format, const char* value) {
        ::AttachPlain(app, object, format, value);
    }
    // An instance of the definition on the active layer at the point, turned by the angle, selected unless
    // told otherwise.
    MCObjectHandle Place(MCObjectHandle definition, const WorldPt& at = {0, 0}, double rotation = 0,
                         bool selected = true) {
        const MCObjectHandle instance = sdk.PlaceSymbol(definition, at, rotation);
        EXPECT_NE(instance, nullptr);
        sdk.SetSelected(instance, selected);
        return instance;
    }

    // The symbol instances on the layers, in drawing order.
    std::vector<MCObjectHandle> Instances() {
        std::vector<MCObjectHandle> found;
        for (HostObject* layer : Doc().Layers())
            for (HostObject* object = layer->firstMember; object; object = object->next)
                if (object->kind == ObjectKinds::SymbolInstance)
                    found.push_back(object);
        return found;
    }
    std::string DefinitionOf(MCObjectHandle instance) {
        const MCObjectHandle definition = sdk.GetSymbolDefinition(instance);
        return definition ? sdk.GetObjectName(definition).GetStdString() : "";
    }
    std::string ClassOf(MCObjectHandle object) {
        return sdk.ClassIndexToName(sdk.GetObjectClass(object)).GetStdString();
    }
    // The value of the object's record of the format; "<none>" without one.
    std::string RecordValue(MCObjectHandle object, const char* format) {
        const MCObjectHandle record = sdk.GetRecordByName(object, format);
        TXString value;
        if (!record || !sdk.GetFieldValue(record, 0, value))
            return "<none>";
        return value.GetStdString();
    }
    size_t EventCount() { return Doc().Journal().Events().size(); }
    const Standin::UndoEvent& LastEvent() { return Doc().Journal().Events().back(); }

    Standin::HostSDK& sdk = app.SDK();
};
