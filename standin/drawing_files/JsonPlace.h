#pragma once
// A value of a saved document together with the place it was read from ("layers[0].objects[3].name"),
// so that every fault names its place. Included by the readers only: it brings in nlohmann/json.

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>

namespace Standin {

class JsonPlace {
public:
    JsonPlace(const nlohmann::json& value, std::string path) : fValue(value), fPath(std::move(path)) {}

    const nlohmann::json& Value() const { return fValue; }
    const std::string& Path() const { return fPath; }

    // A member that must be there; the place must be an object.
    JsonPlace operator[](const char* key) const;
    std::optional<JsonPlace> Optional(const char* key) const;
    // An array's elements; the place must be an array.
    size_t Size() const;
    JsonPlace At(size_t index) const;

    std::string Text() const;
    bool Boolean() const;
    double Number() const;
    // A whole number within [low, high].
    int64_t Integer(int64_t low, int64_t high) const;
    // A whole number within the range of Int.
    template <class Int> Int IntegerOf() const {
        return static_cast<Int>(Integer(std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
    }

    // Throws DocumentFormatError "<place>: <what>"; the document's root is named "document".
    [[noreturn]] void Fail(const std::string& what) const;

private:
    void Expect(bool holds, const char* what) const;

    const nlohmann::json& fValue;
    std::string fPath;
};

} // namespace Standin
