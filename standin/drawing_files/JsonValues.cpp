/*
 * Converts the host's plain values to JSON and back, in pairs of functions whose member names and
 * order of elements must stay in step. Larger forms are put together from smaller ones: a NURBS
 * piece uses the list of points, which uses the point, which uses the triple of numbers. Readers
 * take a JsonPlace and stop at the first fault by throwing, so a caller gets a whole value or
 * none. No state is kept between calls.
 */
#include "standin/drawing_files/JsonValues.h"

#include "standin/drawing_files/JsonObject.h"
#include "standin/geometry/NurbsMath.h"

#include <array>
#include <initializer_list>

namespace Standin {

namespace {

nlohmann::json Triple(double a, double b, double c) {
    return NumbersToJson({a, b, c});
}

// A variable block's value with its type's name.
nlohmann::json Typed(const char* type, nlohmann::json value) {
    return ObjectOf("type", type, "value", std::move(value));
}

// A wrong count is reported at the array itself, a wrong element at its own place, such as
// "points[2][1]". Size() comes first, as it also refuses a place that is not an array and keeps
// the three At() calls within range.
std::array<double, 3> TripleFromJson(const JsonPlace& place) {
    if (place.Size() != 3)
        place.Fail("expected three numbers");
    return {place.At(0).Number(), place.At(1).Number(), place.At(2).Number()};
}

} // namespace

// Built number by number: an initialiser list of JSON values is read twice over and each value copied.
nlohmann::json NumbersToJson(std::initializer_list<double> values) {
    // Made as an array from the start: a default JSON value is null, which would be the result for
    // no numbers in place of [].
    nlohmann::json list(nlohmann::json::value_t::array);
    auto& numbers = list.get_ref<nlohmann::json::array_t&>();
    numbers.reserve(values.size());
    for (const double value : values)
        numbers.emplace_back(value);
    return list;
}

// Each case fetches the value into a variable of the block's own type, so that whole numbers stay
// whole in JSON and reals stay reals. The type names are the ones BlockFromJson compares with: a
// name changed in one place only makes saved blocks unreadable.
nlohmann::json BlockToJson(const TVariableBlock& block) {
    switch (block.GetType()) {
    case TVariableBlock::kBoolean: {
        bool value = false;
        block.GetBoolean(value);
        return Typed("boolean", value);
    }
    case TVariableBlock::kInt16: {
        int16_t value = 0;
        block.GetInt16(value);
        return Typed("int16", value);
    }
    case TVariableBlock::kReal: {
        double value = 0;
        block.GetReal(value);
        return Typed("real", value);
    }
    case TVariableBlock::kInt32: {
        int32_t value = 0;
        block.GetInt32(value);
        return Typed("int32", value);
    }
    case TVariableBlock::kInt8: {
        int8_t value = 0;
        block.GetInt8(value);
        return Typed("int8", value);
    }
    case TVariableBlock::kUInt8: {
        uint8_t value = 0;
        block.GetUInt8(value);
        return Typed("uint8", value);
    }
    case TVariableBlock::kUInt16: {
        uint16_t value = 0;
        block.GetUInt16(value);
        return Typed("uint16", value);
    }
    case TVariableBlock::kUInt32: {
        uint32_t value = 0;
        block.GetUInt32(value);
        return Typed("uint32", value);
    }
    case TVariableBlock::kUInt64: {
        uint64_t value = 0;
        block.GetUInt64(value);
        return Typed("uint64", value);
    }
    case TVariableBlock::kText:
        return Typed("text", block.GetTXString().GetStdString());
    case TVariableBlock::kRGBColor: {
        TRGBColor value;
        block.GetRGBColor(value);
        return Typed("color", ColorToJson(value));
    }
    case TVariableBlock::kTransform: {
        TransformMatrix value;
        block.GetTransform(value);
        return Typed("transform", MatrixToJson(value));
    }
    case TVariableBlock::kWorldPt3: {
        WorldPt3 value;
        block.GetWorldPt3(value);
        return Typed("point", PointToJson(value));
    }
    case TVariableBlock::kEmpty:
        break;
    }
    // Reached by leaving the switch; this form has no "value" member.
    return ObjectOf("type", "empty");
}

TVariableBlock BlockFromJson(const JsonPlace& place) {
    const std::string type = place["type"].Text();
    if (type == "empty")
        return {};
    // Looked up only once "empty" is ruled out, as operator[] throws when the member is missing.
    const JsonPlace value = place["value"];
    if (type == "boolean")
        return TVariableBlock(value.Boolean());
    // Numbers outside the named type are refused, not wrapped: 40000 as "int16" fails, where a
    // plain cast would give -25536.
    if (type == "int16")
        return TVariableBlock(value.IntegerOf<int16_t>());
    if (type == "real")
        return TVariableBlock(value.Number());
    if (type == "int32")
        return TVariableBlock(value.IntegerOf<int32_t>());
    if (type == "int8")
        return TVariableBlock(value.IntegerOf<int8_t>());
    if (type == "uint8")
        return TVariableBlock(value.IntegerOf<uint8_t>());
    if (type == "uint16")
        return TVariableBlock(value.IntegerOf<uint16_t>());
    if (type == "uint32")
        return TVariableBlock(value.IntegerOf<uint32_t>());
    // IntegerOf cannot serve here: its bounds pass through int64_t, where the greatest uint64_t
    // becomes -1 and leaves an empty range. The value is taken directly instead; nlohmann's parser
    // stores a whole number without a minus sign as unsigned, so the test refuses negative numbers
    // and fractions.
    if (type == "uint64") {
        if (!value.Value().is_number_unsigned())
            value.Fail("expected a whole number from 0");
        return TVariableBlock(value.Value().get<uint64_t>());
    }
    if (type == "text")
        return TVariableBlock(TXString(value.Text()));
    if (type == "color")
        return TVariableBlock(ColorFromJson(value));
    if (type == "transform")
        return TVariableBlock(MatrixFromJson(value));
    if (type == "point")
        return TVariableBlock(PointFromJson(value));
    // Named at the "type" member, where the unknown word stands. Fail does not return, so the
    // function needs no value after it.
    place["type"].Fail("unknown value type \"" + type + "\"");
}

nlohmann::json MatrixToJson(const TransformMatrix& matrix) {
    nlohmann::json rows(nlohmann::json::value_t::array);
    auto& triples = rows.get_ref<nlohmann::json::array_t&>();
    triples.reserve(3);
    for (const auto& row : matrix.v)
        triples.push_back(Triple(row[0], row[1], row[2]));
    return ObjectOf("offset", PointToJson(matrix.offset), "rows", std::move(rows));
}

// The rows keep their order, so rows[1] fills v[1]; the offset is read apart from them, as a
// point.
TransformMatrix MatrixFromJson(const JsonPlace& place) {
    TransformMatrix matrix;
    const JsonPlace rows = place["rows"];
    if (rows.Size() != 3)
        rows.Fail("expected three rows");
    for (size_t i = 0; i < 3; ++i) {
        const auto row = TripleFromJson(rows.At(i));
        // TripleFromJson has held the row to exactly three numbers, so the copy writes v[i][0] to
        // v[i][2] and no further.
        std::copy(row.begin(), row.end(), matrix.v[i]);
    }
    matrix.offset = PointFromJson(place["offset"]);
    return matrix;
}

nlohmann::json PointToJson(const WorldPt3& point) {
    return Triple(point.x, point.y, point.z);
}

WorldPt3 PointFromJson(const JsonPlace& place) {
    const auto xyz = TripleFromJson(place);
    return {xyz[0], xyz[1], xyz[2]};
}

nlohmann::json PlanPointToJson(const WorldPt& point) {
    return NumbersToJson({point.x, point.y});
}

WorldPt PlanPointFromJson(const JsonPlace& place) {
    // An [x, y, z] point is refused here, so a height is not dropped unnoticed.
    if (place.Size() != 2)
        place.Fail("expected two numbers");
    return {place.At(0).Number(), place.At(1).Number()};
}

nlohmann::json PointsToJson(const std::vector<WorldPt3>& points) {
    return ListToJson(points, PointToJson);
}

// An empty list gives an empty vector; whether that is acceptable is for the caller to decide, as
// NurbsPieceFromJson does through its validity check.
std::vector<WorldPt3> PointsFromJson(const JsonPlace& place) {
    return ListFromJson(place, PointFromJson);
}

nlohmann::json ColorToJson(const TRGBColor& color) {
    nlohmann::json list(nlohmann::json::value_t::array);
    auto& channels = list.get_ref<nlohmann::json::array_t&>();
    channels.reserve(3);
    for (const uint16_t channel : {color.red, color.green, color.blue})
        channels.emplace_back(channel);
    return list;
}

TRGBColor ColorFromJson(const JsonPlace& place) {
    if (place.Size() != 3)
        place.Fail("expected three channels");
    // Channels are taken unscaled over 0 to 65535: 255 stays 255, and 65536 is refused.
    return {place.At(0).IntegerOf<uint16_t>(), place.At(1).IntegerOf<uint16_t>(),
            place.At(2).IntegerOf<uint16_t>()};
}

nlohmann::json MarkerToJson(const SMarkerStyle& marker) {
    return ObjectOf("angle", marker.angle, "size", marker.size, "style", marker.style);
}

SMarkerStyle MarkerFromJson(const JsonPlace& place) {
    // The values go in by position (style, size, angle), which is not the order MarkerToJson names
    // them in.
    return {place["style"].IntegerOf<int16_t>(), place["size"].Number(), place["angle"].Number()};
}

// Takes the highest byte first: 0x51565344 gives 0x51, 0x56, 0x53, 0x44, which is "QVSD". The loop
// runs four times whatever the tag, so a zero byte still takes its place in the text and
// TagFromJson finds the length it asks for.
std::string TagToText(OSType tag) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((tag >> shift) & 0xFF);
    return text;
}

