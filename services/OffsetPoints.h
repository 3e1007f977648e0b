#pragma once
// Points moved sideways in plan, to the right or left of a direction seen along it. The z of the
// direction is ignored and the point keeps its height; a direction without plan part moves nothing.

#include "host/VWPoint3D.h"

VWFC::Math::VWPoint3D OffsetPointRight(const VWFC::Math::VWPoint3D& pt,
                                       const VWFC::Math::VWPoint3D& direction, double distance);
VWFC::Math::VWPoint3D OffsetPointLeft(const VWFC::Math::VWPoint3D& pt, const VWFC::Math::VWPoint3D& direction,
                                      double distance);
