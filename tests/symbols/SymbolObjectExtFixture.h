#pragma once
// The host with the module (the symbol object type, its tool and the conversion commands among its
// extensions): symbol definitions with a line and the records a test gives, symbol objects placed as the
// host places them and regenerated, and the records objects carry.

#include "components/ComponentFixture.h"
#include "host/ExtensionMenu.h"
#include "support/FieldList.h"
#include "support/SymbolsWithRecords.h"
#include "symbols/VWSymbolObjectObj.h"

#include <string>
#include <vector>

class SymbolObjectExtFixture : public ComponentFixture {
protected:
    using SymbolObject = VWFC::VWObjects::VWSymbolObjectObj;

    void AttachPlain(MCObjectHandle object, const char* format, const char* value) {
        ::AttachPlain(app, object, format, value);
    }
    // A symbol definition holding a line of 200 along X, carrying records of the plain formats named.
    MCObjectHandle DefineSymbol(const char* name, const std::vector<const char*>& records = {}) {
        return DefineLineSymbol(app, name, 200, records);
    }

    // A symbol object placed as the host places one, with the values written and regenerated.
    MCObjectHandle PlaceSymbolObject(const Overrides& values = {}, const WorldPt3& at = {}) {
        const MCObjectHandle object = sdk.CreateCustomObject(SymbolObject::kUniversalName, at, 0);
        EXPECT_NE(object, nullptr);
        Set(object, values);
        return object;
    }

    // The names of the formats of the object's records, in their order.
    std::vector<std::string> RecordNames(MCObjectHandle object) {
        std::vector<std::string> names;
        for (int16_t index = 0; index < sdk.GetNumRecords(object); ++index)
            names.push_back(
                sdk.GetObjectName(sdk.GetRecordFormat(sdk.GetRecord(object, index))).GetStdString());
        return names;
    }
    // The value of a field of the object's record of the format; "<none>" without record or field.
    std::string FieldValue(MCObjectHandle object, const char* format, const char* field) {
        const MCObjectHandle record = sdk.GetRecordByName(object, format);
        const int16_t index = record ? sdk.GetFieldIndex(record, field) : int16_t(-1);
        TXString value;
        if (index < 0 || !sdk.GetFieldValue(record, index, value))
            return "<none>";
        return value.GetStdString();
    }

    // The registered conversion command of that universal name: version 1, its title, every text found.
    void ExpectMenuCommand(const char* universalName, const char* title) {
        IExtensionMenu* menu = app.FindExtensionMenu(universalName);
        ASSERT_NE(menu, nullptr) << universalName;
        EXPECT_EQ(menu->GetVersion(), 1);
        EXPECT_EQ(menu->GetTitle(), title);
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    }

    // The symbol objects on the layers, in drawing order.
    std::vector<MCObjectHandle> SymbolObjects() {
        std::vector<MCObjectHandle> found;
        for (const MCObjectHandle object : LayerObjects())
            if (SymbolObject::IsSymbolObjectObj(object))
                found.push_back(object);
        return found;
    }
};