OSType TagFromJson(const JsonPlace& place) {
    const std::string text = place.Text();
    if (text.size() != 4)
        place.Fail("expected four characters, got \"" + text + "\"");
    OSType tag = 0;
    // The reverse of TagToText: each byte moves the earlier ones up by eight bits, so "QV" has
    // made 0x5156 after two steps. Without the cast to uint8_t, a byte from 0x80 up could be
    // negative as a char, and its sign bits would overwrite the bytes before it.
    for (char c : text)
        tag = tag << 8 | uint8_t(c);
    return tag;
}

nlohmann::json NurbsPieceToJson(const NurbsPiece& piece) {
    return ObjectOf("degree", piece.degree, "knots", piece.knots, "points", PointsToJson(piece.points),
                    "weights", piece.weights);
}

NurbsPiece NurbsPieceFromJson(const JsonPlace& place) {
    NurbsPiece piece;
    piece.degree = place["degree"].IntegerOf<int16_t>();
    piece.points = PointsFromJson(place["points"]);
    // One loop fills both lists through pointers to the piece's own members. Both must be present:
    // absent weights are refused, not taken as 1.
    for (const auto& [key, numbers] :
         {std::pair{"weights", &piece.weights}, std::pair{"knots", &piece.knots}}) {
        const JsonPlace list = place[key];
        for (size_t i = 0; i < list.Size(); ++i)
            numbers->push_back(list.At(i).Number());
    }
    // Comes last because it judges the members against one another, which needs all of them read.
    // The fault is therefore named at the piece, while a bad single number has already been named
    // at its own place.
    if (!Nurbs::IsValid(piece))
        place.Fail(
            "not a valid NURBS piece (degree, point, weight and knot counts, weights above 0, knots in "
            "order)");
    return piece;
}

nlohmann::json NurbsPiecesToJson(const std::vector<NurbsPiece>& pieces) {
    return ListToJson(pieces, NurbsPieceToJson);
}

// Each piece is checked by itself as it is read; the pieces are not compared with one another.
std::vector<NurbsPiece> NurbsPiecesFromJson(const JsonPlace& place) {
    return ListFromJson(place, NurbsPieceFromJson);
}

} // namespace Standin
