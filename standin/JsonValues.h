#pragma once
// The JSON form of the host's plain values in a saved document: typed value blocks
// ({"type": "real", "value": 2.5}), matrices ({"rows": [[...], [...], [...]], "offset": [x, y, z]}),
// points ([x, y, z]), marker styles, four-character tags ("QVSD") and NURBS pieces ({"degree": 1,
// "points": [[x, y, z] ...], "weights": [...], "knots": [...]}, checked as the host checks a new piece).

#include "host/SDKGeometry.h"
#include "host/SDKLayersClasses.h"
#include "standin/JsonPlace.h"

namespace Standin {

nlohmann::json BlockToJson(const TVariableBlock& block);
TVariableBlock BlockFromJson(const JsonPlace& place);

nlohmann::json MatrixToJson(const TransformMatrix& matrix);
TransformMatrix MatrixFromJson(const JsonPlace& place);

nlohmann::json PointToJson(const WorldPt3& point);
WorldPt3 PointFromJson(const JsonPlace& place);

nlohmann::json MarkerToJson(const SMarkerStyle& marker);
SMarkerStyle MarkerFromJson(const JsonPlace& place);

std::string TagToText(OSType tag);
nlohmann::json NurbsPieceToJson(const NurbsPiece& piece);
NurbsPiece NurbsPieceFromJson(const JsonPlace& place);
OSType TagFromJson(const JsonPlace& place);

} // namespace Standin
