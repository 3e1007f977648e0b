#include "standin/drawing_files/JsonPlace.h"

#include "standin/document/Document.h"

namespace Standin {

void JsonPlace::Fail(const std::string& what) const {
    throw DocumentFormatError((fPath.empty() ? std::string("document") : fPath) + ": " + what);
}

void JsonPlace::Expect(bool holds, const char* what) const {
    if (!holds)
        Fail(std::string("expected ") + what);
}

JsonPlace JsonPlace::operator[](const char* key) const {
    const auto place = Optional(key);
    if (!place)
        JsonPlace(fValue, fPath.empty() ? key : fPath + "." + key).Fail("missing");
    return *place;
}

std::optional<JsonPlace> JsonPlace::Optional(const char* key) const {
    Expect(fValue.is_object(), "an object");
    const auto found = fValue.find(key);
    if (found == fValue.end())
        return std::nullopt;
    return JsonPlace(*found, fPath.empty() ? key : fPath + "." + key);
}

size_t JsonPlace::Size() const {
    Expect(fValue.is_array(), "an array");
    return fValue.size();
}

JsonPlace JsonPlace::At(size_t index) const {
    Expect(fValue.is_array(), "an array");
    return JsonPlace(fValue.at(index), fPath + "[" + std::to_string(index) + "]");
}

std::string JsonPlace::Text() const {
    Expect(fValue.is_string(), "a text");
    return fValue.get<std::string>();
}

bool JsonPlace::Boolean() const {
    Expect(fValue.is_boolean(), "true or false");
    return fValue.get<bool>();
}

double JsonPlace::Number() const {
    Expect(fValue.is_number(), "a number");
    return fValue.get<double>();
}

int64_t JsonPlace::Integer(int64_t low, int64_t high) const {
    Expect(fValue.is_number_integer(), "a whole number");
    const int64_t value = fValue.is_number_unsigned() && fValue.get<uint64_t>() > uint64_t(INT64_MAX)
                              ? INT64_MAX
                              : fValue.get<int64_t>();
    if (value < low || value > high)
        Fail("expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

} // namespace Standin
