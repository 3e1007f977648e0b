#pragma once
// Plain records for tests (a visible record format with one text field "Value", default "-", attached to
// objects with their value set) and symbol definitions that carry them.

#include "standin/application/Application.h"
#include "support/FieldList.h"

#include <gtest/gtest.h>

#include <vector>

// The plain format of the name, made once.
inline HostObject* PlainFormat(Standin::Document& document, const char* name) {
    if (HostObject* format = document.Find(name))
        return format;
    HostObject* format = document.CreateRecordFormat(name);
    document.AddField(format, Field("Value", 4, "-"));
    return format;
}

// Attaches a record of the plain format to the object, its "Value" set; a failure when the host refuses.
inline void AttachPlain(Standin::Application& app, MCObjectHandle object, const char* format,
                        const char* value) {
    const MCObjectHandle record = app.SDK().AttachRecord(object, PlainFormat(app.Doc(), format));
    ASSERT_NE(record, nullptr) << format;
    EXPECT_TRUE(app.SDK().SetFieldValue(record, 0, value));
}

// A symbol definition holding a line of the length along X, carrying a record of each plain format named
// (its value the definition's name).
inline MCObjectHandle DefineLineSymbol(Standin::Application& app, const char* name, double length,
                                       const std::vector<const char*>& records = {}) {
    HostObject* definition = app.Doc().CreateSymbolDefinition(name);
    EXPECT_NE(definition, nullptr) << name;
    app.Doc().CreateObject(ObjectKinds::Line, definition)->points = {{0, 0, 0}, {length, 0, 0}};
    for (const char* record : records)
        AttachPlain(app, definition, record, name);
    return definition;
}
