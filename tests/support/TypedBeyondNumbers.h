#pragma once
// Values no drawing can place or save, typed into the Object-Info pane as a user types them: the largest
// number (1e308, beyond any coordinate, and overflowing once doubled), "inf" and "nan". Each real-valued
// parameter that the pane lets the user edit either refuses the text, keeping the value it had, or stores a
// finite number; and the drawing still saves and opens again.

#include "host/FieldStyles.h"
#include "standin/application/Application.h"
#include "standin/document/Document.h"
#include "standin/object_info/ObjectInfoPane.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

inline const std::vector<std::string> kBeyondNumbers = {"1e308", "inf", "nan"};

// The parameters of the rows that the pane shows for its object and lets the user type a real number into:
// bound, visible, enabled, of a style that holds a number that need not be whole.
inline std::vector<std::string> TypableRealParameters(const Standin::ObjectInfoPane& pane) {
    std::vector<std::string> parameters;
    for (const Standin::ObjectInfoRow* row : pane.Rows()) {
        const SShapePaneWidget& record = row->Record();
        if (row->IsBound() && record.fVisible && record.fEnabled && !record.fReadOnly &&
            FieldStyle::ValueKindOf(row->ParameterStyle()) == FieldStyle::ValueKind::Number)
            parameters.push_back(row->Parameter().GetStdString());
    }
    return parameters;
}

// Whether the drawing saves, and its saved text opens as a drawing; the fault, if any, as a failure. A text
// that opened the last time opens alike: a refused value leaves the drawing as it was, and its text is not
// read again.
inline void ExpectSavesAndReopens(const Standin::Document& document) {
    static std::string lastOpened;
    std::string saved;
    try {
        saved = document.SaveText();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the drawing does not save: " << error.what();
        return;
    }
    if (saved == lastOpened)
        return;
    try {
        Standin::Document reopened;
        // Parsed from the characters themselves: through the string's iterators each character costs calls.
        reopened.Load(nlohmann::json::parse(saved.data(), saved.data() + saved.size()));
        lastOpened = std::move(saved);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the saved drawing does not open: " << error.what();
    }
}

// For each real parameter the pane lets the user type into on an object that `make` places: a new object,
// each beyond-number typed into that parameter's row in turn, the parameter's stored text then either the
// one it had or a finite number, and the drawing saving and opening after each; the object is deleted after
// its row. Answers the parameters typed into, for the caller to check that the rows it means were found.
inline std::vector<std::string> TypeBeyondNumbersIntoEachRealRow(Standin::Application& app,
                                                                 const std::function<HostObject*()>& make) {
    Standin::ObjectInfoPane& pane = app.ObjectInfo();
    HostObject* first = make();
    EXPECT_TRUE(pane.Show(first));
    const std::vector<std::string> parameters = TypableRealParameters(pane);
    app.SDK().DeleteObject(first);
    for (const std::string& parameter : parameters) {
        HostObject* object = make();
        for (const std::string& typed : kBeyondNumbers) {
            SCOPED_TRACE(parameter + " typed as " + typed);
            if (!app.Doc().Contains(object) || !pane.Show(object)) {
                ADD_FAILURE() << "the object went";
                break;
            }
            const Standin::ObjectInfoRow* row = nullptr;
            for (const Standin::ObjectInfoRow* each : pane.Rows())
                if (each->IsBound() && each->Parameter() == TXString(parameter))
                    row = each;
            if (!row || !row->Record().fEnabled)
                continue; // an earlier value changed which rows may be edited
            const MCObjectHandle record = app.SDK().GetParametricRecord(object);
            const int16_t index = app.SDK().GetFieldIndex(record, TXString(parameter));
            TXString before, after;
            app.SDK().GetFieldValue(record, index, before);
            pane.TypeText(row->Record().fWidgetID, TXString(typed));
            if (!app.Doc().Contains(object)) {
                ADD_FAILURE() << "the object went";
                break;
            }
            app.SDK().GetFieldValue(app.SDK().GetParametricRecord(object), index, after);
            double number = 0;
            const bool finite = app.SDK().TextToNumber(after, number) && std::isfinite(number);
            EXPECT_TRUE(after == before || finite) << "stored: " << after.GetStdString();
            ExpectSavesAndReopens(app.Doc());
        }
        pane.Hide();
        if (app.Doc().Contains(object))
            app.SDK().DeleteObject(object);
    }
    return parameters;
}
