/*
 * Turns a class into JSON and its attributes back. Both directions lean on a default-constructed
 * SClassAttributes: the writer leaves out attributes equal to it, and the reader starts from one
 * and changes only those whose key is present. The reader returns neither the name nor the marker,
 * so its caller has to take them from the entry itself.
 */
#include "standin/drawing_files/ClassJson.h"

#include "standin/drawing_files/JsonObject.h"
#include "standin/drawing_files/JsonValues.h"

namespace Standin {

namespace {

void WriteColor(nlohmann::json& saved, const char* key, const TRGBColor& color, const TRGBColor& byDefault) {
    if (color != byDefault)
        Put(saved, key, ColorToJson(color));
}

void ReadColor(const JsonPlace& entry, const char* key, TRGBColor& color) {
    if (const auto place = entry.Optional(key))
        color = ColorFromJson(*place);
}

// An absent key leaves the value as the caller set it. The bounds are 16-bit themselves, so a
// number within them, such as an opacity of 0 to 100, survives the narrowing cast unchanged.
void ReadInteger(const JsonPlace& entry, const char* key, int16_t low, int16_t high, int16_t& value) {
    if (const auto place = entry.Optional(key))
        value = int16_t(place->Integer(low, high));
}

void ReadFlag(const JsonPlace& entry, const char* key, bool& flag) {
    if (const auto place = entry.Optional(key))
        flag = place->Boolean();
}

} // namespace

nlohmann::json ClassToJson(const ClassEntry& entry) {
    // Written at every save for every class: the members are put in the order of their keys.
    nlohmann::json saved(nlohmann::json::value_t::object);
    const SClassAttributes& attributes = entry.attributes;
    // The yardstick for what is left out. Changing a default in SClassAttributes also changes what
    // already saved classes without that key read back as.
    const SClassAttributes fresh;
    if (attributes.arrowAtEnd)
        Put(saved, "arrowAtEnd", true);
    if (attributes.arrowAtStart)
        Put(saved, "arrowAtStart", true);
    if (!attributes.description.IsEmpty())
        Put(saved, "description", attributes.description.GetStdString());
    if (attributes.fillPattern != fresh.fillPattern)
        Put(saved, "fill", attributes.fillPattern);
    WriteColor(saved, "fillBack", attributes.fillColorBack, fresh.fillColorBack);
    WriteColor(saved, "fillFore", attributes.fillColorFore, fresh.fillColorFore);
    if (attributes.lineWeight != fresh.lineWeight)
        Put(saved, "lineWeight", attributes.lineWeight);
    // Both are written for every class, default or not, and stand here because "marker" and "name"
    // sort between "lineWeight" and "opacity".
    PutEach(saved, "marker", MarkerToJson(entry.marker), "name", entry.name.GetStdString());
    if (attributes.opacity != fresh.opacity)
        Put(saved, "opacity", attributes.opacity);
    if (attributes.penPattern != fresh.penPattern)
        Put(saved, "pen", attributes.penPattern);
    WriteColor(saved, "penBack", attributes.penColorBack, fresh.penColorBack);
    WriteColor(saved, "penFore", attributes.penColorFore, fresh.penColorFore);
    return saved;
}

SClassAttributes ClassAttributesFromJson(const JsonPlace& entry) {
    SClassAttributes attributes;
    if (const auto description = entry.Optional("description"))
        attributes.description = TXString(description->Text().c_str());
    ReadInteger(entry, "fill", INT16_MIN, INT16_MAX, attributes.fillPattern);
    ReadColor(entry, "fillFore", attributes.fillColorFore);
    ReadColor(entry, "fillBack", attributes.fillColorBack);
    // Negative numbers are let through, since a pen pattern below zero is a dash style; line
    // weight and opacity start at 0 instead.
    ReadInteger(entry, "pen", INT16_MIN, INT16_MAX, attributes.penPattern);
    ReadColor(entry, "penFore", attributes.penColorFore);
    ReadColor(entry, "penBack", attributes.penColorBack);
    ReadInteger(entry, "lineWeight", 0, INT16_MAX, attributes.lineWeight);
    ReadInteger(entry, "opacity", 0, 100, attributes.opacity);
    ReadFlag(entry, "arrowAtStart", attributes.arrowAtStart);
    ReadFlag(entry, "arrowAtEnd", attributes.arrowAtEnd);
    return attributes;
}

} // namespace Standin
