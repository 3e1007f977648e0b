#pragma once
// The JSON form of the host's plain values in a saved document: typed value blocks
// ({"type": "real", "value": 2.5}), matrices ({"rows": [[...], [...], [...]], "offset": [x, y, z]}),
// points ([x, y, z]; [x, y] in the plan) and lists of them, colours ([red, green, blue]), marker styles,
// four-character tags
// ("QVSD") and NURBS pieces
// ({"degree": 1, "points": [[x, y, z] ...], "weights": [...], "knots": [...]}, checked as the host checks a
// new piece).

#include "host/SDKGeometry.h"
#include "host/SDKLayersClasses.h"
#include "standin/drawing_files/JsonPlace.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace Standin {

// A few numbers: [a, b ...].
nlohmann::json NumbersToJson(std::initializer_list<double> values);

nlohmann::json BlockToJson(const TVariableBlock& block);
TVariableBlock BlockFromJson(const JsonPlace& place);

nlohmann::json MatrixToJson(const TransformMatrix& matrix);
TransformMatrix MatrixFromJson(const JsonPlace& place);

nlohmann::json PointToJson(const WorldPt3& point);
WorldPt3 PointFromJson(const JsonPlace& place);
// A point of the plan: [x, y].
nlohmann::json PlanPointToJson(const WorldPt& point);
WorldPt PlanPointFromJson(const JsonPlace& place);
// A list of values (of a vector, a map ...), each written or read by the function given, the list made
// room for at once: [value ...].
template <class Items, class Write> nlohmann::json ListToJson(const Items& items, Write write) {
    nlohmann::json list(nlohmann::json::value_t::array);
    auto& written = list.get_ref<nlohmann::json::array_t&>();
    written.reserve(std::size(items));
    for (const auto& item : items)
        written.push_back(write(item));
    return list;
}
template <class Read> auto ListFromJson(const JsonPlace& place, Read read) {
    std::vector<decltype(read(place))> items;
    for (size_t i = 0; i < place.Size(); ++i)
        items.push_back(read(place.At(i)));
    return items;
}

// A list of points: [[x, y, z] ...].
nlohmann::json PointsToJson(const std::vector<WorldPt3>& points);
std::vector<WorldPt3> PointsFromJson(const JsonPlace& place);

// A colour as its three 16-bit channels: [red, green, blue].
nlohmann::json ColorToJson(const TRGBColor& color);
TRGBColor ColorFromJson(const JsonPlace& place);

nlohmann::json MarkerToJson(const SMarkerStyle& marker);
SMarkerStyle MarkerFromJson(const JsonPlace& place);

std::string TagToText(OSType tag);
nlohmann::json NurbsPieceToJson(const NurbsPiece& piece);
NurbsPiece NurbsPieceFromJson(const JsonPlace& place);
// A curve's pieces: [piece ...].
nlohmann::json NurbsPiecesToJson(const std::vector<NurbsPiece>& pieces);
std::vector<NurbsPiece> NurbsPiecesFromJson(const JsonPlace& place);
OSType TagFromJson(const JsonPlace& place);

} // namespace Standin
