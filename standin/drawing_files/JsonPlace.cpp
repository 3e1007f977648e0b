/*
 * Reads typed values out of a saved document and turns what does not fit into a
 * DocumentFormatError. Stepping inwards (operator[], Optional, At) gives a new place that keeps
 * the same root, so a later fault can still be named from the top. The typed readers test the JSON
 * type first, through Expect, which passes a mismatch to Fail.
 */
#include "standin/drawing_files/JsonPlace.h"

#include "standin/document/Document.h"
#include "standin/drawing_files/JsonText.h"

#include <cmath>
#include <string_view>

namespace Standin {

std::string JsonPlace::Path() const {
    return JsonPathOf(*fRoot, fValue);
}

void JsonPlace::Fail(const std::string& what) const {
    const std::string path = Path();
    throw DocumentFormatError((path.empty() ? std::string("document") : path) + ": " + what);
}

void JsonPlace::Expect(bool holds, const char* what) const {
    if (!holds)
        Fail(std::string("expected ") + what);
}

JsonPlace JsonPlace::operator[](const char* key) const {
    const auto place = Optional(key);
    if (!place) {
        // The missing member has no value for Path() to find, so its name is the object's path and
        // the key: "name" in the root, "layers[0].name" further in.
        const std::string path = Path();
        throw DocumentFormatError((path.empty() ? std::string(key) : path + "." + key) + ": missing");
    }
    return *place;
}

std::optional<JsonPlace> JsonPlace::Optional(const char* key) const {
    Expect(fValue->is_object(), "an object");
    // Compared as a view, whose length is counted once, not at each key the search passes.
    const auto found = fValue->find(std::string_view(key));
    if (found == fValue->end())
        return std::nullopt;
    return Within(*found);
}

size_t JsonPlace::Size() const {
    Expect(fValue->is_array(), "an array");
    return fValue->size();
}

JsonPlace JsonPlace::At(size_t index) const {
    Expect(fValue->is_array(), "an array");
    // The index must be below Size(): for a larger one at() throws nlohmann's own out_of_range,
    // not a DocumentFormatError.
    return Within(fValue->at(index));
}

std::string JsonPlace::Text() const {
    Expect(fValue->is_string(), "a text");
    return fValue->get<std::string>();
}

bool JsonPlace::Boolean() const {
    Expect(fValue->is_boolean(), "true or false");
    return fValue->get<bool>();
}

// A document built in memory may hold what no JSON text can (infinity, not-a-number): refused as well.
double JsonPlace::Number() const {
    Expect(fValue->is_number(), "a number");
    const double number = fValue->get<double>();
    if (!std::isfinite(number))
        Fail("the number is beyond the range of numbers");
    return number;
}

int64_t JsonPlace::Integer(int64_t low, int64_t high) const {
    Expect(fValue->is_number_integer(), "a whole number");
    // An unsigned value above INT64_MAX would wrap on conversion: 18446744073709551615 would
    // become -1 and fit a range such as [-5, 5]. Held at INT64_MAX, it fails each range that ends
    // lower.
    const int64_t value = fValue->is_number_unsigned() && fValue->get<uint64_t>() > uint64_t(INT64_MAX)
                              ? INT64_MAX
                              : fValue->get<int64_t>();
    if (value < low || value > high)
        Fail("expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

} // namespace Standin
