#pragma once
// A value of a saved document together with the document it belongs to, so that every fault names its place
// ("layers[0].objects[3].name"). A place is two pointers, whatever its depth: its name is found by a walk
// over the document only when a message needs it, so reading stays linear in the document. The document
// must outlive its places. Included by the readers only: it brings in nlohmann/json.

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>

namespace Standin {

class JsonPlace {
public:
    // The root of a document, named "document" in messages.
    explicit JsonPlace(const nlohmann::json& document) : fValue(&document), fRoot(&document) {}

    const nlohmann::json& Value() const { return *fValue; }
    // "layers[0].objects[3].name"; empty for the root. Takes time in proportion to the document: for
    // messages only.
    std::string Path() const;

    // A member that must be there; the place must be an object.
    JsonPlace operator[](const char* key) const;
    std::optional<JsonPlace> Optional(const char* key) const;
    // An array's elements; the place must be an array.
    size_t Size() const;
    JsonPlace At(size_t index) const;
    // The place of a value held somewhere within this one (a member found by iterating over it).
    JsonPlace Within(const nlohmann::json& member) const { return JsonPlace(member, *fRoot); }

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
    JsonPlace(const nlohmann::json& value, const nlohmann::json& root) : fValue(&value), fRoot(&root) {}
    void Expect(bool holds, const char* what) const;

    const nlohmann::json* fValue;
    const nlohmann::json* fRoot;
};

} // namespace Standin
